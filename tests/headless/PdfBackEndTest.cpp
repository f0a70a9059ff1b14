#include "headless/CPdfBackEnd.h"

#include "surface/CDC.h"

#include <QFontInfo>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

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

} // namespace

TEST(PdfBackEndTest, WritesPlainTextKernsAndRefusesWhatNeedsTheToolkit) {
    struct CCase {
        const char* pszFace;
        const char* pszText;
        // What the page holds for the text; nullptr when the back end refuses it.
        const char* pszShown;
    };
    const CCase cases[] = {
        {"IPAPGothic", "Order ―～ 注文", ") Tj ET"},
        // Its pairs are kerned; the glyphs then carry their own offsets.
        {"DejaVu Sans", "AVAT", ")] TJ ET"},
        // A tab has no glyph of its own: the toolkit lays it out.
        {"IPAPGothic", "a\tb", nullptr},
    };
    for (const CCase& c : cases) {
        const QString strFace = QString::fromUtf8(c.pszFace);
        if (QFontInfo(QFont(strFace)).family() != strFace) {
            continue; // tools/setup installs both faces
        }
        CPdfBackEnd backEnd(CRect(0, 0, 300, 40), 0.75);
        {
            CDC dc(backEnd);
            CFont font;
            font.CreatePointFont(140, CString::FromUnicode(strFace));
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
