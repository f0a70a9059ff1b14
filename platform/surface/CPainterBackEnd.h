#pragma once

#include <QPainterPath>
#include <QPen>

#include "surface/CDrawBackEnd.h"

class QPainter;

// Draws the surface's primitives with a QPainter on any paint device (an SVG generator, a PDF
// writer), as shapes and real text rather than pixels, with the raster back end's geometry:
// cosmetic pens at pixel centres with flat ends, so a line covers its start pixel and not its
// end pixel; boxes exclude their right and bottom edges; fills are odd-even unless WINDING is
// asked for; a dotted pen paints its gaps in the background colour when opaque; text is drawn at
// its cell's baseline, clipped to the cell's clip.
//
// R2_NOT draws nothing: a vector device cannot invert what lies under a figure, and only the
// editor's drag feedback uses it, which no export draws.
class CPainterBackEnd final : public CDrawBackEnd {
public:
    // pPainter is active on its device and outlives the back end; rcDevice is the area drawn on,
    // in the painter's units (one per pixel).
    CPainterBackEnd(QPainter* pPainter, const CRect& rcDevice);

    CRect GetDeviceRect() const override { return m_rcDevice; }
    // Thin pens one unit wide instead of one device pixel: under a scaled painter the picture
    // is the unscaled one enlarged, not hairlines.
    void SetScaledPens(bool bScaled) { m_bScaledPens = bScaled; }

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

private:
    enum class EShape { RECT, ELLIPSE, ROUND };
    bool Draws(const CDrawAttributes& attrs) const;
    void DrawShape(const CDrawAttributes& attrs, const CDeviceRect& rc, EShape shape, long long ew,
                   long long eh);
    // The outline through pPoints (closed when bClosed), the pattern starting at nDashPos.
    void Stroke(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount, bool bClosed,
                long long nDashPos);
    // A one-pixel pen along path; dotted and dashed pens from rDashOffset on, their gaps in
    // the background colour when the mode is opaque.
    void StrokeThin(const CDrawAttributes& attrs, const QPainterPath& path, QPen qpen,
                    qreal rDashOffset);

    QPainter* m_pPainter;
    CRect m_rcDevice;
    bool m_bScaledPens = false;
};
