/*
 * Cuts a TrueType font down to two glyphs and checks that their outlines survive under the same
 * glyph numbers while an unused one is emptied.
 */
#include "headless/CTrueTypeFont.h"

#include <QFile>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

// Its accented letters are composites of other glyphs.
const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Returns 0, the number of the missing-glyph shape, when the font gives no index.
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
    const quint32 nComposite = GlyphOf(face, u'\u0401'); // Cyrillic Io: E and a diaeresis
    const quint32 nPlain = GlyphOf(face, u'x');
    const quint32 nLeftOut = GlyphOf(face, u'A');
    std::vector<bool> used(static_cast<std::size_t>(font.GetGlyphCount()), false);
    // Only the composite itself is marked, not the letter and accent it is built from, so Subset()
    // has to find those parts on its own.
    used[nComposite] = used[nPlain] = true;
    const QByteArray subset = font.Subset(used);
    ASSERT_FALSE(subset.isEmpty());
    EXPECT_LT(subset.size(), QFile(QString::fromLatin1(DEJAVU)).size() / 4);

    const QRawFont sub(subset, 40);
    ASSERT_TRUE(sub.isValid());
    for (const quint32 nGlyph : {nComposite, nPlain}) {
        // The original glyph numbers are used on the subset, so it must not renumber. Both faces
        // are opened at size 40, which makes the outlines comparable.
        const QPainterPath want = face.pathForGlyph(nGlyph);
        const QPainterPath got = sub.pathForGlyph(nGlyph);
        ASSERT_FALSE(want.isEmpty());
        EXPECT_EQ(got.elementCount(), want.elementCount()) << nGlyph;
        EXPECT_EQ(got.boundingRect(), want.boundingRect()) << nGlyph;
    }
    // The number of A still exists but draws nothing.
    EXPECT_TRUE(sub.pathForGlyph(nLeftOut).isEmpty());
    EXPECT_EQ(CTrueTypeFont(sub).GetAdvance(nPlain), font.GetAdvance(nPlain));
}
