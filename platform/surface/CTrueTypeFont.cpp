#include "surface/CTrueTypeFont.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Big-endian fields, 0 past the end: callers check sizes first, this only keeps a broken face
// from reading past its table. Not inlined: the compiler then takes the check for an empty
// table's read.
[[gnu::noinline]] quint32 U16(const QByteArray& table, qsizetype nAt) {
    if (nAt < 0 || nAt + 2 > table.size()) {
        return 0;
    }
    const auto* p = reinterpret_cast<const uchar*>(table.constData()) + nAt;
    return (static_cast<quint32>(p[0]) << 8) | p[1];
}

int S16(const QByteArray& table, qsizetype nAt) {
    return static_cast<qint16>(U16(table, nAt));
}

quint32 U32(const QByteArray& table, qsizetype nAt) {
    if (nAt < 0 || nAt + 4 > table.size()) {
        return 0;
    }
    return (U16(table, nAt) << 16) | U16(table, nAt + 2);
}

void Put16(QByteArray& out, quint32 n) {
    out.append(static_cast<char>((n >> 8) & 0xFF));
    out.append(static_cast<char>(n & 0xFF));
}

void Put32(QByteArray& out, quint32 n) {
    Put16(out, n >> 16);
    Put16(out, n & 0xFFFF);
}

quint32 CheckSum(const QByteArray& table) {
    quint32 nSum = 0;
    for (qsizetype i = 0; i < table.size(); i += 4) {
        quint32 n = 0;
        for (qsizetype j = 0; j < 4; ++j) {
            n = (n << 8) | (i + j < table.size() ? static_cast<quint8>(table[i + j]) : 0u);
        }
        nSum += n;
    }
    return nSum;
}

// The three binary-search fields that lead a table of nCount entries of nSize bytes: the
// largest power of two entries not above nCount in bytes, its log, and the bytes past it.
void PutSearchFields(QByteArray& out, quint32 nCount, quint32 nSize) {
    quint32 nPower = 1;
    quint32 nLog = 0;
    while (nPower * 2 <= nCount) {
        nPower *= 2;
        ++nLog;
    }
    Put16(out, nPower * nSize);
    Put16(out, nLog);
    Put16(out, nCount * nSize - nPower * nSize);
}

// Composite glyph flags.
constexpr quint32 ARG_1_AND_2_ARE_WORDS = 0x0001;
constexpr quint32 WE_HAVE_A_SCALE = 0x0008;
constexpr quint32 MORE_COMPONENTS = 0x0020;
constexpr quint32 WE_HAVE_AN_X_AND_Y_SCALE = 0x0040;
constexpr quint32 WE_HAVE_A_TWO_BY_TWO = 0x0080;

// The face file: its tables, sorted by tag, behind a table directory, with head's sum for the
// whole file set.
QByteArray Assemble(std::vector<std::pair<const char*, const QByteArray*>> tables,
                    const QByteArray* pHead) {
    std::erase_if(tables, [](const auto& table) { return table.second->isEmpty(); });
    const auto nTables = static_cast<quint32>(tables.size());
    QByteArray out;
    Put32(out, 0x00010000);
    Put16(out, nTables);
    PutSearchFields(out, nTables, 16);
    quint32 nOffset = 12 + nTables * 16;
    qsizetype nHeadAt = 0;
    for (const auto& [pszTag, pTable] : tables) {
        out.append(pszTag, 4);
        Put32(out, CheckSum(*pTable));
        Put32(out, nOffset);
        Put32(out, static_cast<quint32>(pTable->size()));
        if (pTable == pHead) {
            nHeadAt = nOffset;
        }
        nOffset += (static_cast<quint32>(pTable->size()) + 3) & ~3u;
    }
    for (const auto& table : tables) {
        out.append(*table.second);
        while (out.size() % 4 != 0) {
            out.append('\0');
        }
    }
    const quint32 nAdjust = 0xB1B0AFBA - CheckSum(out);
    for (int i = 0; i < 4; ++i) {
        out[nHeadAt + 8 + i] = static_cast<char>((nAdjust >> (24 - 8 * i)) & 0xFF);
    }
    return out;
}

void Set16(QByteArray& table, qsizetype nAt, quint32 n) {
    if (nAt >= 0 && nAt + 2 <= table.size()) {
        table[nAt] = static_cast<char>((n >> 8) & 0xFF);
        table[nAt + 1] = static_cast<char>(n & 0xFF);
    }
}

// The size of a composite component's arguments and transform after its flags and glyph.
qsizetype ComponentTail(quint32 nFlags) {
    return ((nFlags & ARG_1_AND_2_ARE_WORDS) ? 4 : 2) + ((nFlags & WE_HAVE_A_SCALE)            ? 2
                                                         : (nFlags & WE_HAVE_AN_X_AND_Y_SCALE) ? 4
                                                         : (nFlags & WE_HAVE_A_TWO_BY_TWO)     ? 8
                                                                                               : 0);
}

} // namespace

CTrueTypeFont::CTrueTypeFont(const QRawFont& font) {
    if (!font.isValid()) {
        return;
    }
    m_head = font.fontTable("head");
    m_hhea = font.fontTable("hhea");
    m_maxp = font.fontTable("maxp");
    m_hmtx = font.fontTable("hmtx");
    m_loca = font.fontTable("loca");
    m_glyf = font.fontTable("glyf");
    m_cvt = font.fontTable("cvt ");
    m_fpgm = font.fontTable("fpgm");
    m_prep = font.fontTable("prep");
    if (m_head.size() < 54 || m_hhea.size() < 36 || m_maxp.size() < 6 || m_glyf.isEmpty() ||
        U32(m_head, 12) != 0x5F0F3CF5) {
        return;
    }
    m_nUnitsPerEm = static_cast<int>(U16(m_head, 18));
    for (int i = 0; i < 4; ++i) {
        m_bbox[i] = S16(m_head, 36 + 2 * i);
    }
    m_bLongLoca = S16(m_head, 50) == 1;
    m_nGlyphs = static_cast<int>(U16(m_maxp, 4));
    m_nAscent = S16(m_hhea, 4);
    m_nDescent = S16(m_hhea, 6);
    m_nMetrics = static_cast<int>(U16(m_hhea, 34));
    m_os2 = font.fontTable("OS/2");
    m_name = font.fontTable("name");
    m_post = font.fontTable("post");
    const QByteArray& os2 = m_os2;
    if (os2.size() >= 64) {
        m_nWeightClass = static_cast<int>(U16(os2, 4));
    }
    m_bItalic = (U16(m_head, 44) & 2) != 0 || (os2.size() >= 64 && (U16(os2, 62) & 1) != 0);
    const qsizetype nLocaSize = static_cast<qsizetype>(m_nGlyphs + 1) * (m_bLongLoca ? 4 : 2);
    m_bValid = m_nUnitsPerEm >= 16 && m_nGlyphs > 0 && m_nMetrics > 0 && m_nMetrics <= m_nGlyphs &&
               m_loca.size() >= nLocaSize &&
               m_hmtx.size() >= static_cast<qsizetype>(m_nMetrics) * 4;
}

bool CTrueTypeFont::MayEmbed(const QRawFont& font) {
    if (!font.isValid() || font.fontTable("loca").isEmpty()) {
        return false;
    }
    // Restricted licence alone (the less restrictive bits win when several are set), or
    // bitmaps only.
    const quint32 nEmbedding = U16(font.fontTable("OS/2"), 8);
    return (nEmbedding & 0x000E) != 0x0002 && (nEmbedding & 0x0200) == 0;
}

int CTrueTypeFont::GetAdvance(unsigned nGlyph) const {
    if (!m_bValid) {
        return 0;
    }
    const unsigned n = std::min(nGlyph, static_cast<unsigned>(m_nMetrics - 1));
    return static_cast<int>(U16(m_hmtx, static_cast<qsizetype>(n) * 4));
}

bool CTrueTypeFont::GlyphSpan(unsigned nGlyph, quint32* pStart, quint32* pEnd) const {
    if (nGlyph >= static_cast<unsigned>(m_nGlyphs)) {
        return false;
    }
    const qsizetype i = nGlyph;
    *pStart = m_bLongLoca ? U32(m_loca, i * 4) : U16(m_loca, i * 2) * 2;
    *pEnd = m_bLongLoca ? U32(m_loca, i * 4 + 4) : U16(m_loca, i * 2 + 2) * 2;
    return *pStart <= *pEnd && *pEnd <= static_cast<quint32>(m_glyf.size());
}

bool CTrueTypeFont::Closure(const std::vector<bool>& used, std::vector<bool>* pKeep) const {
    // Every marked glyph, .notdef, and the parts composites are made of, which may be
    // composites themselves.
    std::vector<bool>& keep = *pKeep;
    keep.assign(static_cast<std::size_t>(m_nGlyphs), false);
    std::vector<unsigned> pending{0};
    for (std::size_t i = 0; i < used.size() && i < keep.size(); ++i) {
        if (used[i]) {
            pending.push_back(static_cast<unsigned>(i));
        }
    }
    while (!pending.empty()) {
        const unsigned nGlyph = pending.back();
        pending.pop_back();
        if (nGlyph >= keep.size() || keep[nGlyph]) {
            continue;
        }
        keep[nGlyph] = true;
        quint32 nStart = 0;
        quint32 nEnd = 0;
        if (!GlyphSpan(nGlyph, &nStart, &nEnd)) {
            return false;
        }
        if (nEnd - nStart < 10 || S16(m_glyf, nStart) >= 0) {
            continue;
        }
        qsizetype nAt = static_cast<qsizetype>(nStart) + 10;
        for (quint32 nFlags = MORE_COMPONENTS; nFlags & MORE_COMPONENTS;) {
            if (nAt + 4 > static_cast<qsizetype>(nEnd)) {
                return false;
            }
            nFlags = U16(m_glyf, nAt);
            pending.push_back(U16(m_glyf, nAt + 2));
            nAt += 4 + ComponentTail(nFlags);
        }
    }
    return true;
}

QByteArray CTrueTypeFont::Subset(const std::vector<bool>& used) const {
    std::vector<bool> keep;
    if (!m_bValid || !Closure(used, &keep)) {
        return QByteArray();
    }
    QByteArray glyf;
    QByteArray loca;
    loca.reserve(static_cast<qsizetype>(m_nGlyphs + 1) * 4);
    for (int i = 0; i < m_nGlyphs; ++i) {
        Put32(loca, static_cast<quint32>(glyf.size()));
        quint32 nStart = 0;
        quint32 nEnd = 0;
        if (keep[static_cast<std::size_t>(i)] &&
            GlyphSpan(static_cast<unsigned>(i), &nStart, &nEnd)) {
            glyf.append(m_glyf.constData() + nStart, nEnd - nStart);
            while (glyf.size() % 4 != 0) {
                glyf.append('\0');
            }
        }
    }
    Put32(loca, static_cast<quint32>(glyf.size()));
    // The PDF gives the widths; the metrics of glyphs left out only make the file larger.
    QByteArray hmtx(m_hmtx.size(), '\0');
    for (int i = 0; i < m_nGlyphs; ++i) {
        const qsizetype nAt =
            i < m_nMetrics ? static_cast<qsizetype>(i) * 4 : m_nMetrics * 4 + (i - m_nMetrics) * 2;
        const qsizetype nSize = i < m_nMetrics ? 4 : 2;
        if (keep[static_cast<std::size_t>(i)] && nAt + nSize <= hmtx.size()) {
            std::copy_n(m_hmtx.constData() + nAt, nSize, hmtx.data() + nAt);
        }
    }
    QByteArray head = m_head;
    head[50] = 0; // long offsets
    head[51] = 1;
    for (int i = 8; i < 12; ++i) {
        head[i] = 0; // the whole file's sum, set below
    }

    // Sorted by tag, as the table directory must be.
    return Assemble(
        {
            {"cvt ", &m_cvt},
            {"fpgm", &m_fpgm},
            {"glyf", &glyf},
            {"head", &head},
            {"hhea", &m_hhea},
            {"hmtx", &hmtx},
            {"loca", &loca},
            {"maxp", &m_maxp},
            {"prep", &m_prep},
        },
        &head);
}

QByteArray CTrueTypeFont::WebSubset(const std::vector<std::pair<char16_t, quint32>>& chars) const {
    std::vector<bool> used(static_cast<std::size_t>(std::max(m_nGlyphs, 0)), false);
    for (const auto& entry : chars) {
        if (entry.second > 0 && entry.second < used.size()) {
            used[entry.second] = true;
        }
    }
    std::vector<bool> keep;
    if (!m_bValid || std::find(used.begin(), used.end(), true) == used.end() ||
        !Closure(used, &keep)) {
        return QByteArray();
    }
    // Only the kept glyphs, in their order, so that the face is as small as what it holds.
    std::vector<quint32> newNumber(keep.size(), 0);
    std::vector<unsigned> kept;
    for (std::size_t i = 0; i < keep.size(); ++i) {
        if (keep[i]) {
            newNumber[i] = static_cast<quint32>(kept.size());
            kept.push_back(static_cast<unsigned>(i));
        }
    }
    const auto nKept = static_cast<quint32>(kept.size());

    QByteArray glyf;
    QByteArray loca;
    QByteArray hmtx;
    for (const unsigned nOld : kept) {
        Put32(loca, static_cast<quint32>(glyf.size()));
        quint32 nStart = 0;
        quint32 nEnd = 0;
        GlyphSpan(nOld, &nStart, &nEnd); // checked by Closure
        const qsizetype nAt0 = glyf.size();
        glyf.append(m_glyf.constData() + nStart, nEnd - nStart);
        if (nEnd - nStart >= 10 && S16(m_glyf, nStart) < 0) {
            qsizetype nAt = nAt0 + 10;
            for (quint32 nFlags = MORE_COMPONENTS; nFlags & MORE_COMPONENTS;) {
                nFlags = U16(glyf, nAt);
                const quint32 nPart = U16(glyf, nAt + 2);
                Set16(glyf, nAt + 2, nPart < newNumber.size() ? newNumber[nPart] : 0);
                nAt += 4 + ComponentTail(nFlags);
            }
        }
        while (glyf.size() % 4 != 0) {
            glyf.append('\0');
        }
        Put16(hmtx, static_cast<quint32>(GetAdvance(nOld)));
        const qsizetype nLsbAt =
            nOld < static_cast<unsigned>(m_nMetrics)
                ? static_cast<qsizetype>(nOld) * 4 + 2
                : m_nMetrics * 4 + (static_cast<qsizetype>(nOld) - m_nMetrics) * 2;
        Put16(hmtx, U16(m_hmtx, nLsbAt));
    }
    Put32(loca, static_cast<quint32>(glyf.size()));

    QByteArray head = m_head;
    head[50] = 0; // long offsets
    head[51] = 1;
    for (int i = 8; i < 12; ++i) {
        head[i] = 0; // the whole file's sum, set by Assemble
    }
    QByteArray hhea = m_hhea;
    Set16(hhea, 34, nKept);
    QByteArray maxp = m_maxp;
    Set16(maxp, 4, nKept);
    // Version 3: no glyph names, which would name the face's own numbers.
    QByteArray post = m_post.left(32);
    post.resize(32, '\0');
    Set16(post, 0, 3);
    Set16(post, 2, 0);

    // Windows Unicode BMP, format 4: one segment per run of characters whose glyphs follow
    // each other, and the closing segment at U+FFFF.
    std::vector<std::pair<quint32, quint32>> map; // character, new glyph
    for (const auto& [ch, nGlyph] : chars) {
        if (ch != 0xFFFF && nGlyph > 0 && nGlyph < newNumber.size()) {
            map.emplace_back(ch, newNumber[nGlyph]);
        }
    }
    std::vector<std::array<quint32, 3>> segments; // first, last, first glyph
    for (const auto& [ch, nGlyph] : map) {
        if (!segments.empty() && segments.back()[1] + 1 == ch &&
            segments.back()[2] + (ch - segments.back()[0]) == nGlyph) {
            segments.back()[1] = ch;
        } else {
            segments.push_back({ch, ch, nGlyph});
        }
    }
    segments.push_back({0xFFFF, 0xFFFF, 0});
    const auto nSegments = static_cast<quint32>(segments.size());
    QByteArray cmap;
    Put16(cmap, 0);  // version
    Put16(cmap, 1);  // one subtable
    Put16(cmap, 3);  // Windows
    Put16(cmap, 1);  // Unicode BMP
    Put32(cmap, 12); // right after this header
    Put16(cmap, 4);
    Put16(cmap, 16 + 8 * nSegments);
    Put16(cmap, 0); // language
    Put16(cmap, nSegments * 2);
    PutSearchFields(cmap, nSegments, 2);
    for (const auto& segment : segments) {
        Put16(cmap, segment[1]);
    }
    Put16(cmap, 0); // reserved
    for (const auto& segment : segments) {
        Put16(cmap, segment[0]);
    }
    for (const auto& segment : segments) {
        // The last segment maps U+FFFF to .notdef.
        Put16(cmap, segment[0] == 0xFFFF ? 1 : (segment[2] - segment[0]) & 0xFFFF);
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        Put16(cmap, 0); // glyphs by delta only
    }

    // Sorted by tag, as the table directory must be.
    return Assemble(
        {
            {"OS/2", &m_os2},
            {"cmap", &cmap},
            {"cvt ", &m_cvt},
            {"fpgm", &m_fpgm},
            {"glyf", &glyf},
            {"head", &head},
            {"hhea", &hhea},
            {"hmtx", &hmtx},
            {"loca", &loca},
            {"maxp", &maxp},
            {"name", &m_name},
            {"post", &post},
            {"prep", &m_prep},
        },
        &head);
}
