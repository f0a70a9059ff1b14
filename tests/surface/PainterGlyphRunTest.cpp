#include "surface/CPainterBackEnd.h"

#include "surface/CDC.h"
#include "surface/CGdiObject.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Lines of text in a PDF, drawn as glyph runs or through the painter's layout; the file's dates
// and identifiers taken out.
QByteArray PdfOfText(bool bGlyphRuns, bool bUnderline) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(96);
    QPainter painter(&pdf);
    {
        CPainterBackEnd backEnd(&painter, CRect(0, 0, 400, 300));
        backEnd.SetGlyphRuns(bGlyphRuns);
        CDC dc(backEnd);
        CFont font;
        font.CreatePointFont(90, "ＭＳ Ｐゴシック");
        font.m_font.setUnderline(bUnderline);
        dc.SelectObject(&font);
        const char* const LINES[] = {"利用者 : Customer", "AVAV To Wa", "-id0 : int", "ﾌｧｲﾙ ｱｲｳ",
                                     "①〜"};
        int y = 0;
        for (const char* pszLine : LINES) {
            const CString line = CString::FromUtf8(pszLine);
            dc.DrawText(line, CRect(10, y, 390, y + 40), 0);
            y += 40;
        }
    }
    painter.end();
    static const QRegularExpression VOLATILE(QStringLiteral("/(CreationDate|ID) [^\\n]*"));
    return QString::fromLatin1(data).replace(VOLATILE, QString()).toLatin1();
}

// Glyph runs place every glyph where the painter's own layout does, and keep it text.
TEST(PainterGlyphRun, PdfTextIsTheLaidOutText) {
    for (const bool bUnderline : {false, true}) {
        const QByteArray laidOut = PdfOfText(false, bUnderline);
        ASSERT_TRUE(laidOut.contains("/ToUnicode")) << bUnderline;
        EXPECT_EQ(PdfOfText(true, bUnderline), laidOut) << bUnderline;
    }
}

} // namespace
