#pragma once

#include "core/CPoint.h"

#include <utility>
#include <vector>

class CClassIcon;
class CLinkLine;
class CTesseraDoc;
template <class T> class CTypedPtrList;

// Where Arrange puts things: each arranged icon's new top left corner, and new points for
// every link with an arranged end.
struct CArrangement {
    std::vector<std::pair<CClassIcon*, CPoint>> icons;
    std::vector<std::pair<CLinkLine*, std::vector<CPoint>>> links;
};

// Lays out the given icons (all of the document's when none are given) with the layout
// engine, from the top left corner of their current bounds; parents, wholes and the ends
// arrows leave from rank above the others. The sizes are those of the last layout. Other
// icons stay; links with one arranged end run straight.
CArrangement PlanArrangement(const CTesseraDoc& doc, const std::vector<CClassIcon*>& icons,
                             bool bLeftToRight);
