#pragma once

#include "core/CCmdTarget.h"
#include "core/CPoint.h"
#include "core/CViewBase.h"
#include "core/Cursors.h"
#include "core/VirtualKeys.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <cstdint>

class CDC;
class CDocument;
class CFrameWnd;

// A view of a document: a widget whose viewport shows the "screen", an image of the visible
// area. A repaint renders the document into the screen through a CDC prepared by
// OnPrepareDC and then shows it; a CClientDC draws onto the same image (tool feedback with
// R2_NOT) and shows it when it goes away.
//
// Qt's mouse and key events arrive as the message handlers below, with points in client
// (viewport) coordinates, MK_ flags and VK_ codes. Commands reach the view first, then its
// document.
class CView : public QAbstractScrollArea, public CCmdTarget, public CViewBase {
    Q_OBJECT

public:
    explicit CView(QWidget* pParent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // The child frame holding this view, if any.
    CFrameWnd* GetParentFrame() const;

    virtual void OnDraw(CDC* pDC) = 0;
    // After the document is ready and before the view is first shown; calls OnUpdate.
    virtual void OnInitialUpdate();
    // UpdateAllViews lands here; the default repaints.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    void OnDocumentUpdate(CViewBase* pSender, LPARAM lHint, CObject* pHint) override;
    // Prepares a surface for drawing in the view's logical coordinates.
    virtual void OnPrepareDC(CDC* pDC);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    // Window messages. Points are client coordinates.
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    // pWnd is the window clicked; point is in screen coordinates.
    virtual void OnContextMenu(QWidget* pWnd, CPoint point);
    // What the status bar's message pane shows instead of the idle text while this view is
    // active: a prompt for what the user is in the middle of, a note on the document. Empty
    // for the idle text.
    virtual QString GetIdlePrompt() const { return QString(); }
    // The view no longer gets the mouse and keys of what it was doing: a modal dialog or a
    // popup opened, or the focus went elsewhere. A drag in progress must end here, since its
    // release will not come.
    virtual void OnCancelMode();

    // View first, then the document.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Marks the screen for a full repaint.
    void Invalidate(BOOL bErase = TRUE);
    // Repaints now if anything is invalid.
    void UpdateWindow();

    // Moves keep arriving while the mouse is captured, wherever the pointer goes.
    void SetCapture();
    void ReleaseCapture();
    BOOL HasCapture() const { return m_bCapture; }

    // One of the IDC_ cursors, shown over the viewport.
    void SetCursor(UINT nIDCursor);

    // The image of the visible area (Format_RGB32, the viewport's size in device pixels: on a
    // high-density screen the pixel ratio times larger). Rendered on demand: call UpdateWindow
    // first when it must be current.
    QImage& GetScreen();
    // The screen's device pixels per window pixel, in percent (100 on an ordinary screen).
    int GetDevicePixelPercent() const;
    bool IsScreenValid() const { return !m_bScreenDirty; }

    // The document's view list calls this.
    void SetDocument(CDocument* pDocument) override { m_pDocument = pDocument; }

protected:
    // Renders the screen: white background, OnPrepareDC, OnDraw.
    virtual void RenderScreen();

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;
    // Tab belongs to the view's key handler, not to focus changes.
    bool focusNextPrevChild(bool next) override;

private:
    friend class CClientDC;
    void EnsureScreenSize();
    // For a client surface: the screen, current, with the surface counted as open.
    QImage* OpenClientScreen();
    void CloseClientScreen();

    CDocument* m_pDocument = nullptr;
    QImage m_imgScreen;
    int m_nScreenRatio = 100;
    bool m_bScreenDirty = true;
    bool m_bCapture = false;
    int m_nClientDCs = 0;
};
