// The property dialogs of single elements, opened by a double click, by Enter and by the
// Properties command. Each dialog reads its element; only OK hands the edited values to one
// document operation.

#include "core/CStringList.h"
#include "dialogs/CClassPropDlg.h"
#include "dialogs/CCommentPropDlg.h"
#include "dialogs/CFreeLinePropDlg.h"
#include "dialogs/CLinkEndDlg.h"
#include "dialogs/CLinkPropDlg.h"
#include "dialogs/CNotePropDlg.h"
#include "dialogs/CObjectPropDlg.h"
#include "dialogs/CPackagePropDlg.h"
#include "dialogs/CStatePropDlg.h"
#include "document/CTesseraDoc.h"
#include "document/Settings.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/IconKindTable.h"
#include "links/CLinkLine.h"
#include "view/CTesseraView.h"

#include <memory>

namespace {

BOOL Normalized(BOOL b) {
    return b ? TRUE : FALSE;
}

// Runs the dialog at the remembered rectangle and keeps where it was closed, OK or not.
template <class TDialog> int RunIconDialog(TDialog& dlg, const CClassIcon* pIcon, CRect& rcKept) {
    dlg.m_pIcon = pIcon;
    dlg.m_rcWindow = rcKept;
    const int nResult = dlg.DoModal();
    rcKept = dlg.m_rcWindow;
    return nResult;
}

// The edited values start as the icon's own, for the fields a dialog does not show.
std::unique_ptr<CClassIcon> TemplateKeeping(const CClassIcon* pIcon) {
    auto pTemplate = std::make_unique<CClassIcon>();
    pTemplate->CopyPropertiesFrom(*pIcon);
    return pTemplate;
}

// The fields every icon dialog edits.
template <class TDialog> void TakeCommonFields(CClassIcon* pTemplate, const TDialog& dlg) {
    pTemplate->m_strName = dlg.m_strName;
    pTemplate->m_crColor = dlg.GetColor();
    pTemplate->m_crTextColor = dlg.GetTextColor();
    pTemplate->m_strDocument = dlg.m_strDocument;
}

// Note, package and use case: the dialog edits nothing beyond the common fields.
template <class TDialog>
std::unique_ptr<CClassIcon> EditCommonFields(const CClassIcon* pIcon, CRect& rcKept) {
    TDialog dlg;
    if (RunIconDialog(dlg, pIcon, rcKept) != IDOK) {
        return nullptr;
    }
    auto pTemplate = TemplateKeeping(pIcon);
    TakeCommonFields(pTemplate.get(), dlg);
    return pTemplate;
}

} // namespace

void CTesseraView::EditIconProperties(CClassIcon* pIcon) {
    CTesseraDoc* pDoc = GetDocument();
    if (!pDoc || !pIcon) {
        return;
    }
    const CIconKind& kind = IconKindOf(pIcon->m_nKind);
    // One rectangle per place; kinds that share a dialog may keep apart.
    CRect rcKept = pDoc->GetDialogRect(kind.nDialogPlace);
    std::unique_ptr<CClassIcon> pTemplate;
    switch (kind.nDialog) {
    case ICON_DIALOG_PACKAGE:
        pTemplate = EditCommonFields<CPackagePropDlg>(pIcon, rcKept);
        break;
    case ICON_DIALOG_NOTE:
        pTemplate = EditCommonFields<CNotePropDlg>(pIcon, rcKept);
        break;
    case ICON_DIALOG_OBJECT: {
        CObjectPropDlg dlg;
        if (RunIconDialog(dlg, pIcon, rcKept) == IDOK) {
            pTemplate = TemplateKeeping(pIcon);
            TakeCommonFields(pTemplate.get(), dlg);
            pTemplate->m_strStereotype = dlg.m_strClassName;
            pTemplate->m_strAttributes = dlg.m_strAttributes;
            pTemplate->m_strOperations = dlg.m_strOperations;
            pTemplate->m_bShowAttributes = dlg.m_bShowAttributes;
            pTemplate->m_bShowOperations = dlg.m_bShowOperations;
        }
        break;
    }
    case ICON_DIALOG_STATE: {
        CStatePropDlg dlg;
        if (RunIconDialog(dlg, pIcon, rcKept) == IDOK) {
            // Stereotype and operations are not shown for state symbols: they go back to
            // the defaults.
            pTemplate = std::make_unique<CClassIcon>();
            TakeCommonFields(pTemplate.get(), dlg);
            pTemplate->m_strAttributes = dlg.m_strAttributes;
            pTemplate->m_nKind = dlg.GetKind();
            pTemplate->m_bShowAttributes = dlg.m_bShowAttributes;
        }
        break;
    }
    case ICON_DIALOG_CLASS: {
        CStringList stereotypes;
        ReadStereotypes(pDoc->GetIniPath(), stereotypes);
        CClassPropDlg dlg;
        dlg.m_pStereotypes = &stereotypes;
        if (RunIconDialog(dlg, pIcon, rcKept) == IDOK) {
            pTemplate = std::make_unique<CClassIcon>();
            TakeCommonFields(pTemplate.get(), dlg);
            pTemplate->m_strStereotype = dlg.m_strStereotype;
            pTemplate->m_strAttributes = dlg.m_strAttributes;
            pTemplate->m_strOperations = dlg.m_strOperations;
            pTemplate->m_nKind = dlg.GetKind();
            pTemplate->m_bShowAttributes = dlg.m_bShowAttributes;
            pTemplate->m_bShowOperations = dlg.m_bShowOperations;
        }
        break;
    }
    }
    pDoc->SetDialogRect(kind.nDialogPlace, rcKept);
    if (pTemplate) {
        pDoc->SetIconProperties(pIcon, pTemplate.get());
    }
}

void CTesseraView::EditLinkProperties(CLinkLine* pLink) {
    CTesseraDoc* pDoc = GetDocument();
    if (!pDoc || !pLink) {
        return;
    }
    CLinkPropDlg dlg;
    dlg.m_strNameA = pLink->GetIconNameA();
    dlg.m_strNameB = pLink->GetIconNameB();
    dlg.m_nLineStyle = pLink->m_nLineStyle;
    dlg.m_nKindA = pLink->GetKindA();
    dlg.m_strTextA = pLink->GetTextA();
    dlg.m_nKindB = pLink->GetKindB();
    dlg.m_strTextB = pLink->GetTextB();
    if (dlg.DoModal() == IDOK) {
        pDoc->SetLinkProperties(pLink, dlg.m_nLineStyle, dlg.m_nKindA, dlg.m_strTextA, dlg.m_nKindB,
                                dlg.m_strTextB);
    }
}

void CTesseraView::EditLinkEnd(CLinkLine* pLink, CLinkEnd* pEnd) {
    CTesseraDoc* pDoc = GetDocument();
    if (!pDoc || !pLink || (pEnd != &pLink->m_endA && pEnd != &pLink->m_endB)) {
        return;
    }
    CLinkEndDlg dlg;
    dlg.m_strName = pEnd->m_pIcon ? pEnd->m_pIcon->m_strName : CString();
    dlg.m_nKind = pEnd->m_nKind;
    dlg.m_strText = pEnd->m_strText;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // Only this end changes; the other end and the line style stay as they are.
    if (pEnd == &pLink->m_endA) {
        pDoc->SetLinkProperties(pLink, pLink->m_nLineStyle, dlg.m_nKind, dlg.m_strText,
                                pLink->GetKindB(), pLink->GetTextB());
    } else {
        pDoc->SetLinkProperties(pLink, pLink->m_nLineStyle, pLink->GetKindA(), pLink->GetTextA(),
                                dlg.m_nKind, dlg.m_strText);
    }
}

void CTesseraView::EditCommentProperties(CComment* pComment) {
    CTesseraDoc* pDoc = GetDocument();
    if (!pDoc || !pComment) {
        return;
    }
    CCommentPropDlg dlg;
    dlg.m_pComment = pComment;
    if (dlg.DoModal() == IDOK) {
        // An emptied text deletes the element; the document then resets every selection.
        pDoc->SetCommentProperties(pComment, dlg.m_strText, dlg.GetColor(), dlg.GetTextColor());
    }
}

void CTesseraView::EditFreeLineProperties(CFreeLine* pFreeLine) {
    CTesseraDoc* pDoc = GetDocument();
    if (!pDoc || !pFreeLine) {
        return;
    }
    CFreeLinePropDlg dlg;
    dlg.m_nLineStyle = pFreeLine->m_nStyle;
    dlg.m_bArrowStart = Normalized(pFreeLine->m_bArrowStart);
    dlg.m_bArrowEnd = Normalized(pFreeLine->m_bArrowEnd);
    if (dlg.DoModal() == IDOK) {
        pDoc->SetFreeLineProperties(pFreeLine, dlg.m_nLineStyle, Normalized(dlg.m_bArrowStart),
                                    Normalized(dlg.m_bArrowEnd));
    }
}
