#pragma once

#include <cstdint>

class CDocument;
class CObject;

using LPARAM = std::intptr_t;

// What a document needs of its views: the framework's views are windows in a higher layer.
class CViewBase {
public:
    virtual ~CViewBase() = default;

    // The document's view list calls this.
    virtual void SetDocument(CDocument* pDocument) = 0;
    // UpdateAllViews lands here.
    virtual void OnDocumentUpdate(CViewBase* pSender, LPARAM lHint, CObject* pHint) = 0;
};
