/*
 * Checks the font and colour dialog classes against the Qt dialogs they open. One test sets m_font
 * directly and reads the getters. The others queue a callback with WhenModal before calling
 * DoModal, which returns only once that callback has accepted or rejected the Qt dialog.
 */
#include "DialogTestUtil.h"

#include "framework/CommonDialogs.h"

#include <QColorDialog>
#include <QFontDialog>

namespace {

TEST(FontDialog, ReportsOnlyFaceAndSizeInTenthsOfAPoint) {
    CFontDialog dlg(CString("System"), 140);
    EXPECT_EQ(dlg.GetSize(), 140);
    EXPECT_EQ(dlg.GetFaceName(), CString("System"));

    QFont chosen(QString::fromUtf8("ＭＳ ゴシック"));
    chosen.setPointSize(12);
    chosen.setBold(true);
    chosen.setItalic(true);
    dlg.m_font = chosen;
    EXPECT_EQ(dlg.GetFaceName(), U("ＭＳ ゴシック"));
    EXPECT_EQ(dlg.GetSize(), 120);

    // A font sized in pixels has no point size in Qt, so GetSize has to convert. 16 pixels make 12
    // points at 96 dots per inch (16 * 72 / 96), hence 120 tenths.
    QFont pixels(QStringLiteral("IPAGothic"));
    pixels.setPixelSize(16);
    dlg.m_font = pixels;
    EXPECT_EQ(dlg.GetSize(), 120);
}

TEST(FontDialog, ModalRunTakesTheChosenFontOrNothing) {
    CFontDialog dlg(U("ＭＳ ゴシック"), 90);
    WhenModal<QFontDialog>([](QFontDialog* p) {
        // 90 tenths of a point must reach Qt as 9.
        EXPECT_EQ(p->currentFont().pointSize(), 9);
        QFont f = p->currentFont();
        f.setPointSize(12);
        p->setCurrentFont(f);
        p->accept();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSize(), 120);
    EXPECT_FALSE(dlg.GetFaceName().IsEmpty());

    CFontDialog dlg2(U("ＭＳ ゴシック"), 90);
    WhenModal<QFontDialog>([](QFontDialog* p) { p->reject(); });
    EXPECT_EQ(dlg2.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg2.GetSize(), 90);
    EXPECT_EQ(dlg2.GetFaceName(), U("ＭＳ ゴシック"));
}

TEST(ColorDialog, StartsFromTheInitialColourAndKeepsItOnCancel) {
    CColorDialog dlg(RGB(10, 20, 30));
    WhenModal<QColorDialog>([](QColorDialog* p) {
        EXPECT_EQ(p->currentColor(), QColor(10, 20, 30));
        // Changed before the reject, so a dialog that copied the colour on cancel would fail.
        p->setCurrentColor(QColor(40, 50, 60));
        p->reject();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetColor(), RGB(10, 20, 30));
}

} // namespace
