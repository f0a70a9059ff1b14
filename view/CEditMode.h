#pragma once

#include "core/Types.h"

class CDC;
class CTesseraDoc;
class CTesseraView;

// A tool of the diagram view. The view hands every mouse message to the current tool in canvas
// coordinates, on a client surface already prepared for the scroll position; a TRUE result
// means the tool is done and the view goes back to the selection tool.
class CEditMode {
public:
    CEditMode() = default;
    CEditMode(const CEditMode&) = delete;
    CEditMode& operator=(const CEditMode&) = delete;
    virtual ~CEditMode();

    // Called each time the view makes the tool current, also when it already was.
    virtual void Activate();
    virtual BOOL OnLButtonDown(CDC* pDC, UINT nFlags, int x, int y);
    virtual BOOL OnLButtonUp(CDC* pDC, UINT nFlags, int x, int y);
    virtual BOOL OnMouseMove(CDC* pDC, UINT nFlags, int x, int y, BOOL bButtonDown);
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // At the end of every repaint, after the document has drawn itself.
    virtual void OnDraw(CDC* pDC);
    virtual BOOL OnLButtonDblClk(CDC* pDC, UINT nFlags, int x, int y);

    CTesseraDoc* GetDocument() const;

    // Set by the view that embeds the tool.
    CTesseraView* m_pView = nullptr;

protected:
    // One of the IDC_ cursors over the view.
    void SetCursor(UINT nIDCursor) const;
};
