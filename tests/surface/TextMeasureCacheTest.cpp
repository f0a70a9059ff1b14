#include "surface/CDC.h"
#include "surface/CTextMeasureCache.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

QImage MakeImage() {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

// A view lends one cache to the surface of each paint: what one paint measured, the next
// finds, per font, and a surface never keeps a table the cache has dropped.
TEST(TextMeasureCache, SurvivesSurfacesAndKeepsFontsApart) {
    CTextMeasureCache cache;
    QImage image = MakeImage();
    CFont small;
    small.CreatePointFont(90, CString("System"));
    CFont large;
    large.CreatePointFont(240, CString("System"));

    CSize sizeSmall;
    {
        CDC dc(&image);
        dc.SetMeasureCache(&cache);
        dc.SelectObject(&small);
        sizeSmall = dc.GetTextExtent(CString("class"));
        EXPECT_EQ(cache.TableFor(small.m_font.key()).size(), 1u);
    }
    CDC dc(&image);
    dc.SetMeasureCache(&cache);
    dc.SelectObject(&small);
    EXPECT_EQ(dc.GetTextExtent(CString("class")), sizeSmall);
    EXPECT_EQ(cache.TableFor(small.m_font.key()).size(), 1u);

    dc.SelectObject(&large);
    CSize sizeLarge = dc.GetTextExtent(CString("class"));
    EXPECT_GT(sizeLarge.cx, sizeSmall.cx);
    EXPECT_EQ(cache.TableFor(large.m_font.key()).size(), 1u);

    // Clearing drops the tables the surface was using; it must look its table up again.
    cache.Clear();
    EXPECT_EQ(dc.GetTextExtent(CString("class")), sizeLarge);
    EXPECT_EQ(cache.TableFor(large.m_font.key()).size(), 1u);
}

TEST(TextMeasureCache, DropsTheOldestFontBeyondItsLimit) {
    CTextMeasureCache cache;
    unsigned generation = cache.GetGeneration();
    for (std::size_t i = 0; i < CTextMeasureCache::MAX_FONTS; ++i) {
        cache.TableFor(QString::number(i))["x"] = CSize(1, 1);
    }
    EXPECT_EQ(cache.GetGeneration(), generation);
    cache.TableFor(QStringLiteral("new"));
    EXPECT_NE(cache.GetGeneration(), generation);
    EXPECT_TRUE(cache.TableFor(QStringLiteral("0")).empty());
}

// An export lays out once while the cache gathers, then shapes what it noted on several
// threads: the extents must be those one surface measures by itself, for every font, and a
// font dropped while gathering takes its notes with it.
TEST(TextMeasureCache, GatheredTextsAreShapedAsOneSurfaceShapesThem) {
    std::vector<CString> texts;
    for (int i = 0; i < 1500; ++i) {
        texts.push_back(CString(("Attribute_" + std::to_string(i) + " : int").c_str()));
        texts.push_back(CString::FromUtf8(("クラス名 " + std::to_string(i * 7)).c_str()));
    }
    texts.push_back(CString("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW iiiiii"));
    std::vector<CFont> fonts(CTextMeasureCache::MAX_FONTS + 1);
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        fonts[i].CreatePointFont(90 + 30 * static_cast<int>(i), CString("System"));
    }
    QImage image = MakeImage();
    for (int nThreads : {1, 3, 4}) {
        CTextMeasureCache cache;
        cache.BeginGathering(nThreads);
        {
            CDC dc(&image);
            dc.SetMeasureCache(&cache);
            // The first font is dropped when the last one comes.
            for (CFont& font : fonts) {
                dc.SelectObject(&font);
                for (const CString& text : texts) {
                    const CSize guess = dc.GetTextExtent(text);
                    EXPECT_EQ(guess.cx, 0);
                    ASSERT_GT(guess.cy, 0);
                }
            }
        }
        cache.MeasureGathered();
        EXPECT_FALSE(cache.IsGathering());
        for (std::size_t f = 1; f < fonts.size(); ++f) {
            CDC gathered(&image);
            gathered.SetMeasureCache(&cache);
            gathered.SelectObject(&fonts[f]);
            CDC alone(&image);
            alone.SelectObject(&fonts[f]);
            for (const CString& text : texts) {
                ASSERT_EQ(gathered.GetTextExtent(text), alone.GetTextExtent(text))
                    << text.Bytes() << ", font " << f << ", " << nThreads << " threads";
            }
        }
    }
}

// Texts are shaped on other threads while the layout still notes more: a cache given up before
// the shaping ends, or cleared meanwhile, waits for its threads and leaves no entry behind.
TEST(TextMeasureCache, GatheringGivenUpOrClearedEndsItsThreads) {
    std::vector<CString> texts;
    for (int i = 0; i < 4000; ++i) {
        texts.push_back(CString(("Operation_" + std::to_string(i) + "()").c_str()));
    }
    CFont font;
    font.CreatePointFont(90, CString("System"));
    QImage image = MakeImage();
    for (bool bClear : {false, true}) {
        CTextMeasureCache cache;
        cache.BeginGathering(4);
        CDC dc(&image);
        dc.SetMeasureCache(&cache);
        dc.SelectObject(&font);
        for (const CString& text : texts) {
            dc.GetTextExtent(text);
        }
        if (!bClear) {
            continue;
        }
        cache.Clear();
        dc.SetMeasureCache(&cache);
        const CString last("after the clear");
        dc.GetTextExtent(last);
        cache.MeasureGathered();
        CDC alone(&image);
        alone.SelectObject(&font);
        EXPECT_EQ(dc.GetTextExtent(last), alone.GetTextExtent(last));
        EXPECT_EQ(dc.GetTextExtent(texts[0]), alone.GetTextExtent(texts[0]));
    }
}
