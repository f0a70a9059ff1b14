#include "framework/CDialog.h"

#include "core/CException.h"
#include "core/GuardedCall.h"
#include "framework/DataExchange.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace {

// Rounded a * b / c, as dialog unit conversion has always rounded.
int MulDiv(int a, int b, int c) {
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

// Windows point sizes are meant for 96 pixels per inch; pixel sizes keep the dialogs' pixel
// layout independent of the screen's reported resolution.
int PointsToPixels(int nPointSize) {
    return MulDiv(nPointSize, 96, 72);
}

// Multi-line edits hold CR LF in the members and plain line feeds on screen.
QString ToEditText(const QString& str) {
    QString text = str;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString FromEditText(const QString& str) {
    QString text = str;
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, QWidget* pParentWnd)
    : QDialog(pParentWnd), m_nIDTemplate(nIDTemplate) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    if (!Create()) {
        return -1;
    }
    return exec();
}

BOOL CDialog::Create() {
    FitTexts();
    bool bDone = false;
    RunHandler([&] {
        OnInitDialog();
        bDone = true;
    });
    return bDone ? TRUE : FALSE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult) {
    QDialog::done(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    // A refused entry was told already and reports nothing more.
    return GuardedCall([&] { DoDataExchange(&dx); }) ? TRUE : FALSE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnSize(UINT, int, int) {}

QWidget* CDialog::GetDlgItem(int nID) const {
    auto it = m_controls.find(nID);
    return it == m_controls.end() ? nullptr : it->second;
}

void CDialog::SetDlgItemText(int nID, const CString& strText) {
    QWidget* pWidget = GetDlgItem(nID);
    QString text = strText.ToUnicode();
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget)) {
        pEdit->setText(text);
    } else if (auto* pMulti = qobject_cast<QPlainTextEdit*>(pWidget)) {
        pMulti->setPlainText(ToEditText(text));
    } else if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
        pCombo->setEditText(text);
    } else if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        pLabel->setText(text);
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
        pButton->setText(text);
    } else if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget)) {
        pGroup->setTitle(text);
    }
}

CString CDialog::GetDlgItemText(int nID) const {
    QWidget* pWidget = GetDlgItem(nID);
    QString text;
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget)) {
        text = pEdit->text();
    } else if (auto* pMulti = qobject_cast<QPlainTextEdit*>(pWidget)) {
        text = FromEditText(pMulti->toPlainText());
    } else if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
        text = pCombo->currentText();
    } else if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        text = pLabel->text();
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
        text = pButton->text();
    } else if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget)) {
        text = pGroup->title();
    }
    return CString::FromUnicode(text);
}

void CDialog::ShowDlgItem(int nID, int nCmdShow) {
    if (QWidget* pWidget = GetDlgItem(nID)) {
        pWidget->setVisible(nCmdShow != SW_HIDE);
    }
}

void CDialog::EnableDlgItem(int nID, BOOL bEnable) {
    if (QWidget* pWidget = GetDlgItem(nID)) {
        pWidget->setEnabled(bEnable != FALSE);
    }
}

QButtonGroup* CDialog::GetRadioGroup(int nIDFirst) const {
    auto it = m_radioGroups.find(nIDFirst);
    return it == m_radioGroups.end() ? nullptr : it->second;
}

CRect CDialog::GetWindowRect() const {
    QRect r = geometry();
    return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void CDialog::MoveWindow(const CRect& rect, BOOL bRepaint) {
    // An empty rectangle carries no remembered place; the dialog keeps its template size.
    if (rect.IsRectEmpty()) {
        return;
    }
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    if (bRepaint) {
        update();
    }
}

CRect CDialog::GetClientRect() const {
    return CRect(0, 0, width(), height());
}

CSize CDialog::GetBaseUnits() const {
    if (m_sizeBaseUnits.cy > 0 && m_fontBaseUnits == font()) {
        return m_sizeBaseUnits;
    }
    // The templates were laid out for the Windows faces, whose character cell is exactly one em
    // high and whose advances are their design widths. The installed substitutes have a taller
    // line (ascent plus descent near 1.08 em) and hinted advances; measuring those would
    // stretch every template past the pixel bands its page thresholds were chosen for.
    static const QString kAlphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFontInfo info(font());
    int cy = info.pixelSize();
    qreal cxAlphabet = -1;
    QRawFont raw = QRawFont::fromFont(font());
    if (raw.isValid()) {
        QList<quint32> glyphs = raw.glyphIndexesForString(kAlphabet);
        if (glyphs.size() == kAlphabet.size() && !glyphs.contains(0u)) {
            cxAlphabet = 0;
            for (const QPointF& advance :
                 raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics)) {
                cxAlphabet += advance.x();
            }
        }
    }
    if (cxAlphabet <= 0) {
        cxAlphabet = QFontMetricsF(font()).horizontalAdvance(kAlphabet);
    }
    int cx = static_cast<int>(std::lround(cxAlphabet));
    m_fontBaseUnits = font();
    m_sizeBaseUnits = CSize((cx / 26 + 1) / 2, std::max(1, cy));
    return m_sizeBaseUnits;
}

CRect CDialog::MapDialogRect(const CRect& rc) const {
    CSize base = GetBaseUnits();
    return CRect(MulDiv(rc.left, base.cx, 4), MulDiv(rc.top, base.cy, 8),
                 MulDiv(rc.right, base.cx, 4), MulDiv(rc.bottom, base.cy, 8));
}

void CDialog::ShowPrompt(const CString& strPrompt) {
    ReportErrorText(strPrompt.ToUnicode());
}

void CDialog::SetTemplate(int cx, int cy, const char* pszFaceUtf8, int nPointSize,
                          BOOL bResizable) {
    QFont dialogFont(QString::fromUtf8(pszFaceUtf8));
    dialogFont.setPixelSize(PointsToPixels(nPointSize));
    setFont(dialogFont);
    CRect rc = MapDialogRect(CRect(0, 0, cx, cy));
    if (bResizable) {
        resize(rc.Width(), rc.Height());
    } else {
        setFixedSize(rc.Width(), rc.Height());
    }
}

void CDialog::Register(int nID, QWidget* pWidget, int x, int y, int cx, int cy) {
    if (nID != IDC_STATIC) {
        m_controls[nID] = pWidget;
    }
    if (cx != 0 || cy != 0) {
        CRect rc = MapDialogRect(CRect(x, y, x + cx, y + cy));
        pWidget->setGeometry(rc.left, rc.top, rc.Width(), rc.Height());
        m_placed.push_back(pWidget);
    }
}

namespace {

// The width a control's text needs, 0 for controls without one.
int TextWidth(QWidget* pWidget) {
    QString text;
    int cxExtra = 0;
    QStyle* pStyle = pWidget->style();
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        // A wrapping label was given its width on purpose.
        if (pLabel->wordWrap()) {
            return 0;
        }
        text = pLabel->text();
    } else if (auto* pCheck = qobject_cast<QCheckBox*>(pWidget)) {
        text = pCheck->text();
        cxExtra = pStyle->pixelMetric(QStyle::PM_IndicatorWidth) +
                  pStyle->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    } else if (auto* pRadio = qobject_cast<QRadioButton*>(pWidget)) {
        text = pRadio->text();
        cxExtra = pStyle->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                  pStyle->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    } else if (auto* pButton = qobject_cast<QPushButton*>(pWidget)) {
        text = pButton->text();
        // Only the text: the narrow "..." buttons the templates have always had leave no
        // room for the style's margins.
    } else {
        return 0;
    }
    if (!qobject_cast<QLabel*>(pWidget)) {
        // A mnemonic's ampersand is not drawn.
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    }
    QFontMetrics fm(pWidget->font());
    int cx = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        cx = std::max(cx, fm.horizontalAdvance(line));
    }
    return cx == 0 ? 0 : cx + cxExtra;
}

bool IsFrame(QWidget* pWidget) {
    return qobject_cast<QGroupBox*>(pWidget) || qobject_cast<QTabWidget*>(pWidget);
}

} // namespace

void CDialog::FitTexts() {
    if (m_bTextsFitted) {
        return;
    }
    m_bTextsFitted = true;
    // The templates were drawn for the Japanese texts; a longer translation widens its control
    // and pushes what follows on its row, its frames and the dialog along by the excess.
    std::map<QWidget*, QRect> before;
    int cxRightBefore = 0;
    for (QWidget* pWidget : m_placed) {
        before[pWidget] = pWidget->geometry();
        cxRightBefore = std::max(cxRightBefore, pWidget->geometry().right());
    }
    std::vector<QWidget*> byLeft = m_placed;
    std::stable_sort(byLeft.begin(), byLeft.end(), [](QWidget* pA, QWidget* pB) {
        return pA->geometry().left() < pB->geometry().left();
    });
    bool bGrown = false;
    for (QWidget* pWidget : byLeft) {
        if (IsFrame(pWidget)) {
            continue;
        }
        QRect r = pWidget->geometry();
        const int cxText = TextWidth(pWidget);
        if (cxText <= r.width()) {
            continue;
        }
        // A widened text keeps a space's room before whatever follows it on its row.
        const int cxExcess =
            cxText + QFontMetrics(pWidget->font()).horizontalAdvance(QLatin1Char(' ')) - r.width();
        bGrown = true;
        pWidget->resize(r.width() + cxExcess, r.height());
        for (QWidget* pOther : m_placed) {
            QRect o = pOther->geometry();
            bool bSameRow = o.top() <= r.bottom() && r.top() <= o.bottom();
            if (pOther != pWidget && bSameRow && o.left() > r.right() &&
                !(IsFrame(pOther) && o.contains(r))) {
                pOther->move(o.left() + cxExcess, o.top());
            }
        }
    }
    if (!bGrown) {
        return;
    }
    // A frame keeps its margin beside the controls it held.
    for (QWidget* pFrame : m_placed) {
        if (!IsFrame(pFrame)) {
            continue;
        }
        int cxGrow = 0;
        for (QWidget* pInner : m_placed) {
            if (pInner != pFrame && before[pFrame].contains(before[pInner])) {
                cxGrow = std::max(cxGrow, pInner->geometry().right() - before[pInner].right());
            }
        }
        QRect f = pFrame->geometry();
        pFrame->resize(f.width() + cxGrow, f.height());
    }
    int cxRight = 0;
    for (QWidget* pWidget : m_placed) {
        cxRight = std::max(cxRight, pWidget->geometry().right());
    }
    if (cxRight > cxRightBefore) {
        int cxMore = cxRight - cxRightBefore;
        if (minimumWidth() == maximumWidth()) {
            setFixedWidth(width() + cxMore);
        } else {
            setMinimumWidth(minimumWidth() + cxMore);
            resize(width() + cxMore, height());
        }
    }
}

QLabel* CDialog::AddStatic(int nID, const QString& strText, int x, int y, int cx, int cy) {
    auto* pLabel = new QLabel(strText, this);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Register(nID, pLabel, x, y, cx, cy);
    return pLabel;
}

namespace {

// Like an edit with ES_NUMBER: typing may add no character that is not a digit. Text set by
// the program is not validated, so values from elsewhere still show as they are. The edit's
// text has already changed when the validator runs; the text before it is tracked here.
class CDigitsValidator : public QValidator {
public:
    explicit CDigitsValidator(QLineEdit* pEdit) : QValidator(pEdit), m_strBefore(pEdit->text()) {
        connect(pEdit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_strBefore = text; });
    }
    State validate(QString& input, int&) const override {
        return NonDigits(input) <= NonDigits(m_strBefore) ? Acceptable : Invalid;
    }

private:
    static qsizetype NonDigits(const QString& str) {
        qsizetype n = 0;
        for (QChar ch : str) {
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) {
                ++n;
            }
        }
        return n;
    }
    QString m_strBefore;
};

// A radio drawn as a flat push button: a thin frame in both states, so that the button that is
// up still reads as a button, and a darker sunken face while it is down.
class CFlatRadioButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QPalette& pal = palette();
        QRect rc = rect().adjusted(0, 0, -1, -1);
        bool bDown = isChecked() || isDown();
        painter.fillRect(rect(), bDown ? pal.color(QPalette::Mid) : pal.color(QPalette::Button));
        painter.setPen(pal.color(QPalette::Shadow));
        painter.drawRect(rc);
        if (bDown) {
            // The inner shadow along the top and left that a pressed button shows.
            painter.setPen(pal.color(QPalette::Dark));
            painter.drawLine(1, 1, rc.right() - 1, 1);
            painter.drawLine(1, 1, 1, rc.bottom() - 1);
            opt.rect.translate(1, 1);
        }
        opt.state &= ~(QStyle::State_Sunken | QStyle::State_On);
        painter.drawControl(QStyle::CE_PushButtonLabel, opt);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(3, 3, -3, -3);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

// Tabs as tall as a system tab control's: one line of text and a small padding. The style's
// taller tabs would push the page's frame over controls placed just below the tabs.
class CCompactTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int nIndex) const override {
        QSize size = QTabBar::tabSizeHint(nIndex);
        size.setHeight(std::min(size.height(), fontMetrics().height() + 7));
        return size;
    }
};

class CTabWidget : public QTabWidget {
public:
    explicit CTabWidget(QWidget* pParent) : QTabWidget(pParent) {
        setTabBar(new CCompactTabBar(this));
    }
};

} // namespace

QLineEdit* CDialog::AddEdit(int nID, int x, int y, int cx, int cy, DWORD dwStyle) {
    auto* pEdit = new QLineEdit(this);
    if (dwStyle & ES_RIGHT) {
        pEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (dwStyle & ES_READONLY) {
        pEdit->setReadOnly(true);
        // On the dialog's own face, so that it does not invite typing as a white field does.
        QPalette pal = pEdit->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Base, pal.color(group, QPalette::Window));
        }
        pEdit->setPalette(pal);
    }
    if (dwStyle & ES_NUMBER) {
        pEdit->setValidator(new CDigitsValidator(pEdit));
    }
    Register(nID, pEdit, x, y, cx, cy);
    return pEdit;
}

QPlainTextEdit* CDialog::AddMultiLineEdit(int nID, int x, int y, int cx, int cy, DWORD) {
    auto* pEdit = new QPlainTextEdit(this);
    pEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    pEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as in every other dialog field.
    pEdit->setTabChangesFocus(true);
    Register(nID, pEdit, x, y, cx, cy);
    return pEdit;
}

QPushButton* CDialog::AddButton(int nID, const QString& strText, int x, int y, int cx, int cy,
                                BOOL bDefault) {
    auto* pButton = new QPushButton(strText, this);
    pButton->setDefault(bDefault != FALSE);
    Register(nID, pButton, x, y, cx, cy);
    if (nID == IDOK) {
        OnClicked(nID, [this] { OnOK(); });
    } else if (nID == IDCANCEL) {
        OnClicked(nID, [this] { OnCancel(); });
    }
    return pButton;
}

QCheckBox* CDialog::AddCheckBox(int nID, const QString& strText, int x, int y, int cx, int cy) {
    auto* pCheck = new QCheckBox(strText, this);
    Register(nID, pCheck, x, y, cx, cy);
    return pCheck;
}

QAbstractButton* CDialog::AddRadioButton(int nID, const QString& strText, int x, int y, int cx,
                                         int cy, BOOL bGroup, BOOL bPushLike) {
    QAbstractButton* pButton = nullptr;
    if (bPushLike) {
        auto* pPush = new CFlatRadioButton(strText, this);
        pPush->setCheckable(true);
        pPush->setAutoDefault(false);
        pButton = pPush;
    } else {
        pButton = new QRadioButton(strText, this);
    }
    // All controls share one parent, so each group needs its own exclusive button group.
    if (bGroup || !m_pCurrentGroup) {
        m_pCurrentGroup = new QButtonGroup(this);
        m_radioGroups[nID] = m_pCurrentGroup;
    }
    m_pCurrentGroup->addButton(pButton, static_cast<int>(m_pCurrentGroup->buttons().size()));
    Register(nID, pButton, x, y, cx, cy);
    return pButton;
}

QGroupBox* CDialog::AddGroupBox(int nID, const QString& strText, int x, int y, int cx, int cy) {
    // A frame only: the controls inside stay children of the dialog and lie above it.
    auto* pGroup = new QGroupBox(strText, this);
    pGroup->setFocusPolicy(Qt::NoFocus);
    Register(nID, pGroup, x, y, cx, cy);
    return pGroup;
}

QComboBox* CDialog::AddComboBox(int nID, int x, int y, int cx, int cy) {
    auto* pCombo = new QComboBox(this);
    pCombo->setEditable(true);
    pCombo->setInsertPolicy(QComboBox::NoInsert);
    // The list is offered, never forced on the text: no completion while typing.
    pCombo->setCompleter(nullptr);
    Register(nID, pCombo, x, y, cx, cy);
    return pCombo;
}

QListWidget* CDialog::AddListBox(int nID, int x, int y, int cx, int cy) {
    auto* pList = new QListWidget(this);
    pList->setSelectionMode(QAbstractItemView::SingleSelection);
    pList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Register(nID, pList, x, y, cx, cy);
    return pList;
}

QTabWidget* CDialog::AddTabControl(int nID, int x, int y, int cx, int cy) {
    auto* pTab = new CTabWidget(this);
    Register(nID, pTab, x, y, cx, cy);
    return pTab;
}

void CDialog::MoveDlgItem(int nID, int x, int y, int cx, int cy) {
    QWidget* pWidget = GetDlgItem(nID);
    if (!pWidget) {
        return;
    }
    // A combo box's height includes its dropped-down list; the closed box keeps its own height.
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
        // As tall as a system combo box of this font, which fits the 25-pixel rows it is laid
        // out in; the style's hint is a little taller.
        int cyBox =
            std::min(pCombo->sizeHint().height(), QFontMetrics(pCombo->font()).height() + 6);
        int cyItem = QFontMetrics(pCombo->font()).height() + 2;
        pCombo->setMaxVisibleItems(std::max(1, (cy - cyBox) / std::max(1, cyItem)));
        cy = std::min(cy, cyBox);
    }
    pWidget->setGeometry(x, y, std::max(0, cx), std::max(0, cy));
}

void CDialog::OnClicked(int nID, std::function<void()> fn) {
    auto* pButton = qobject_cast<QAbstractButton*>(GetDlgItem(nID));
    if (!pButton) {
        return;
    }
    connect(pButton, &QAbstractButton::clicked, this,
            [this, fn = std::move(fn)] { RunHandler(fn); });
}

void CDialog::RunHandler(const std::function<void()>& fn) {
    GuardedCall(fn);
}

void CDialog::accept() {
    RunHandler([this] { OnOK(); });
}

void CDialog::reject() {
    RunHandler([this] { OnCancel(); });
}

void CDialog::resizeEvent(QResizeEvent* pEvent) {
    QDialog::resizeEvent(pEvent);
    int cx = pEvent->size().width();
    int cy = pEvent->size().height();
    RunHandler([&] { OnSize(SIZE_RESTORED, cx, cy); });
}
