#pragma once

#include "framework/CDocTemplate.h"

// Any number of documents, each in its own child frames; untitled documents are named from
// the template's base name and a running number: "Name1", "Name2", ...
class CMultiDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;

    CDocument* OpenDocumentFile(const QString& strPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument);

private:
    int m_nUntitledCount = 0;
};
