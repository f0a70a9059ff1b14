#pragma once

#include "surface/CDrawBackEnd.h"

// An area that takes every primitive and keeps none: a surface over it lays out and measures
// everything that would be drawn there, at no cost for pixels.
class CNullBackEnd : public CDrawBackEnd {
public:
    explicit CNullBackEnd(const CRect& rcDevice) : m_rcDevice(rcDevice) {}

    CRect GetDeviceRect() const override { return m_rcDevice; }
    void Line(const CDrawAttributes&, CDevicePoint, CDevicePoint, long long) override {}
    void Polyline(const CDrawAttributes&, const CDevicePoint*, int) override {}
    void Rectangle(const CDrawAttributes&, const CDeviceRect&) override {}
    void Ellipse(const CDrawAttributes&, const CDeviceRect&) override {}
    void RoundRect(const CDrawAttributes&, const CDeviceRect&, long long, long long) override {}
    void Polygon(const CDrawAttributes&, const CDevicePoint*, int) override {}
    void FillRegion(const CDrawAttributes&, const CDevicePoint*, int, int, COLORREF) override {}
    void TextCell(const CDrawAttributes&, const CTextCell&, const CString&) override {}
    void SolidFill(const CDeviceRect&, COLORREF, int, const CRect*) override {}

private:
    CRect m_rcDevice;
};
