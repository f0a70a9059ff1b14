/*
 * Drives one sample dialog through UpdateData in both directions: FALSE carries the members to the
 * controls, TRUE reads the controls back and validates them. DoDataExchange fixes the order of the
 * fields, and a field that fails stops the exchange there, so later members keep their old values.
 * Tests that expect a refusal wrap the dialog in Quiet, which collects the prompts in m_prompts
 * instead of showing them. Controls exist only after Open, so each test opens the dialog before it
 * types, clicks or looks up a control.
 */
#include "DialogTestUtil.h"

#include "framework/DataExchange.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Delivers the key straight to the widget with sendEvent, so the edit has handled it when the call
// returns and no event loop is needed.
void KeyClick(QWidget* pWidget, int nKey, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier, text);
    QApplication::sendEvent(pWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, nKey, Qt::NoModifier, text);
    QApplication::sendEvent(pWidget, &release);
}

void KeyClicks(QWidget* pWidget, const QString& text) {
    for (QChar ch : text) {
        // Key code 0 is enough here because the edit inserts the event's text, not the key.
        KeyClick(pWidget, 0, QString(ch));
    }
}

// One control of each kind the dialogs exchange with.
class CSampleDlg : public CDialog {
public:
    CSampleDlg() : CDialog(999) {
        SetTemplate(200, 120, "ＭＳ ゴシック", 12, TRUE);
        AddEdit(100, 5, 5, 60, 12);
        AddEdit(101, 5, 20, 60, 12);
        AddMultiLineEdit(102, 5, 35, 100, 30);
        AddCheckBox(103, "check", 5, 70, 50, 10);
        // The last argument starts a new radio group: 104 and 105 belong together, and 106 forms a
        // group of its own.
        AddRadioButton(104, "a", 5, 85, 30, 10, TRUE);
        AddRadioButton(105, "b", 40, 85, 30, 10, FALSE);
        AddRadioButton(106, "c", 5, 100, 30, 10, TRUE);
        AddComboBox(107, 80, 5, 60, 50);
        AddEdit(108, 80, 20, 60, 12);
        AddButton(IDOK, "OK", 150, 80, 40, 14, TRUE);
        AddButton(IDCANCEL, "Cancel", 150, 100, 40, 14);
    }

    // The order matters. The range check follows the transfer of the same field, so a refusal
    // points at control 100, and field 101 comes after it to show whether the exchange went on.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 100, m_nValue);
        DDV_MinMaxInt(pDX, m_nValue, 0, 255);
        DDX_Text(pDX, 101, m_nAfter);
        DDX_Text(pDX, 102, m_strLines);
        DDX_Check(pDX, 103, m_bCheck);
        DDX_Radio(pDX, 104, m_nRadio);
        DDX_Radio(pDX, 106, m_nOther);
        DDX_CBString(pDX, 107, m_strCombo);
        DDX_Text(pDX, 108, m_strShort);
        DDV_MaxChars(pDX, m_strShort, 6);
    }

    int m_nValue = 0;
    int m_nAfter = 0;
    CString m_strLines;
    BOOL m_bCheck = FALSE;
    // Zero-based position of the ticked button within its group, -1 for none.
    int m_nRadio = -1;
    int m_nOther = -1;
    CString m_strCombo;
    CString m_strShort;
};

struct IntCase {
    const char* pszText;
    bool bAccepted;
    // Compared only when bAccepted is true.
    int nValue;
};

class IntExchange : public testing::TestWithParam<IntCase> {};

TEST_P(IntExchange, ParsesDecimalOrRefusesWithPromptAndFocus) {
    const IntCase& c = GetParam();
    Quiet<CSampleDlg> dlg;
    Open(dlg);
    // 77 goes to both the member and control 101, then the control alone is changed to 5. After
    // UpdateData(TRUE) the member tells whether the exchange got that far: 5 if it did, 77 if it
    // stopped at control 100.
    dlg.m_nAfter = 77;
    dlg.UpdateData(FALSE);
    Type(dlg, 100, c.pszText);
    Type(dlg, 101, "5");

    EXPECT_EQ(dlg.UpdateData(TRUE), c.bAccepted ? TRUE : FALSE);
    if (c.bAccepted) {
        EXPECT_EQ(dlg.m_nValue, c.nValue);
        EXPECT_EQ(dlg.m_nAfter, 5);
        EXPECT_TRUE(dlg.m_prompts.empty());
    } else {
        ASSERT_EQ(dlg.m_prompts.size(), 1u);
        EXPECT_EQ(dlg.focusWidget(), dlg.GetDlgItem(100));
        // An empty edit has nothing to select, so the empty case is exempt.
        EXPECT_TRUE(qobject_cast<QLineEdit*>(dlg.GetDlgItem(100))->hasSelectedText() ||
                    CString(c.pszText).IsEmpty());
        // The exchange stopped at the failing control.
        EXPECT_EQ(dlg.m_nAfter, 77);
    }
}

// Surrounding blanks and a plus sign are accepted. 99999999999 does not fit a 32-bit int, while
// 256 and -1 are well-formed numbers that fail the range 0 to 255. The last text uses full-width
// digits, which do not count as decimal digits here.
INSTANTIATE_TEST_SUITE_P(Texts, IntExchange,
                         testing::Values(IntCase{"12", true, 12}, IntCase{" 255 ", true, 255},
                                         IntCase{"+0", true, 0}, IntCase{"", false, 0},
                                         IntCase{"1x", false, 0}, IntCase{"-", false, 0},
                                         IntCase{"99999999999", false, 0}, IntCase{"256", false, 0},
                                         IntCase{"-1", false, 0}, IntCase{"１２", false, 0}));

TEST(DataExchange, RangePromptNamesTheRange) {
    Quiet<CSampleDlg> dlg;
    Open(dlg);
    Type(dlg, 100, "256");
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(dlg.m_prompts.size(), 1u);
    QString prompt = dlg.m_prompts[0].ToUnicode();
    EXPECT_TRUE(prompt.contains(QStringLiteral("0")) && prompt.contains(QStringLiteral("255")))
        << prompt.toStdString();
}

TEST(DataExchange, OkStaysOpenOnFailureAndClosesWithIdOkOtherwise) {
    Quiet<CSampleDlg> dlg;
    Open(dlg);
    // 300 is above the limit of 255, so OK must leave the dialog open. The same dialog then
    // accepts 30.
    Type(dlg, 100, "300");
    Click(dlg, IDOK);
    EXPECT_TRUE(dlg.isVisible());
    Type(dlg, 100, "30");
    Click(dlg, IDOK);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.m_nValue, 30);
}

TEST(DataExchange, MultiLineEditsHoldCrLfInMembers) {
    CSampleDlg dlg;
    Open(dlg);
    dlg.m_strLines = U("一行目\r\n二行目\r\n");
    dlg.UpdateData(FALSE);
    auto* pEdit = qobject_cast<QPlainTextEdit*>(dlg.GetDlgItem(102));
    EXPECT_EQ(pEdit->toPlainText(), QString::fromUtf8("一行目\n二行目\n"));
    // Qt separates lines with a bare line feed; the member must get the carriage return added on
    // the way back.
    pEdit->setPlainText(QStringLiteral("x\ny"));
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_strLines, CString("x\r\ny"));
}

TEST(DataExchange, ChecksAndRadioGroups) {
    CSampleDlg dlg;
    Open(dlg);
    // A flag with another non-zero value ticks the box and reads back as TRUE.
    dlg.m_bCheck = 7;
    dlg.m_nRadio = 1;
    dlg.m_nOther = 0;
    dlg.UpdateData(FALSE);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_bCheck, TRUE);
    EXPECT_EQ(dlg.m_nRadio, 1);
    EXPECT_EQ(dlg.m_nOther, 0);

    // -1 clears a group; groups are independent of each other.
    dlg.m_nRadio = -1;
    dlg.UpdateData(FALSE);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_nRadio, -1);
    EXPECT_EQ(dlg.m_nOther, 0);

    // The group was just cleared. Clicking 105 and then 104 leaves only 104 ticked, which is
    // position 0, and the group of 106 stays as it was.
    Click(dlg, 105);
    Click(dlg, 104);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_nRadio, 0);
    EXPECT_EQ(dlg.m_nOther, 0);
}

TEST(DataExchange, ComboTextIsKeptExactly) {
    CSampleDlg dlg;
    Open(dlg);
    auto* pCombo = qobject_cast<QComboBox*>(dlg.GetDlgItem(107));
    pCombo->addItem(QStringLiteral("interface"));
    pCombo->addItem(QStringLiteral("utility"));
    // Each text could be lost to a helpful match: "inter" is the start of an item, "Utility"
    // differs from one only in case, and the empty text must not turn into the first item.
    for (const char* psz : {"inter", "", "utility", "Utility"}) {
        dlg.m_strCombo = psz;
        dlg.UpdateData(FALSE);
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(dlg.m_strCombo, CString(psz));
    }
    // Texts that are not in the list must not be added to it.
    EXPECT_EQ(pCombo->count(), 2);
}

TEST(DataExchange, MaxCharsLimitsTypingButNeverCutsAValue) {
    Quiet<CSampleDlg> dlg;
    Open(dlg);
    auto* pEdit = qobject_cast<QLineEdit*>(dlg.GetDlgItem(108));
    // Six bytes in code page 932: three double-byte characters.
    dlg.m_strShort = U("あい");
    dlg.UpdateData(FALSE);
    pEdit->setFocus();
    pEdit->end(false);
    // The two characters already there take four bytes. The first typed one brings that to six and
    // fits; the second would make eight and is refused.
    KeyClicks(pEdit, QString::fromUtf8("うえ"));
    EXPECT_EQ(pEdit->text(), QString::fromUtf8("あいう"));

    // The limit applies to typing, not to values set from the member: all eight characters appear,
    // and only reading them back is refused.
    dlg.m_strShort = "abcdefgh";
    dlg.UpdateData(FALSE);
    EXPECT_EQ(pEdit->text(), QStringLiteral("abcdefgh"));
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_prompts.size(), 1u);
    // Shortening an over-long text is allowed.
    pEdit->end(false);
    // Two deletions take the text from eight bytes to six, exactly the limit.
    KeyClick(pEdit, Qt::Key_Backspace);
    KeyClick(pEdit, Qt::Key_Backspace);
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_strShort, CString("abcdef"));
}

TEST(DataExchange, DialogUnitsFollowTheFontsBaseUnits) {
    CSampleDlg dlg;
    CSize base = dlg.GetBaseUnits();
    ASSERT_GT(base.cx, 0);
    ASSERT_GT(base.cy, 0);
    // Horizontal units are quarters of the base width and vertical units eighths of the base
    // height: 44 / 4 gives 11 widths, 16 / 8 gives 2 heights.
    CRect rc = dlg.MapDialogRect(CRect(4, 8, 44, 16));
    EXPECT_EQ(rc, CRect(base.cx, base.cy, 11 * base.cx, 2 * base.cy));
    // The template size is the client size.
    EXPECT_EQ(dlg.width(), dlg.MapDialogRect(CRect(0, 0, 200, 120)).Width());
    EXPECT_EQ(dlg.height(), dlg.MapDialogRect(CRect(0, 0, 200, 120)).Height());
}

TEST(DataExchange, DoModalAnswersOkOrCancel) {
    CSampleDlg dlg;
    // Queued first, because DoModal blocks. The untouched members (0 and an empty text) pass both
    // checks, so OK closes the dialog.
    WhenModal<CSampleDlg>([](CSampleDlg* p) { Click(*p, IDOK); });
    EXPECT_EQ(dlg.DoModal(), IDOK);

    CSampleDlg dlg2;
    WhenModal<CSampleDlg>([](CSampleDlg* p) { p->reject(); });
    EXPECT_EQ(dlg2.DoModal(), IDCANCEL);
}

} // namespace
