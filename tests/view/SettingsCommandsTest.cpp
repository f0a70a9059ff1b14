/*
 * Runs the Settings and Font commands on a test document with three views and answers their
 * dialogs from code. The answer is registered before the command starts, because the command
 * returns only when its dialog is closed. The tests then check four places: the document's values,
 * the views' counters and scroll sizes, the history, and the bytes of an ini file in a temporary
 * folder. Several read the file back, some through a second document opened on it, to show that
 * the values last.
 */
#include "TesseraDocAccess.h"
#include "TestFiles.h"
#include "dialogs/DialogTestUtil.h"
#include "document/DocumentTestSupport.h"

#include "dialogs/CSettingsDlg.h"
#include "dialogs/CTextEntryDlg.h"
#include "document/CSettingsCommands.h"
#include "document/Settings.h"
#include "elements/CClassIcon.h"
#include "framework/CommonDialogs.h"
#include "view/CSettingsDialogs.h"
#include "view/CTesseraView.h"

#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QListWidget>
#include <string>

namespace {

// Two fake views record what they are told, and a real view shows what becomes of the canvas size.
class SettingsCommandsTest : public testing::Test {
protected:
    SettingsCommandsTest() {
        m_doc.AddView(&m_view1);
        m_doc.AddView(&m_view2);
        m_doc.AddView(&m_canvas);
    }

    // A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(m_doc.OnNewDocument()); }

    // The default tells a key that is absent from one that is stored empty, a difference the
    // stereotype list depends on.
    CString Item(int i) const {
        return ReadIniString(m_strIni, "stereotype", CString(("item" + std::to_string(i)).c_str()),
                             "<missing>");
    }

    // Runs the command with its real modal dialog, handed to fn once it is open.
    void Settings(std::function<void(CSettingsDlg*)> fn) {
        // Has to come before OnSettings, which blocks while the dialog is open.
        WhenModal<CSettingsDlg>(std::move(fn));
        CSettingsDialogs dialogs;
        CSettingsCommands::OnSettings(m_doc, dialogs);
    }

    // The Font command with the editor's dialogs; run, when given, answers the font dialog.
    void Font(CSettingsDialogs::FontRunner run = {}) {
        // With an empty runner the command opens a real QFontDialog, which the test must answer
        // through WhenModal.
        CSettingsDialogs dialogs(std::move(run));
        CSettingsCommands::OnFont(m_doc, dialogs);
    }

    static void ExpectScrollSizes(const CScrollView& view, CSize sizeTotal) {
        int nMapMode = 0;
        CSize total, page, line;
        view.GetDeviceScrollSizes(nMapMode, total, page, line);
        EXPECT_EQ(nMapMode, MM_TEXT);
        EXPECT_EQ(total, sizeTotal);
        // Steps follow the window, whatever the canvas.
        const QSize client = view.viewport()->size();
        EXPECT_EQ(page, CSize(client.width(), client.height()));
        // Whole-number division: a client width of 805 gives a step of 80.
        EXPECT_EQ(line, CSize(client.width() / 10, client.height() / 10));
    }

    // The members are built in this order, and each of the first three needs the one before it:
    // folder, path, document.
    QTemporaryDir m_dir;
    QString m_strIni = m_dir.filePath("tessera.ini");
    CTestDoc m_doc{m_strIni};
    CFakeView m_view1;
    CFakeView m_view2;
    // The editor's own view, for what it makes of the canvas size.
    CTesseraView m_canvas;
};

TEST_F(SettingsCommandsTest, OkAppliesTheValuesAndWritesThemInOrder) {
    Settings([](CSettingsDlg* p) {
        // Typed before 1010 is clicked: that click turns the finite limit off, and field 1000 is
        // disabled in a dialog that opens with it off.
        Type(*p, 1000, "5");
        Click(*p, 1010);
        Type(*p, 1002, "640");
        Type(*p, 1003, "480");
        // Button 1030 opens a second modal dialog inside this one, so its answer must be ready
        // before the click.
        WhenModal<CTextEntryDlg>([](CTextEntryDlg* pEntry) {
            Type(*pEntry, 1000, "境界");
            Click(*pEntry, IDOK);
        });
        Click(*p, 1030);
        Click(*p, IDOK);
    });

    EXPECT_EQ(m_doc.GetHistory().m_bFiniteUndo, FALSE);
    // The limit is kept and stored although the flag that would apply it is off.
    EXPECT_EQ(m_doc.GetHistory().m_nMaxUndo, 5);
    EXPECT_EQ(m_doc.GetCanvasSize(), CSize(640, 480));
    for (CFakeView* pView : {&m_view1, &m_view2}) {
        EXPECT_EQ(pView->m_sizeCanvas, CSize(640, 480));
        // A new canvas size costs each view one update and no reset.
        EXPECT_EQ(pView->m_nUpdates, 1);
        EXPECT_EQ(pView->m_nResets, 0);
    }
    ExpectScrollSizes(m_canvas, CSize(640, 480));
    // "undoMax" is written last, so it follows the canvas keys in its section.
    EXPECT_EQ(ReadBytes(m_strIni), "[config]\r\n"
                                   "undo=FALSE\r\n"
                                   "defaultScreenSizeX=640\r\n"
                                   "defaultScreenSizeY=480\r\n"
                                   "undoMax=5\r\n"
                                   "[stereotype]\r\n"
                                   "item0=" +
                                       U("境界").Bytes() +
                                       "\r\n"
                                       "item1=\r\n");

    // A new document on the same file must start with the stored values.
    CTestDoc next(m_strIni);
    ASSERT_TRUE(next.OnNewDocument());
    EXPECT_EQ(next.GetCanvasSize(), CSize(640, 480));
    EXPECT_EQ(next.GetHistory().m_bFiniteUndo, FALSE);
    EXPECT_EQ(next.GetHistory().m_nMaxUndo, 5);
}

TEST_F(SettingsCommandsTest, DeletedStereotypesEndTheStoredListEarlier) {
    CStringList four;
    for (const char* psz : {"entity", "boundary", "control", "actor"}) {
        four.AddTail(CString(psz));
    }
    ASSERT_TRUE(WriteStereotypes(m_strIni, four));

    Settings([](CSettingsDlg* p) {
        auto* pList = qobject_cast<QListWidget*>(p->GetDlgItem(1081));
        ASSERT_EQ(pList->count(), 4);
        EXPECT_EQ(pList->item(3)->text(), "actor");
        // Deleting index 1, "boundary", moves the rest up, so "actor" is then at index 2 and not
        // 3.
        p->m_listBox.SetCurSel(1);
        Click(*p, 1031);
        p->m_listBox.SetCurSel(2);
        Click(*p, 1031);
        Click(*p, IDOK);
    });

    EXPECT_EQ(Item(0), "entity");
    EXPECT_EQ(Item(1), "control");
    // The shorter list is closed by an empty entry at index 2. The old item3 stays in the file,
    // but reading stops at the empty one, so two names come back.
    EXPECT_EQ(Item(2), "");
    EXPECT_EQ(Item(3), "actor");
    CStringList read;
    ReadStereotypes(m_strIni, read);
    EXPECT_EQ(read.GetCount(), 2);
}

TEST_F(SettingsCommandsTest, DialogStartsFromTheDocumentAndCancelChangesNothing) {
    // Set directly on the document, so nothing is written and the file cannot be where the dialog
    // gets these values.
    CTesseraDocTestAccess::History(m_doc).m_bFiniteUndo = FALSE;
    CTesseraDocTestAccess::History(m_doc).m_nMaxUndo = 7;
    CTesseraDocTestAccess::SetCanvasSize(m_doc, CSize(300, 400));
    for (const bool bExistingFile : {false, true}) {
        if (bExistingFile) {
            // The file says 9 while the document says 7, and the dialog must still show 7.
            ASSERT_TRUE(WriteUndoMax(m_strIni, 9));
        }
        // In the first round there is no file yet, so the comparison also shows that Cancel
        // creates none.
        const std::string strBefore = ReadBytes(m_strIni);
        Settings([](CSettingsDlg* p) {
            EXPECT_EQ(p->GetDlgItemText(1000), "7");
            EXPECT_FALSE(p->GetDlgItem(1000)->isEnabled());
            EXPECT_EQ(p->GetDlgItemText(1002), "300");
            EXPECT_EQ(p->GetDlgItemText(1003), "400");
            Click(*p, 1010);
            Type(*p, 1002, "900");
            Click(*p, IDCANCEL);
        });
        EXPECT_EQ(ReadBytes(m_strIni), strBefore);
        EXPECT_EQ(m_doc.GetHistory().m_bFiniteUndo, FALSE);
        EXPECT_EQ(m_doc.GetHistory().m_nMaxUndo, 7);
        EXPECT_EQ(m_doc.GetCanvasSize(), CSize(300, 400));
        EXPECT_EQ(m_view1.m_nUpdates, 0);
    }
}

TEST_F(SettingsCommandsTest, NewCanvasAndLimitAreNoHistoryStepAndLeaveTheFlag) {
    m_doc.AddIcon("a", 100, 100, ICON_CLASS, TRUE);
    m_doc.AddIcon("b", 200, 100, ICON_CLASS, TRUE);
    m_doc.AddIcon("c", 300, 100, ICON_CLASS, TRUE);
    m_doc.SetModifiedFlag(FALSE);
    // The new document's first state and three added icons.
    ASSERT_EQ(m_doc.GetHistory().GetCount(), 4);

    Settings([](CSettingsDlg* p) {
        Type(*p, 1000, "1");
        Type(*p, 1002, "1500");
        Click(*p, IDOK);
    });
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetHistory().GetCount(), 4);
    // Only the width was typed; 2000 is the height the document already had.
    EXPECT_EQ(m_view2.m_sizeCanvas, CSize(1500, 2000));
    ExpectScrollSizes(m_canvas, CSize(1500, 2000));

    m_doc.Undo();
    // Undo takes back icon "c" but not the canvas size, which is not part of the history.
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 2);
    EXPECT_EQ(m_doc.GetCanvasSize(), CSize(1500, 2000));
    EXPECT_FALSE(m_doc.IsModified());

    // The lower limit trims at the next step.
    m_doc.AddIcon("d", 400, 100, ICON_CLASS, TRUE);
    // The count includes the current state, so a limit of 1 leaves two entries: the state before
    // "d" and the one after it.
    EXPECT_EQ(m_doc.GetHistory().GetCount(), 2);
}

TEST_F(SettingsCommandsTest, WidthOutOfRangeKeepsTheDialogOpenUntilCorrected) {
    // The nearest values outside the accepted range of 1 to 10000.
    for (const char* pszWidth : {"0", "10001"}) {
        bool bStayedOpen = false;
        std::string strPrompt;
        testing::internal::CaptureStderr();
        Settings([&](CSettingsDlg* p) {
            Type(*p, 1002, pszWidth);
            Click(*p, IDOK);
            bStayedOpen = p->isVisible();
            // The prompt is read from stderr right after the refused OK; this call also ends the
            // capture.
            strPrompt = testing::internal::GetCapturedStderr();
            Type(*p, 1002, "800");
            Click(*p, IDOK);
        });
        EXPECT_TRUE(bStayedOpen) << pszWidth;
        EXPECT_NE(strPrompt.find("1 から 10000 の間の整数を入力してください。"), std::string::npos)
            << pszWidth << ": " << strPrompt;
        EXPECT_EQ(m_doc.GetCanvasSize(), CSize(800, 2000));
        // The refused width must not have reached the file, only the corrected one.
        EXPECT_EQ(ReadDefaultCanvasSize(m_strIni), CSize(800, 2000));
    }
}

TEST_F(SettingsCommandsTest, LimitOutOfRangeInTheFileIsReportedWhenTheDialogOpens) {
    ASSERT_TRUE(WriteUndoMax(m_strIni, 0));
    // SetUp made its document before the 0 was written, so another new document is needed to load
    // it.
    ASSERT_TRUE(m_doc.OnNewDocument());
    ASSERT_EQ(m_doc.GetHistory().m_nMaxUndo, 0);

    std::string strPrompt;
    bool bStayedOpen = false;
    testing::internal::CaptureStderr();
    Settings([&](CSettingsDlg* p) {
        // Read before any input, so the message can only come from the opening of the dialog.
        strPrompt = testing::internal::GetCapturedStderr();
        EXPECT_EQ(p->focusWidget(), p->GetDlgItem(1000));
        // OK with the 0 still in the field must not close the dialog.
        Click(*p, IDOK);
        bStayedOpen = p->isVisible();
        Type(*p, 1000, "3");
        Click(*p, IDOK);
    });
    EXPECT_NE(strPrompt.find("1 から 1000 の間の整数を入力してください。"), std::string::npos)
        << strPrompt;
    EXPECT_TRUE(bStayedOpen);
    EXPECT_EQ(m_doc.GetHistory().m_nMaxUndo, 3);
    EXPECT_EQ(ReadUndoMax(m_strIni), 3);
}

TEST_F(SettingsCommandsTest, FontKeepsOnlyFaceAndSize) {
    m_doc.AddIcon("a", 100, 100, ICON_CLASS, TRUE);
    m_doc.SetModifiedFlag(FALSE);
    // Clears what adding the icon may have counted, so that only the font command shows below.
    m_view1.m_nUpdates = m_view2.m_nUpdates = 0;
    CString strShownFace;
    int nShownSize = 0;
    Font([&](CFontDialog& dlg) {
        strShownFace = dlg.GetFaceName();
        nShownSize = dlg.GetSize();
        QFont chosen(QString::fromUtf8("ＭＳ ゴシック"));
        chosen.setPointSize(12);
        chosen.setBold(true);
        chosen.setItalic(true);
        dlg.m_font = chosen;
        return IDOK;
    });
    EXPECT_EQ(strShownFace, "System");
    // Sizes are in tenths of a point: 140 is 14 points, and the 12 chosen here is stored as 120.
    EXPECT_EQ(nShownSize, 140);

    EXPECT_EQ(m_doc.GetFontName(), U("ＭＳ ゴシック"));
    EXPECT_EQ(m_doc.GetFontSize(), 120);
    // Bold and italic were set on the chosen font, but only face and size reach the file.
    EXPECT_EQ(ReadBytes(m_strIni),
              "[config]\r\nfontName=" + U("ＭＳ ゴシック").Bytes() + "\r\nfontSize=120\r\n");
    EXPECT_EQ(m_view1.m_nUpdates, 1);
    EXPECT_EQ(m_view2.m_nUpdates, 1);
    EXPECT_FALSE(m_doc.IsModified());
    // The new document and the icon; a font change is no history step.
    EXPECT_EQ(m_doc.GetHistory().GetCount(), 2);

    CTestDoc next(m_strIni);
    // Read without a call to OnNewDocument, so construction alone loads the font.
    EXPECT_EQ(next.GetFontName(), U("ＭＳ ゴシック"));
    EXPECT_EQ(next.GetFontSize(), 120);
}

TEST_F(SettingsCommandsTest, FontDialogRunsModallyAndCancelKeepsTheFont) {
    CTesseraDocTestAccess::SetFontSize(m_doc, 90);
    WhenModal<QFontDialog>([](QFontDialog* p) {
        // The 90 tenths set above appear as 9 points.
        EXPECT_EQ(p->currentFont().pointSize(), 9);
        p->reject();
    });
    Font();
    EXPECT_EQ(m_doc.GetFontSize(), 90);
    EXPECT_EQ(m_doc.GetFontName(), "System");
    // ReadBytes gives this text for a file that does not exist, so Cancel has written nothing.
    EXPECT_EQ(ReadBytes(m_strIni), "<missing>");
    EXPECT_EQ(m_view1.m_nUpdates, 0);

    WhenModal<QFontDialog>([](QFontDialog* p) {
        QFont font = p->currentFont();
        font.setPointSize(16);
        p->setCurrentFont(font);
        p->accept();
    });
    Font();
    EXPECT_EQ(m_doc.GetFontSize(), 160);
    // The face shown for "System" is its installed substitute; keeping it keeps the name.
    EXPECT_EQ(m_doc.GetFontName(), "System");
    EXPECT_EQ(ReadIniString(m_strIni, "config", "fontSize", ""), "160");
    EXPECT_EQ(ReadIniString(m_strIni, "config", "fontName", ""), "System");

    WhenModal<QFontDialog>([](QFontDialog* p) {
        // QFontInfo gives the family really used for "System", which is the one the dialog shows.
        // OK on it unchanged must not store that family in place of the name.
        EXPECT_EQ(p->currentFont().family(), QFontInfo(QFont("System")).family());
        p->accept();
    });
    Font();
    EXPECT_EQ(m_doc.GetFontName(), "System");
    EXPECT_EQ(m_doc.GetFontSize(), 160);
}

} // namespace
