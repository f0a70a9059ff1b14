#pragma once

#include "surface/CDC.h"

class CView;

// A surface on a view's screen image, as a window's client context: what is drawn through it
// is shown when it goes away. Call the view's OnPrepareDC to draw in logical coordinates.
class CClientDC : public CDC {
public:
    explicit CClientDC(CView* pView);
    ~CClientDC() override;

private:
    CView* m_pView;
};
