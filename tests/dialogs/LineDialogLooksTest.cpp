/*
 * Samples pixels of rendered controls to check that three line dialogs look the way they behave:
 * read-only edits blend into the dialog face, an editable edit stands out from it, and a pair of
 * flat radio buttons shows a frame and a changed face when pressed. A LooksCase carries a factory
 * and control IDs. The one parameterised test builds and opens the dialog, grabs the named
 * controls as images and compares them with the palette's window colour. An empty list or an ID of
 * 0 skips that part of the check.
 */
#include "DialogTestUtil.h"

#include "dialogs/CFreeLinePropDlg.h"
#include "dialogs/CLinkEndDlg.h"
#include "dialogs/CLinkPropDlg.h"

#include <QButtonGroup>
#include <QImage>
#include <QLineEdit>
#include <memory>

namespace {

QImage Picture(const CDialog& dlg, int nID) {
    // grab() renders the widget alone, so pixel coordinates in the test are relative to the
    // control, not to the dialog.
    return dlg.GetDlgItem(nID)->grab().toImage();
}

// Colours a person tells apart at a glance.
bool Distinct(QColor a, QColor b) {
    // Sums the differences of the three channels and ignores alpha. Greys of 240 and 255 differ by
    // 3 * 15 = 45 and count as distinct; 245 and 255 give 30 and do not.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) >=
           40;
}

struct LooksCase {
    const char* pszName;
    // A factory and not a dialog, because test parameters are copied and may be built before the
    // QApplication exists, and a widget allows neither.
    std::function<std::unique_ptr<CDialog>()> make;
    std::vector<int> readOnlyEdits;
    int nEditableEdit;   // 0: none
    // The second button must have the next ID, since the test reads it as this value + 1.
    int nFirstFlatRadio; // the first of two; 0: none
};

class LineDialogLooks : public testing::TestWithParam<LooksCase> {};

TEST_P(LineDialogLooks, ReadOnlyEditsAndFlatRadiosLookWhatTheyAre) {
    const LooksCase& c = GetParam();
    std::unique_ptr<CDialog> pDlg = c.make();
    Open(*pDlg);
    QColor face = pDlg->palette().color(QPalette::Window);

    for (int nID : c.readOnlyEdits) {
        QImage img = Picture(*pDlg, nID);
        // Right of any text and inside the frame.
        QColor inside = img.pixelColor(img.width() - 5, img.height() / 2);
        // Exact equality, not Distinct: even a slight tint would fail here.
        EXPECT_EQ(inside, face) << c.pszName << " read-only edit " << nID;
    }
    if (c.nEditableEdit) {
        // Enabled explicitly, so that the sample shows an editable field and not a disabled one.
        pDlg->EnableDlgItem(c.nEditableEdit, TRUE);
        QImage img = Picture(*pDlg, c.nEditableEdit);
        QColor inside = img.pixelColor(img.width() - 5, img.height() / 2);
        EXPECT_TRUE(Distinct(inside, face)) << c.pszName << " editable edit looks read-only";
    }
    if (c.nFirstFlatRadio) {
        QButtonGroup* pGroup = pDlg->GetRadioGroup(c.nFirstFlatRadio);
        ASSERT_NE(pGroup, nullptr);
        // Checking the first button leaves its neighbour unchecked, so one open dialog supplies
        // both states: "down" from the first ID and "up" from the next.
        pGroup->button(0)->setChecked(true);
        QImage up = Picture(*pDlg, c.nFirstFlatRadio + 1);
        QImage down = Picture(*pDlg, c.nFirstFlatRadio);
        for (const QImage* pImg : {&up, &down}) {
            const char* pszState = pImg == &up ? "up" : "down";
            // A frame on all four sides, in both states.
            int cx = pImg->width(), cy = pImg->height();
            // The midpoints of the left, right, top and bottom edges. The last valid pixel index
            // is the size minus 1.
            for (QPoint pt : {QPoint(0, cy / 2), QPoint(cx - 1, cy / 2), QPoint(cx / 2, 0),
                              QPoint(cx / 2, cy - 1)}) {
                EXPECT_TRUE(Distinct(pImg->pixelColor(pt), face))
                    << c.pszName << " " << pszState << " button has no frame at " << pt.x() << ","
                    << pt.y();
            }
        }
        // Down and up differ in the face, not only in the text.
        EXPECT_TRUE(
            Distinct(up.pixelColor(3, up.height() - 4), down.pixelColor(3, down.height() - 4)))
            << c.pszName;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, LineDialogLooks,
    testing::Values(LooksCase{"link",
                              [] {
                                  auto p = std::make_unique<CLinkPropDlg>();
                                  p->m_strNameA = "A";
                                  p->m_strNameB = "B";
                                  // Kind 5 is the qualifier, the kind with which the dialog itself
                                  // enables edit 1079.
                                  p->m_nKindA = 5;
                                  return std::unique_ptr<CDialog>(std::move(p));
                              },
                              {1000, 1002},
                              1079,
                              1016},
                    LooksCase{"link end",
                              [] {
                                  auto p = std::make_unique<CLinkEndDlg>();
                                  p->m_strName = "A";
                                  p->m_nKind = 5;
                                  return std::unique_ptr<CDialog>(std::move(p));
                              },
                              {1000},
                              1072,
                              0},
                    LooksCase{"free line",
                              [] { return std::unique_ptr<CDialog>(new CFreeLinePropDlg); },
                              {},
                              0,
                              1062}));

} // namespace
