#pragma once

#include "surface/CDrawBackEnd.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QString;

// Our own rasteriser, straight into a QImage, so that every pixel rule of the surface holds
// exactly and a paint of many small elements stays cheap; QPainter draws only glyphs, without
// antialiasing. A dotted pen paints its gaps in the background colour when opaque; R2_NOT
// inverts, each pixel of a figure once, so drawing it twice restores the pixels.
class CRasterBackEnd final : public CDrawBackEnd {
public:
    // The image should be Format_RGB32 (what R2_NOT needs); any other format is converted in
    // place. It must outlive the back end, which writes its pixels in place.
    explicit CRasterBackEnd(QImage* pImage);
    CRasterBackEnd(const CRasterBackEnd&) = delete;
    CRasterBackEnd& operator=(const CRasterBackEnd&) = delete;
    ~CRasterBackEnd() override;

    CRect GetDeviceRect() const override;
    QImage* GetImage() const override { return m_pImage; }

    void Line(const CDrawAttributes& attrs, CDevicePoint a, CDevicePoint b,
              long long nDashPos) override;
    void Polyline(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount) override;
    void Rectangle(const CDrawAttributes& attrs, const CDeviceRect& rc) override;
    void Ellipse(const CDrawAttributes& attrs, const CDeviceRect& rc) override;
    void RoundRect(const CDrawAttributes& attrs, const CDeviceRect& rc, long long nCornerWidth,
                   long long nCornerHeight) override;
    void Polygon(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount) override;
    void FillRegion(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount,
                    int nFillMode, COLORREF cr) override;
    void TextCell(const CDrawAttributes& attrs, const CTextCell& cell,
                  const CString& line) override;
    void SolidFill(const CDeviceRect& rc, COLORREF cr, int nROP2, const CRect* pClip) override;

    COLORREF GetPixel(int x, int y) const override;
    COLORREF SetPixel(int x, int y, COLORREF cr) override;

private:
    using ll = long long;
    using Bounds = CDeviceRect;

    bool IsReady() const { return m_pBits != nullptr; }
    // The attributes a primitive's pixels need, copied where the inner loops read them.
    void Use(const CDrawAttributes& attrs);

    void PutSpan(ll y, ll x0, ll x1, COLORREF cr);
    void PutPenPixel(ll x, ll y, ll nStep);
    void StrokeSegment(ll x0, ll y0, ll x1, ll y1, ll nDashStart);
    void FillPolygonDevice(const CDevicePoint* pPoints, int nCount, bool bWinding, COLORREF cr);
    void DrawRoundShape(const CDrawAttributes& attrs, ll x1, ll y1, ll x2, ll y2, ll ew, ll eh,
                        bool bRoundPattern);
    // Under R2_NOT a figure whose parts overlap is gathered in a mask first, so that every pixel
    // is inverted once.
    bool BeginMask(const Bounds& bounds);
    void EndMask();
    // forEachRun hands each run of the text to draw, with where its first glyph starts.
    using CRunDrawer = std::function<void(const QString& text, double dStart)>;
    using CRunSource = std::function<void(const CRunDrawer& drawRun)>;
    void PaintGlyphs(const CDrawAttributes& attrs, const CTextCell& cell, double dFit,
                     const CRunSource& forEachRun);
    double FitScale(const QFont& font, const QString& text, int nWidth);

    // Begun on first use; inactive when another painter holds the image.
    QPainter& Painter();

    QImage* m_pImage;
    std::unique_ptr<QPainter> m_pPainter;
    uchar* m_pBits = nullptr;
    qsizetype m_nStride = 0;
    Bounds m_clip{0, 0, 0, 0};

    int m_nROP2 = R2_COPYPEN;
    int m_nPenStyle = PS_SOLID;
    int m_nPenWidth = 1;
    COLORREF m_crPen = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(255, 255, 255);
    bool m_bOpaque = true;

    bool m_bMasking = false;
    Bounds m_maskBounds{0, 0, 0, 0};
    std::vector<uchar> m_mask;

    // What the painter was last given, so that it is told again only on a change.
    bool m_bPainterPenSet = false;
    COLORREF m_crPainterPen = 0;
    bool m_bPainterFontSet = false;
    QFont m_painterFont;
    // The drawn font's metrics, for fitting texts at a zoom.
    QFont m_fitFont;
    std::optional<QFontMetrics> m_fitMetrics;
};
