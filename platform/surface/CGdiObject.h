#pragma once

#include "core/CPoint.h"
#include "core/CString.h"
#include "core/Types.h"

#include <QFont>
#include <QPolygon>

class CDC;

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;

constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

struct LOGPEN {
    UINT lopnStyle;
    CPoint lopnWidth;
    COLORREF lopnColor;
};

// Pens, brushes, fonts and regions are small values selected into a surface. DeleteObject
// only marks them empty; a surface keeps its own copy of what is selected.
class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    bool IsCreated() const { return m_bCreated; }
    BOOL DeleteObject() {
        BOOL was = m_bCreated ? TRUE : FALSE;
        m_bCreated = false;
        return was;
    }

protected:
    bool m_bCreated = false;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    int GetLogPen(LOGPEN* pLogPen) const;

    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_crColor = RGB(0, 0, 0);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    BOOL CreateSolidBrush(COLORREF crColor);
    // The hollow brush: shapes get an outline only.
    BOOL CreateNullBrush();

    COLORREF m_crColor = RGB(255, 255, 255);
    bool m_bNull = false;
};

class CFont : public CGdiObject {
public:
    // nPointSize in tenths of a point, at 96 pixels per inch as the screen has.
    BOOL CreatePointFont(int nPointSize, const CString& strFaceName, CDC* pDC = nullptr);
    BOOL CreateFromQFont(const QFont& font);

    QFont m_font;
    CString m_strFaceName;
    int m_nPointSize = 0;
};

class CRgn : public CGdiObject {
public:
    BOOL CreatePolygonRgn(const CPoint* lpPoints, int nCount, int nPolyFillMode);

    QPolygon m_polygon;
    int m_nFillMode = ALTERNATE;
};
