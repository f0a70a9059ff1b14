/*
 * Checks the seam between a drawing surface and the back end that carries out its primitives. A
 * recording back end turns each drawing call into a line of text and, when given a raster back
 * end, passes the same arguments on to it. One shared scene is drawn in logical coordinates, so
 * the tests can compare the recorded lines with an expected list and the forwarded pixels with
 * those of a surface opened directly on an image. The last test covers a surface that has no
 * pixels behind it at all.
 */
#include "CFixedMetricsDC.h"
#include "surface/CDC.h"
#include "surface/CRasterBackEnd.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF YELLOW = RGB(255, 255, 0);

std::ostream& operator<<(std::ostream& os, CDevicePoint pt) {
    return os << '(' << pt.x << ',' << pt.y << ')';
}

std::ostream& operator<<(std::ostream& os, const CDeviceRect& rc) {
    return os << '(' << rc.left << ',' << rc.top << ")-(" << rc.right << ',' << rc.bottom << ')';
}

std::ostream& operator<<(std::ostream& os, const CRect& rc) {
    return os << '(' << rc.left << ',' << rc.top << ")-(" << rc.right << ',' << rc.bottom << ')';
}

// A COLORREF keeps red in its lowest byte and the stream writes no leading zeros, so RED reads
// "ff", BLUE "ff0000" and YELLOW "ffff" in the expected lines.
std::string Hex(COLORREF cr) {
    std::ostringstream os;
    os << std::hex << cr;
    return os.str();
}

// What a shape is drawn with: pen style, width and colour, brush colour or "null", and the
// drawing mode when it is not R2_COPYPEN.
std::string With(const CDrawAttributes& a) {
    std::ostringstream os;
    os << " pen " << a.m_pen.m_nStyle << '/' << a.m_pen.m_nWidth << '/' << Hex(a.m_pen.m_crColor)
       << " brush " << (a.m_brush.m_bNull ? std::string("null") : Hex(a.m_brush.m_crColor));
    if (a.m_nROP2 != R2_COPYPEN) {
        os << " rop " << a.m_nROP2;
    }
    return os.str();
}

// Writes down every primitive it gets, in device coordinates, and passes it on to a raster back
// end when it has one.
class CRecordingBackEnd : public CDrawBackEnd {
public:
    // The raster is borrowed, so it must outlive this object. With null the calls are only written
    // down.
    explicit CRecordingBackEnd(CRasterBackEnd* pRaster = nullptr) : m_pRaster(pRaster) {}

    std::vector<std::string> m_calls;

    // Without a raster the device claims 200 x 100, which holds the whole scene once it is shifted
    // to the origin.
    CRect GetDeviceRect() const override {
        return m_pRaster ? m_pRaster->GetDeviceRect() : CRect(0, 0, 200, 100);
    }
    QImage* GetImage() const override { return m_pRaster ? m_pRaster->GetImage() : nullptr; }
    COLORREF GetPixel(int x, int y) const override {
        return m_pRaster ? m_pRaster->GetPixel(x, y) : CDrawBackEnd::GetPixel(x, y);
    }

    // nDash is how far along its path the line starts, so that a dotted pattern can run on across
    // several calls.
    void Line(const CDrawAttributes& a, CDevicePoint p, CDevicePoint q, long long nDash) override {
        std::ostringstream os;
        os << "Line " << p << q << " dash " << nDash << With(a);
        Add(os);
        if (m_pRaster) {
            m_pRaster->Line(a, p, q, nDash);
        }
    }
    void Polyline(const CDrawAttributes& a, const CDevicePoint* pts, int n) override {
        std::ostringstream os;
        os << "Polyline" << Points(pts, n) << With(a);
        Add(os);
        if (m_pRaster) {
            m_pRaster->Polyline(a, pts, n);
        }
    }
    void Rectangle(const CDrawAttributes& a, const CDeviceRect& rc) override {
        std::ostringstream os;
        os << "Rectangle " << rc << With(a);
        Add(os);
        if (m_pRaster) {
            m_pRaster->Rectangle(a, rc);
        }
    }
    void Ellipse(const CDrawAttributes& a, const CDeviceRect& rc) override {
        std::ostringstream os;
        os << "Ellipse " << rc << With(a);
        Add(os);
        if (m_pRaster) {
            m_pRaster->Ellipse(a, rc);
        }
    }
    void RoundRect(const CDrawAttributes& a, const CDeviceRect& rc, long long cx,
                   long long cy) override {
        std::ostringstream os;
        os << "RoundRect " << rc << " corner " << cx << 'x' << cy << With(a);
        Add(os);
        if (m_pRaster) {
            m_pRaster->RoundRect(a, rc, cx, cy);
        }
    }
    void Polygon(const CDrawAttributes& a, const CDevicePoint* pts, int n) override {
        std::ostringstream os;
        os << "Polygon" << Points(pts, n) << With(a);
        Add(os);
        if (m_pRaster) {
            m_pRaster->Polygon(a, pts, n);
        }
    }
    // The attributes are passed on but not written down, because the fill colour comes separately
    // in cr.
    void FillRegion(const CDrawAttributes& a, const CDevicePoint* pts, int n, int nFillMode,
                    COLORREF cr) override {
        std::ostringstream os;
        os << "FillRegion" << Points(pts, n) << " mode " << nFillMode << " in " << Hex(cr);
        Add(os);
        if (m_pRaster) {
            m_pRaster->FillRegion(a, pts, n, nFillMode, cr);
        }
    }
    void TextCell(const CDrawAttributes& a, const CTextCell& cell, const CString& line) override {
        std::ostringstream os;
        os << "TextCell \"" << line.Bytes() << "\" at (" << cell.x << ',' << cell.y << ") "
           << cell.size.cx << 'x' << cell.size.cy << " clip " << cell.rcClip << " text "
           << Hex(a.m_crText) << " on " << Hex(a.m_crBk)
           << (a.m_nBkMode == OPAQUE ? " opaque" : " transparent");
        Add(os);
        if (m_pRaster) {
            m_pRaster->TextCell(a, cell, line);
        }
    }
    // No attributes come with a solid fill. The drawing mode and the clip box are written only
    // when they are set, which keeps the line for a plain fill short.
    void SolidFill(const CDeviceRect& rc, COLORREF cr, int nROP2, const CRect* pClip) override {
        std::ostringstream os;
        os << "SolidFill " << rc << " in " << Hex(cr);
        if (nROP2 != R2_COPYPEN) {
            os << " rop " << nROP2;
        }
        if (pClip) {
            os << " clip " << *pClip;
        }
        Add(os);
        if (m_pRaster) {
            m_pRaster->SolidFill(rc, cr, nROP2, pClip);
        }
    }

private:
    // One string per primitive, so the size of m_calls counts the calls and its order is the
    // drawing order.
    void Add(const std::ostringstream& os) { m_calls.push_back(os.str()); }
    // Puts a space before each point, which is why "Polyline", "Polygon" and "FillRegion" are
    // written without one after them.
    static std::string Points(const CDevicePoint* pts, int n) {
        std::ostringstream os;
        for (int i = 0; i < n; ++i) {
            os << ' ' << pts[i];
        }
        return os.str();
    }

    CRasterBackEnd* m_pRaster;
};

// Fixed text measures, with the surface's own text cell, so that text reaches the back end.
class CFixedTextDC : public CFixedMetricsDC {
public:
    using CFixedMetricsDC::CFixedMetricsDC;

protected:
    // Goes past the fixed-metrics override, which paints blocks itself, to the base surface, which
    // sends a TextCell. The measures stay fixed, so "ab" is still 2 * 7 = 14 wide.
    void PaintLine(int x, int y, const CString& line, const CSize& size,
                   const CRect* pClip) override {
        CDC::PaintLine(x, y, line, size, pClip);
    }
};

// A little of everything the elements draw, in logical coordinates around (1000, 500).
void DrawScene(CDC& dc) {
    CPen dotted(PS_DOT, 1, RED);
    CPen wide(PS_SOLID, 2, BLUE);
    CBrush yellow(YELLOW);
    CBrush hollow;
    hollow.CreateNullBrush();

    dc.SelectObject(&dotted);
    // Starts a new path: the next line begins at dash 0, and the one after it at 20, the length of
    // the first.
    dc.MoveTo(1010, 510);
    dc.LineTo(1030, 510);
    dc.LineTo(1030, 520);
    // The polyline is 20 + 25 = 45 long, and that is the dash the next LineTo starts with. The 30
    // units drawn before it are not added.
    const CPoint path[] = {{1040, 505}, {1060, 505}, {1060, 530}};
    dc.Polyline(path, 3);
    dc.LineTo(1030, 540);

    dc.SelectObject(&wide);
    dc.SelectObject(&yellow);
    dc.Rectangle(1070, 505, 1090, 525);
    dc.Ellipse(1100, 505, 1130, 525);
    dc.RoundRect(1140, 505, 1170, 530, 10, 10);
    const CPoint triangle[] = {{1010, 560}, {1030, 540}, {1050, 560}};
    dc.Polygon(triangle, 3);

    CRgn rgn;
    const CPoint arrow[] = {{1060, 550}, {1080, 545}, {1080, 555}};
    rgn.CreatePolygonRgn(arrow, 3, ALTERNATE);
    CBrush red(RED);
    dc.FillRgn(&rgn, &red);

    // With the hollow brush only the outline of the rectangle is inverted, across the shapes
    // already drawn. The mode goes back to R2_COPYPEN before the text.
    dc.SetROP2(R2_NOT);
    dc.SelectObject(&hollow);
    dc.Rectangle(1005, 505, 1180, 535);
    dc.SetROP2(R2_COPYPEN);

    // This also makes BLUE the background colour, so SetBkColor has to come after it for the text
    // cells to be yellow.
    dc.FillSolidRect(CRect(1090, 560, 1100, 570), BLUE);
    dc.SetTextColor(RED);
    dc.SetBkColor(YELLOW);
    // "ab" is centred at (1100 + 1130 - 14) / 2 = 1108 and "c" at (1100 + 1130 - 7) / 2 = 1111.
    // The viewport origin then takes them to 108 and 111.
    dc.DrawText("ab\r\nc", CRect(1100, 540, 1130, 600), DT_CENTER);
}

} // namespace

TEST(DrawBackEnd, GetsDevicePrimitivesWithWhatToDrawThem) {
    CRecordingBackEnd backEnd;
    CFixedTextDC dc(backEnd);
    // Takes the logical point (1010, 510) to the device point (10, 10).
    dc.SetViewportOrg(-1000, -500);
    DrawScene(dc);
    const std::vector<std::string> expected = {
        "Line (10,10)(30,10) dash 0 pen 2/1/ff brush ffffff",
        // The pattern runs on along a path.
        "Line (30,10)(30,20) dash 20 pen 2/1/ff brush ffffff",
        "Polyline (40,5) (60,5) (60,30) pen 2/1/ff brush ffffff",
        // ... also past a polyline, which leaves the current position alone.
        "Line (30,20)(30,40) dash 45 pen 2/1/ff brush ffffff",
        "Rectangle (70,5)-(90,25) pen 0/2/ff0000 brush ffff",
        "Ellipse (100,5)-(130,25) pen 0/2/ff0000 brush ffff",
        "RoundRect (140,5)-(170,30) corner 10x10 pen 0/2/ff0000 brush ffff",
        "Polygon (10,60) (30,40) (50,60) pen 0/2/ff0000 brush ffff",
        // The region's own brush, not the selected one.
        "FillRegion (60,50) (80,45) (80,55) mode 1 in ff",
        "Rectangle (5,5)-(180,35) pen 0/2/ff0000 brush null rop 6",
        "SolidFill (90,60)-(100,70) in ff0000",
        // Centred in logical units, clipped to the box.
        "TextCell \"ab\" at (108,40) 14x16 clip (100,40)-(130,100) text ff on ffff opaque",
        "TextCell \"c\" at (111,56) 7x16 clip (100,40)-(130,100) text ff on ffff opaque",
    };
    EXPECT_EQ(backEnd.m_calls, expected);
}

TEST(DrawBackEnd, RasterBehindTheSeamDrawsWhatTheImageSurfaceDraws) {
    QImage direct(240, 120, QImage::Format_RGB32);
    direct.fill(Qt::white);
    // QImage copies share their data until one is written to, so both images start out white and
    // are then drawn on separately.
    QImage seam = direct;
    {
        CFixedTextDC dc(&direct);
        dc.SetViewportOrg(-1000, -500);
        DrawScene(dc);
    }
    CRasterBackEnd raster(&seam);
    CRecordingBackEnd backEnd(&raster);
    {
        CFixedTextDC dc(backEnd);
        EXPECT_EQ(dc.GetImage(), &seam);
        dc.SetViewportOrg(-1000, -500);
        DrawScene(dc);
        // Pixel access takes device coordinates: (95, 65) lies in the solid fill at
        // (90,60)-(100,70), whatever the viewport origin is.
        EXPECT_EQ(dc.GetPixel(95, 65), BLUE);
        EXPECT_EQ(dc.GetPixel(240, 0), CLR_INVALID);
    }
    // One call per primitive, and nothing drawn around the seam.
    EXPECT_EQ(backEnd.m_calls.size(), 13u);
    EXPECT_TRUE(seam == direct);
    // Two untouched images would also be equal, so this makes sure that the scene was drawn.
    EXPECT_NE(seam.pixel(95, 65), qRgb(255, 255, 255));
}

TEST(DrawBackEnd, SurfaceWithoutPixelsKeepsItsStateAndAnswersNoPixel) {
    CRecordingBackEnd backEnd;
    CDC dc(backEnd);
    EXPECT_EQ(dc.GetImage(), nullptr);
    EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);
    EXPECT_EQ(dc.SetPixel(0, 0, WHITE), CLR_INVALID);
    EXPECT_EQ(dc.SetROP2(R2_NOT), R2_COPYPEN);
    dc.MoveTo(5, 5);
    dc.LineTo(9, 5);
    // The position moves on even though no pixel was painted.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(9, 5));
    // Stops the test here if nothing was recorded, since the next line reads the first entry.
    ASSERT_EQ(backEnd.m_calls.size(), 1u);
    // Pen 0/1/0 and brush ffffff are the defaults: a solid black pen of width 1 and a white brush.
    EXPECT_EQ(backEnd.m_calls[0], "Line (5,5)(9,5) dash 0 pen 0/1/0 brush ffffff rop 6");
}
