#pragma once

#include "platform/CGdiObject.h"
#include "platform/CRect.h"
#include "platform/CString.h"

#include <QImage>
#include <memory>

class QPainter;

constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_NOCLIP = 0x0100;

constexpr int R2_NOT = 6;
constexpr int R2_COPYPEN = 13;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// The drawing surface, over QPainter on a QImage with antialiasing off. A line covers its
// start pixel and not its end pixel; dotted pens paint their gaps in the background colour;
// R2_NOT inverts, so drawing a figure twice restores the pixels; FillSolidRect covers left and
// top, not right and bottom; Ellipse, RoundRect and Rectangle take a right- and
// bottom-exclusive box; DrawText is top-aligned, breaks at CR LF and paints its cells in the
// background colour.
//
// Defaults: a solid black pen of width 1, a solid white brush, black text, white background,
// opaque background mode, R2_COPYPEN, the "System" font.
class CDC {
public:
    // The image must be Format_RGB32 (what R2_NOT needs) and outlive the surface.
    explicit CDC(QImage* pImage);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    QImage* GetImage() const { return m_pImage; }

    // Logical (0, 0) appears at this device point; the view passes minus its scroll position.
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(CPoint pt) { return SetViewportOrg(pt.x, pt.y); }
    CPoint GetViewportOrg() const { return m_ptViewportOrg; }

    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    // The objects as last selected (the surface's own stock objects at first).
    CPen* GetCurrentPen() const { return m_pPen; }
    CBrush* GetCurrentBrush() const { return m_pBrush; }
    CFont* GetCurrentFont() const { return m_pFont; }

    COLORREF SetTextColor(COLORREF cr);
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const { return m_crBk; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_nBkMode; }
    int SetROP2(int nDrawMode);
    int GetROP2() const { return m_nROP2; }

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint pt) { return MoveTo(pt.x, pt.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint pt) { return LineTo(pt.x, pt.y); }
    CPoint GetCurrentPosition() const { return m_ptCurrent; }
    BOOL Polyline(const CPoint* lpPoints, int nCount);

    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const CRect& rc) { return Rectangle(rc.left, rc.top, rc.right, rc.bottom); }
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(const CRect& rc) { return Ellipse(rc.left, rc.top, rc.right, rc.bottom); }
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(const CRect& rc, CPoint pt) {
        return RoundRect(rc.left, rc.top, rc.right, rc.bottom, pt.x, pt.y);
    }
    BOOL Polygon(const CPoint* lpPoints, int nCount);

    void FillSolidRect(const CRect& rc, COLORREF cr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF cr) {
        FillSolidRect(CRect(x, y, x + cx, y + cy), cr);
    }
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);

    // Returns the height of the drawn text.
    int DrawText(const CString& str, const CRect& rc, UINT nFormat);
    // Width and height of one line in the selected font.
    CSize GetTextExtent(const CString& str);

    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF cr);

protected:
    // Text hooks: the fixed-metrics test surface replaces them.
    virtual CSize MeasureLine(const CString& line);
    virtual void PaintLine(int x, int y, const CString& line, const CSize& size,
                           const CRect* pClip);

    QPainter& Painter() { return *m_pPainter; }
    void ApplyPen();
    void ApplyBrush();

private:
    QImage* m_pImage;
    std::unique_ptr<QPainter> m_pPainter;

    CPen m_stockPen;
    CBrush m_stockBrush;
    CFont m_stockFont;
    CPen* m_pPen;
    CBrush* m_pBrush;
    CFont* m_pFont;
    // Copies of the selected values: a caller may delete an object while it is selected.
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;

    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    int m_nROP2 = R2_COPYPEN;
    CPoint m_ptCurrent;
    CPoint m_ptViewportOrg;
};
