#pragma once

#include "core/CRect.h"
#include "core/CString.h"
#include "surface/CDrawBackEnd.h"
#include "surface/CGdiObject.h"
#include "surface/CTextMeasureCache.h"

#include <QFontMetrics>
#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_NOCLIP = 0x0100;

// The font a new surface draws text in, in tenths of a point.
constexpr int DEFAULT_FONT_TENTHS = 140;
constexpr const char* DEFAULT_FONT_FACE = "System";

// The drawing surface. A line covers its start pixel and not its end pixel; dotted pens paint
// their gaps in the background colour; R2_NOT inverts, so drawing a figure twice restores the
// pixels; FillSolidRect covers left and top, not right and bottom; Ellipse, RoundRect and
// Rectangle take a right- and bottom-exclusive box; DrawText is top-aligned, breaks at CR LF
// and paints its cells in the background colour.
//
// The surface is the device context's state: the selected objects, colours, modes, the current
// position and the origin, the mapping of logical to device coordinates, text layout and text
// measures. What it draws goes to a back end as device-space primitives (CDrawBackEnd), one
// call per primitive. On an image the back end is our own rasteriser (CRasterBackEnd).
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
    // Draws through a back end that the caller keeps alive while the surface lives.
    explicit CDC(CDrawBackEnd& backEnd);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    // The image drawn into; nullptr for a back end without pixels.
    QImage* GetImage() const { return m_pImage; }
    CDrawBackEnd* GetBackEnd() const { return m_pBackEnd; }

    // Logical (0, 0) appears at this device point; the view passes minus its scroll position.
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(CPoint pt) { return SetViewportOrg(pt.x, pt.y); }
    CPoint GetViewportOrg() const { return m_ptViewportOrg; }
    // Zoom: nNumerator / nDenominator device pixels per logical unit (both 1 to 1,000,000; 1/1,
    // the default, is the identity). Coordinates, round corners, font heights and pens wider
    // than one unit scale (a pen stays at least one pixel wide); a one-unit pen stays one
    // device pixel. Text is measured in logical units whatever the scale, so layout never
    // depends on the zoom. The origin stays in device pixels.
    void SetScale(int nNumerator, int nDenominator);
    bool IsScaled() const { return m_bScaled; }
    int GetScaleNumerator() const { return static_cast<int>(m_nScaleNum); }
    int GetScaleDenominator() const { return static_cast<int>(m_nScaleDen); }
    // A logical point to its device pixel, and a device pixel to the last logical point that
    // starts on or before it (clamped to int).
    CPoint LPtoDP(CPoint pt) const;
    CPoint DPtoLP(CPoint pt) const;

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
    COLORREF GetTextColor() const { return m_attrs.m_crText; }
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const { return m_attrs.m_crBk; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_attrs.m_nBkMode; }
    // R2_COPYPEN and R2_NOT; any other mode is refused with 0.
    int SetROP2(int nDrawMode);
    int GetROP2() const { return m_attrs.m_nROP2; }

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
    // line high, and no line is wider than LINE_EXTENT_LIMIT.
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
    // coordinates and the device clip, already cut to the device area; it hands the line to the
    // back end.
    virtual CSize MeasureLine(const CString& line);
    virtual void PaintLine(int x, int y, const CString& line, const CSize& size,
                           const CRect* pClip);

    // Fills a device rectangle cut to pClip (and the device area), inverting under R2_NOT.
    void FillDeviceRect(const CRect& rcDevice, COLORREF cr, const CRect* pClip);
    // A logical length from a device point on, in device pixels.
    long long ScaleLength(long long nFrom, long long nLength) const {
        return m_bScaled ? ScaleCoord(nFrom + nLength) - ScaleCoord(nFrom) : nLength;
    }

private:
    using ll = long long;

    CDC(std::unique_ptr<CDrawBackEnd> pOwnBackEnd, CDrawBackEnd* pBackEnd);

    // Rounded down, so that boxes sharing an edge still meet at every scale.
    ll ScaleCoord(ll n) const {
        const ll p = n * m_nScaleNum;
        const ll q = p / m_nScaleDen;
        return (p % m_nScaleDen != 0 && p < 0) ? q - 1 : q;
    }
    // The logical-to-device mapping; without a scale, the origin only.
    CDevicePoint ToDevice(ll x, ll y) const {
        if (m_bScaled) {
            return CDevicePoint{ScaleCoord(x) + m_ptViewportOrg.x,
                                ScaleCoord(y) + m_ptViewportOrg.y};
        }
        return CDevicePoint{x + m_ptViewportOrg.x, y + m_ptViewportOrg.y};
    }
    CDeviceRect ToDevice(ll x1, ll y1, ll x2, ll y2) const {
        const CDevicePoint a = ToDevice(x1, y1);
        const CDevicePoint b = ToDevice(x2, y2);
        return CDeviceRect{a.x, a.y, b.x, b.y};
    }
    // The selected pen and font as the device draws them.
    void ApplyScale();
    // The points in device coordinates, in a buffer kept from call to call.
    const CDevicePoint* ToDevice(const CPoint* lpPoints, int nCount);
    // Every text is measured, most of them from a cache: keep this inline.
    const QFontMetrics& Metrics() {
        if (!m_metrics) {
            m_metrics.emplace(m_logFont.m_font);
        }
        return *m_metrics;
    }
    int LineHeight() {
        if (m_nLineHeight < 0) {
            m_nLineHeight = Metrics().height();
        }
        return m_nLineHeight;
    }
    // The drawn font's, for the cell of a scaled line.
    const QFontMetrics& DeviceMetrics() {
        if (!m_bScaled) {
            return Metrics();
        }
        if (!m_deviceMetrics) {
            m_deviceMetrics.emplace(m_attrs.m_font.m_font);
        }
        return *m_deviceMetrics;
    }

    std::unique_ptr<CDrawBackEnd> m_pOwnBackEnd;
    CDrawBackEnd* m_pBackEnd;
    QImage* m_pImage;

    CPen m_stockPen;
    CBrush m_stockBrush;
    CFont m_stockFont;
    CPen* m_pPen;
    CBrush* m_pBrush;
    CFont* m_pFont;
    // Copies of the selected values (a caller may delete an object while it is selected), the
    // colours and the modes, as the back end draws with them.
    CDrawAttributes m_attrs;
    // The pen and font as selected, in logical units; m_attrs holds them scaled.
    CPen m_logPen;
    CFont m_logFont;
    std::optional<QFontMetrics> m_metrics;
    std::optional<QFontMetrics> m_deviceMetrics;
    // The metrics' line height and the drawn font's ascent and height, or -1 until asked.
    int m_nLineHeight = -1;
    int m_nDeviceAscent = 0;
    int m_nDeviceHeight = -1;
    // Layout measures every text and drawing measures it again; shaping is the costly part.
    std::unordered_map<std::string, CSize> m_measured;
    // A cache lent by the caller outlives this surface; its table for the selected font.
    CTextMeasureCache* m_pMeasureCache = nullptr;
    CTextMeasureCache::Table* m_pMeasureTable = nullptr;
    unsigned m_nMeasureGeneration = 0;

    CPoint m_ptCurrent;
    CPoint m_ptViewportOrg;
    bool m_bScaled = false;
    ll m_nScaleNum = 1;
    ll m_nScaleDen = 1;
    // Position in the dash pattern, carried along a path from one MoveTo.
    ll m_nDashPos = 0;
    std::vector<CDevicePoint> m_devicePoints;
};
