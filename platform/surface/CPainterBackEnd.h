#pragma once

#include <QBrush>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <string>

#include "surface/CDrawBackEnd.h"

class QPainter;

// Draws the surface's primitives with a QPainter on any paint device (an SVG generator, a PDF
// writer), as shapes and real text rather than pixels, with the raster back end's geometry:
// thin pens one unit wide at pixel centres with flat ends, so a line covers its start pixel and not
// its end pixel; boxes exclude their right and bottom edges; fills are odd-even unless WINDING is
// asked for; a dotted pen paints its gaps in the background colour when opaque; text is drawn at
// its cell's baseline, clipped to the cell's clip.
//
// R2_NOT draws nothing: a vector device cannot invert what lies under a figure, and only the
// editor's drag feedback uses it, which no export draws.
class CPainterBackEnd final : public CShapeBackEnd {
public:
    // pPainter is active on its device and outlives the back end; rcDevice is the area drawn on,
    // in the painter's units (one per pixel).
    CPainterBackEnd(QPainter* pPainter, const CRect& rcDevice);

    CRect GetDeviceRect() const override { return m_rcDevice; }
    // Dotted and dashed lines as the outlines of their dashes, not dashed strokes: a band of a
    // larger picture then places its dashes where the whole picture has them.
    void SetOutlinedDashes(bool bOutlined) { m_bOutlinedDashes = bOutlined; }
    // Text that needs no shaping drawn as glyph runs of the font's own tables, skipping a
    // second layout of each line. Only for a device that keeps glyph runs as text (PDF); an
    // SVG generator turns them into outlines.
    void SetGlyphRuns(bool bGlyphRuns) { m_bGlyphRuns = bGlyphRuns; }

    void Line(const CDrawAttributes& attrs, CDevicePoint a, CDevicePoint b,
              long long nDashPos) override;
    void Polyline(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount) override;
    void Polygon(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount) override;
    void FillRegion(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount,
                    int nFillMode, COLORREF cr) override;
    void TextCell(const CDrawAttributes& attrs, const CTextCell& cell,
                  const CString& line) override;
    void SolidFill(const CDeviceRect& rc, COLORREF cr, int nROP2, const CRect* pClip) override;

private:
    bool Draws(const CDrawAttributes& attrs) const;
    void DrawShape(const CDrawAttributes& attrs, const CDeviceRect& rc, EShape shape, long long ew,
                   long long eh) override;
    // The outline through pPoints (closed when bClosed), the pattern starting at nDashPos.
    void Stroke(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount, bool bClosed,
                long long nDashPos);
    // A one-unit pen along path; dotted and dashed pens from rDashOffset on, their gaps in
    // the background colour when the mode is opaque.
    void StrokeThin(const CDrawAttributes& attrs, const QPainterPath& path, QPen qpen,
                    qreal rDashOffset);

    // The painter's pen and brush (font) as last set here, to set them only when they change.
    void Use(const QPen& pen, const QBrush& brush);
    void UseFill(const QColor& color);
    void StrokePath(const QPainterPath& path, const QPen& pen);
    void FillPath(const QPainterPath& path, const QColor& color);
    // The line's glyphs from the font's tables, when it needs no shaping; false when not drawn.
    bool DrawGlyphs(const QPointF& ptOrigin, const QString& strText, int nWidth);
    void DrawLongLine(const QPointF& ptOrigin, const std::string& bytes, const CTextCell& cell);
    // draw(origin) scaled horizontally from ptOrigin so that dNatural units come out nWidth.
    template <class F>
    void DrawFitted(const QPointF& ptOrigin, double dNatural, int nWidth, F&& draw);

    QPainter* m_pPainter;
    CRect m_rcDevice;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    bool m_bStateSet = false;
    QRawFont m_rawFont; // of m_font, invalid when its text needs the painter's layout
    bool m_bFontSet = false;
    bool m_bOutlinedDashes = false;
    bool m_bGlyphRuns = false;
};
