#include "dialogs/PropertyPages.h"

#include "dialogs/CTabCtrl.h"
#include "dialogs/DialogResources.h"
#include "platform/CDialog.h"
#include "platform/CommonDialogs.h"
#include "platform/DataExchange.h"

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
    pDlg->AddStatic(IDC_COLOR_LABEL, "ｶﾗｰ:", 9, 20, 17, 8);
    pDlg->AddEdit(IDC_RED, 9, 29, 17, 14);
    pDlg->AddEdit(IDC_GREEN, 27, 29, 17, 14);
    pDlg->AddEdit(IDC_BLUE, 45, 29, 17, 14);
    pDlg->AddButton(IDC_COLOR_BUTTON, "...", 64, 29, 12, 14);
    pDlg->AddStatic(IDC_TEXT_COLOR_LABEL, "ﾃｷｽﾄｶﾗｰ:", 9, 47, 33, 8);
    pDlg->AddEdit(IDC_TEXT_RED, 9, 55, 17, 14);
    pDlg->AddEdit(IDC_TEXT_GREEN, 27, 55, 17, 14);
    pDlg->AddEdit(IDC_TEXT_BLUE, 45, 55, 17, 14);
    pDlg->AddButton(IDC_TEXT_COLOR_BUTTON, "...", 64, 55, 12, 14);
}

void AddDocumentPage(CDialog* pDlg) {
    // The static keeps this width when it is laid out.
    pDlg->AddStatic(IDC_DOCUMENT_LABEL, "関連ﾄﾞｷｭﾒﾝﾄ:", 10, 23, 60, 12);
    pDlg->AddEdit(IDC_DOCUMENT, 0, 0, 0, 0);
    pDlg->AddButton(IDC_BROWSE_DOCUMENT, "...", 0, 0, 0, 0);
}

void AddFrameButtons(CDialog* pDlg) {
    pDlg->AddButton(IDOK, "OK", 0, 0, 0, 0, TRUE);
    pDlg->AddButton(IDCANCEL, "ｷｬﾝｾﾙ", 0, 0, 0, 0);
}

void LayoutFrame(CDialog* pDlg, int cx, int cy) {
    const int m = 5;
    const int cyButtons = 40;
    const int ux = cx / 13;
    const int uy = cyButtons / 5;
    pDlg->MoveDlgItem(IDC_TAB, m, m, cx - 2 * m, cy - cyButtons);
    pDlg->MoveDlgItem(IDOK, ux, cy - cyButtons + uy, 5 * ux, 3 * uy);
    pDlg->MoveDlgItem(IDCANCEL, 7 * ux, cy - cyButtons + uy, 5 * ux, 3 * uy);
    if (QWidget* pLabel = pDlg->GetDlgItem(IDC_DOCUMENT_LABEL)) {
        pDlg->MoveDlgItem(IDC_DOCUMENT_LABEL, 20, 45, pLabel->width(), 25);
    }
    pDlg->MoveDlgItem(IDC_DOCUMENT, 20, 70, cx - 60, 25);
    pDlg->MoveDlgItem(IDC_BROWSE_DOCUMENT, cx - 40, 70, 25, 25);
}

void InsertPageTabs(CTabCtrl& tab, int nPages) {
    static const char* const kPages[] = {"基本", "表示", "ﾄﾞｷｭﾒﾝﾄ"};
    for (int i = 0; i < nPages && i < 3; ++i) {
        tab.InsertItem(i, CString::FromUtf8(kPages[i]));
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
        pDlg->ShowPrompt(CString::FromUtf8("選んだファイルのパスには図に保存できない文字が"
                                           "含まれています。\n別のファイルを選んでください。"));
        return FALSE;
    }
    strDocument = strStored;
    return TRUE;
}
