#pragma once

#include <QByteArray>
#include <QRawFont>
#include <utility>
#include <vector>

// The tables of a TrueType face (glyf outlines) that a PDF or SVG needs: metrics for the widths
// and a subset of the outlines to embed.
class CTrueTypeFont {
public:
    // Reads the face's tables; IsValid() is false for a face without TrueType outlines (CFF)
    // or with tables that do not hold together.
    explicit CTrueTypeFont(const QRawFont& font);

    bool IsValid() const { return m_bValid; }
    int GetGlyphCount() const { return m_nGlyphs; }
    int GetUnitsPerEm() const { return m_nUnitsPerEm; }
    // Advance width in font units.
    int GetAdvance(unsigned nGlyph) const;
    int GetAscent() const { return m_nAscent; }
    int GetDescent() const { return m_nDescent; }
    // The face's own weight (100 to 900) and slant, whatever a font asked for.
    int GetWeightClass() const { return m_nWeightClass; }
    bool IsItalic() const { return m_bItalic; }
    // xMin, yMin, xMax, yMax in font units.
    const int* GetBBox() const { return m_bbox; }

    // A face holding the outlines of the glyphs marked in used (indexed by glyph number) and
    // of the glyphs they are built from; every other glyph is empty. Empty when the outlines
    // do not parse.
    // Glyph numbers stay those of the face, so a PDF can name glyphs by their own numbers.
    QByteArray Subset(const std::vector<bool>& used) const;
    // Whether a document may carry the face: it has TrueType outlines and its licence allows it
    // (not restricted, not bitmaps only). Reads only small tables.
    static bool MayEmbed(const QRawFont& font);
    // A face a web browser accepts, holding the glyphs of the given characters (sorted, each
    // once, with their glyph numbers in this face) renumbered from 1 and a character map for
    // them. Empty when the outlines do not parse or there is nothing to keep.
    QByteArray WebSubset(const std::vector<std::pair<char16_t, quint32>>& chars) const;

private:
    // The bytes of one glyph's outline in glyf.
    bool GlyphSpan(unsigned nGlyph, quint32* pStart, quint32* pEnd) const;
    // The glyphs marked in used and the parts composites are made of, and .notdef; false when
    // the outlines do not parse.
    bool Closure(const std::vector<bool>& used, std::vector<bool>* pKeep) const;

    QByteArray m_head, m_hhea, m_maxp, m_hmtx, m_loca, m_glyf, m_cvt, m_fpgm, m_prep;
    QByteArray m_os2, m_name, m_post;
    bool m_bValid = false;
    bool m_bLongLoca = false;
    int m_nGlyphs = 0;
    int m_nUnitsPerEm = 0;
    int m_nMetrics = 0;
    int m_nAscent = 0;
    int m_nDescent = 0;
    int m_bbox[4] = {0, 0, 0, 0};
    int m_nWeightClass = 400;
    bool m_bItalic = false;
};
