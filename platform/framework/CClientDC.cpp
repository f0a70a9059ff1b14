/*
 * Brackets drawing between the view's OpenClientScreen and CloseClientScreen, so the view must
 * outlive this object.
 */
#include "framework/CClientDC.h"

#include "framework/CView.h"

CClientDC::CClientDC(CView* pView) : CDC(pView->OpenClientScreen()), m_pView(pView) {}

CClientDC::~CClientDC() {
    m_pView->CloseClientScreen();
}
