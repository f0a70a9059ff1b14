#pragma once

#include "core/CList.h"
#include "core/CRect.h"

class CDC;
class CFreeLine;
class CLinkLine;

// Rubber-band feedback of the tools. Each draws in R2_NOT and restores the previous drawing
// mode, so drawing the same figure a second time erases it.
void DrawInvertedRect(CDC* pDC, const CRect& rect);
void DrawInvertedLine(CDC* pDC, int x1, int y1, int x2, int y2);
// Moves the rubber band from ptFrom: erases the line to ptLast and draws one to (x, y), which
// becomes ptLast.
void MoveInvertedLine(CDC* pDC, CPoint ptFrom, CPoint& ptLast, int x, int y);
// What a line tool shows while it collects points: the segments between them and the rubber
// band from the last one to ptLast, each drawn as it was drawn when it was added.
void DrawInvertedPath(CDC* pDC, const CList<CPoint>& points, CPoint ptLast);
void DrawInvertedLink(CDC* pDC, CLinkLine* pLink);
void DrawInvertedFreeLine(CDC* pDC, CFreeLine* pFreeLine);
