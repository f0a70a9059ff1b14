#pragma once

#include "core/CCmdTarget.h"
#include "core/MessageBoxIds.h"
#include "framework/CDialog.h"   // IDOK, IDCANCEL, SW_HIDE, SW_SHOW
#include "framework/CFrameWnd.h" // so that the main window converts to a dialog parent

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CCmdUI;
class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CRecentFileList;

constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;

// The application: its document templates, main window, per-user profile (the recent-file
// list) and the commands New, Open, recent files and Exit. One instance at a time;
// AfxGetApp() returns it.
class CResourceTable;

class CWinApp : public CCmdTarget {
public:
    // The name comes from string 57344 when none is given.
    // The program's resources are installed first, so the title can come from them.
    explicit CWinApp(const char* pszAppName = nullptr, const CResourceTable* pResources = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    // Saves the profile; returns the exit code.
    virtual int ExitInstance();
    // InitInstance, the event loop, ExitInstance. Meanwhile a user is there: reports and
    // prompts come in message boxes.
    virtual int Run();
    BOOL IsRunning() const { return m_bRunning; }

    const QString& GetAppName() const { return m_strAppName; }

    // The per-user profile lives under organisation strRegistryKey, application GetAppName().
    void SetRegistryKey(const QString& strRegistryKey);
    const QString& GetRegistryKey() const { return m_strRegistryKey; }
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    // One number of the per-user profile; nDefault when it is missing or no number.
    int GetProfileInt(const QString& strSection, const QString& strEntry, int nDefault) const;
    BOOL WriteProfileInt(const QString& strSection, const QString& strEntry, int nValue);
    virtual void AddToRecentFileList(const QString& strPathName);

    // Takes ownership.
    void AddDocTemplate(CDocTemplate* pTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const {
        return m_templates;
    }
    int GetOpenDocumentCount() const;
    // The open document whose file strPath is (by file identity, so another name or a hard
    // link finds it too), or nullptr.
    CDocument* FindDocumentOfFile(const QString& strPath) const;

    // An empty path creates a new document. An already open file is activated instead.
    virtual CDocument* OpenDocumentFile(const QString& strFileName);
    // Offers every modified document for saving; FALSE when the user cancels.
    virtual BOOL SaveAllModified();
    // Closes every document without asking.
    virtual void CloseAllDocuments(BOOL bEndSession);

    // Parses the program's arguments, or those given to SetArguments (without the program).
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    void SetArguments(const QStringList& arguments);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Shell integration is installed with the program on this platform; files dropped on
    // the main window are opened (CMDIFrameWnd::DragAcceptFiles).
    void EnableShellOpen() {}
    void RegisterShellFileTypes(BOOL bCompat = FALSE) { (void)bCompat; }

    // The file dialog of Open and Save As. strFileName carries the initial name in and the
    // chosen one out; FALSE when cancelled. Tests answer it by overriding.
    virtual BOOL DoPromptFileName(QString& strFileName, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // Every framework prompt goes through here; tests answer it by overriding. Returns IDOK,
    // IDCANCEL, IDYES or IDNO.
    virtual int DoMessageBox(const QString& strPrompt, UINT nType);
    // The box itself. While no application runs for a user it reports the prompt and answers
    // the safe way: cancel where cancelling is possible.
    static int ShowMessageBox(const QString& strPrompt, UINT nType);

    // Command handlers.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    void OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    CFrameWnd* m_pMainWnd = nullptr; // owned
    int m_nCmdShow = SW_SHOWNORMAL;

private:
    QString m_strAppName;
    QString m_strRegistryKey;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    CWinApp* m_pPreviousApp = nullptr;
    BOOL m_bRunning = FALSE;
    QStringList m_arguments;
    bool m_bArgumentsSet = false;
};

CWinApp* AfxGetApp();
CFrameWnd* AfxGetMainWnd();
