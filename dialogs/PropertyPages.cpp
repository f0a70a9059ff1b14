#include "dialogs/PropertyPages.h"

#include "core/CCatalogue.h"

#include "dialogs/DialogResources.h"
#include "framework/CDialog.h"
#include "framework/CTabCtrl.h"
#include "framework/CommonDialogs.h"
#include "framework/DataExchange.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace {

// The part of the tab control inside its frame, in dialog coordinates, for the tab control
// placed at rcTab. Worked out from the style, since a hidden tab control lays out nothing.
QRect PageArea(QTabWidget* pTab, const QRect& rcTab) {
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(pTab);
    opt.rect = QRect(QPoint(), rcTab.size());
    opt.shape = pTab->tabBar()->shape();
    opt.tabBarSize = pTab->tabBar()->sizeHint();
    opt.lineWidth = pTab->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pTab);
    QRect rc = pTab->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &opt, pTab);
    return rc.translated(rcTab.topLeft());
}

} // namespace

COLORREF MakeColor(int nRed, int nGreen, int nBlue) {
    return RGB(nRed, nGreen, nBlue);
}

void SplitColor(COLORREF cr, int& nRed, int& nGreen, int& nBlue) {
    nRed = GetRValue(cr);
    nGreen = GetGValue(cr);
    nBlue = GetBValue(cr);
}

void DDX_ColorPart(CDataExchange* pDX, int nIDC, int& nValue) {
    DDX_Text(pDX, nIDC, nValue);
    DDV_MinMaxInt(pDX, nValue, 0, 255);
}

void AddColorRows(CDialog* pDlg) {
    pDlg->AddStatic(IDC_COLOR_LABEL, Tr("dlg.color"), 9, 20, 17, 8);
    pDlg->AddEdit(IDC_RED, 9, 29, 17, 14);
    pDlg->AddEdit(IDC_GREEN, 27, 29, 17, 14);
    pDlg->AddEdit(IDC_BLUE, 45, 29, 17, 14);
    pDlg->AddButton(IDC_COLOR_BUTTON, "...", 64, 29, 12, 14);
    pDlg->AddStatic(IDC_TEXT_COLOR_LABEL, Tr("dlg.textColor"), 9, 47, 33, 8);
    pDlg->AddEdit(IDC_TEXT_RED, 9, 55, 17, 14);
    pDlg->AddEdit(IDC_TEXT_GREEN, 27, 55, 17, 14);
    pDlg->AddEdit(IDC_TEXT_BLUE, 45, 55, 17, 14);
    pDlg->AddButton(IDC_TEXT_COLOR_BUTTON, "...", 64, 55, 12, 14);
}

void AddDocumentPage(CDialog* pDlg) {
    // The static keeps this width when it is laid out.
    pDlg->AddStatic(IDC_DOCUMENT_LABEL, Tr("dlg.relatedDocument"), 10, 23, 60, 12);
    pDlg->AddEdit(IDC_DOCUMENT, 0, 0, 0, 0);
    pDlg->AddButton(IDC_BROWSE_DOCUMENT, "...", 0, 0, 0, 0);
}

void AddFrameButtons(CDialog* pDlg) {
    pDlg->AddButton(IDOK, Tr("button.ok"), 0, 0, 0, 0, TRUE);
    pDlg->AddButton(IDCANCEL, Tr("button.cancel"), 0, 0, 0, 0);
}

void LayoutFrame(CDialog* pDlg, int cx, int cy) {
    const int m = 5;
    const int cyButtons = 40;
    const int ux = cx / 13;
    const int uy = cyButtons / 5;
    pDlg->MoveDlgItem(IDC_TAB, m, m, cx - 2 * m, cy - cyButtons);
    pDlg->MoveDlgItem(IDOK, ux, cy - cyButtons + uy, 5 * ux, 3 * uy);
    pDlg->MoveDlgItem(IDCANCEL, 7 * ux, cy - cyButtons + uy, 5 * ux, 3 * uy);
    // The document page keeps its places while the page holds them. A shorter page, which
    // still shows it, gets the three controls moved up until they fit, never over the tabs.
    int dy = 0;
    if (auto* pTab = qobject_cast<QTabWidget*>(pDlg->GetDlgItem(IDC_TAB))) {
        QRect page = PageArea(pTab, QRect(m, m, cx - 2 * m, cy - cyButtons));
        dy = std::clamp(70 + 25 - (page.bottom() + 1), 0, std::max(0, 45 - page.top()));
    }
    if (QWidget* pLabel = pDlg->GetDlgItem(IDC_DOCUMENT_LABEL)) {
        pDlg->MoveDlgItem(IDC_DOCUMENT_LABEL, 20, 45 - dy, pLabel->width(), 25);
    }
    pDlg->MoveDlgItem(IDC_DOCUMENT, 20, 70 - dy, cx - 60, 25);
    pDlg->MoveDlgItem(IDC_BROWSE_DOCUMENT, cx - 40, 70 - dy, 25, 25);
}

void InsertPageTabs(CTabCtrl& tab, int nPages) {
    static const char* const kPages[] = {"dlg.tabBasic", "dlg.tabView", "dlg.tabDocument"};
    for (int i = 0; i < nPages && i < 3; ++i) {
        tab.InsertItem(i, TrC(kPages[i]));
    }
    tab.SetCurSel(0);
}

void ShowGroup(CDialog* pDlg, std::initializer_list<int> ids, int nCmdShow, int nHideAtOrBelow) {
    if (pDlg->GetClientRect().Height() <= nHideAtOrBelow) {
        nCmdShow = SW_HIDE;
    }
    for (int nID : ids) {
        pDlg->ShowDlgItem(nID, nCmdShow);
    }
}

void ShowRadioGroup(CDialog* pDlg, int nGroupBox, int nFirst, int nCount, int nCmdShow,
                    int nHideAtOrBelow) {
    ShowGroup(pDlg, {nGroupBox}, nCmdShow, nHideAtOrBelow);
    for (int i = 0; i < nCount; ++i) {
        ShowGroup(pDlg, {nFirst + i}, nCmdShow, nHideAtOrBelow);
    }
}

void ShowColorRows(CDialog* pDlg, int nCmdShow) {
    ShowGroup(pDlg, TEXT_COLOR_ROW, nCmdShow, 180);
    ShowGroup(pDlg, FILL_COLOR_ROW, nCmdShow, 130);
}

int PageShowState(int nSelected, int nPage) {
    return nSelected == nPage ? SW_SHOW : SW_HIDE;
}

BOOL ChooseColor(CDialog* pDlg, COLORREF crInit, int& nRed, int& nGreen, int& nBlue) {
    CColorDialog dlg(crInit, 0, pDlg);
    if (dlg.DoModal() != IDOK) {
        return FALSE;
    }
    SplitColor(dlg.GetColor(), nRed, nGreen, nBlue);
    return TRUE;
}

BOOL BrowseDocument(CDialog* pDlg, CString& strDocument) {
    CFileDialog dlg(TRUE, "*.*", strDocument.ToUnicode(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    nullptr, pDlg);
    if (dlg.DoModal() != IDOK) {
        return FALSE;
    }
    // The diagram stores the path in code page 932; a name it cannot hold would be stored as
    // another file's name, so it is refused rather than changed.
    const QString strChosen = dlg.GetPathName();
    const CString strStored = CString::FromUnicode(strChosen);
    if (strStored.ToUnicode() != strChosen) {
        pDlg->ShowPrompt(TrC("dlg.pathNotStorable"));
        return FALSE;
    }
    strDocument = strStored;
    return TRUE;
}
