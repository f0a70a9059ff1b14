#pragma once

#include "surface/CDrawBackEnd.h"
#include "surface/CTrueTypeFont.h"

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainterPath;

// Writes the surface's primitives as a one-page PDF, straight into its content stream, with
// the painter back end's geometry: thin pens one unit wide along pixel centres with flat ends,
// boxes excluding their right and bottom edges, odd-even fills unless WINDING is asked for,
// dotted and dashed pens with their gaps in the background colour when opaque, text as text
// at its cell's baseline, fitted to its measured width and clipped to the cell's clip.
//
// Text is written in the fonts' own glyph numbers, each font embedded as a subset. A text
// whose glyph the text map gives back as another character (a face that draws two
// characters with one glyph) carries its own text, so that copying and searching give what
// was typed.
//
// What it cannot write as such (a face without TrueType outlines, or whose licence allows no
// embedding) makes TakePdf return nothing; the caller then draws with the
// toolkit's PDF writer instead. R2_NOT draws nothing.
class CPdfBackEnd final : public CShapeBackEnd {
public:
    // rcDevice is the area drawn on, one unit per pixel, from (0, 0), a page of
    // dPointsPerUnit points per unit.
    CPdfBackEnd(const CRect& rcDevice, double dPointsPerUnit);
    ~CPdfBackEnd() override;

    CRect GetDeviceRect() const override { return m_rcDevice; }

    // The finished file. Empty when something drawn could not be written or memory ran out;
    // the back end is empty afterwards.
    QByteArray TakePdf(const QString& strCreator);
    bool IsRefused() const { return m_bRefused; }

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
    using ll = long long;

    // One face as written: its tables, the glyphs used and the character each gives back.
    struct CFontEntry {
        QFont font;
        QRawFont raw;
        std::unique_ptr<CTrueTypeFont> pFace;
        bool bKerned = false;
        // Glyph of each character of the basic plane, -1 until looked up.
        std::vector<int> glyphOf;
        // The character the text map gives for each glyph, 0 for none.
        std::vector<char16_t> textOf;
        std::vector<bool> used;
        // A face the toolkit's layout chose, found by its raw font rather than font.
        bool bLaidOut = false;
    };

    // The state the content stream has, so that only changes are written.
    struct CGraphicsState {
        COLORREF crStroke = CLR_INVALID;
        COLORREF crFill = CLR_INVALID;
        int nWidth = -1;
        int nCap = -1;
        int nStyle = -1;
        ll nDashPhase = -1;
        const CFontEntry* pFont = nullptr;
    };

    bool Draws(const CDrawAttributes& attrs) const {
        return !m_bRefused && attrs.m_nROP2 != R2_NOT;
    }
    void Refuse();

    // ---- output ----
    void Put(const char* psz);
    void Put(char ch) { m_content.append(ch); }
    void PutInt(ll n);
    // A number with at most nDecimals decimals, and a space after it.
    void PutNum(double d, int nDecimals = 3);
    void PutPoint(double x, double y);
    void PutPath(const QPainterPath& path);
    void UseStroke(COLORREF cr, int nWidth, int nCap, int nStyle, ll nDashPhase);
    void UseFill(COLORREF cr);

    // ---- primitives ----
    void Stroke(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount, bool bClosed,
                ll nDashPos);
    // A one-unit pen along the path the caller has just written (and pathWritten writes
    // again for the pattern over the gaps).
    template <class F>
    void StrokeThin(const CDrawAttributes& attrs, ll nDashPhase, F&& pathWritten);
    void DrawShape(const CDrawAttributes& attrs, const CDeviceRect& rc, EShape shape, ll ew,
                   ll eh) override;
    void PutRect(double x, double y, double w, double h);

    // ---- text ----
    CFontEntry* FontFor(const QFont& font);
    CFontEntry* FontForLayout(const QRawFont& raw);
    void UseFont(const CFontEntry& font);
    // A glyph number inside a string literal.
    void PutGlyph(unsigned nGlyph);
    // The text in glyphs of font from its baseline origin (x, y), fitted to nWidth or, when
    // dFitted is positive, scaled by it; false when it cannot be written as such.
    bool DrawGlyphs(CFontEntry& font, const QString& strText, double x, double y, int nWidth,
                    double dFitted);
    // The same for a text that needs the toolkit's layout, in the current font and the faces
    // it falls back to; false when one of them cannot be embedded.
    bool DrawLaidOut(const QString& strText, double x, double y, int nWidth, double dFitted);

    // ---- the file ----
    using CObjectSink = std::function<void(int nObject, const QByteArray& body)>;
    // The five objects of one font from nFirst on; false when its face cannot be embedded.
    static bool FontObjects(const CFontEntry& font, int nFirst, const CObjectSink& object);

    CRect m_rcDevice;
    double m_dPointsPerUnit;
    QByteArray m_content;
    COLORREF m_crText = 0;
    CGraphicsState m_state;
    std::vector<std::unique_ptr<CFontEntry>> m_fonts;
    CFontEntry* m_pFont = nullptr;
    bool m_bRefused = false;
    // Scratch for one line's glyphs.
    std::vector<unsigned> m_glyphs;
};
