#pragma once

#include "surface/CDrawBackEnd.h"
#include "surface/CTrueTypeFont.h"

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

// Writes the surface's primitives as SVG text, straight into one growing buffer, with the
// raster back end's geometry: thin pens along pixel centres with flat ends, so a line covers
// its start pixel and not its end pixel; boxes exclude their right and bottom edges; fills are
// odd-even unless WINDING is asked for; dotted and dashed pens keep the raster pattern's phase
// and paint their gaps in the background colour when opaque; text is real text at its cell's
// baseline, clipped to the cell's clip.
//
// Consecutive primitives of one style share a group, and consecutive solid thin strokes of one
// colour share one path, so a large diagram stays small.
//
// R2_NOT draws nothing: a vector file cannot invert what lies under a figure, and only the
// editor's drag feedback uses it, which no export draws.
class CSvgBackEnd final : public CShapeBackEnd {
public:
    // rcDevice is the area drawn on, one unit per pixel, from (0, 0).
    explicit CSvgBackEnd(const CRect& rcDevice);

    CRect GetDeviceRect() const override { return m_rcDevice; }

    // The finished document; the back end is empty afterwards.
    QByteArray TakeSvg();
    // Texts as the outlines of their glyphs: the same picture on any viewer, whatever faces
    // it has, but no longer text to select or search.
    void SetTextOutlines(bool bOutlines) { m_bOutlines = bOutlines; }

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

    static bool Draws(const CDrawAttributes& attrs) { return attrs.m_nROP2 != R2_NOT; }

    // ---- output ----
    // Room for n more bytes at m_pBuffer + m_nSize. A large picture is millions of small
    // pieces, so appending is a copy into a buffer that is grown rarely.
    char* Room(std::size_t n) {
        if (m_nCapacity - m_nSize < n) {
            Grow(n);
        }
        return m_pBuffer + m_nSize;
    }
    void Grow(std::size_t n);
    void Put(const char* psz) { Put(psz, std::strlen(psz)); }
    void Put(const char* p, std::size_t n) {
        if (n != 0) {
            std::memcpy(Room(n), p, n);
            m_nSize += n;
        }
    }
    void Put(char ch) {
        *Room(1) = ch;
        ++m_nSize;
    }
    void PutInt(ll n);
    // A coordinate in hundredths of a unit, written with no more digits than it needs.
    void PutFixed(double d);
    void PutColour(COLORREF cr);
    // The id of the current clip: c, the picture's content hash, -, the clip's number.
    void PutId();
    // attr="value" with a leading space.
    void PutAttr(const char* pszName, double d);
    // The commonest piece of all, written with one check for room.
    template <std::size_t N> void PutIntAttr(const char (&name)[N], ll n) {
        constexpr std::size_t DIGITS = 24;
        char* p = Room(N + 3 + DIGITS);
        *p++ = ' ';
        std::memcpy(p, name, N - 1);
        p += N - 1;
        *p++ = '=';
        *p++ = '"';
        p = std::to_chars(p, p + DIGITS, n).ptr;
        *p++ = '"';
        m_nSize = static_cast<std::size_t>(p - m_pBuffer);
    }
    // Text content or an attribute value, escaped.
    void PutEscaped(const char* p, std::size_t n);
    void PutEscaped(const QString& str);

    // ---- style groups ----
    // Opens a group with the attributes in m_scratch unless the open one has them already.
    void UseGroup();
    // Ends a shared path that strokes are being appended to.
    void EndPath();
    void ScratchStroke(const CDrawAttributes& attrs, COLORREF cr, bool bDashInGroup);
    void ScratchColour(const char* pszName, COLORREF cr);

    // ---- primitives ----
    // One thin segment from a to b, flat ends, covering a's pixel and not b's; the pattern
    // from nDashPos on, its gaps in the background colour when opaque.
    void ThinSegment(const CDrawAttributes& attrs, CDevicePoint a, CDevicePoint b, ll nDashPos);
    void WidePath(const CDrawAttributes& attrs, const CDevicePoint* pPoints, int nCount,
                  bool bClosed);
    void DrawShape(const CDrawAttributes& attrs, const CDeviceRect& rc, EShape shape, ll ew,
                   ll eh) override;
    void ShapeElement(EShape shape, ll L, ll T, ll w, ll h, ll ew, ll eh, double dInset);
    // The same at (x, y), bw x bh, its round corners' radii dCornerInset short of ew/2, eh/2.
    void ShapeElementAt(EShape shape, double x, double y, double bw, double bh, ll ew, ll eh,
                        double dCornerInset);
    // The dashed outline of a box as the raster draws it: the pattern runs from the top left
    // corner along the top and left edges, and from the far corners down and across.
    void DashedBox(const CDrawAttributes& attrs, ll L, ll T, ll R, ll B);
    void FillRect(ll l, ll t, ll r, ll b, COLORREF cr);
    void PutPoints(const CDevicePoint* pPoints, int nCount, double dShift);
    const std::string& FontAttributes(const QFont& font);
    void TextOutline(const QFont& font, const CTextCell& cell, const QString& strText, bool bClip);
    // The rule that gives the last font's face its list of fallback faces, once per face,
    // led by the face itself embedded when its licence allows.
    void FaceStyle();
    // The characters of a text, for the embedded face that draws it.
    void MarkCharacters(const CString& line);
    // The document with each embedded face's subset written where its rule left room.
    void EmbedFaces();

    CRect m_rcDevice;
    // The document so far: the first m_nSize of m_nCapacity bytes of m_out.
    QByteArray m_out;
    char* m_pBuffer = nullptr;
    std::size_t m_nSize = 0;
    std::size_t m_nCapacity = 0;
    std::string m_group;   // the open group's attributes; empty when none is open
    std::string m_scratch; // the attributes the next primitive needs
    bool m_bPathOpen = false;
    bool m_bFinished = false;
    bool m_bOutlines = false;

    // The open group when a text opened it or found it fitting, with that text's colour, so
    // that a run of texts in one style skips building and comparing the group's attributes.
    unsigned m_nGroup = 0;
    unsigned m_nTextGroup = 0;
    COLORREF m_crTextGroup = 0;

    // The last font's attributes, so that a run of texts in one font resolves it once.
    bool m_bFontKnown = false;
    QFont m_font;
    std::string m_fontAttributes;
    std::string m_strFace;                  // the last font's face as written
    std::vector<std::string> m_facesStyled; // faces whose fallback rule is written

    // A face embedded as a web font: the characters drawn with it (the basic plane), and
    // where its @font-face rule goes once they are all known.
    struct SEmbeddedFace {
        QRawFont raw;
        bool bEmbed = false;
        std::vector<bool> chars;
        std::size_t nRuleAt = 0;
        std::size_t nNameAt = 0; // its family name's content hash
    };
    std::vector<SEmbeddedFace> m_embedded;
    std::vector<bool>* m_pChars = nullptr; // the current font's, when it is embedded

    // The last clip written, reused while texts keep to the same box.
    int m_nClips = 0;
    CRect m_rcLastClip;
    // Where the ids' content hash goes, once the content is known.
    static constexpr int ID_PREFIX_LENGTH = 8;
    std::vector<std::size_t> m_idPrefixes;
};
