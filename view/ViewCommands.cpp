// The view's command handlers and their enabling rules.

#include "core/CCatalogue.h"
#include "core/VirtualKeys.h"
#include "document/CClipboardCommands.h"
#include "document/CSettingsCommands.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/IconKindTable.h"
#include "framework/CCmdUI.h"
#include "framework/CDialog.h"
#include "framework/CommonDialogs.h"
#include "resources/Resource.h"
#include "view/ArrangeLayout.h"
#include "view/CSettingsDialogs.h"
#include "view/CTesseraView.h"
#include "view/IconKindCommands.h"

#include <QInputDialog>

// Binds each command id to its handler and, where a command can be unavailable, to a rule that
// enables it. A handler then takes one of three paths: it makes another mode current through
// SetMode, passes the work to m_selectMode, or calls the document. Handlers that act on the
// selection first ask IsSelectModeCurrent and do nothing under another tool, while those that need
// the document do nothing when GetDocument gives null. The enabling rules read the same state, so
// a change to a handler's precondition usually needs the matching change in its OnUpdate method.
void CTesseraView::MapCommands() {
    for (const IconKind nKind : ALL_ICON_KINDS) {
        // The id is given twice as a range of one command. The lambda ignores the id it receives
        // and keeps its own copy of nKind, because the loop variable is gone by the time the
        // command runs.
        MapCommand(IconKindCommand(nKind), IconKindCommand(nKind),
                   [this, nKind](UINT) { OnAddIcon(nKind); });
    }
    MapCommand(ID_ADD_TEXT, &CTesseraView::OnAddText);
    MapCommand(ID_ADD_ASSOCIATION, &CTesseraView::OnAddAssociation);
    MapCommand(ID_ADD_DIRECTED_ASSOCIATION, &CTesseraView::OnAddDirectedAssociation);
    MapCommand(ID_ADD_AGGREGATION, &CTesseraView::OnAddAggregation);
    MapCommand(ID_ADD_COMPOSITION, &CTesseraView::OnAddComposition);
    MapCommand(ID_ADD_GENERALIZATION, &CTesseraView::OnAddGeneralization);
    MapCommand(ID_ADD_DEPENDENCY, &CTesseraView::OnAddDependency);
    MapCommand(ID_ADD_FREELINE_ARROW, &CTesseraView::OnAddFreeLineArrow);
    MapCommand(ID_ADD_FREELINE, &CTesseraView::OnAddFreeLine);
    MapCommand(ID_DELETE, &CTesseraView::OnDelete);
    MapCommand(ID_PROPERTIES, &CTesseraView::OnProperties);
    MapCommand(ID_SET_COLOR, &CTesseraView::OnSetColor);
    MapCommand(ID_SET_TEXT_COLOR, &CTesseraView::OnSetTextColor);
    MapCommand(ID_RELATED_DOCUMENT, &CTesseraView::OnRelatedDocument);
    MapCommand(ID_ALIGN_LEFT, &CTesseraView::OnAlignLeft);
    MapCommand(ID_ALIGN_RIGHT, &CTesseraView::OnAlignRight);
    MapCommand(ID_ALIGN_TOP, &CTesseraView::OnAlignTop);
    MapCommand(ID_ALIGN_BOTTOM, &CTesseraView::OnAlignBottom);
    MapCommand(ID_LINK_REVERSE, &CTesseraView::OnLinkReverse);
    MapCommand(ID_SPACE_EVENLY_H, &CTesseraView::OnSpaceEvenlyH);
    MapCommand(ID_SPACE_EVENLY_V, &CTesseraView::OnSpaceEvenlyV);
    MapCommand(ID_ARRANGE, &CTesseraView::OnArrange);
    MapCommand(ID_EDIT_SELECT_ALL, &CTesseraView::OnEditSelectAll);
    MapCommand(ID_EDIT_UNDO, &CTesseraView::OnEditUndo);
    MapCommand(ID_EDIT_REDO, &CTesseraView::OnEditRedo);
    MapCommand(ID_BITMAP_EXPORT, &CTesseraView::OnBitmapExport);
    // The document's commands whose ids are the program's: they reach it from here.
    MapCommand(ID_SETTINGS, &CTesseraView::OnSettings);
    MapCommand(ID_FONT, &CTesseraView::OnFont);

    MapUpdateCommandUI(ID_EDIT_UNDO, &CTesseraView::OnUpdateEditUndo);
    MapUpdateCommandUI(ID_EDIT_REDO, &CTesseraView::OnUpdateEditRedo);
    // Copy and Cut share one rule, since both need a selection; for these two and Paste only the
    // enabling is mapped in this function.
    MapUpdateCommandUI(ID_EDIT_COPY, &CTesseraView::OnUpdateEditCopyCut);
    MapUpdateCommandUI(ID_EDIT_CUT, &CTesseraView::OnUpdateEditCopyCut);
    MapUpdateCommandUI(ID_EDIT_PASTE, &CTesseraView::OnUpdateEditPaste);
    MapUpdateCommandUI(ID_ALIGN_LEFT, &CTesseraView::OnUpdateAlign);
    MapUpdateCommandUI(ID_ALIGN_RIGHT, &CTesseraView::OnUpdateAlign);
    MapUpdateCommandUI(ID_ALIGN_TOP, &CTesseraView::OnUpdateAlign);
    MapUpdateCommandUI(ID_ALIGN_BOTTOM, &CTesseraView::OnUpdateAlign);
    MapUpdateCommandUI(ID_LINK_REVERSE, &CTesseraView::OnUpdateLinkReverse);
    MapUpdateCommandUI(ID_SPACE_EVENLY_H, &CTesseraView::OnUpdateSpaceEvenly);
    MapUpdateCommandUI(ID_SPACE_EVENLY_V, &CTesseraView::OnUpdateSpaceEvenly);
    MapUpdateCommandUI(ID_ARRANGE, &CTesseraView::OnUpdateArrange);
}

// ---- Tools --------------------------------------------------------------------------------

void CTesseraView::SetIconTool(IconKind nKind) {
    const CIconKind& kind = IconKindOf(nKind);
    // One m_addIconMode serves all kinds without a mode of their own, so kind, default name and
    // show flag are set again at each choice and replace those of the kind chosen before.
    SetMode(&m_addIconMode);
    m_addIconMode.SetToolParams(nKind, CString(kind.pszDefaultName),
                                kind.bDefaultShow ? TRUE : FALSE);
}

void CTesseraView::SetLinkTool(int nLinkKind, int nLineStyle) {
    // The single link mode is shared by all the link commands; they differ only in the end kind
    // and line style passed here.
    SetMode(&m_addLinkMode);
    m_addLinkMode.SetToolParams(nLinkKind, nLineStyle);
}

void CTesseraView::SetFreeLineTool(int nStyle, BOOL bArrowStart, BOOL bArrowEnd) {
    SetMode(&m_addFreeLineMode);
    m_addFreeLineMode.SetToolParams(nStyle, bArrowStart, bArrowEnd);
}

void CTesseraView::OnAddIcon(IconKind nKind) {
    // A kind that has its own mode gets that mode with its parameters untouched; any other falls
    // through to SetIconTool. m_addIconMode must stay out of this list, because its kind is
    // whatever was chosen last. The spelled-out element type gives the four pointers one common
    // type to loop over.
    for (CAddIconMode* pMode : std::initializer_list<CAddIconMode*>{
             &m_addNoteMode, &m_addPackageMode, &m_addUseCaseMode, &m_addObjectMode}) {
        if (pMode->m_nKind == nKind) {
            SetMode(pMode);
            return;
        }
    }
    SetIconTool(nKind);
}

void CTesseraView::OnAddText() {
    SetMode(&m_addCommentMode);
}
void CTesseraView::OnAddAssociation() {
    SetLinkTool(END_ASSOCIATION, LINE_SOLID);
}
void CTesseraView::OnAddDirectedAssociation() {
    SetLinkTool(END_DIRECTED, LINE_SOLID);
}
void CTesseraView::OnAddAggregation() {
    SetLinkTool(END_AGGREGATION, LINE_SOLID);
}
void CTesseraView::OnAddComposition() {
    SetLinkTool(END_COMPOSITION, LINE_SOLID);
}
void CTesseraView::OnAddGeneralization() {
    SetLinkTool(END_GENERALIZATION, LINE_SOLID);
}
void CTesseraView::OnAddDependency() {
    // The same end kind as a directed association; only the dotted line tells the two apart.
    SetLinkTool(END_DIRECTED, LINE_DOTTED);
}

void CTesseraView::OnAddFreeLineArrow() {
    // The two flags are arrow at start and arrow at end, so the arrowhead sits where the line
    // finishes.
    SetFreeLineTool(LINE_SOLID, FALSE, TRUE);
}
void CTesseraView::OnAddFreeLine() {
    SetFreeLineTool(LINE_SOLID, FALSE, FALSE);
}

// ---- Editing ------------------------------------------------------------------------------

void CTesseraView::OnDelete() {
    // As the Delete key: the selection tool deletes, the free-line tool finishes its line.
    // The result is ignored, so a free line too short to create keeps its tool current.
    m_pMode->OnKeyDown(VK_DELETE, 1, 0);
}

void CTesseraView::OnProperties() {
    if (IsSelectModeCurrent()) {
        // Sends the selection tool the Enter key, so the command and the key share one path and
        // cannot drift apart.
        m_selectMode.OnKeyDown(VK_RETURN, 1, 0);
    }
}

void CTesseraView::OnSetColor() {
    // Tested before the dialog opens, so that nobody picks a colour that would then have nothing
    // to act on.
    if (!IsSelectModeCurrent()) {
        return;
    }
    // Starts from black whatever colour the selection has; cancelling leaves the selection
    // unchanged.
    CColorDialog dlg(RGB(0, 0, 0), 0, nullptr);
    if (dlg.DoModal() == IDOK) {
        m_selectMode.SetFillColor(dlg.GetColor());
    }
}

void CTesseraView::OnSetTextColor() {
    if (!IsSelectModeCurrent()) {
        return;
    }
    CColorDialog dlg(RGB(0, 0, 0), 0, nullptr);
    if (dlg.DoModal() == IDOK) {
        m_selectMode.SetTextColor(dlg.GetColor());
    }
}

void CTesseraView::OnRelatedDocument() {
    if (IsSelectModeCurrent()) {
        m_selectMode.OpenRelatedDocument();
    }
}

void CTesseraView::OnAlignLeft() {
    // The handler tests the tool itself rather than relying on OnUpdateAlign having disabled the
    // command; the other alignments do the same.
    if (IsSelectModeCurrent()) {
        m_selectMode.AlignLeft();
    }
}

void CTesseraView::OnAlignRight() {
    if (IsSelectModeCurrent()) {
        m_selectMode.AlignRight();
    }
}

void CTesseraView::OnAlignTop() {
    if (IsSelectModeCurrent()) {
        m_selectMode.AlignTop();
    }
}

void CTesseraView::OnAlignBottom() {
    if (IsSelectModeCurrent()) {
        m_selectMode.AlignBottom();
    }
}

void CTesseraView::OnSpaceEvenlyH() {
    if (IsSelectModeCurrent()) {
        // TRUE spaces horizontally, FALSE vertically; one method serves both commands.
        m_selectMode.SpaceEvenly(TRUE);
    }
}

void CTesseraView::OnSpaceEvenlyV() {
    if (IsSelectModeCurrent()) {
        m_selectMode.SpaceEvenly(FALSE);
    }
}

void CTesseraView::OnUpdateSpaceEvenly(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsSelectModeCurrent() && m_selectMode.CanSpaceEvenly() ? TRUE : FALSE);
}

void CTesseraView::OnLinkReverse() {
    if (IsSelectModeCurrent() && GetDocument()) {
        // The selection keeps the same links, now running the other way.
        GetDocument()->ReverseLinks(m_selectMode.m_links);
    }
}

void CTesseraView::OnArrange() {
    CTesseraDoc* pDoc = GetDocument();
    // With no icons there is nothing to arrange, so it returns before the user is asked for a
    // direction.
    if (!pDoc || pDoc->GetIconList().IsEmpty()) {
        return;
    }
    // The direction chosen last, for the rest of the session.
    static bool s_bLeftToRight = false;
    // A working copy: cancelling must leave the remembered direction alone. That one is a function
    // static, so all views share it.
    bool bLeftToRight = s_bLeftToRight;
    // When set, this callback replaces the dialog. It receives the last direction as its starting
    // value, writes the choice back through the pointer, and returns false to cancel.
    if (m_pfnAskArrangeDirection) {
        if (!m_pfnAskArrangeDirection(&bLeftToRight)) {
            return;
        }
    } else {
        // The order matters: index 0 is top to bottom and index 1 left to right, both for the
        // preselected entry and for reading the answer. If left to right was used last, entry 1 is
        // preselected, and picking entry 0 makes bLeftToRight false.
        const QStringList directions{Tr("arrange.topToBottom"), Tr("arrange.leftToRight")};
        bool bOk = false;
        const QString strChosen =
            QInputDialog::getItem(this, Tr("arrange.title"), Tr("arrange.prompt"), directions,
                                  bLeftToRight ? 1 : 0, false, &bOk);
        if (!bOk) {
            return;
        }
        // The choice comes back as text, so the two catalogue texts must differ in every language;
        // equal ones would always read as left to right. The list is not editable, which keeps the
        // answer to one of the two.
        bLeftToRight = strChosen == directions[1];
    }
    s_bLeftToRight = bLeftToRight;
    // Stays empty when another tool is current or no icon is selected, so PlanArrangement has to
    // accept an empty list.
    std::vector<CClassIcon*> icons;
    if (IsSelectModeCurrent()) {
        // GetNext returns the icon at pos and moves pos on; it becomes null after the last one,
        // which ends the loop.
        for (POSITION pos = m_selectMode.m_icons.GetHeadPosition(); pos;) {
            icons.push_back(m_selectMode.m_icons.GetNext(pos));
        }
    }
    const CArrangement plan = PlanArrangement(*pDoc, icons, bLeftToRight);
    // Icons and links go to the document in one call, after the whole plan has been worked out.
    pDoc->ArrangeElements(plan.icons, plan.links);
}

void CTesseraView::OnUpdateArrange(CCmdUI* pCmdUI) {
    const CTesseraDoc* pDoc = GetDocument();
    // Matches the early return in OnArrange. The current tool is not asked, because arranging
    // works without a selection.
    pCmdUI->Enable(pDoc && !pDoc->GetIconList().IsEmpty());
}

void CTesseraView::OnEditSelectAll() {
    if (CTesseraDoc* pDoc = GetDocument()) {
        // Handled by the document, not by m_selectMode, so no tool check stands in front of it.
        pDoc->SelectAll();
    }
}

void CTesseraView::OnEditUndo() {
    if (CTesseraDoc* pDoc = GetDocument()) {
        pDoc->Undo();
    }
}

void CTesseraView::OnEditRedo() {
    if (CTesseraDoc* pDoc = GetDocument()) {
        pDoc->Redo();
    }
}

// ---- Enabling -----------------------------------------------------------------------------

void CTesseraView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetDocument() && GetDocument()->CanUndo() ? TRUE : FALSE);
}

void CTesseraView::OnUpdateEditRedo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetDocument() && GetDocument()->CanRedo() ? TRUE : FALSE);
}

void CTesseraView::OnUpdateEditCopyCut(CCmdUI* pCmdUI) {
    // With another tool current the state is left as it was.
    if (IsSelectModeCurrent()) {
        pCmdUI->Enable(m_selectMode.HasSelection());
    }
}

void CTesseraView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    // Asked of the clipboard each time: another editor may have copied meanwhile.
    pCmdUI->Enable(CClipboardCommands::CanPaste());
}

void CTesseraView::OnUpdateAlign(CCmdUI* pCmdUI) {
    // CanAlign is asked only while the selection tool is current; under any other tool the command
    // is disabled.
    pCmdUI->Enable(IsSelectModeCurrent() && m_selectMode.CanAlign() ? TRUE : FALSE);
}

void CTesseraView::OnUpdateLinkReverse(CCmdUI* pCmdUI) {
    // One selected link is enough, whatever else is selected with it.
    pCmdUI->Enable(IsSelectModeCurrent() && !m_selectMode.m_links.IsEmpty() ? TRUE : FALSE);
}

void CTesseraView::OnSettings() {
    if (CTesseraDoc* pDoc = GetDocument()) {
        // The command logic gets its dialogs through this object, which lives only for the call;
        // OnFont works the same way.
        CSettingsDialogs dialogs;
        CSettingsCommands::OnSettings(*pDoc, dialogs);
    }
}

void CTesseraView::OnFont() {
    if (CTesseraDoc* pDoc = GetDocument()) {
        CSettingsDialogs dialogs;
        CSettingsCommands::OnFont(*pDoc, dialogs);
    }
}
