#include "surface/CSvgBackEnd.h"

#include "FigureRaster.h"

#include "surface/CDC.h"
#include "surface/CGdiObject.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int W = 90;
constexpr int H = 70;

QImage Raster(const Figure& draw) {
    return RasterFigure(draw, W, H);
}

QByteArray Svg(const Figure& draw) {
    CSvgBackEnd backEnd(CRect(0, 0, W, H));
    {
        CDC dc(backEnd);
        dc.FillSolidRect(CRect(0, 0, W, H), RGB(255, 255, 255));
        draw(dc);
    }
    return backEnd.TakeSvg();
}

QImage Rendered(const QByteArray& svg) {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::red);
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid()) << svg.constData();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, W, H));
    return image;
}

int Differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

bool Dark(const QImage& image, int x, int y, int nBelow = 128) {
    return qGray(image.pixel(x, y)) < nBelow;
}

// Dark pixels of a with no pixel of b within one pixel that is at least a little dark: an
// antialiased thin line may be light.
int Unmatched(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (!Dark(a, x, y)) {
                continue;
            }
            bool bNear = false;
            for (int yy = std::max(0, y - 1); yy <= std::min(H - 1, y + 1); ++yy) {
                for (int xx = std::max(0, x - 1); xx <= std::min(W - 1, x + 1); ++xx) {
                    bNear = bNear || Dark(b, xx, yy, 224);
                }
            }
            n += bNear ? 0 : 1;
        }
    }
    return n;
}

CPen Pen(int nStyle, int nWidth) {
    CPen pen;
    pen.CreatePen(nStyle, nWidth, RGB(0, 0, 0));
    return pen;
}

// Figures on pixel edges come out of the SVG with exactly the raster's pixels, antialiasing
// or not: lines cover their start and not their end, boxes exclude right and bottom, dotted
// pens keep their phase along a path and paint their gaps in the background colour.
TEST(SvgBackEnd, AlignedFiguresHaveTheRastersPixels) {
    const struct {
        const char* pszName;
        Figure draw;
    } CASES[] = {
        {"horizontal and vertical lines",
         [](CDC& dc) {
             dc.MoveTo(10, 10);
             dc.LineTo(50, 10);
             dc.LineTo(50, 40);
             dc.MoveTo(70, 60);
             dc.LineTo(20, 60);
         }},
        {"box with a brush",
         [](CDC& dc) {
             CBrush brush(RGB(0, 128, 255));
             dc.SelectObject(&brush);
             dc.Rectangle(5, 5, 40, 30);
             dc.Rectangle(60, 5, 61, 30);
         }},
        {"solid fill", [](CDC& dc) { dc.FillSolidRect(CRect(3, 4, 20, 9), RGB(0, 0, 255)); }},
        {"region",
         [](CDC& dc) {
             CRgn rgn;
             const CPoint pts[] = {{10, 10}, {60, 10}, {60, 40}, {10, 40}};
             rgn.CreatePolygonRgn(pts, 4, ALTERNATE);
             CBrush brush(RGB(0, 90, 0));
             dc.FillRgn(&rgn, &brush);
         }},
        {"polygon",
         [](CDC& dc) {
             CBrush brush(RGB(200, 200, 0));
             dc.SelectObject(&brush);
             const CPoint pts[] = {{10, 10}, {60, 10}, {60, 40}, {10, 40}};
             dc.Polygon(pts, 4);
         }},
        {"dotted path, gaps in the background colour",
         [](CDC& dc) {
             CPen dot = Pen(PS_DOT, 1);
             dc.SelectObject(&dot);
             dc.SetBkColor(RGB(255, 0, 0));
             const CPoint pts[] = {{4, 20}, {30, 20}, {30, 50}, {70, 50}};
             dc.Polyline(pts, 4);
             dc.MoveTo(80, 2);
             dc.LineTo(80, 60);
         }},
        {"dashed line, transparent",
         [](CDC& dc) {
             CPen dash = Pen(PS_DASH, 1);
             dc.SelectObject(&dash);
             dc.SetBkMode(TRANSPARENT);
             dc.MoveTo(2, 30);
             dc.LineTo(88, 30);
         }},
        {"dotted box",
         [](CDC& dc) {
             CPen dot = Pen(PS_DOT, 1);
             dc.SelectObject(&dot);
             dc.SetBkColor(RGB(0, 255, 0));
             dc.Rectangle(7, 9, 50, 41);
         }},
        {"wide pens",
         [](CDC& dc) {
             CPen two = Pen(PS_SOLID, 2);
             CPen three = Pen(PS_SOLID, 3);
             dc.SelectObject(&two);
             dc.MoveTo(10, 10);
             dc.LineTo(60, 10);
             dc.SelectObject(&three);
             dc.MoveTo(20, 20);
             dc.LineTo(20, 60);
         }},
        {"inverting draws nothing",
         [](CDC& dc) {
             dc.SetROP2(R2_NOT);
             dc.MoveTo(0, 0);
             dc.LineTo(W, H);
             dc.Rectangle(5, 5, 30, 30);
         }},
    };
    for (const auto& c : CASES) {
        const Figure draw = c.draw;
        const QImage raster = Raster(draw);
        const bool bInverts = std::string(c.pszName) == "inverting draws nothing";
        if (!bInverts) {
            ASSERT_GT(Differing(raster, Raster([](CDC&) {})), 0) << c.pszName;
        }
        const QImage svg = Rendered(Svg(draw));
        EXPECT_EQ(Differing(bInverts ? Raster([](CDC&) {}) : raster, svg), 0) << c.pszName;
    }
}

// Slanted lines, curves and glyphs differ by antialiasing only.
TEST(SvgBackEnd, SlantedAndRoundFiguresAreWhereTheRasterDrawsThem) {
    // Figures and the share of their dark pixels that may lack a counterpart; the dots of a
    // slanted dotted line come out light.
    const struct {
        Figure draw;
        int nShareDivisor;
    } CASES[] = {
        {[](CDC& dc) {
             dc.MoveTo(5, 5);
             dc.LineTo(80, 60);
             const CPoint pts[] = {{10, 60}, {40, 20}, {85, 40}};
             dc.Polyline(pts, 3);
         },
         50},
        {[](CDC& dc) {
             CPen dot = Pen(PS_DOT, 1);
             dc.SelectObject(&dot);
             dc.MoveTo(5, 60);
             dc.LineTo(85, 10);
         },
         2},
        {[](CDC& dc) {
             dc.Ellipse(5, 5, 45, 35);
             dc.RoundRect(50, 10, 85, 60, 10, 10);
         },
         50},
        {[](CDC& dc) {
             CBrush black(RGB(0, 0, 0));
             CRgn rgn;
             const CPoint pts[] = {{10, 10}, {70, 30}, {20, 60}};
             rgn.CreatePolygonRgn(pts, 3, WINDING);
             dc.FillRgn(&rgn, &black);
         },
         50},
        {[](CDC& dc) {
             CFont font;
             font.CreatePointFont(120, "System");
             dc.SelectObject(&font);
             dc.DrawText("Tessera\r\n\x97\x98\x97\x70", CRect(5, 5, 85, 65), DT_CENTER);
         },
         50},
    };
    int nCase = 0;
    for (const auto& c : CASES) {
        const Figure draw = c.draw;
        const QImage raster = Raster(draw);
        const QImage svg = Rendered(Svg(draw));
        int nInk = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                nInk += Dark(raster, x, y) ? 1 : 0;
            }
        }
        ASSERT_GT(nInk, 20) << nCase;
        EXPECT_LE(Unmatched(raster, svg) + Unmatched(svg, raster), nInk / c.nShareDivisor) << nCase;
        ++nCase;
    }
}

// Text stays text: what the XML holds is exactly the line, whatever characters it has.
TEST(SvgBackEnd, TextIsEscapedText) {
    const struct {
        const char* pszCp932;
        const char* pszUtf8;
    } CASES[] = {
        {"a & b < c > d \"e\" 'f'", "a & b < c > d \"e\" 'f'"},
        {"\x8c\xda\x8b\x71&<\x96\xbe\x8d\xd7>", "顧客&<明細>"},
        {"tab\there", "tab\there"},
        {"bell\x07", "bell\xEF\xBF\xBD"},
        {"  two  spaces", "  two  spaces"},
    };
    for (const auto& c : CASES) {
        const QByteArray svg = Svg([&](CDC& dc) {
            dc.DrawText(CString(c.pszCp932), CRect(0, 0, W, H), DT_LEFT | DT_NOCLIP);
        });
        QXmlStreamReader xml(svg);
        QString strText;
        int nTexts = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
                strText = xml.readElementText();
                ++nTexts;
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << svg.constData();
        EXPECT_EQ(nTexts, 1) << c.pszUtf8;
        EXPECT_EQ(strText, QString::fromUtf8(c.pszUtf8));
    }
}

// Runs of one style share a group and one path, and the text names a face that writes it.
TEST(SvgBackEnd, KeepsTheFileSmall) {
    const QByteArray svg = Svg([](CDC& dc) {
        for (int i = 0; i < 20; ++i) {
            dc.MoveTo(1, 2 + 3 * i);
            dc.LineTo(80, 2 + 3 * i);
        }
        dc.DrawText(CString("\x8c\xda\x8b\x71"), CRect(0, 0, W, H), DT_LEFT);
    });
    EXPECT_EQ(svg.count("<path"), 1) << svg.constData();
    EXPECT_EQ(svg.count("<g"), 3) << svg.constData();
    EXPECT_TRUE(svg.contains("M1 2.5H80M1 5.5H80")) << svg.constData();
    EXPECT_TRUE(svg.contains("font-size=\"19\"")) << svg.constData();
    CFont font;
    font.CreatePointFont(140, "System");
    EXPECT_TRUE(svg.contains("font-family=\"" + QFontInfo(font.m_font).family().toUtf8() + "\""))
        << svg.constData();
}

// Texts keep the width they were measured with in any face, fall back to other gothic faces
// and then sans-serif, and their clips have ids no other picture has, though the same picture
// gives the same bytes.
TEST(SvgBackEnd, TextsHoldUpOnOtherViewersAndPages) {
    const auto draw = [](const char* pszText) {
        return [pszText](CDC& dc) {
            // Clipped: the box is narrower than the text.
            dc.DrawText(CString(pszText), CRect(2, 2, 30, 40), DT_LEFT);
        };
    };
    const QByteArray a = Svg(draw("+placeOrder(): void"));
    EXPECT_EQ(Svg(draw("+placeOrder(): void")), a);
    const QByteArray b = Svg(draw("+cancel(): void"));

    QImage image(W, H, QImage::Format_RGB32);
    CDC dc(&image);
    const int nWidth = dc.GetTextExtent(CString("+placeOrder(): void")).cx;
    EXPECT_TRUE(a.contains(" textLength=\"" + QByteArray::number(nWidth) +
                           "\" lengthAdjust=\"spacingAndGlyphs\""))
        << a.constData();
    EXPECT_TRUE(a.contains("xml:lang=\"ja\""));
    const QByteArray face = QFontInfo(dc.GetCurrentFont()->m_font).family().toUtf8();
    // After the embedded face's private name.
    EXPECT_TRUE(QString::fromUtf8(a).contains(QRegularExpression(
        QStringLiteral("\\[font-family=\"%1\"\\]\\{font-family:'t[0-9a-f]{8}-1','%1',")
            .arg(QRegularExpression::escape(QString::fromUtf8(face))))))
        << a.constData();
    EXPECT_TRUE(a.contains(",sans-serif}</style>"));

    static const QRegularExpression ID(QStringLiteral("clipPath id=\"([^\"]+)\""));
    const QRegularExpressionMatch idA = ID.match(QString::fromUtf8(a));
    const QRegularExpressionMatch idB = ID.match(QString::fromUtf8(b));
    ASSERT_TRUE(idA.hasMatch() && idB.hasMatch()) << a.constData();
    EXPECT_NE(idA.captured(1), idB.captured(1));
    EXPECT_TRUE(a.contains("clip-path=\"url(#" + idA.captured(1).toUtf8() + ")\""));
}

// Browsers draw the measured face's own glyphs on machines without it: the picture carries the
// glyphs of its characters, under a name its rule puts first.
TEST(SvgBackEnd, EmbedsTheMeasuredFace) {
    const QString strText = QStringLiteral("顧客 void");
    const Figure draw = [](CDC& dc) {
        dc.DrawText(CString("\x8c\xda\x8b\x71 void"), CRect(0, 0, W, H), DT_LEFT);
        dc.DrawText(CString("void"), CRect(0, 30, W, H), DT_LEFT);
    };
    const QByteArray svg = Svg(draw);
    EXPECT_EQ(Svg(draw), svg);
    static const QRegularExpression RULE(QStringLiteral(
        "<style>@font-face\\{font-family:'(t[0-9a-f]{8}-1)';src:url\\(data:font/ttf;base64,"
        "([A-Za-z0-9+/=]+)\\) "
        "format\\('truetype'\\)\\}\\[font-family=\"[^\"]+\"\\]\\{font-family:'\\1',"));
    const QRegularExpressionMatch rule = RULE.match(QString::fromUtf8(svg));
    ASSERT_TRUE(rule.hasMatch()) << svg.constData();
    EXPECT_EQ(svg.count("@font-face"), 1);

    QImage image(W, H, QImage::Format_RGB32);
    CDC dc(&image);
    const QRawFont face = QRawFont::fromFont(dc.GetCurrentFont()->m_font);
    const QByteArray data = QByteArray::fromBase64(rule.captured(2).toLatin1());
    const QRawFont embedded(data, face.pixelSize());
    ASSERT_TRUE(embedded.isValid());
    EXPECT_LT(data.size(), 20000);
    const QList<quint32> want = face.glyphIndexesForString(strText);
    const QList<quint32> got = embedded.glyphIndexesForString(strText);
    ASSERT_EQ(got.size(), strText.size());
    for (qsizetype i = 0; i < strText.size(); ++i) {
        EXPECT_NE(got[i], 0u) << i;
        EXPECT_EQ(embedded.pathForGlyph(got[i]).boundingRect(),
                  face.pathForGlyph(want[i]).boundingRect())
            << i;
    }
    // A character the picture does not use is not there.
    EXPECT_EQ(embedded.glyphIndexesForString(QStringLiteral("A")).value(0), 0u);
}

// Each text sits in a group of its own font and colour, however texts, lines and fonts follow
// one another.
TEST(SvgBackEnd, TextsKeepTheirStyleInARun) {
    CFont large;
    large.CreatePointFont(280, "System");
    const QByteArray svg = Svg([&](CDC& dc) {
        dc.DrawText(CString("black"), CRect(0, 0, W, H), DT_NOCLIP);
        dc.DrawText(CString("black2"), CRect(0, 20, W, H), DT_NOCLIP);
        dc.SetTextColor(RGB(255, 0, 0));
        dc.DrawText(CString("red"), CRect(0, 40, W, H), DT_NOCLIP);
        CFont* pOld = dc.SelectObject(&large);
        dc.DrawText(CString("large"), CRect(0, 0, W, H), DT_NOCLIP);
        dc.SelectObject(pOld);
        dc.DrawText(CString("red2"), CRect(0, 40, W, H), DT_NOCLIP);
        dc.MoveTo(0, 5);
        dc.LineTo(50, 5);
        dc.DrawText(CString("red3"), CRect(0, 40, W, H), DT_NOCLIP);
    });
    QXmlStreamReader xml(svg);
    std::vector<std::pair<QString, QString>> groups; // fill, font-size of the open groups
    QStringList styled;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == u"g") {
            groups.emplace_back(xml.attributes().value(QStringLiteral("fill")).toString(),
                                xml.attributes().value(QStringLiteral("font-size")).toString());
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"g") {
            groups.pop_back();
        } else if (token == QXmlStreamReader::StartElement && xml.name() == u"text") {
            ASSERT_FALSE(groups.empty());
            styled.append(groups.back().first + u' ' + groups.back().second + u' ' +
                          xml.readElementText());
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(styled, QStringList({"#000 19 black", "#000 19 black2", "#f00 19 red",
                                   "#f00 37 large", "#f00 19 red2", "#f00 19 red3"}))
        << svg.constData();
}

// A picture far larger than the writer's first buffer: every element whole, in order, and
// every clip id patched with the one prefix.
TEST(SvgBackEnd, LargePictureStaysWholeAndWellFormed) {
    constexpr int N = 4000;
    CSvgBackEnd backEnd(CRect(0, 0, W, H));
    {
        CDC dc(backEnd);
        for (int i = 0; i < N; ++i) {
            const CString line(("line " + std::to_string(i) + " & <more>").c_str());
            // Each text in a box of its own that it overflows: a clip each.
            dc.DrawText(line, CRect(i % 3, 2, 20 + i % 3, 40), DT_LEFT);
        }
    }
    const QByteArray svg = backEnd.TakeSvg();
    ASSERT_GT(svg.size(), 1 << 18);
    QXmlStreamReader xml(svg);
    QStringList texts;
    QSet<QString> ids;
    QSet<QString> prefixes;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"clipPath") {
            const QString strId = xml.attributes().value(QStringLiteral("id")).toString();
            ids.insert(strId);
            prefixes.insert(strId.section(u'-', 0, 0));
        } else if (xml.name() == u"text") {
            texts.append(xml.readElementText());
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_EQ(texts.size(), N);
    EXPECT_EQ(texts.front(), u"line 0 & <more>");
    EXPECT_EQ(texts.back(), QStringLiteral("line %1 & <more>").arg(N - 1));
    EXPECT_EQ(ids.size(), N);
    ASSERT_EQ(prefixes.size(), 1);
    EXPECT_NE(*prefixes.begin(), u"c00000000");
    EXPECT_TRUE(svg.endsWith("</svg>\n"));
}

// Outlined texts draw the same glyphs on a viewer without the face: no text element, and the
// raster's pixels within antialiasing.
TEST(SvgBackEnd, OutlinedTextsAreTheRastersGlyphs) {
    const Figure draw = [](CDC& dc) {
        // Qt's renderer ignores clip paths: a box wide enough for the text.
        dc.DrawText("Tessera\r\n\x8c\xda\x8b\x71 void", CRect(5, 5, 85, 65), DT_CENTER);
    };
    CSvgBackEnd backEnd(CRect(0, 0, W, H));
    backEnd.SetTextOutlines(true);
    {
        CDC dc(backEnd);
        dc.FillSolidRect(CRect(0, 0, W, H), RGB(255, 255, 255));
        draw(dc);
    }
    const QByteArray svg = backEnd.TakeSvg();
    EXPECT_FALSE(svg.contains("<text")) << svg.constData();
    EXPECT_FALSE(svg.contains("@font-face")) << svg.constData();
    const QImage raster = Raster(draw);
    const QImage outlined = Rendered(svg);
    int nInk = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            nInk += Dark(raster, x, y) ? 1 : 0;
        }
    }
    ASSERT_GT(nInk, 50);
    EXPECT_LE(Unmatched(raster, outlined) + Unmatched(outlined, raster), nInk / 50);
}

} // namespace
