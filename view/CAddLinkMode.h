#pragma once

#include "core/CList.h"
#include "core/CPoint.h"
#include "elements/LineStyles.h"
#include "links/EndKinds.h"
#include "view/CEditMode.h"

class CClassIcon;

// Draws a relationship line: a press on the source icon, presses or a drag over empty canvas
// for bend points, and a press or release on the target icon.
class CAddLinkMode : public CEditMode {
public:
    static constexpr int PHASE_SOURCE = 1; // waiting for the source icon
    static constexpr int PHASE_POINTS = 2; // collecting bend points

    void Activate() override;
    BOOL OnLButtonDown(CDC* pDC, UINT nFlags, int x, int y) override;
    BOOL OnLButtonUp(CDC* pDC, UINT nFlags, int x, int y) override;
    BOOL OnMouseMove(CDC* pDC, UINT nFlags, int x, int y, BOOL bButtonDown) override;
    // The segments and the rubber band drawn so far.
    void OnDraw(CDC* pDC) override;

    void SetToolParams(int nLinkKind, int nLineStyle);

    int m_nPhase = PHASE_SOURCE;
    CClassIcon* m_pSource = nullptr;
    CList<CPoint> m_points;
    CPoint m_ptLast;
    int m_nLinkKind = END_ASSOCIATION;
    int m_nLineStyle = LINE_SOLID;

private:
    // While the source is chosen: the path so far and the rubber band are on screen.
    bool HasFeedback() const;
    void AppendPoint(CDC* pDC, int x, int y);
    void CompleteLine(CClassIcon* pTarget);
};
