#include "headless/CPdfBackEnd.h"

#include "surface/CDC.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <optional>
#include <zlib.h>

namespace {

const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const SHARED_FACE = "PdfSharedGlyphs";

void Put16(QByteArray& out, unsigned n) {
    out.append(static_cast<char>((n >> 8) & 0xFF));
    out.append(static_cast<char>(n & 0xFF));
}

unsigned Get(const QByteArray& data, qsizetype nAt, int nBytes) {
    unsigned n = 0;
    for (int i = 0; i < nBytes; ++i) {
        n = (n << 8) | static_cast<quint8>(data[nAt + i]);
    }
    return n;
}

// DejaVu Sans renamed, its characters cut down to a few, of which A and B share A's glyph,
// as some faces draw two characters with one glyph; nFsType, when given, is its licence's
// embedding bits. Empty without DejaVu Sans.
QByteArray SharedGlyphFace(int nFsType = -1) {
    QFile file(QString::fromLatin1(DEJAVU));
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    const QByteArray face = file.readAll();
    const QRawFont raw(face, 20);
    const auto glyph = [&](char16_t ch) {
        return raw.glyphIndexesForString(QString(QChar(ch))).value(0);
    };
    const std::map<unsigned, unsigned> chars = {
        {' ', glyph(u' ')}, {'A', glyph(u'A')}, {'B', glyph(u'A')}, {'C', glyph(u'C')}};
    // A format 4 map: one segment per character, then the closing one.
    QByteArray cmap;
    const auto nSegments = static_cast<unsigned>(chars.size() + 1);
    for (const unsigned n : {0u, 1u, 3u, 1u}) {
        Put16(cmap, n);
    }
    Put16(cmap, 0);
    Put16(cmap, 12);
    Put16(cmap, 4);
    Put16(cmap, 16 + 8 * nSegments);
    Put16(cmap, 0);
    Put16(cmap, nSegments * 2);
    Put16(cmap, 8); // search range, entry selector, range shift for up to 7 segments
    Put16(cmap, 2);
    Put16(cmap, nSegments * 2 - 8);
    for (const auto& [ch, g] : chars) {
        Put16(cmap, ch);
    }
    Put16(cmap, 0xFFFF);
    Put16(cmap, 0);
    for (const auto& [ch, g] : chars) {
        Put16(cmap, ch);
    }
    Put16(cmap, 0xFFFF);
    for (const auto& [ch, g] : chars) {
        Put16(cmap, (g - ch) & 0xFFFF);
    }
    Put16(cmap, 1);
    for (unsigned i = 0; i < nSegments; ++i) {
        Put16(cmap, 0);
    }
    // The family, in the Windows platform's UTF-16.
    QByteArray family;
    for (const char* p = SHARED_FACE; *p != '\0'; ++p) {
        Put16(family, static_cast<unsigned char>(*p));
    }
    QByteArray name;
    const unsigned NAME_IDS[] = {1, 2, 4, 6};
    const QByteArray regular("\0R\0e\0g\0u\0l\0a\0r", 14);
    Put16(name, 0);
    Put16(name, 4);
    Put16(name, 6 + 12 * 4);
    unsigned nOffset = 0;
    for (const unsigned nId : NAME_IDS) {
        const QByteArray& text = nId == 2 ? regular : family;
        for (const unsigned n :
             {3u, 1u, 0x409u, nId, static_cast<unsigned>(text.size()), nOffset}) {
            Put16(name, n);
        }
        nOffset += static_cast<unsigned>(text.size());
    }
    for (const unsigned nId : NAME_IDS) {
        name += nId == 2 ? regular : family;
    }
    // The face's other tables as they are; checksums are not checked on loading.
    std::map<QByteArray, QByteArray> tables;
    for (unsigned i = 0; i < Get(face, 4, 2); ++i) {
        const qsizetype nAt = 12 + 16 * static_cast<qsizetype>(i);
        tables[face.mid(nAt, 4)] = face.mid(Get(face, nAt + 8, 4), Get(face, nAt + 12, 4));
    }
    tables["cmap"] = cmap;
    tables["name"] = name;
    if (nFsType >= 0) {
        tables["OS/2"][8] = static_cast<char>(nFsType >> 8);
        tables["OS/2"][9] = static_cast<char>(nFsType & 0xFF);
    }
    QByteArray out;
    const auto nTables = static_cast<unsigned>(tables.size());
    for (const unsigned n : {1u, 0u, nTables, 256u, 4u, nTables * 16 - 256}) {
        Put16(out, n);
    }
    unsigned nAt = 12 + 16 * nTables;
    for (const auto& [tag, table] : tables) {
        out += tag;
        for (const unsigned n : {0u, 0u, nAt >> 16, nAt & 0xFFFF, 0u, unsigned(table.size())}) {
            Put16(out, n);
        }
        nAt += (static_cast<unsigned>(table.size()) + 3) & ~3u;
    }
    for (const auto& [tag, table] : tables) {
        out += table;
        while (out.size() % 4 != 0) {
            out.append('\0');
        }
    }
    return out;
}

// The page's content stream, inflated.
QByteArray Content(const QByteArray& pdf) {
    const qsizetype nAt = pdf.indexOf("4 0 obj");
    const qsizetype nStart = pdf.indexOf("stream\n", nAt) + 7;
    const qsizetype nEnd = pdf.indexOf("\nendstream", nStart);
    QByteArray out(1 << 20, '\0');
    uLongf nSize = static_cast<uLongf>(out.size());
    if (nAt < 0 || nEnd < nStart ||
        uncompress(reinterpret_cast<Bytef*>(out.data()), &nSize,
                   reinterpret_cast<const Bytef*>(pdf.constData() + nStart),
                   static_cast<uLong>(nEnd - nStart)) != Z_OK) {
        return QByteArray();
    }
    out.resize(static_cast<qsizetype>(nSize));
    return out;
}

struct CLine {
    const char* pszText;
    CRect rc;
    UINT nFormat;
};

// The PDF of lines drawn at 14 points in the made-up face, with the licence bits nFsType when
// given; nothing without DejaVu Sans.
std::optional<QByteArray> SharedFacePdf(std::initializer_list<CLine> lines, int nHeight,
                                        int nFsType = -1) {
    const QByteArray face = SharedGlyphFace(nFsType);
    if (face.isEmpty()) {
        return std::nullopt;
    }
    const int nId = QFontDatabase::addApplicationFontFromData(face);
    EXPECT_GE(nId, 0);
    CPdfBackEnd backEnd(CRect(0, 0, 300, nHeight), 0.75);
    {
        CDC dc(backEnd);
        CFont font;
        font.CreatePointFont(140, CString(SHARED_FACE));
        dc.SelectObject(&font);
        for (const CLine& line : lines) {
            dc.DrawText(CString(line.pszText), line.rc, line.nFormat);
        }
    }
    QByteArray pdf = backEnd.TakePdf(QStringLiteral("test"));
    QFontDatabase::removeApplicationFont(nId);
    return pdf;
}

} // namespace

TEST(PdfBackEndTest, WritesPlainKernedAndShapedTextAndRefusesAMadeUpBold) {
    struct CCase {
        const char* pszFace;
        bool bBold;
        const char* pszText;
        // What the page holds for the text; nullptr when the back end refuses it.
        const char* pszShown;
    };
    const CCase cases[] = {
        {"IPAPGothic", false, "Order ―～ 注文", ") Tj ET"},
        // Its pairs are kerned; the glyphs then carry their own offsets.
        {"DejaVu Sans", false, "AVAT", ")] TJ ET"},
        // A tab has no glyph of its own: the toolkit lays it out, and the text is carried
        // whole.
        {"IPAPGothic", false, "a\tb", "/ActualText <FEFF006100090062>>> BDC\n"},
        // The face has no bold; the toolkit would make one up.
        {"IPAPGothic", true, "Order", nullptr},
    };
    for (const CCase& c : cases) {
        const QString strFace = QString::fromUtf8(c.pszFace);
        if (QFontInfo(QFont(strFace)).family() != strFace) {
            continue; // tools/setup installs both faces
        }
        CPdfBackEnd backEnd(CRect(0, 0, 300, 40), 0.75);
        {
            CDC dc(backEnd);
            QFont face(strFace);
            face.setPixelSize(19);
            face.setBold(c.bBold);
            CFont font;
            font.CreateFromQFont(face);
            dc.SelectObject(&font);
            dc.DrawText(CString::FromUnicode(QString::fromUtf8(c.pszText)), CRect(0, 0, 300, 40),
                        0);
        }
        const QByteArray pdf = backEnd.TakePdf(QStringLiteral("test"));
        EXPECT_EQ(!pdf.isEmpty(), c.pszShown != nullptr) << c.pszText;
        if (c.pszShown != nullptr) {
            EXPECT_TRUE(pdf.startsWith("%PDF-1.4\n"));
            EXPECT_TRUE(pdf.endsWith("%%EOF\n"));
            EXPECT_TRUE(Content(pdf).contains(c.pszShown)) << c.pszText;
        }
    }
}

TEST(PdfBackEndTest, ARunWhoseGlyphTheTextMapGivesAsAnotherCharacterCarriesItsOwnText) {
    // The first line gives A's glyph the text "A"; B, drawn with the same glyph, then needs
    // text of its own, a line of A and C does not. The last line is clipped.
    const std::optional<QByteArray> pdf =
        SharedFacePdf({{"CA", CRect(10, 0, 300, 30), DT_NOCLIP},
                       {"AB C", CRect(10, 30, 300, 60), DT_NOCLIP},
                       {"CAB", CRect(10, 60, 20, 70), 0}},
                      100);
    if (!pdf) {
        GTEST_SKIP() << DEJAVU << " is missing (tools/setup installs it)";
    }
    const QByteArray content = Content(*pdf);
    EXPECT_EQ(content.count("/ActualText"), 2) << content.toStdString();
    // Each span holds its one text object.
    for (const char* pszSpan : {"/Span <</ActualText <FEFF0041004200200043>>> BDC\n",
                                "/Span <</ActualText <FEFF004300410042>>> BDC\n"}) {
        const qsizetype nSpan = content.indexOf(pszSpan);
        ASSERT_GE(nSpan, 0) << pszSpan;
        const QByteArray span = content.mid(nSpan, content.indexOf("EMC\n", nSpan) - nSpan);
        EXPECT_EQ(span.count("BT "), 1) << pszSpan;
        EXPECT_TRUE(span.endsWith(" ET\n")) << pszSpan;
    }
    // The clipped one inside its clip.
    const qsizetype nClipped = content.indexOf("/ActualText <FEFF004300410042>");
    EXPECT_EQ(content.count(" re W n\n"), 1);
    EXPECT_LT(content.indexOf(" re W n\n"), nClipped);
    EXPECT_LT(content.indexOf("EMC\n", nClipped), content.indexOf("Q\n", nClipped));
}

// A face whose licence allows no embedding is not embedded: the back end refuses, and the
// caller draws with the toolkit's writer.
TEST(PdfBackEndTest, AFaceThatMayNotBeEmbeddedIsRefused) {
    for (const int nFsType : {0x0000, 0x0002, 0x0200, 0x0008}) {
        const std::optional<QByteArray> pdf =
            SharedFacePdf({{"CA", CRect(10, 0, 300, 30), DT_NOCLIP}}, 40, nFsType);
        if (!pdf) {
            GTEST_SKIP() << DEJAVU << " is missing (tools/setup installs it)";
        }
        EXPECT_EQ(!pdf->isEmpty(), nFsType != 0x0002 && nFsType != 0x0200) << nFsType;
    }
}

TEST(PdfBackEndTest, ALongLineWritesOnlyWhatCanShow) {
    CPdfBackEnd backEnd(CRect(0, 0, 300, 40), 0.75);
    {
        CDC dc(backEnd);
        CFont font;
        font.CreatePointFont(140, CString::FromUnicode(QStringLiteral("IPAPGothic")));
        dc.SelectObject(&font);
        dc.DrawText(CString(std::string(400000, 'A')), CRect(10, 0, 300, 40), 0);
    }
    const QByteArray content = Content(backEnd.TakePdf(QStringLiteral("test")));
    ASSERT_TRUE(content.contains(" Tj ET")) << content.left(500).toStdString();
    // Two bytes a glyph: the page holds the piece that reaches the clip, not the whole line.
    EXPECT_LT(content.size(), 40000);
}
