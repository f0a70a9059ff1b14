#pragma once

#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"

class CClassIcon;
class CDC;
struct CIconKind;

// One layout pass of an icon. A kind's rule reads the icon's texts and moves the right and
// bottom edges and the compartment lines, in 64 bits so that huge texts cannot overflow;
// CClassIcon::CalcLayout then clamps them into the icon. Left and top are the icon's own.
class CIconLayout {
public:
    CIconLayout(CClassIcon& icon, const CIconKind& kind, CDC* pDC);

    // One compartment of a class or object: grows the box by its text, or by 10 when empty.
    // Returns the text's measure (nothing when hidden or empty).
    CSize AddCompartment(BOOL bShow, const CString& str);

    CClassIcon& icon;
    const CIconKind& kind;
    CDC* const pDC;
    const long long left;
    const long long top;
    long long right;
    long long bottom;
    long long yNameTop;
    long long yAttrTop;
    long long yOperTop;
    // The compartments as measured, for the spill.
    CSize sizeAttr;
    CSize sizeOper;
};

// How far the texts that Draw paints unclipped reach beyond the laid-out rectangle.
class CIconSpill {
public:
    CIconSpill(const CClassIcon& icon, CDC* pDC, CSize sizeAttr, CSize sizeOper);

    // One text as Draw places it, unclipped, from the box's left, top and right edges.
    void Text(long long xLeft, long long yTop, long long xRight, CSize size, bool bCentred);
    // The extent DrawText paints for a text that layout measured as sizeLayout: layout
    // measured the class's name and stereotype as one line, and every other text only broken
    // at CR LF; DrawText breaks at each CR and LF.
    CSize Drawn(const CString& str, CSize sizeLayout, bool bLayoutMultiLine) const;
    // The shown, non-empty compartments of a class or object, left-aligned at xLeft.
    void Compartments(long long xLeft, long long yAttr, long long yOper);
    // Beyond each edge, never negative.
    CRect Result() const;

    const CClassIcon& icon;
    CDC* const pDC;
    const long long left;
    const long long top;
    const long long right;
    const long long bottom;
    const CSize sizeAttr;
    const CSize sizeOper;

private:
    long long m_l;
    long long m_t;
    long long m_r;
    long long m_b;
};

// The layout rule of each kind. LayoutNameOnly serves the symbols of a fixed size, which
// it takes from the kind's created rectangle.
void LayoutClass(CIconLayout& layout);
void LayoutObject(CIconLayout& layout);
void LayoutState(CIconLayout& layout);
void LayoutPackage(CIconLayout& layout);
void LayoutNote(CIconLayout& layout);
void LayoutUseCase(CIconLayout& layout);
void LayoutSignal(CIconLayout& layout);
void LayoutNameOnly(CIconLayout& layout);

// The texts of each kind that may spill from it.
void SpillClass(CIconSpill& spill);
void SpillObject(CIconSpill& spill);
void SpillState(CIconSpill& spill);
void SpillInterface(CIconSpill& spill);
void SpillActor(CIconSpill& spill);
void SpillPackage(CIconSpill& spill);
void SpillNote(CIconSpill& spill);
