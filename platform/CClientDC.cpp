/*
 * Holds the view's client screen open for the lifetime of the surface; pView must outlive it.
 */
#include "platform/CClientDC.h"

#include "platform/CView.h"

CClientDC::CClientDC(CView* pView) : CDC(pView->OpenClientScreen()), m_pView(pView) {}

CClientDC::~CClientDC() {
    m_pView->CloseClientScreen();
}
