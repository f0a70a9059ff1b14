/*
 * Checks that the Windows face names carried by documents end up on a font that can write
 * Japanese. The first test compares the family Qt really matched with the substitutes CFontMap
 * lists for the name. The second measures and paints a Japanese string on an image, so a face that
 * resolves but yields no usable glyphs is noticed too.
 */
#include "surface/CDC.h"
#include "surface/CFontMap.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

// The face names that documents and settings carry must reach a face that writes Japanese;
// otherwise every Japanese text measures as empty boxes and layouts come out wrong.
TEST(FontSubstitution, WindowsFaceNamesReachAJapaneseFace) {
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        << "no Japanese font installed (fonts-ipafont-gothic)";
    for (const char* pszFace :
         {"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝", "System"}) {
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(90, CString::FromUtf8(pszFace)));
        EXPECT_EQ(font.m_strFaceName, CString::FromUtf8(pszFace)) << "the name stays data";
        QStringList substitutes = CFontMap::SubstitutesFor(QString::fromUtf8(pszFace));
        ASSERT_FALSE(substitutes.isEmpty()) << pszFace;
        // QFontInfo gives the family Qt matched, while m_strFaceName still holds the name asked
        // for, so only this line shows where the substitution led.
        EXPECT_TRUE(substitutes.contains(QFontInfo(font.m_font).family(), Qt::CaseInsensitive))
            << pszFace << " became " << QFontInfo(font.m_font).family().toStdString();
    }
    EXPECT_TRUE(CFontMap::SubstitutesFor("Courier").isEmpty());
}

TEST(FontSubstitution, JapaneseTextMeasuresAndPaints) {
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(&image);
    CFont font;
    font.CreatePointFont(90, CString::FromUtf8("ＭＳ Ｐゴシック"));
    dc.SelectObject(&font);
    const CString text = CString::FromUtf8("日本語のクラス");
    CSize one = dc.GetTextExtent(CString::FromUtf8("日"));
    CSize all = dc.GetTextExtent(text);
    EXPECT_GT(one.cx, 0);
    // The text has seven characters; asking for more than five widths leaves room for kana
    // narrower than the kanji.
    EXPECT_GT(all.cx, 5 * one.cx);
    EXPECT_EQ(all.cy, one.cy);

    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, CRect(0, 0, 200, 40), DT_LEFT);
    int nInk = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only fully black pixels count, so blended glyph edges add nothing to the total.
            nInk += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(nInk, 50);
}
