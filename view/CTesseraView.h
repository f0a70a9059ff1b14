#pragma once

#include "surface/CTextMeasureCache.h"

#include "document/CTesseraViewBase.h"
#include "framework/CScrollView.h"
#include "view/CAddCommentMode.h"
#include "view/CAddFreeLineMode.h"
#include "view/CAddIconMode.h"
#include "view/CAddKindMode.h"
#include "view/CAddLinkMode.h"
#include "view/CSelectMode.h"
#include "view/CSnapHelper.h"

#include <functional>
#include <memory>

class CCmdUI;
class COutputSession;
class CClassIcon;
class CComment;
class CFreeLine;
class CLinkEnd;
class CLinkLine;
class CTesseraDoc;

// The canvas of one document: paints it, turns mouse messages into canvas coordinates for the
// current tool, and owns one object of every tool. Each view of a document has its own tool
// and its own selection.
class CTesseraView : public CScrollView, public CTesseraViewBase {
public:
    explicit CTesseraView(QWidget* pParent = nullptr);
    ~CTesseraView() override;

    CTesseraDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    // How to finish a free line while one is drawn; else a note when elements lie outside
    // the canvas.
    QString GetIdlePrompt() const override;

    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnContextMenu(QWidget* pWnd, CPoint point) override;
    void OnCancelMode() override;

    // CTesseraViewBase: what the document asks of its views.
    void ResetToSelection() override;
    void SelectElements(const CIconList& icons, const CLinkList& links,
                        const CCommentList& comments, const CFreeLineList& freeLines) override;
    void CopySelection(CElementLists* pLists) override;
    void SetCanvasSize(CSize sizeCanvas) override;

    // Tab: the icon after the last selected one, alone.
    void SelectNextIcon();
    BOOL IsSelectModeCurrent() const { return m_pMode == &m_selectMode ? TRUE : FALSE; }

    // Grid, snapping and guides: one setting for every view, remembered per user.
    const CSnapHelper& GetSnap() const { return m_snap; }
    BOOL IsGridShown() const { return m_bShowGrid; }
    BOOL AreGuidesOn() const { return m_bGuides; }
    void SetTidyOptions(BOOL bGrid, BOOL bSnap, BOOL bGuides);
    // The grid's spacing on the screen, in canvas units: the grid size, doubled until its
    // lines lie at least 6 screen pixels apart.
    int GetGridStep() const;

    // Property dialogs; each applies its changes as one document operation.
    void EditIconProperties(CClassIcon* pIcon);
    void EditLinkProperties(CLinkLine* pLink);
    void EditLinkEnd(CLinkLine* pLink, CLinkEnd* pEnd);
    void EditCommentProperties(CComment* pComment);
    void EditFreeLineProperties(CFreeLine* pFreeLine);

    // Command handlers.
    // The placing tool of an icon kind: the kind's own tool where it has one, else the icon
    // tool set to the kind.
    void OnAddIcon(IconKind nKind);
    void OnAddText();
    void OnAddAssociation();
    void OnAddDirectedAssociation();
    void OnAddAggregation();
    void OnAddComposition();
    void OnAddGeneralization();
    void OnAddDependency();
    void OnAddFreeLineArrow();
    void OnAddFreeLine();
    void OnDelete();
    void OnProperties();
    void OnSetColor();
    void OnSetTextColor();
    void OnRelatedDocument();
    void OnAlignLeft();
    void OnAlignRight();
    void OnAlignTop();
    void OnAlignBottom();
    void OnLinkReverse();
    void OnSpaceEvenlyH();
    void OnSpaceEvenlyV();
    void OnUpdateSpaceEvenly(CCmdUI* pCmdUI);
    void OnArrange();
    void OnEditSelectAll();
    // The document's Settings and Font commands, asking through the editor's dialogs.
    void OnSettings();
    void OnFont();
    void OnEditUndo();
    void OnEditRedo();
    void OnBitmapExport();
    // Pictures and printing; what they remember lives in the output session.
    void OnPictureExport();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePageSetup();
    // Shared among the editor's views; a view given none makes its own on first use.
    COutputSession& GetOutputSession();
    void SetOutputSession(std::shared_ptr<COutputSession> pSession);

    // Zoom of this view alone: the steps of ZOOM_STEPS, around the pointer or the centre.
    static const int ZOOM_STEPS[11];
    // The next step above or below nPercent (nPercent itself at either end).
    static int NextZoomStep(int nPercent, bool bIn);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom100();
    void OnZoomFitCanvas();
    void OnZoomFitContent();
    // A line tolerance that is the same distance on screen at every zoom.
    int GetHitTolerance() const;

    // Update handlers.
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    void OnUpdateEditCopyCut(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    void OnUpdateAlign(CCmdUI* pCmdUI);
    void OnUpdateLinkReverse(CCmdUI* pCmdUI);
    void OnUpdateArrange(CCmdUI* pCmdUI);
    void OnViewGrid();
    void OnViewSnapToGrid();
    void OnViewGuides();
    void OnUpdateViewGrid(CCmdUI* pCmdUI);
    void OnUpdateViewSnapToGrid(CCmdUI* pCmdUI);
    void OnUpdateViewGuides(CCmdUI* pCmdUI);
    void OnUpdateZoomIn(CCmdUI* pCmdUI);
    void OnUpdateZoomOut(CCmdUI* pCmdUI);
    void OnUpdateZoom100(CCmdUI* pCmdUI);
    void OnUpdateIndicatorZoom(CCmdUI* pCmdUI);

    // The tools, in construction order; m_pMode always points at one of them.
    CEditMode* m_pMode = nullptr;
    CSelectMode m_selectMode;
    // Asks Arrange's direction, with the last one chosen in *pbLeftToRight; false cancels.
    // Unset, a small list asks; tests answer without a window.
    std::function<bool(bool* pbLeftToRight)> m_pfnAskArrangeDirection;
    CAddIconMode m_addIconMode;
    CAddLinkMode m_addLinkMode;
    CAddCommentMode m_addCommentMode;
    CAddPackageMode m_addPackageMode;
    CAddNoteMode m_addNoteMode;
    CAddFreeLineMode m_addFreeLineMode;
    CAddUseCaseMode m_addUseCaseMode;
    CAddObjectMode m_addObjectMode;
    BOOL m_bButtonDown = FALSE;
    CSnapHelper m_snap;
    BOOL m_bShowGrid = FALSE;
    BOOL m_bGuides = FALSE;

private:
    class CToolDC;

    // Text extents survive from one paint to the next; only the document's font changes them.
    CTextMeasureCache m_measureCache;
    std::shared_ptr<COutputSession> m_pOutputSession;
    // What a fine-grained wheel has turned with Ctrl short of a whole notch.
    int m_nWheelZoomDelta = 0;
    // Some element lies wholly or partly outside the canvas.
    bool m_bOutsideCanvas = false;
    // The idle prompt the main frame was last told of.
    QString m_strPrompt;

    // The scroll bars reach every element, also one beyond the canvas.
    void UpdateReach();
    // Tells the main frame when the idle prompt has changed.
    void NotePrompt();

    void MapCommands();
    void MapZoomCommands();
    void MapOutputCommands();
    void MapTidyCommands();
    // The toggles as the user last left them; all off without an application.
    void LoadTidyOptions();
    // Every view of the program takes the new toggles and repaints.
    void ApplyTidyOptionsEverywhere(BOOL bGrid, BOOL bSnap, BOOL bGuides);
    void DrawGrid(CDC* pDC);
    // The view's centre, the anchor of the zoom keys and commands.
    CPoint ClientCentre() const;
    // Zooms so that the logical rectangle fits the window, and centres it.
    void ZoomToFit(const CRect& rcLogical);
    void OnZoomChanged() override;

protected:
    void wheelEvent(QWheelEvent* e) override;

private:
    // Makes pMode current and activates it.
    void SetMode(CEditMode* pMode);
    void SetIconTool(IconKind nKind);
    void SetLinkTool(int nLinkKind, int nLineStyle);
    void SetFreeLineTool(int nStyle, BOOL bArrowStart, BOOL bArrowEnd);
    // The element under a double click, edited by its dialog.
    void EditElementAt(int x, int y);
};
