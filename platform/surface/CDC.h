#pragma once

#include "surface/CGdiObject.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "surface/CTextMeasureCache.h"

#include <QFontMetrics>
#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_NOCLIP = 0x0100;

constexpr int R2_NOT = 6;
constexpr int R2_COPYPEN = 13;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// The drawing surface, over QPainter on a QImage with antialiasing off. A line covers its
// start pixel and not its end pixel; dotted pens paint their gaps in the background colour;
// R2_NOT inverts, so drawing a figure twice restores the pixels; FillSolidRect covers left and
// top, not right and bottom; Ellipse, RoundRect and Rectangle take a right- and
// bottom-exclusive box; DrawText is top-aligned, breaks at CR LF and paints its cells in the
// background colour.
//
// Lines and shapes are rasterised here, straight into the image, so that every pixel rule above
// holds exactly and a paint of many small elements stays cheap; QPainter draws only glyphs.
//
// Defaults: a solid black pen of width 1, a solid white brush, black text, white background,
// opaque background mode, R2_COPYPEN, the "System" font at 14 points (the document's default
// font, so that an exported picture of a document with the default font looks like the view).
class CDC {
public:
    // The image should be Format_RGB32 (what R2_NOT needs); any other format is converted in
    // place. It must outlive the surface, which writes its pixels in place: keep no copies of
    // the image while the surface lives.
    explicit CDC(QImage* pImage);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    QImage* GetImage() const { return m_pImage; }

    // Logical (0, 0) appears at this device point; the view passes minus its scroll position.
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(CPoint pt) { return SetViewportOrg(pt.x, pt.y); }
    CPoint GetViewportOrg() const { return m_ptViewportOrg; }

    // Return the previously selected object, or nullptr (and keep the selection) for a null or
    // deleted object.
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
    // R2_COPYPEN and R2_NOT; any other mode is refused with 0.
    int SetROP2(int nDrawMode);
    int GetROP2() const { return m_nROP2; }

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint pt) { return MoveTo(pt.x, pt.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint pt) { return LineTo(pt.x, pt.y); }
    CPoint GetCurrentPosition() const { return m_ptCurrent; }
    // Leaves the current position alone, as GDI does.
    BOOL Polyline(const CPoint* lpPoints, int nCount);

    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const CRect& rc) { return Rectangle(rc.left, rc.top, rc.right, rc.bottom); }
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(const CRect& rc) { return Ellipse(rc.left, rc.top, rc.right, rc.bottom); }
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(const CRect& rc, CPoint pt) {
        return RoundRect(rc.left, rc.top, rc.right, rc.bottom, pt.x, pt.y);
    }
    // Odd-even interior with the brush, closed outline with the pen.
    BOOL Polygon(const CPoint* lpPoints, int nCount);

    // A background fill, as in GDI: it ignores the drawing mode.
    void FillSolidRect(const CRect& rc, COLORREF cr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF cr) {
        FillSolidRect(CRect(x, y, x + cx, y + cy), cr);
    }
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);

    // Top-aligned lines, each centred on the box with DT_CENTER ((left + right - width) / 2 in
    // logical units). CR LF, or a lone CR or LF, starts a line; a final break adds none. Clipped
    // to the box unless DT_NOCLIP. Returns the height of the drawn text (0 for the empty text).
    int DrawText(const CString& str, const CRect& rc, UINT nFormat);
    // Width and height of one line in the selected font; the empty string is 0 wide and one
    // line high.
    CSize GetTextExtent(const CString& str);
    // Lends a cache of text extents that outlives this surface (the view keeps one across
    // paints); nullptr returns to the surface's own.
    void SetMeasureCache(CTextMeasureCache* pCache);

    // Device coordinates (pixels of the image), not logical ones: tests and the bitmap export
    // read the image itself. GetPixel answers CLR_INVALID outside the image.
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF cr);

protected:
    // Text hooks: the fixed-metrics test surface replaces them. PaintLine gets device
    // coordinates and the device clip, already cut to the image.
    virtual CSize MeasureLine(const CString& line);
    virtual void PaintLine(int x, int y, const CString& line, const CSize& size,
                           const CRect* pClip);

    // Fills a device rectangle cut to pClip (and the image), inverting under R2_NOT.
    void FillDeviceRect(const CRect& rcDevice, COLORREF cr, const CRect* pClip);

    // Begun on first use; inactive when another painter holds the image.
    QPainter& Painter();
    // Bring the painter's pen (text colour) and brush up to date before Qt draws.
    void ApplyPen();
    void ApplyBrush();

private:
    using ll = long long;

    struct Bounds {
        ll left, top, right, bottom;
    };

    bool IsReady() const { return m_pBits != nullptr; }
    ll DevX(ll x) const { return x + m_ptViewportOrg.x; }
    ll DevY(ll y) const { return y + m_ptViewportOrg.y; }

    void PutSpan(ll y, ll x0, ll x1, COLORREF cr);
    void PutPenPixel(ll x, ll y, ll nStep);
    void StrokeSegment(ll x0, ll y0, ll x1, ll y1);
    void FillPolygonDevice(const std::vector<QPoint>& pts, ll dx, ll dy, bool bWinding,
                           COLORREF cr);
    BOOL DrawRoundShape(ll x1, ll y1, ll x2, ll y2, ll ew, ll eh, bool bRoundPattern);
    // Under R2_NOT a figure whose parts overlap is gathered in a mask first, so that every pixel
    // is inverted once.
    bool BeginMask(const Bounds& bounds);
    void EndMask();
    void PaintGlyphs(int x, int y, const QString& text, int nWidth, const CRect& clip);

    QImage* m_pImage;
    std::unique_ptr<QPainter> m_pPainter;
    uchar* m_pBits = nullptr;
    qsizetype m_nStride = 0;
    Bounds m_clip{0, 0, 0, 0};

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
    std::optional<QFontMetrics> m_metrics;
    // Layout measures every text and drawing measures it again; shaping is the costly part.
    std::unordered_map<std::string, CSize> m_measured;
    // A cache lent by the caller outlives this surface; its table for the selected font.
    CTextMeasureCache* m_pMeasureCache = nullptr;
    CTextMeasureCache::Table* m_pMeasureTable = nullptr;
    unsigned m_nMeasureGeneration = 0;

    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    int m_nROP2 = R2_COPYPEN;
    CPoint m_ptCurrent;
    CPoint m_ptViewportOrg;
    // Position in the dash pattern, carried along a path from one MoveTo.
    ll m_nDashPos = 0;

    bool m_bMasking = false;
    Bounds m_maskBounds{0, 0, 0, 0};
    std::vector<uchar> m_mask;

    bool m_bPainterPenDirty = true;
    bool m_bPainterFontDirty = true;
};
