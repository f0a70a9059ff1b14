/*
 * Cuts subsets out of an installed DejaVu Sans and loads them back through QRawFont, so a separate
 * reader judges the result by outlines and advances. One kind of subset keeps the source font's
 * glyph numbers, the other renumbers them and carries a character map. The last test patches the
 * embedding bits in an in-memory copy of the font. Each test skips itself when the font file isn't
 * there.
 */
#include "surface/CTrueTypeFont.h"

#include <QFile>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

// Its accented letters are composites of other glyphs.
const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Gives 0 for a character the font doesn't map. Glyph 0 is TrueType's missing-glyph entry, so the
// tests below read it as absent.
quint32 GlyphOf(const QRawFont& font, char16_t ch) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(ch)));
    return glyphs.isEmpty() ? 0 : glyphs.front();
}

} // namespace

TEST(TrueTypeFontTest, SubsetKeepsTheUsedOutlinesAndTheirPartsOnly) {
    if (!QFile::exists(QString::fromLatin1(DEJAVU))) {
        GTEST_SKIP() << DEJAVU << " is missing (tools/setup installs it)";
    }
    const QRawFont face(QString::fromLatin1(DEJAVU), 40);
    const CTrueTypeFont font(face);
    ASSERT_TRUE(font.IsValid());
    // The parts of this composite are glyphs that the used list doesn't mark, so the subset has to
    // pull them in itself or the outline comes back incomplete.
    const quint32 nComposite = GlyphOf(face, u'\u0401'); // Cyrillic Io: E and a diaeresis
    const quint32 nPlain = GlyphOf(face, u'x');
    const quint32 nLeftOut = GlyphOf(face, u'A');
    std::vector<bool> used(static_cast<std::size_t>(font.GetGlyphCount()), false);
    used[nComposite] = used[nPlain] = true;
    const QByteArray subset = font.Subset(used);
    ASSERT_FALSE(subset.isEmpty());
    EXPECT_LT(subset.size(), QFile(QString::fromLatin1(DEJAVU)).size() / 4);

    const QRawFont sub(subset, 40);
    ASSERT_TRUE(sub.isValid());
    // The source font's numbers are looked up in the subset, so Subset must not renumber. Element
    // count and bounding box stand in for a point-by-point comparison.
    for (const quint32 nGlyph : {nComposite, nPlain}) {
        const QPainterPath want = face.pathForGlyph(nGlyph);
        const QPainterPath got = sub.pathForGlyph(nGlyph);
        ASSERT_FALSE(want.isEmpty());
        EXPECT_EQ(got.elementCount(), want.elementCount()) << nGlyph;
        EXPECT_EQ(got.boundingRect(), want.boundingRect()) << nGlyph;
    }
    EXPECT_TRUE(sub.pathForGlyph(nLeftOut).isEmpty());
    EXPECT_EQ(CTrueTypeFont(sub).GetAdvance(nPlain), font.GetAdvance(nPlain));
}

// Renumbered from 1 with a character map: a composite's parts follow it to their new numbers.
TEST(TrueTypeFontTest, WebSubsetMapsItsCharactersToTheirOwnOutlines) {
    if (!QFile::exists(QString::fromLatin1(DEJAVU))) {
        GTEST_SKIP() << DEJAVU << " is missing (tools/setup installs it)";
    }
    const QRawFont face(QString::fromLatin1(DEJAVU), 40);
    const CTrueTypeFont font(face);
    ASSERT_TRUE(font.IsValid());
    const QString strChars = QStringLiteral("xy\u0401");
    // Pairs a character with its glyph in the source font. The subset's map must lead from the
    // same character to another number with the same outline.
    std::vector<std::pair<char16_t, quint32>> chars;
    for (const QChar ch : strChars) {
        chars.emplace_back(ch.unicode(), GlyphOf(face, ch.unicode()));
    }
    const QByteArray subset = font.WebSubset(chars);
    ASSERT_FALSE(subset.isEmpty());
    // Its names and hinting programs are most of it; every glyph numbered would add 48 KB.
    EXPECT_LT(subset.size(), 30000);
    const QRawFont sub(subset, 40);
    ASSERT_TRUE(sub.isValid());
    for (const auto& [ch, nGlyph] : chars) {
        const quint32 nNew = GlyphOf(sub, ch);
        EXPECT_NE(nNew, 0u) << int(ch);
        const QPainterPath want = face.pathForGlyph(nGlyph);
        const QPainterPath got = sub.pathForGlyph(nNew);
        EXPECT_EQ(got.elementCount(), want.elementCount()) << int(ch);
        EXPECT_EQ(got.boundingRect(), want.boundingRect()) << int(ch);
        EXPECT_EQ(sub.advancesForGlyphIndexes(QList<quint32>{nNew}),
                  face.advancesForGlyphIndexes(QList<quint32>{nGlyph}));
    }
    EXPECT_EQ(GlyphOf(sub, u'A'), 0u);
    EXPECT_TRUE(font.WebSubset({}).isEmpty());
}

// The embedding bits of OS/2: restricted alone forbids it, a less restrictive bit beside it
// allows it, bitmaps only forbids outlines.
TEST(TrueTypeFontTest, MayEmbedReadsTheLicenceBits) {
    QFile file(QString::fromLatin1(DEJAVU));
    if (!file.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << DEJAVU << " is missing (tools/setup installs it)";
    }
    const QByteArray original = file.readAll();
    qsizetype nOs2 = -1;
    // Font data is big-endian. The casts to quint8 keep bytes from 0x80 up from being
    // sign-extended into the result.
    const auto u16 = [&](qsizetype n) {
        return (static_cast<quint8>(original[n]) << 8) | static_cast<quint8>(original[n + 1]);
    };
    // The table count is at byte 4, and 16-byte directory records follow the 12-byte header. A
    // record starts with its tag and holds the table's offset at its byte 8, so the second record
    // starts at 28 and its offset is read at 36.
    for (int i = 0; i < u16(4); ++i) {
        const qsizetype nEntry = 12 + 16 * i;
        if (original.mid(nEntry, 4) == "OS/2") {
            nOs2 = (static_cast<qsizetype>(u16(nEntry + 8)) << 16) | u16(nEntry + 10);
        }
    }
    ASSERT_GT(nOs2, 0);
    const struct {
        quint16 nFsType;
        bool bMayEmbed;
    } CASES[] = {{0x0000, true}, {0x0002, false}, {0x0004, true},
                 {0x0006, true}, {0x0008, true},  {0x0200, false}};
    for (const auto& c : CASES) {
        QByteArray data = original;
        // fsType is the 16-bit field at byte 8 of OS/2, high byte first: 0x0200 is stored as 02
        // 00. The table checksum is left as it was, so the font must still load with a stale one.
        data[nOs2 + 8] = static_cast<char>(c.nFsType >> 8);
        data[nOs2 + 9] = static_cast<char>(c.nFsType & 0xFF);
        const QRawFont font(data, 20);
        ASSERT_TRUE(font.isValid());
        EXPECT_EQ(CTrueTypeFont::MayEmbed(font), c.bMayEmbed) << c.nFsType;
    }
}
