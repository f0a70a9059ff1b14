#include "surface/CDC.h"
#include "surface/CTextMeasureCache.h"

#include <QImage>
#include <gtest/gtest.h>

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
