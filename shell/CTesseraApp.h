#pragma once

#include "core/CCatalogue.h"
#include "framework/CDocTemplate.h"
#include "framework/CWinApp.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <memory>
#include <vector>

class CInstanceChannel;
class CPicturesOnSave;
class CRecoveryManager;

// The application: starts the multiple-document editor with the document template that binds
// the document, the child frame and the view. The document and view classes are passed in as
// factories, so the shell is built and tested without them.
class CTesseraApp : public CWinApp {
public:
    CTesseraApp(CDocTemplate::DocumentFactory createDocument, CDocTemplate::ViewFactory createView);
    ~CTesseraApp() override;

    BOOL InitInstance() override;
    // Diagram texts (PlantUML, Mermaid, Markdown around them) open as a new untitled, modified
    // document laid out from the text; the text file is never written. Everything else opens
    // as the framework opens documents.
    CDocument* OpenDocumentFile(const QString& strFileName) override;
    BOOL DoPromptFileName(QString& strFileName, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
    // Which block of a Markdown text with several diagrams to import, or -1 to import none;
    // a list to choose from by default. Tests answer without a dialog.
    std::function<int(const QStringList& titles)> m_pfnChooseBlock;

    void OnAppAbout();

    // Installs Qt's Japanese translations and makes Japanese the toolkit's locale; called by
    // InitInstance. FALSE, with a line on stderr, when Qt's base catalogue cannot be loaded.
    bool InstallToolkitTranslations();
    // The View menu's language choice, remembered per user; System follows the desktop.
    enum class ELanguageChoice { SYSTEM, JAPANESE, ENGLISH };
    static ELanguageChoice ReadLanguageChoice();
    static void WriteLanguageChoice(ELanguageChoice choice);
    static ELanguage LanguageOf(ELanguageChoice choice);
    // The catalogue, the toolkit's own translations and the default locale in that language,
    // and every window's texts again.
    void ApplyLanguage(ELanguage language);
    bool IsToolkitTranslated() const { return m_bToolkitTranslated; }

    // Started from the desktop entry: once started, listen in strFolder for the documents
    // that later starts from the desktop hand over. Call before InitInstance.
    void ListenForShellOpen(const QString& strFolder);
    // Null unless listening.
    CInstanceChannel* GetInstanceChannel() const { return m_pInstanceChannel.get(); }
    // A document the desktop asked another start to open: the main window comes forward and
    // each file opens as File Open would open it (an open one is activated).
    void OnShellOpen(const QStringList& paths);

    // The recovery journal of modified documents, its offer at start-up and the end without
    // prompts on SIGTERM, SIGHUP and logout. The editor turns it on; tests only when they ask.
    // Call before InitInstance.
    void EnableRecovery(bool bHandleEndSignals = true);
    // Null unless enabled.
    CRecoveryManager* GetRecovery() const { return m_pRecovery.get(); }

    // Every saved document gets the pictures its settings file's "exportOnSave" names beside
    // it. Call before InitInstance.
    void EnablePicturesOnSave();

    // Registered for the name "Tessera": every instance gets the same number.
    UINT m_nClipboardFormat = 0;

    static UINT RegisterClipboardFormat(const char* pszFormat);

private:
    CDocument* ImportDiagramText(const QString& strPath);

    std::vector<std::unique_ptr<QTranslator>> m_translators;
    void OnLanguage(UINT nID);
    void OnUpdateLanguage(CCmdUI* pCmdUI);
    bool m_bToolkitTranslated = false;
    CDocTemplate::DocumentFactory m_createDocument;
    CDocTemplate::ViewFactory m_createView;
    QString m_strShellOpenFolder;
    std::unique_ptr<CInstanceChannel> m_pInstanceChannel;
    std::unique_ptr<CRecoveryManager> m_pRecovery;
    std::unique_ptr<CPicturesOnSave> m_pPicturesOnSave;

public:
    // The last import's report box while it is open (tests look at it).
    QPointer<QMessageBox> m_pLastReport;
};
