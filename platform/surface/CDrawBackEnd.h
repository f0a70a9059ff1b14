#pragma once

#include "core/CRect.h"
#include "core/CSize.h"
#include "core/CString.h"
#include "core/Types.h"
#include "surface/CGdiObject.h"

class QImage;

constexpr int R2_NOT = 6;
constexpr int R2_COPYPEN = 13;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Device coordinates are 64-bit: a logical int moved by the origin (or scaled) may leave int.
struct CDevicePoint {
    long long x;
    long long y;
};

// A box as the caller gave it, in device units; it may be unordered.
struct CDeviceRect {
    long long left;
    long long top;
    long long right;
    long long bottom;
};

// What a primitive is drawn with, already meant for the device: copies of the selected pen,
// brush and font, the colours and the modes.
struct CDrawAttributes {
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    int m_nROP2 = R2_COPYPEN;
};

// One line of text: its cell at (x, y), top-left, in device pixels, the font's ascent and line
// height there, and the device clip, already cut to the device area.
struct CTextCell {
    int x = 0;
    int y = 0;
    CSize size;
    int nAscent = 0;
    int nHeight = 0;
    CRect rcClip;
    // Drawn at a zoom: the font is rounded to a whole pixel size, whose glyphs run wider or
    // narrower than the layout measured; they are fitted to size.cx, so that text stays in
    // its box as at 100 %.
    bool bFitWidth = false;
};

// A cosmetic pen's pattern advances one step per pixel along the line's major axis.
inline long long DashSteps(CDevicePoint a, CDevicePoint b) {
    long long dx = b.x > a.x ? b.x - a.x : a.x - b.x;
    long long dy = b.y > a.y ? b.y - a.y : a.y - b.y;
    return dx > dy ? dx : dy;
}

// What turns a surface's primitives into output. The surface (CDC) keeps the state, maps
// logical to device coordinates and lays out text; a back end gets device-space primitives
// with the attributes to draw them with, one call per primitive. Lines cover their start point
// and not their end point; boxes exclude their right and bottom edges; fills are odd-even
// unless WINDING is asked for.
class CDrawBackEnd {
public:
    virtual ~CDrawBackEnd() = default;

    // The device area that can be drawn on; empty when there is none.
    virtual CRect GetDeviceRect() const = 0;
    // The pixels drawn into, for a back end that has them.
    virtual QImage* GetImage() const { return nullptr; }

    // nDashPos is where in the pen's pattern the line starts, so that a path keeps its rhythm.
    virtual void Line(const CDrawAttributes& attrs, CDevicePoint a, CDevicePoint b,
                      long long nDashPos) = 0;
    // An open path whose pattern starts at the first point.
    virtual void Polyline(const CDrawAttributes& attrs, const CDevicePoint* pPoints,
                          int nCount) = 0;
    // Interior with the brush, outline with the pen.
    virtual void Rectangle(const CDrawAttributes& attrs, const CDeviceRect& rc) = 0;
    virtual void Ellipse(const CDrawAttributes& attrs, const CDeviceRect& rc) = 0;
    virtual void RoundRect(const CDrawAttributes& attrs, const CDeviceRect& rc,
                           long long nCornerWidth, long long nCornerHeight) = 0;
    // A closed outline with the pen around an odd-even interior with the brush.
    virtual void Polygon(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount) = 0;
    // Interior only, in cr, by nFillMode (ALTERNATE or WINDING); the drawing mode applies.
    virtual void FillRegion(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount,
                            int nFillMode, COLORREF cr) = 0;
    // The cell in the background colour when opaque, and the glyphs in the text colour.
    virtual void TextCell(const CDrawAttributes& attrs, const CTextCell& cell,
                          const CString& line) = 0;
    // A box of one colour, cut to pClip when given, under nROP2 (R2_COPYPEN or R2_NOT).
    virtual void SolidFill(const CDeviceRect& rc, COLORREF cr, int nROP2, const CRect* pClip) = 0;

    // Device pixels, for a back end that has them; CLR_INVALID otherwise.
    virtual COLORREF GetPixel(int /*x*/, int /*y*/) const { return CLR_INVALID; }
    virtual COLORREF SetPixel(int /*x*/, int /*y*/, COLORREF /*cr*/) { return CLR_INVALID; }
};

// A back end that draws the three boxes by one routine of its own.
class CShapeBackEnd : public CDrawBackEnd {
public:
    void Rectangle(const CDrawAttributes& attrs, const CDeviceRect& rc) final {
        DrawShape(attrs, rc, EShape::RECT, 0, 0);
    }
    void Ellipse(const CDrawAttributes& attrs, const CDeviceRect& rc) final {
        DrawShape(attrs, rc, EShape::ELLIPSE, 0, 0);
    }
    void RoundRect(const CDrawAttributes& attrs, const CDeviceRect& rc, long long nCornerWidth,
                   long long nCornerHeight) final {
        DrawShape(attrs, rc, EShape::ROUND, nCornerWidth, nCornerHeight);
    }

protected:
    enum class EShape { RECT, ELLIPSE, ROUND };
    // ew and eh are a rounded box's corner width and height.
    virtual void DrawShape(const CDrawAttributes& attrs, const CDeviceRect& rc, EShape shape,
                           long long ew, long long eh) = 0;
};
