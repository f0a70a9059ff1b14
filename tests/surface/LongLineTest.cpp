#include "surface/LongLine.h"
#include "surface/CDC.h"
#include "surface/CPainterBackEnd.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// A line of some hundreds of kilobytes: ASCII, half-width kana and two-byte characters in a
// seeded order, so that its pieces end beside every kind of character. With bOddStart one
// ASCII byte leads two-byte characters only, so every even cut would split one.
CString LongLine(std::size_t nBytes, bool bOddStart = false) {
    static const char* const MIXED[] = {"A",  "V",  "W", "y", ".",  " ",  "0", "f", "i", "あ",
                                        "漢", "字", "ｱ", "ﾞ", "「", "」", "①", "―", "テ"};
    static const char* const WIDE[] = {"あ", "漢", "「", "①", "テ", "―"};
    std::mt19937 rng(7);
    std::string bytes = bOddStart ? "x" : "";
    while (bytes.size() < nBytes) {
        const char* pszUtf8 =
            bOddStart ? WIDE[rng() % std::size(WIDE)] : MIXED[rng() % std::size(MIXED)];
        bytes += CString::FromUtf8(pszUtf8).Bytes();
    }
    return CString(bytes);
}

QImage WhiteImage() {
    QImage image(320, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Measured in pieces, a long line is exactly as wide as shaped whole.
TEST(LongLine, MeasuresAsShapedWhole) {
    QImage image = WhiteImage();
    CDC dc(&image);
    const QFontMetrics metrics(dc.GetCurrentFont()->m_font);
    for (const CString& line : {LongLine(300000), LongLine(200001, true)}) {
        ASSERT_TRUE(IsLongLine(line.Bytes()));
        const CSize size = dc.GetTextExtent(line);
        EXPECT_EQ(size.cx, metrics.horizontalAdvance(line.ToUnicode()));
        EXPECT_EQ(size.cy, metrics.height());
        EXPECT_EQ(dc.GetTextExtent(line), size); // remembered
    }
}

// Shaped whole, a line past 2^25 pixels overflows the shaper's fixed-point advance; in pieces
// it measures what its characters add up to, and no more than the limit.
TEST(LongLine, PastTheShapersRangeMeasuresItsCharacters) {
    QImage image = WhiteImage();
    CDC dc(&image);
    CFont font;
    font.CreatePointFont(3000, CString("System"));
    dc.SelectObject(&font);
    const double dW = QFontMetricsF(font.m_font).horizontalAdvance(QStringLiteral("W"));
    const CString wide(std::string(100000, 'W'));
    EXPECT_GT(dW * 100000, double{1 << 25});
    EXPECT_EQ(dc.GetTextExtent(wide).cx, static_cast<int>(dW * 100000 + 0.5));
    EXPECT_EQ(dc.GetTextExtent(CString(std::string(2000000, 'W'))).cx, LINE_EXTENT_LIMIT);
}

// The line drawn on a white image nTimes, by our rasteriser or the painter's back end.
QImage Drawn(const CString& line, const CRect& rc, UINT nFormat, int nROP2, bool bPainter,
             int nTimes = 1) {
    QImage image = WhiteImage();
    auto draw = [&](CDC& dc) {
        dc.SetBkMode(TRANSPARENT);
        dc.SetROP2(nROP2);
        for (int i = 0; i < nTimes; ++i) {
            dc.DrawText(line, rc, nFormat);
        }
    };
    if (bPainter) {
        QPainter painter(&image);
        CPainterBackEnd backEnd(&painter, CRect(0, 0, image.width(), image.height()));
        CDC dc(backEnd);
        draw(dc);
    } else {
        CDC dc(&image);
        draw(dc);
    }
    return image;
}

} // namespace

// Only what can show is shaped and drawn, each glyph where drawing the whole line puts it, as
// the painter drew it before: at the start and deep inside the line, centred or not, painted
// or inverted, by our rasteriser or the painter's back end.
TEST(LongLine, DrawsWhatShowsAsTheWholeLine) {
    struct CDrawCase {
        int nLeft;
        UINT nFormat;
        int nROP2;
        bool bPainter;
    };
    const CDrawCase cases[] = {
        {-1000000, DT_LEFT, R2_COPYPEN, false},   {3, DT_LEFT, R2_COPYPEN, false},
        {-2000000, DT_CENTER, R2_COPYPEN, false}, {-1000000, DT_LEFT, R2_NOT, false},
        {-2000000, DT_CENTER, R2_COPYPEN, true},
    };
    CFont font;
    font.CreatePointFont(DEFAULT_FONT_TENTHS, CString(DEFAULT_FONT_FACE));
    const QFontMetrics metrics(font.m_font);
    for (const CString& line : {LongLine(300000), LongLine(200001, true)}) {
        const QString strWhole = line.ToUnicode();
        const long long nWidth = metrics.horizontalAdvance(strWhole);
        for (const CDrawCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.nLeft << " " << c.nFormat << " " << c.nROP2 << " " << c.bPainter);
            const CRect rc(c.nLeft, 10, 1000000, 40);
            QImage expected = WhiteImage();
            {
                QPainter p(&expected);
                p.setRenderHint(QPainter::TextAntialiasing, false);
                p.setFont(font.m_font);
                p.setPen(Qt::black);
                const long long x = c.nFormat == DT_CENTER
                                        ? (static_cast<long long>(rc.left) + rc.right - nWidth) / 2
                                        : rc.left;
                p.drawText(QPoint(static_cast<int>(x), rc.top + metrics.ascent()), strWhole);
            }
            ASSERT_NE(expected, WhiteImage());
            EXPECT_EQ(Drawn(line, rc, c.nFormat, c.nROP2, c.bPainter), expected);
            if (c.nROP2 == R2_NOT) {
                EXPECT_EQ(Drawn(line, rc, c.nFormat, c.nROP2, c.bPainter, 2), WhiteImage());
            }
        }
    }
}

// The runs to draw are cut between whole characters: all of them are the line.
TEST(LongLine, RunsHoldWholeCharacters) {
    const CString line = LongLine(200001, true);
    CFont font;
    font.CreatePointFont(140, CString("System"));
    QString strJoined;
    double dEnd = 0;
    ForEachVisibleRun(QFontMetricsF(font.m_font), line.Bytes(), 0, 1e12,
                      [&](const QString& strRun, double dStart) {
                          EXPECT_EQ(dStart, dEnd);
                          dEnd = dStart + QFontMetricsF(font.m_font).horizontalAdvance(strRun);
                          strJoined += strRun;
                      });
    EXPECT_EQ(strJoined, line.ToUnicode());
}
