#pragma once

#include "core/CPoint.h"
#include "core/Types.h"
#include "surface/CGdiObject.h"

class CClassIcon;
class CDC;

// The painting of one icon: the pens and brushes made for it, and what it leaves as it found
// it. The destructor restores the surface's colours, pen and brush and deletes what was made.
class CIconPaint {
public:
    CIconPaint(const CClassIcon& icon, CDC* pDC);
    ~CIconPaint();
    CIconPaint(const CIconPaint&) = delete;
    CIconPaint& operator=(const CIconPaint&) = delete;

    // The icon's text colour on its fill colour.
    void SetColors();
    // Covers the start point, not the end point.
    void Line(int x1, int y1, int x2, int y2);
    // The closed path around the rectangle, with the current pen.
    void Outline();
    // Fills the polygon, odd-even, with the fill brush; draws no outline.
    void FillRegion(const CPoint* pts, int nCount);

    const CClassIcon& icon;
    CDC* const pDC;
    // The rectangle's edges and its centre.
    const int L;
    const int T;
    const int R;
    const int B;
    const int cx;
    const int cy;
    CPen penText;
    CBrush brushFill;
    CBrush brushText;

private:
    COLORREF m_crOldText;
    COLORREF m_crOldBk;
    CPen* m_pOldPen;
    CBrush* m_pOldBrush;
};

// How each kind is painted, after its layout.
void DrawClass(CIconPaint& paint);
void DrawInterface(CIconPaint& paint);
void DrawActor(CIconPaint& paint);
void DrawPackage(CIconPaint& paint);
void DrawNote(CIconPaint& paint);
void DrawUseCase(CIconPaint& paint);
void DrawObject(CIconPaint& paint);
void DrawInitial(CIconPaint& paint);
void DrawFinal(CIconPaint& paint);
void DrawState(CIconPaint& paint);
void DrawDecision(CIconPaint& paint);
void DrawSend(CIconPaint& paint);
void DrawReceive(CIconPaint& paint);
void DrawForkV(CIconPaint& paint);
void DrawForkH(CIconPaint& paint);
