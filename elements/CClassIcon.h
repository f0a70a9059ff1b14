#pragma once

#include "core/CObject.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"
#include "elements/IconKinds.h"

class CArchive;
class CDC;

// Every box-like symbol of a diagram; m_nKind (ICON_*) picks the row of the kind table
// (IconKindTable.h) that gives its size, layout, painting and dialog.
// The size of m_rect and the m_y* lines are derived from the texts by CalcLayout before every
// paint; only the top-left corner (or the centre, for the decision and the fork bars) is the
// user's.
class CClassIcon : public CObject {
    DECLARE_SERIAL(CClassIcon)

public:
    CClassIcon();
    // The rectangle gets the kind's created size around (x, y).
    CClassIcon(const CString& strName, int x, int y, IconKind nKind, BOOL bShow);

    void CalcLayout(CDC* pDC);
    void Draw(CDC* pDC);

    BOOL HitTest(CPoint pt) const;
    CPoint GetCenter() const;
    CRect GetRect() const { return m_rect; }
    void Offset(int dx, int dy);
    void MoveLeftTo(int x);
    void MoveRightTo(int x);
    void MoveTopTo(int y);
    void MoveBottomTo(int y);
    CString GetRelatedDocument() const { return m_strDocument; }
    // Takes what the property dialogs edit: texts, kind, compartment switches, colours and the
    // related document. Position and layout stay.
    void CopyPropertiesFrom(const CClassIcon& src);

    void Serialize(CArchive& ar) override;

    CString m_strStereotype;
    CString m_strName;
    CString m_strAttributes;
    CString m_strOperations;
    COLORREF m_crColor = RGB(255, 255, 255);
    COLORREF m_crTextColor = RGB(0, 0, 0);
    IconKind m_nKind = ICON_CLASS;
    BOOL m_bShowAttributes = TRUE;
    BOOL m_bShowOperations = TRUE;
    CString m_strDocument;
    CSize m_sizeName;
    CRect m_rect;
    int m_yNameTop = 0;
    int m_yAttrTop = 0;
    int m_yOperTop = 0;
    // How far beyond each edge of m_rect Draw paints texts that spill from the icon (a name
    // of several lines below a class, an interface's name above it), as found by CalcLayout.
    // Derived, like m_sizeName; not stored.
    CRect m_rcSpill;
};
