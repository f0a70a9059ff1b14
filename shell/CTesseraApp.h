#pragma once

#include "platform/CDocTemplate.h"
#include "platform/CWinApp.h"

#include <QTranslator>
#include <memory>

// The application: starts the multiple-document editor with the document template that binds
// the document, the child frame and the view. The document and view classes are passed in as
// factories, so the shell is built and tested without them.
class CTesseraApp : public CWinApp {
public:
    CTesseraApp(CDocTemplate::DocumentFactory createDocument, CDocTemplate::ViewFactory createView);

    BOOL InitInstance() override;

    void OnAppAbout();

    // Registered for the name "Tessera": every instance gets the same number.
    UINT m_nClipboardFormat = 0;

    static UINT RegisterClipboardFormat(const char* pszFormat);

private:
    std::unique_ptr<QTranslator> m_pTranslator;
    CDocTemplate::DocumentFactory m_createDocument;
    CDocTemplate::ViewFactory m_createView;
};
