#pragma once

#include "core/CList.h"
#include "core/CPoint.h"
#include "elements/LineStyles.h"
#include "view/CEditMode.h"

// Draws a free line: every press and release adds a point, a double click or a key ends it.
class CAddFreeLineMode : public CEditMode {
public:
    void Activate() override;
    BOOL OnLButtonDown(CDC* pDC, UINT nFlags, int x, int y) override;
    BOOL OnLButtonUp(CDC* pDC, UINT nFlags, int x, int y) override;
    BOOL OnMouseMove(CDC* pDC, UINT nFlags, int x, int y, BOOL bButtonDown) override;
    BOOL OnLButtonDblClk(CDC* pDC, UINT nFlags, int x, int y) override;
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // The segments and the rubber band drawn so far.
    void OnDraw(CDC* pDC) override;

    void SetToolParams(int nStyle, BOOL bArrowStart, BOOL bArrowEnd);

    CList<CPoint> m_points;
    CPoint m_ptLast;
    int m_nStyle = LINE_SOLID;
    BOOL m_bArrowStart = FALSE;
    BOOL m_bArrowEnd = TRUE;

private:
    // Nothing when (x, y) repeats the last point.
    void AppendPoint(CDC* pDC, int x, int y);
    // The same at the grid point that snapping gives.
    void AppendSnapped(CDC* pDC, int x, int y);
    void Finish();
};
