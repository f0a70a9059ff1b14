/*
 * Moves values between a dialog's controls and its members, one control per call;
 * m_bSaveAndValidate picks the direction, true for reading the controls. The DDX functions here
 * first prepare their control, which records its id in the CDataExchange. The DDV functions take
 * no id and rely on that record, so a DDV call must come after the DDX call for the same value,
 * with no other control prepared between. A refused value leads to a prompt and then to Fail,
 * whose exception skips the rest of the pass; members read before it keep their new values.
 */
#include "framework/DataExchange.h"

#include "core/CCatalogue.h"

#include "framework/CDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>
#include <QtGlobal>
#include <limits>

namespace {

CString Prompt(const QString& str) {
    return CString::FromUnicode(str);
}

// Optional blanks, an optional sign, decimal digits, optional blanks; nothing that overflows.
bool ParseInt(const QString& text, int& value) {
    // The result is written only on success, so a refused text leaves the caller's variable alone.
    QString s = text.trimmed();
    qsizetype i = 0;
    bool bNegative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        bNegative = s[i] == QLatin1Char('-');
        ++i;
    }
    // Catches empty text, blanks alone and a sign with no digits after it.
    if (i == s.size()) {
        return false;
    }
    long long n = 0;
    for (; i < s.size(); ++i) {
        // Only ASCII digits pass: full-width digits are refused, and so is a blank between sign
        // and number.
        if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9')) {
            return false;
        }
        n = n * 10 + (s[i].unicode() - '0');
        // The magnitude may reach 2147483648, one above the int maximum, because "-2147483648" is
        // valid; without a sign the same digits are refused by the range test below. Stopping here
        // also keeps a long row of digits from overflowing n.
        if (n > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return false;
        }
    }
    if (bNegative) {
        n = -n;
    }
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(n);
    return true;
}

// The edit takes no typing that makes its code page 932 text longer than the limit; text the
// program sets is not cut, so an over-long value is refused on reading rather than lost. The
// edit's text has already changed when the validator runs; its length before is tracked here.
class CByteLimitValidator : public QValidator {
public:
    CByteLimitValidator(QLineEdit* pEdit, int nMax) : QValidator(pEdit), m_nMax(nMax) {
        // textChanged reports only later changes, so the text already in the edit has to be
        // measured here.
        m_nBefore = Length(pEdit->text());
        connect(pEdit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_nBefore = Length(text); });
    }
    State validate(QString& input, int&) const override {
        int n = Length(input);
        // Text already over the limit may shrink but not grow. With a limit of 10 and 14 bytes set
        // by the program, deleting down to 13 is accepted and typing up to 15 is not; after the
        // deletion 13 is the new ceiling.
        return n <= m_nMax || n <= m_nBefore ? Acceptable : Invalid;
    }

private:
    static int Length(const QString& text) { return CString::FromUnicode(text).GetLength(); }
    int m_nMax;
    int m_nBefore = 0;
};

} // namespace

QWidget* CDataExchange::PrepareCtrl(int nIDC) {
    QWidget* pWidget = m_pDlgWnd->GetDlgItem(nIDC);
    if (!pWidget) {
        qWarning("data exchange: no control %d in dialog %u", nIDC, m_pDlgWnd->GetTemplateId());
        // Thrown directly: m_idLastControl still names the control prepared before, and Fail would
        // move the focus there.
        throw CFailure();
    }
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return pWidget;
}

QWidget* CDataExchange::PrepareEditCtrl(int nIDC) {
    QWidget* pWidget = PrepareCtrl(nIDC);
    // Has to follow PrepareCtrl, which clears this flag.
    m_bEditLastControl = TRUE;
    return pWidget;
}

void CDataExchange::Fail() {
    // The focus moves only when reading; when writing, Fail just throws. As it never returns,
    // callers can use a pointer right after a null check that ends in Fail.
    if (m_bSaveAndValidate) {
        if (QWidget* pWidget = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
            pWidget->setFocus(Qt::OtherFocusReason);
            if (m_bEditLastControl) {
                if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget)) {
                    pEdit->selectAll();
                } else if (auto* pMulti = qobject_cast<QPlainTextEdit*>(pWidget)) {
                    pMulti->selectAll();
                }
            }
        }
    }
    throw CFailure();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = pDX->m_pDlgWnd->GetDlgItemText(nIDC);
    } else {
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, value);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int n = 0;
        if (!ParseInt(pDX->m_pDlgWnd->GetDlgItemText(nIDC).ToUnicode(), n)) {
            pDX->m_pDlgWnd->ShowPrompt(Prompt(Tr("ddx.integer")));
            pDX->Fail();
        }
        // Reached only with a parsed number, so the member keeps its old value when the text is
        // refused.
        value = n;
    } else {
        CString str;
        str.Format("%d", value);
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, str);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& value) {
    auto* pButton = qobject_cast<QAbstractButton*>(pDX->PrepareCtrl(nIDC));
    if (!pButton) {
        pDX->Fail();
    }
    if (pDX->m_bSaveAndValidate) {
        value = pButton->isChecked() ? TRUE : FALSE;
    } else {
        pButton->setChecked(value != FALSE);
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    pDX->PrepareCtrl(nIDC);
    QButtonGroup* pGroup = pDX->m_pDlgWnd->GetRadioGroup(nIDC);
    if (!pGroup) {
        pDX->Fail();
    }
    if (pDX->m_bSaveAndValidate) {
        // checkedId gives -1 when no button is checked.
        value = pGroup->checkedId();
        return;
    }
    // An exclusive group cannot clear its last checked button; -1 must show none.
    pGroup->setExclusive(false);
    const QList<QAbstractButton*> buttons = pGroup->buttons();
    for (QAbstractButton* pButton : buttons) {
        // Each button is set explicitly, so a value that matches no id, such as -1, leaves them
        // all clear.
        pButton->setChecked(pGroup->id(pButton) == value);
    }
    pGroup->setExclusive(true);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    auto* pCombo = qobject_cast<QComboBox*>(pDX->PrepareEditCtrl(nIDC));
    if (!pCombo) {
        pDX->Fail();
    }
    if (pDX->m_bSaveAndValidate) {
        value = CString::FromUnicode(pCombo->currentText());
        return;
    }
    // Only an exact match selects an entry; a prefix match would replace the member's text.
    QString text = value.ToUnicode();
    // findText gives -1 without a match, which deselects the list entry. The edit text is set
    // afterwards because changing the index replaces it.
    pCombo->setCurrentIndex(pCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    pCombo->setEditText(text);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    // Both bounds are allowed values, and nothing is checked when writing.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) {
        return;
    }
    pDX->m_pDlgWnd->ShowPrompt(Prompt(Tr("ddx.integerRange").arg(minVal).arg(maxVal)));
    pDX->Fail();
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            pDX->m_pDlgWnd->ShowPrompt(Prompt(Tr("ddx.maxChars").arg(nChars)));
            pDX->Fail();
        }
        return;
    }
    auto* pEdit = qobject_cast<QLineEdit*>(pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl));
    // Set once: a later writing pass finds the validator and keeps it along with its first limit.
    // A control other than a QLineEdit gets none, so there the length is checked only on reading.
    if (pEdit && !pEdit->validator()) {
        pEdit->setValidator(new CByteLimitValidator(pEdit, nChars));
    }
}
