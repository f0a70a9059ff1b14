/*
 * Tests the settings dialog: range checks on its three numbers, the switch that enables the undo
 * limit, and editing of the stereotype list. The fixture holds one dialog, which OpenWith fills
 * and opens and which the tests then work by clicks and typing. Results are read from the dialog's
 * members, in most tests after OK, and refusals are seen from the recorded prompts, the focus and
 * the dialog staying visible. Adding a name opens a nested modal dialog, so its handler has to be
 * registered before the click.
 */
#include "DialogTestUtil.h"

#include "dialogs/CSettingsDlg.h"
#include "dialogs/CTextEntryDlg.h"

#include <QListWidget>

namespace {

class SettingsDialog : public testing::Test {
protected:
    // The members are filled before Open because opening loads the controls from them. Called once
    // per test, since names are appended to the list and not replaced.
    void OpenWith(BOOL bFinite, int nUndoMax, int nWidth, int nHeight,
                  std::initializer_list<const char*> names = {}) {
        m_dlg.m_bFinite = bFinite;
        m_dlg.m_nUndoMax = nUndoMax;
        m_dlg.m_nWidth = nWidth;
        m_dlg.m_nHeight = nHeight;
        for (const char* psz : names) {
            m_dlg.m_stereotypes.AddTail(CString(psz));
        }
        Open(m_dlg);
    }

    // Reads the dialog's stored list, not the list widget, so it shows edits once OK has written
    // them back. GetNext returns the current entry and moves pos on; a null pos ends the loop, at
    // once for an empty list.
    std::vector<CString> Stereotypes() const {
        std::vector<CString> names;
        for (POSITION pos = m_dlg.m_stereotypes.GetHeadPosition(); pos;) {
            names.push_back(m_dlg.m_stereotypes.GetNext(pos));
        }
        return names;
    }

    QListWidget* List() { return qobject_cast<QListWidget*>(m_dlg.GetDlgItem(1081)); }

    // Prompts are recorded in m_prompts, where the tests count them.
    Quiet<CSettingsDlg> m_dlg;
};

struct RangeCase {
    int nEdit;
    const char* pszValue;
    bool bAccepted;
};

// WithParamInterface adds the parameter to the existing fixture, so the plain TEST_F tests can
// share it.
class SettingsRanges : public SettingsDialog, public testing::WithParamInterface<RangeCase> {};

TEST_P(SettingsRanges, OkAcceptsOnlyValuesInRange) {
    OpenWith(TRUE, 20, 1000, 2000);
    // Opening with valid values must raise no prompt; otherwise the count after OK would not tell
    // what OK did.
    ASSERT_TRUE(m_dlg.m_prompts.empty());
    Type(m_dlg, GetParam().nEdit, GetParam().pszValue);
    Click(m_dlg, IDOK);
    EXPECT_EQ(m_dlg.isVisible(), !GetParam().bAccepted);
    EXPECT_EQ(m_dlg.m_prompts.size(), GetParam().bAccepted ? 0u : 1u);
    if (!GetParam().bAccepted) {
        // A refusal puts the focus on the offending edit, ready for correction.
        EXPECT_EQ(m_dlg.focusWidget(), m_dlg.GetDlgItem(GetParam().nEdit));
    }
}

// Values on both sides of the limits: width and height go up to 10000 and the undo limit up to
// 1000, while 0 is refused for all three.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsRanges,
    testing::Values(RangeCase{1002, "0", false}, RangeCase{1002, "10001", false},
                    RangeCase{1002, "1", true}, RangeCase{1002, "10000", true},
                    RangeCase{1003, "0", false}, RangeCase{1003, "10001", false},
                    RangeCase{1003, "10000", true}, RangeCase{1000, "0", false},
                    RangeCase{1000, "1001", false}, RangeCase{1000, "1000", true},
                    RangeCase{1000, "1", true}));

// A stored width of 0 is reported on opening but left in the edit, not replaced. OK stays blocked
// until a valid value is typed.
TEST_F(SettingsDialog, ValuesOutOfRangeAreReportedAtInitialisation) {
    OpenWith(TRUE, 20, 0, 2000);
    ASSERT_EQ(m_dlg.m_prompts.size(), 1u);
    EXPECT_EQ(m_dlg.focusWidget(), m_dlg.GetDlgItem(1002));
    EXPECT_EQ(m_dlg.GetDlgItemText(1002), CString("0"));
    Click(m_dlg, IDOK);
    EXPECT_TRUE(m_dlg.isVisible());
    Type(m_dlg, 1002, "640");
    Click(m_dlg, IDOK);
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.result(), IDOK);
    EXPECT_EQ(m_dlg.m_nWidth, 640);
}

TEST_F(SettingsDialog, LimitEditIsEnabledOnlyWithTheLimit) {
    OpenWith(FALSE, 20, 1000, 2000);
    EXPECT_FALSE(m_dlg.GetDlgItem(1000)->isEnabled());
    Click(m_dlg, 1010);
    EXPECT_TRUE(m_dlg.GetDlgItem(1000)->isEnabled());
    // The click itself updates the member; it does not wait for OK.
    EXPECT_EQ(m_dlg.m_bFinite, TRUE);
    Click(m_dlg, 1010);
    EXPECT_FALSE(m_dlg.GetDlgItem(1000)->isEnabled());
    Click(m_dlg, IDOK);
    EXPECT_EQ(m_dlg.m_bFinite, FALSE);
    // The limit is stored although its edit is disabled, so switching it off does not lose the
    // number.
    EXPECT_EQ(m_dlg.m_nUndoMax, 20);
    EXPECT_EQ(m_dlg.m_nHeight, 2000);
}

TEST_F(SettingsDialog, DeletingKeepsTheOrderOfTheRest) {
    OpenWith(TRUE, 20, 1000, 2000, {"a", "b", "c", "d"});
    ASSERT_EQ(List()->count(), 4);
    m_dlg.m_listBox.SetCurSel(1);
    Click(m_dlg, 1031);
    // Nothing is selected after a deletion, so a second click removes nothing.
    Click(m_dlg, 1031);
    // The list is now a, c, d, so index 2 is "d" and a, c remain.
    m_dlg.m_listBox.SetCurSel(2);
    Click(m_dlg, 1031);
    Click(m_dlg, IDOK);
    EXPECT_EQ(Stereotypes(), (std::vector<CString>{"a", "c"}));
}

TEST_F(SettingsDialog, AddTakesTheEnteredNameAtTheEnd) {
    OpenWith(TRUE, 20, 1000, 2000, {"entity"});
    // Registered before the click on 1030, which opens the nested dialog and returns only after it
    // closes. The second round cancels and must add nothing.
    WhenModal<CTextEntryDlg>([](CTextEntryDlg* p) {
        Type(*p, 1000, "境界");
        Click(*p, IDOK);
    });
    Click(m_dlg, 1030);
    WhenModal<CTextEntryDlg>([](CTextEntryDlg* p) {
        Type(*p, 1000, "ignored");
        Click(*p, IDCANCEL);
    });
    Click(m_dlg, 1030);
    Click(m_dlg, IDOK);
    EXPECT_EQ(Stereotypes(), (std::vector<CString>{"entity", U("境界")}));
}

TEST_F(SettingsDialog, AddRefusesAnEmptyName) {
    OpenWith(TRUE, 20, 1000, 2000);
    bool bStayedOpen = false;
    // Two spaces count as empty. The handler notes whether OK was refused and then cancels,
    // because the click on 1030 cannot return while the dialog is open. That also keeps the
    // captured reference valid.
    WhenModal<CTextEntryDlg>([&bStayedOpen](CTextEntryDlg* p) {
        Type(*p, 1000, "  ");
        Click(*p, IDOK);
        bStayedOpen = p->isVisible();
        Click(*p, IDCANCEL);
    });
    Click(m_dlg, 1030);
    EXPECT_TRUE(bStayedOpen);
    EXPECT_EQ(List()->count(), 0);
}

} // namespace
