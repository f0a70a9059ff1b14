#pragma once

#include "core/CObject.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"

class CArchive;
class CDC;

// A free text on a coloured background, without a frame. Its top-left corner is its anchor;
// layout derives the size from the text.
class CComment : public CObject {
    DECLARE_SERIAL(CComment)
public:
    // For reading only: the record sets the rectangle and colours.
    CComment();
    // A text with its top-left corner at (x, y), 30 by 20 until the first layout.
    CComment(const CString& strText, int x, int y);

    void CalcLayout(CDC* pDC);
    void Draw(CDC* pDC);
    // Left and top edges inside, right and bottom outside.
    BOOL HitTest(CPoint pt) const;
    CRect GetRect() const { return m_rect; }

    void Offset(int dx, int dy);
    void MoveLeftTo(int x);
    void MoveRightTo(int x);
    void MoveTopTo(int y);
    void MoveBottomTo(int y);

    void Serialize(CArchive& ar) override;

    CRect m_rect;
    CString m_strText;
    COLORREF m_crColor;
    COLORREF m_crTextColor;
};
