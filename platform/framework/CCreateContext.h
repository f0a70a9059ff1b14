#pragma once

#include <functional>

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;

// What a new frame needs to build its view.
struct CCreateContext {
    std::function<CView*()> m_pfnCreateView;
    CDocument* m_pCurrentDoc = nullptr;
};
