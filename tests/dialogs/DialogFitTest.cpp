#include "DialogTestUtil.h"

#include "core/CCatalogue.h"
#include "dialogs/CClassPropDlg.h"
#include "dialogs/CFreeLinePropDlg.h"
#include "dialogs/CLinkEndDlg.h"
#include "dialogs/CLinkPropDlg.h"
#include "dialogs/CNotePropDlg.h"
#include "dialogs/CObjectPropDlg.h"
#include "dialogs/CPackagePropDlg.h"
#include "dialogs/CPictureExportDlg.h"
#include "dialogs/CSettingsDlg.h"
#include "dialogs/CStatePropDlg.h"
#include "elements/CClassIcon.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <memory>
#include <sstream>

namespace {

// How far inside the tab control's edges its page frame ends, as painted: left, top, right and
// bottom. Found once per dialog; the frame's width does not depend on the size.
QMargins FrameMargins(QTabWidget* pTab) {
    // The controls are siblings of the tab control, not its children, so the grabbed picture shows
    // only the tabs, the frame and the page background.
    QImage img = pTab->grab().toImage();
    const int cx = img.width();
    const int cy = img.height();
    // The centre pixel serves as the page colour that ends each scan.
    const QColor inside = img.pixelColor(cx / 2, cy / 2);
    // Counts the steps from an edge pixel to the first one in the page colour. The bounds test
    // ends the walk if that colour never turns up.
    auto scan = [&](QPoint pt, QPoint step) {
        int n = 0;
        while (img.valid(pt) && img.pixelColor(pt) != inside) {
            pt += step;
            ++n;
        }
        return n;
    };
    // The top is scanned right of the tabs, where only the frame lies below the strip.
    return QMargins(scan(QPoint(0, cy / 2), QPoint(1, 0)), scan(QPoint(cx - 8, 0), QPoint(0, 1)),
                    scan(QPoint(cx - 1, cy / 2), QPoint(-1, 0)),
                    scan(QPoint(cx / 2, cy - 1), QPoint(0, -1)));
}

// Identifies a control in a failure message by class, caption and geometry. Kinds without a
// caption handled here get an empty one.
std::string Describe(QWidget* pWidget) {
    std::ostringstream out;
    QRect r = pWidget->geometry();
    out << pWidget->metaObject()->className() << " \""
        << (qobject_cast<QAbstractButton*>(pWidget)
                ? qobject_cast<QAbstractButton*>(pWidget)->text().toStdString()
            : qobject_cast<QLabel*>(pWidget) ? qobject_cast<QLabel*>(pWidget)->text().toStdString()
            : qobject_cast<QGroupBox*>(pWidget)
                ? qobject_cast<QGroupBox*>(pWidget)->title().toStdString()
                : std::string())
        << "\" (" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
    return out.str();
}

// Room the text of a label, check box or radio needs, lines included.
QSize TextRoom(QWidget* pWidget) {
    QString text;
    int cxExtra = 0;
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        text = pLabel->text();
    } else if (qobject_cast<QCheckBox*>(pWidget) || qobject_cast<QRadioButton*>(pWidget)) {
        text = qobject_cast<QAbstractButton*>(pWidget)->text();
        bool bCheck = qobject_cast<QCheckBox*>(pWidget) != nullptr;
        QStyle* pStyle = pWidget->style();
        // The text starts after the indicator and its gap, so both add to the width needed. The
        // style supplies them, with separate metrics for check boxes and radios.
        cxExtra = pStyle->pixelMetric(bCheck ? QStyle::PM_IndicatorWidth
                                             : QStyle::PM_ExclusiveIndicatorWidth) +
                  pStyle->pixelMetric(bCheck ? QStyle::PM_CheckBoxLabelSpacing
                                             : QStyle::PM_RadioButtonLabelSpacing);
    } else {
        // An invalid size tells Fault that there is no text to check for this kind of control.
        return QSize();
    }
    QFontMetrics fm(pWidget->font());
    QStringList lines = text.split(QLatin1Char('\n'));
    int cx = 0;
    // The widest line decides the width.
    for (const QString& line : lines) {
        cx = std::max(cx, fm.horizontalAdvance(line));
    }
    // Glyphs of these faces fit their em; the line spacing below it is not needed.
    int cy = fm.ascent() + static_cast<int>(lines.size() - 1) * fm.height() + 1;
    // With an ascent of 10 and a line height of 13, two lines need 10 + 13 + 1 = 24 pixels.
    return QSize(cx + cxExtra, cy);
}

// The first two of the controls that overlap, empty when none do.
std::string Overlap(const std::vector<QWidget*>& shown) {
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            QWidget* pA = shown[i];
            QWidget* pB = shown[j];
            // A group box frames its radios, and whatever else lies within its frame: they lie
            // inside, below its title.
            auto* pGroup = qobject_cast<QGroupBox*>(pA)   ? pA
                           : qobject_cast<QGroupBox*>(pB) ? pB
                                                          : nullptr;
            QWidget* pInner = pGroup == pA ? pB : pA;
            if (pGroup && (qobject_cast<QRadioButton*>(pInner) ||
                           (!qobject_cast<QGroupBox*>(pInner) &&
                            pGroup->geometry().contains(pInner->geometry())))) {
                QRect inner =
                    pGroup->geometry().adjusted(2, QFontMetrics(pGroup->font()).height(), -2, -2);
                if (!inner.contains(pInner->geometry())) {
                    return Describe(pInner) + " is not inside " + Describe(pGroup);
                }
                continue;
            }
            if (pA->geometry().intersects(pB->geometry())) {
                return Describe(pA) + " overlaps " + Describe(pB);
            }
        }
    }
    return {};
}

// Every visible control clear of the others, inside the page area or the button band, and
// big enough for its text. Returns the first fault found, empty when there is none.
std::string Fault(CDialog& dlg, QMargins frame) {
    auto* pTab = qobject_cast<QTabWidget*>(dlg.GetDlgItem(1018));
    QRect page = pTab->geometry().marginsRemoved(frame);
    QRect tab = pTab->geometry();
    QRect client = dlg.rect();
    std::vector<QWidget*> shown;
    for (QWidget* pWidget : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pWidget->isVisibleTo(&dlg) && pWidget != pTab && !pWidget->geometry().isEmpty()) {
            shown.push_back(pWidget);
        }
    }
    for (QWidget* pWidget : shown) {
        QRect r = pWidget->geometry();
        bool bButtonBand = pWidget == dlg.GetDlgItem(IDOK) || pWidget == dlg.GetDlgItem(IDCANCEL);
        if (bButtonBand) {
            if (r.intersects(tab) || !client.contains(r)) {
                return Describe(pWidget) + " leaves the button band";
            }
        } else if (!page.contains(r)) {
            return Describe(pWidget) + " crosses the page border (" + std::to_string(page.top()) +
                   ".." + std::to_string(page.bottom()) + ")";
        }
        QSize room = TextRoom(pWidget);
        if (room.isValid() && (r.width() < room.width() || r.height() < room.height())) {
            return Describe(pWidget) + " is too small for its text";
        }
    }
    return Overlap(shown);
}

struct FitCase {
    const char* pszName;
    std::function<std::unique_ptr<CDialog>(const CClassIcon&)> make;
    IconKind nKind;
};

// The dialog keeps a pointer to the icon, so the icon must outlive it.
template <class TDlg> std::unique_ptr<CDialog> MakeIconDialog(const CClassIcon& icon) {
    auto pDlg = std::make_unique<Quiet<TDlg>>();
    pDlg->m_pIcon = &icon;
    pDlg->m_rcWindow = CRect(); // the template size
    return pDlg;
}

const char* LanguageName(ELanguage language) {
    return language == ELanguage::English ? "English" : "Japanese";
}

// The catalogue's language for the test, Japanese again afterwards.
template <class TParam> class InLanguage : public testing::TestWithParam<TParam> {
protected:
    void SetUp() override { CCatalogue::SetLanguage(std::get<1>(this->GetParam())); }
    void TearDown() override { CCatalogue::SetLanguage(ELanguage::Japanese); }
};

class DialogFit : public InLanguage<std::tuple<FitCase, ELanguage>> {};

// Walks every page through every client height from the dialog's minimum to 600, at the
// narrowest width and at the template's width.
TEST_P(DialogFit, EveryPageFitsAtEveryHeight) {
    const FitCase& c = std::get<0>(GetParam());
    CClassIcon icon;
    icon.m_nKind = c.nKind;
    icon.m_strName = "name";
    CStringList stereotypes;
    std::unique_ptr<CDialog> pDlg = c.make(icon);
    if (auto* pClass = dynamic_cast<CClassPropDlg*>(pDlg.get())) {
        pClass->m_pStereotypes = &stereotypes;
    }
    Open(*pDlg);
    const int cyMin = pDlg->minimumHeight();
    ASSERT_GT(cyMin, 40) << c.pszName << ": a dialog needs a minimum size";
    const int cxTemplate = pDlg->width();
    auto* pTab = qobject_cast<QTabWidget*>(pDlg->GetDlgItem(1018));
    const QMargins frame = FrameMargins(pTab);
    for (int cx : {pDlg->minimumWidth(), cxTemplate}) {
        for (int nTab = 0; nTab < 3; ++nTab) {
            pTab->setCurrentIndex(nTab);
            int nFaults = 0;
            for (int cy = cyMin; cy <= 600; ++cy) {
                pDlg->resize(cx, cy);
                ASSERT_EQ(pDlg->size(), QSize(cx, cy));
                std::string strFault = Fault(*pDlg, frame);
                if (!strFault.empty() && nFaults++ < 3) {
                    ADD_FAILURE() << c.pszName << " in " << LanguageName(std::get<1>(GetParam()))
                                  << " page " << nTab << " at " << cx << " x " << cy << ": "
                                  << strFault;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogFit,
    testing::Combine(testing::Values(FitCase{"class", MakeIconDialog<CClassPropDlg>, ICON_CLASS},
                                     FitCase{"package", MakeIconDialog<CPackagePropDlg>,
                                             ICON_PACKAGE},
                                     FitCase{"note", MakeIconDialog<CNotePropDlg>, ICON_NOTE},
                                     FitCase{"object", MakeIconDialog<CObjectPropDlg>, ICON_OBJECT},
                                     FitCase{"state", MakeIconDialog<CStatePropDlg>, ICON_STATE}),
                     testing::Values(ELanguage::Japanese, ELanguage::English)));

struct FixedCase {
    const char* pszName;
    std::function<std::unique_ptr<CDialog>()> make;
};

class FixedDialogFit : public InLanguage<std::tuple<FixedCase, ELanguage>> {};

// The dialog's margin right of its rightmost control.
int RightMargin(CDialog& dlg) {
    int xRight = 0;
    for (QWidget* pWidget : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        xRight = std::max(xRight, pWidget->geometry().right());
    }
    return dlg.width() - xRight;
}

// A fixed-size dialog shows every text whole, its controls clear of each other, and grows only
// by what its texts need: the margin right of its controls is the Japanese one.
TEST_P(FixedDialogFit, EveryTextShowsWhole) {
    const FixedCase& c = std::get<0>(GetParam());
    std::unique_ptr<CDialog> pDlg = c.make();
    Open(*pDlg);
    std::vector<QWidget*> shown;
    for (QWidget* pWidget : pDlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pWidget->isVisibleTo(pDlg.get()) && !pWidget->geometry().isEmpty()) {
            shown.push_back(pWidget);
        }
    }
    for (QWidget* pWidget : shown) {
        QRect r = pWidget->geometry();
        EXPECT_TRUE(pDlg->rect().contains(r)) << c.pszName << ": " << Describe(pWidget);
        QSize room = TextRoom(pWidget);
        if (room.isValid()) {
            EXPECT_GE(r.width(), room.width()) << c.pszName << ": " << Describe(pWidget);
        }
    }
    EXPECT_EQ(Overlap(shown), "") << c.pszName;
    int nMargin = RightMargin(*pDlg);
    CCatalogue::SetLanguage(ELanguage::Japanese);
    std::unique_ptr<CDialog> pJapanese = c.make();
    Open(*pJapanese);
    EXPECT_EQ(nMargin, RightMargin(*pJapanese)) << c.pszName;
    EXPECT_GE(pDlg->width(), pJapanese->width()) << c.pszName;
    // A control widened for its text keeps a space between the text and what follows it on
    // its row, so that a label never runs into the next radio or edit.
    const QList<QWidget*> controls = pDlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QList<QWidget*> japanese = pJapanese->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), japanese.size()) << c.pszName;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget* pWidget = controls[i];
        const QSize room = TextRoom(pWidget);
        if (!room.isValid() || pWidget->width() <= japanese[i]->width()) {
            continue;
        }
        const QRect r = pWidget->geometry();
        const int xTextEnd = r.left() + room.width();
        for (QWidget* pOther : controls) {
            const QRect o = pOther->geometry();
            if (pOther != pWidget && o.top() <= r.bottom() && r.top() <= o.bottom() &&
                o.left() >= r.right()) {
                EXPECT_GE(o.left() - xTextEnd,
                          QFontMetrics(pWidget->font()).horizontalAdvance(QLatin1Char(' ')))
                    << c.pszName << ": " << Describe(pWidget) << " runs into " << Describe(pOther);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FixedDialogFit,
    testing::Combine(
        testing::Values(
            FixedCase{"settings", [] { return std::make_unique<Quiet<CSettingsDlg>>(); }},
            FixedCase{"export", [] { return std::make_unique<Quiet<CPictureExportDlg>>(); }},
            FixedCase{"link", [] { return std::make_unique<Quiet<CLinkPropDlg>>(); }},
            FixedCase{"link end", [] { return std::make_unique<Quiet<CLinkEndDlg>>(); }},
            FixedCase{"free line", [] { return std::make_unique<Quiet<CFreeLinePropDlg>>(); }}),
        testing::Values(ELanguage::Japanese, ELanguage::English)));

} // namespace
