#include "DialogTestUtil.h"

#include "dialogs/CClassPropDlg.h"
#include "elements/CClassIcon.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Key presses and releases as the keyboard sends them, one character at a time.
void KeyClicks(QWidget* pWidget, const QString& text) {
    for (QChar ch : text) {
        int nKey = ch.toUpper().unicode();
        Qt::KeyboardModifiers mods = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, nKey, mods, QString(ch));
        QApplication::sendEvent(pWidget, &press);
        QKeyEvent release(QEvent::KeyRelease, nKey, mods, QString(ch));
        QApplication::sendEvent(pWidget, &release);
    }
}

void KeyClick(QWidget* pWidget, int nKey) {
    QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, nKey, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &release);
}

struct TypedCase {
    const char* pszTyped;
    bool bEnter; // Enter in the box rather than a click on OK
};

class StereotypeTyping : public testing::TestWithParam<TypedCase> {};

// The list offers entries; what is typed is what is stored, whether the typed text is the start
// of an entry, an entry in other letter case, or ends with Enter in the box.
TEST_P(StereotypeTyping, TypedTextIsStoredUnchanged) {
    const TypedCase& c = GetParam();
    CClassIcon icon;
    icon.m_strStereotype = "entity";
    CStringList stereotypes;
    stereotypes.AddTail(CString("boundary"));
    stereotypes.AddTail(CString("control"));
    Quiet<CClassPropDlg> dlg;
    dlg.m_pIcon = &icon;
    dlg.m_pStereotypes = &stereotypes;
    dlg.m_rcWindow = CRect(100, 100, 400, 560);
    Open(dlg);

    auto* pCombo = qobject_cast<QComboBox*>(dlg.GetDlgItem(1001));
    ASSERT_NE(pCombo, nullptr);
    // Completion runs only in the focused box of the active window.
    QApplication::setActiveWindow(&dlg);
    pCombo->setFocus();
    ASSERT_TRUE(pCombo->lineEdit()->hasFocus());
    pCombo->lineEdit()->selectAll();
    KeyClick(pCombo->lineEdit(), Qt::Key_Backspace);
    KeyClicks(pCombo->lineEdit(), QString::fromUtf8(c.pszTyped));
    EXPECT_EQ(pCombo->currentText(), QString::fromUtf8(c.pszTyped));
    if (c.bEnter) {
        KeyClick(pCombo->lineEdit(), Qt::Key_Return);
    } else {
        Click(dlg, IDOK);
    }
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.m_strStereotype, CString(c.pszTyped));
    EXPECT_EQ(pCombo->count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, StereotypeTyping,
                         testing::Values(TypedCase{"b", false}, TypedCase{"b", true},
                                         TypedCase{"cont", false}, TypedCase{"Boundary", true},
                                         TypedCase{"CONTROL", false}, TypedCase{"boundary", true}));

} // namespace
