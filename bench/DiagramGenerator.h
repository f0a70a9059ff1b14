#pragma once

#include "core/CSize.h"

class CTesseraDoc;

// Large diagrams for benchmarks and fuzzing seeds: nClasses classes on a grid, each with
// three attribute and two operation lines; nClasses - 1 associations chaining them in order;
// nClasses / 10 generalizations, texts and free lines; a canvas that holds it all. The same
// count always gives the same diagram. The elements are put straight into the lists, so the
// document's history stays empty.
void GenerateDiagram(CTesseraDoc* pDoc, int nClasses);

// The grid cell of one class and the canvas GenerateDiagram gives for nClasses.
constexpr int DIAGRAM_CELL_CX = 180;
constexpr int DIAGRAM_CELL_CY = 160;
CSize DiagramCanvasSize(int nClasses);

// The class diagram the peer comparisons draw (bench/peers-compare): nClasses classes named
// ClassI on a grid of ceil(sqrt(nClasses)) columns at a pitch of 240 x 160 from (40, 40), boxes
// of 150 x 110 before layout, three attribute and two operation lines each; nClasses - 1
// associations ClassI-ClassI+1 and nClasses / 10 generalizations ClassK -> ClassK+cols (or
// -cols on the last row); a canvas of (80 + cols * 240) x (80 + rows * 160).
void GeneratePeerDiagram(CTesseraDoc* pDoc, int nClasses);
