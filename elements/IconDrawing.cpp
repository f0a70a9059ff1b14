/*
 * Paints an icon of each kind from the rectangle, line positions and name size that layout has
 * already worked out, so layout must have run first. A CIconPaint notes the surface's colours, pen
 * and brush, offers its own to the drawing function, and puts the old ones back when it is
 * destroyed. Whatever a function does not select stays the surface's own. Text offsets here are
 * repeated in the spill functions of elements/IconLayout.cpp and must be changed together with
 * them.
 */
#include "elements/IconDrawing.h"

#include "elements/CClassIcon.h"
#include "surface/CDC.h"

namespace {

// DT_NOCLIP lets text run past its rectangle; how far is worked out by the kind's spill function.
// Text painted with TEXT_CLIPPED is cut off at the rectangle instead and needs no such measuring.
constexpr UINT TEXT_CENTRED = DT_CENTER | DT_NOCLIP;
constexpr UINT TEXT_LEFT = DT_LEFT | DT_NOCLIP;
constexpr UINT TEXT_CLIPPED = DT_CENTER;

// Both signals: a pentagon around the name, which stops short of the pointed side.
void DrawSignal(CIconPaint& p, const CPoint (&pts)[5]) {
    const CClassIcon& icon = p.icon;
    p.SetColors();
    p.pDC->SelectObject(&p.penText);
    p.pDC->SelectObject(&p.brushFill);
    p.pDC->Polygon(pts, 5);
    // LayoutSignal makes the icon 16 wider and 1 higher than the name, so this rectangle is
    // exactly the name's size: a name 60 wide gives an icon 76 wide, and 76 - 1 - 15 is 60.
    p.pDC->DrawText(icon.m_strName, CRect(p.L + 1, p.T + 1, p.R - 15, p.B), TEXT_CLIPPED);
}

} // namespace

// Members are initialised in the order of their declaration, so the edges must stay declared ahead
// of the centre that is computed from them. The old colours, pen and brush are read here, before a
// drawing function can change them.
CIconPaint::CIconPaint(const CClassIcon& icon, CDC* pDC)
    : icon(icon), pDC(pDC), L(icon.m_rect.left), T(icon.m_rect.top), R(icon.m_rect.right),
      B(icon.m_rect.bottom), cx((L + R) / 2), cy((T + B) / 2),
      penText(PS_SOLID, 1, icon.m_crTextColor), brushFill(icon.m_crColor),
      brushText(icon.m_crTextColor), m_crOldText(pDC->GetTextColor()), m_crOldBk(pDC->GetBkColor()),
      m_pOldPen(pDC->GetCurrentPen()), m_pOldBrush(pDC->GetCurrentBrush()) {}

CIconPaint::~CIconPaint() {
    pDC->SetTextColor(m_crOldText);
    pDC->SetBkColor(m_crOldBk);
    // The old pen and brush must be selected again before the deletions below, as an object still
    // selected into a surface must not be deleted.
    pDC->SelectObject(m_pOldPen);
    pDC->SelectObject(m_pOldBrush);
    penText.DeleteObject();
    brushFill.DeleteObject();
    brushText.DeleteObject();
}

void CIconPaint::SetColors() {
    pDC->SetTextColor(icon.m_crTextColor);
    pDC->SetBkColor(icon.m_crColor);
}

void CIconPaint::Line(int x1, int y1, int x2, int y2) {
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

void CIconPaint::Outline() {
    pDC->MoveTo(L, T);
    pDC->LineTo(R, T);
    pDC->LineTo(R, B);
    pDC->LineTo(L, B);
    // LineTo leaves out its end point, so the path returns to the start, which the first line has
    // already painted.
    pDC->LineTo(L, T);
}

void CIconPaint::FillRegion(const CPoint* pts, int nCount) {
    CRgn rgn;
    rgn.CreatePolygonRgn(pts, nCount, ALTERNATE);
    // The brush is passed directly, so it does not matter which brush is selected at the time.
    pDC->FillRgn(&rgn, &brushFill);
    rgn.DeleteObject();
}

void DrawClass(CIconPaint& p) {
    const CClassIcon& icon = p.icon;
    CDC* pDC = p.pDC;
    p.SetColors();
    // The background goes first, as it would cover anything painted earlier; separators and
    // outline follow the text next to them, so that a text's background cannot cut into them.
    pDC->FillSolidRect(icon.m_rect, icon.m_crColor);
    pDC->SelectObject(&p.penText);
    CRect rc(p.L + 2, p.T, p.R + 2, p.B);
    if (!icon.m_strStereotype.IsEmpty()) {
        // This left edge stays in force for the name and both compartments, so a stereotype moves
        // them too; SpillClass picks 3 or 2 by the same test.
        rc.left = p.L + 3;
        rc.top = p.T + 1;
        rc.bottom = icon.m_yNameTop;
        pDC->DrawText(CString::FromUtf8("《") + icon.m_strStereotype.WholeCharacters() +
                          CString::FromUtf8("》"),
                      rc, TEXT_CENTRED);
    }
    // LayoutClass puts the name line one unit above the name row, and the 1 is added back here.
    // With top 100 and a stereotype 16 high, the line is at 115 and the name starts at 116.
    rc.top = icon.m_yNameTop + 1;
    rc.bottom = icon.m_yAttrTop;
    pDC->DrawText(icon.m_strName, rc, TEXT_CENTRED);
    if (icon.m_bShowAttributes) {
        if (!icon.m_strAttributes.IsEmpty()) {
            rc.top = icon.m_yAttrTop + 2;
            // Left-aligned text without clipping is placed by left and top alone; the bottom does
            // not cut it.
            rc.bottom = icon.m_yOperTop + 1;
            pDC->DrawText(icon.m_strAttributes, rc, TEXT_LEFT);
        }
        // The separator is drawn for an empty compartment too, which layout gives a height of 10.
        p.Line(p.L, icon.m_yAttrTop, p.R, icon.m_yAttrTop);
    }
    if (icon.m_bShowOperations) {
        if (!icon.m_strOperations.IsEmpty()) {
            rc.top = icon.m_yOperTop + 2;
            rc.bottom = p.B + 2;
            pDC->DrawText(icon.m_strOperations, rc, TEXT_LEFT);
        }
        p.Line(p.L, icon.m_yOperTop, p.R, icon.m_yOperTop);
    }
    p.Outline();
}

void DrawInterface(CIconPaint& p) {
    const CClassIcon& icon = p.icon;
    CDC* pDC = p.pDC;
    // The name keeps the surface's text colour; only the circle takes the icon's.
    pDC->SelectObject(&p.penText);
    pDC->SetBkColor(icon.m_crColor);
    pDC->SelectObject(&p.brushFill);
    pDC->Ellipse(p.L, p.T, p.R, p.B);
    const int h = icon.m_sizeName.cy;
    // The name stands above the circle, outside the icon's rectangle: with the top at 100 and a
    // name 16 high, it starts at 84 and ends at the circle.
    pDC->DrawText(icon.m_strName, CRect(p.L, p.T - h, p.R, p.B - h), TEXT_CENTRED);
}

void DrawActor(CIconPaint& p) {
    const int L = p.L;
    const int T = p.T;
    const int R = p.R;
    CDC* pDC = p.pDC;
    pDC->SelectObject(&p.penText);
    pDC->SelectObject(&p.brushFill);
    // The figure's offsets rely on the fixed 40 by 80 size from the kind table: the head is
    // centred on L + 20, the legs end at T + 60, and the last 20 units are left for the name.
    pDC->Ellipse(L + 10, T, L + 30, T + 20);
    p.SetColors();
    p.Line(L, T + 25, R, T + 25);
    p.Line(L + 20, T + 20, L + 20, T + 40);
    p.Line(L + 20, T + 40, L, T + 60);
    p.Line(L + 20, T + 40, R, T + 60);
    pDC->DrawText(p.icon.m_strName, CRect(L, T + 60, R, p.B), TEXT_CENTRED);
}

void DrawPackage(CIconPaint& p) {
    const int L = p.L;
    const int T = p.T;
    const int R = p.R;
    const int B = p.B;
    CDC* pDC = p.pDC;
    p.SetColors();
    pDC->SelectObject(&p.penText);
    const int M = L + (R - L) / 2;
    // A tab 20 high over the left half, then the body. The region only fills; the edges are drawn
    // by the lines further down.
    const CPoint pts[] = {{L, T}, {M, T}, {M, T + 20}, {R, T + 20}, {R, B}, {L, B}};
    p.FillRegion(pts, 6);
    // The margins of 25 above and 5 below add up to the 30 that LayoutPackage adds to the text
    // height.
    pDC->DrawText(p.icon.m_strName, CRect(L + 5, T + 25, R - 5, B - 5), TEXT_LEFT);
    pDC->MoveTo(L, T);
    pDC->LineTo(M, T);
    pDC->LineTo(M, T + 20);
    // Starts anew at the tab's foot, so that the line between tab and body runs the full width
    // before the path goes round the body.
    pDC->MoveTo(L, T + 20);
    pDC->LineTo(R, T + 20);
    pDC->LineTo(R, B);
    pDC->LineTo(L, B);
    pDC->LineTo(L, T);
}

void DrawNote(CIconPaint& p) {
    const int L = p.L;
    const int T = p.T;
    const int R = p.R;
    const int B = p.B;
    CDC* pDC = p.pDC;
    const CPoint pts[] = {{L, T}, {R - 10, T}, {R, T + 10}, {R, B}, {L, B}};
    p.FillRegion(pts, 5);
    p.SetColors();
    pDC->SelectObject(&p.penText);
    // LayoutNote adds only 10 to the text height, so the text needs to run past this rectangle: a
    // name 40 high gives an icon 50 high, the rectangle ends at T + 40 and the text at T + 50, the
    // icon's bottom.
    pDC->DrawText(p.icon.m_strName, CRect(L + 10, T + 10, R - 10, B - 10), TEXT_LEFT);
    pDC->MoveTo(L, T);
    pDC->LineTo(R - 10, T);
    pDC->LineTo(R, T + 10);
    // Draws the two inner edges of the folded corner, then goes on round the remaining three
    // sides.
    pDC->MoveTo(R - 10, T);
    pDC->LineTo(R - 10, T + 10);
    pDC->LineTo(R, T + 10);
    pDC->LineTo(R, B);
    pDC->LineTo(L, B);
    pDC->LineTo(L, T);
}

void DrawUseCase(CIconPaint& p) {
    const CClassIcon& icon = p.icon;
    CDC* pDC = p.pDC;
    pDC->SelectObject(&p.penText);
    p.SetColors();
    pDC->SelectObject(&p.brushFill);
    pDC->Ellipse(p.L, p.T, p.R, p.B);
    const int w = icon.m_sizeName.cx;
    const int h = icon.m_sizeName.cy;
    // LayoutUseCase makes the ellipse twice the name's size, so insetting by half the name leaves
    // just the room it needs: a name of 60 by 16 gives 120 by 32, and insets of 30 and 8 leave 60
    // by 16. The corners of that rectangle lie inside the ellipse.
    pDC->DrawText(icon.m_strName, CRect(p.L + w / 2, p.T + h / 2, p.R - w / 2, p.B - h / 2),
                  TEXT_CLIPPED);
}

void DrawObject(CIconPaint& p) {
    const CClassIcon& icon = p.icon;
    CDC* pDC = p.pDC;
    const int L = p.L;
    const int R = p.R;
    p.SetColors();
    pDC->FillSolidRect(icon.m_rect, icon.m_crColor);
    pDC->SelectObject(&p.penText);
    // This is the same label that LayoutObject measures. It is clipped, which is why SpillObject
    // looks at the compartments only.
    pDC->DrawText(icon.m_strName + ":" + icon.m_strStereotype,
                  CRect(L + 2, icon.m_yNameTop + 1, R + 2, icon.m_yAttrTop), TEXT_CLIPPED);
    // The underline spans the icon, not just the label.
    const int y = icon.m_yNameTop + 2 + icon.m_sizeName.cy;
    p.Line(L + 5, y, R, y);
    if (icon.m_bShowAttributes) {
        if (!icon.m_strAttributes.IsEmpty()) {
            pDC->DrawText(icon.m_strAttributes,
                          CRect(L + 2, icon.m_yAttrTop + 2, R + 2, icon.m_yOperTop + 2), TEXT_LEFT);
        }
        p.Line(L, icon.m_yAttrTop, R, icon.m_yAttrTop);
    }
    if (icon.m_bShowOperations) {
        if (!icon.m_strOperations.IsEmpty()) {
            pDC->DrawText(icon.m_strOperations, CRect(L + 2, icon.m_yOperTop + 1, R + 2, p.B),
                          TEXT_LEFT);
        }
        p.Line(L, icon.m_yOperTop, R, icon.m_yOperTop);
    }
    p.Outline();
}

void DrawInitial(CIconPaint& p) {
    p.SetColors();
    p.pDC->SelectObject(&p.brushText);
    // Only the brush is replaced, so the rim is drawn with the surface's pen.
    p.pDC->Ellipse(p.cx - 10, p.cy - 10, p.cx + 10, p.cy + 10);
}

void DrawFinal(CIconPaint& p) {
    // The outer ring keeps the surface's own brush whatever the icon's fill.
    p.SetColors();
    p.pDC->Ellipse(p.cx - 10, p.cy - 10, p.cx + 10, p.cy + 10);
    p.pDC->SelectObject(&p.brushText);
    // Painted over the larger circle, leaving a ring 3 units wide.
    p.pDC->Ellipse(p.cx - 7, p.cy - 7, p.cx + 7, p.cy + 7);
}

void DrawState(CIconPaint& p) {
    const CClassIcon& icon = p.icon;
    CDC* pDC = p.pDC;
    const int L = p.L;
    const int R = p.R;
    // The rounded outline uses the surface's pen; only the separator takes the text colour.
    p.SetColors();
    pDC->SelectObject(&p.brushFill);
    // RoundRect excludes its right and bottom edges; the added 1 puts the outline on R and B,
    // where the separator ends.
    pDC->RoundRect(L, p.T, R + 1, p.B + 1, 10, 10);
    pDC->SelectObject(&p.penText);
    pDC->DrawText(icon.m_strName, CRect(L + 2, icon.m_yNameTop + 1, R + 2, icon.m_yAttrTop),
                  TEXT_CLIPPED);
    if (icon.m_bShowAttributes) {
        if (!icon.m_strAttributes.IsEmpty()) {
            pDC->DrawText(icon.m_strAttributes, CRect(L + 2, icon.m_yAttrTop + 2, R + 2, p.B),
                          TEXT_LEFT);
        }
        p.Line(L, icon.m_yAttrTop, R, icon.m_yAttrTop);
    }
}

void DrawDecision(CIconPaint& p) {
    const int cx = p.cx;
    const int cy = p.cy;
    p.SetColors();
    p.pDC->SelectObject(&p.brushFill);
    // Reaches 10 units from the centre each way, which fills the kind's fixed 20 by 20 rectangle.
    // The outline is drawn with the surface's pen.
    const CPoint pts[] = {{cx, cy - 10}, {cx + 10, cy}, {cx, cy + 10}, {cx - 10, cy}};
    p.pDC->Polygon(pts, 4);
}

void DrawSend(CIconPaint& p) {
    const int yMid = p.T + (p.B - p.T) / 2;
    // The right side points outward, with its tip at half height; DrawReceive has a notch of the
    // same depth, 15, instead.
    DrawSignal(p, {{p.L, p.T}, {p.R - 15, p.T}, {p.R, yMid}, {p.R - 15, p.B}, {p.L, p.B}});
}

void DrawReceive(CIconPaint& p) {
    const int yMid = p.T + (p.B - p.T) / 2;
    DrawSignal(p, {{p.L, p.T}, {p.R, p.T}, {p.R - 15, yMid}, {p.R, p.B}, {p.L, p.B}});
}

void DrawForkV(CIconPaint& p) {
    p.SetColors();
    // The right and bottom edges of a filled rectangle are excluded, so 6 and 31 make the bar
    // symmetrical: it covers cx - 5 to cx + 5 and cy - 30 to cy + 30.
    p.pDC->FillSolidRect(CRect(p.cx - 5, p.cy - 30, p.cx + 6, p.cy + 31), p.icon.m_crTextColor);
}

void DrawForkH(CIconPaint& p) {
    p.SetColors();
    p.pDC->FillSolidRect(CRect(p.cx - 30, p.cy - 5, p.cx + 31, p.cy + 6), p.icon.m_crTextColor);
}
