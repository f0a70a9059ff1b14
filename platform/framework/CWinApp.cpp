/*
 * Runs the application from construction to exit and carries its commands, profile and prompts.
 * The constructor puts the object in a file-wide pointer, which AfxGetApp, AfxGetMainWnd and the
 * static message box read; Run then wraps InitInstance, the Qt event loop and ExitInstance. New,
 * Open, the recent files and the command line meet in OpenDocumentFile, which picks a document
 * template or activates a document already open. Prompts and, during Run, error reports pass
 * through the virtual DoMessageBox, whose default shows a box only while Run is active.
 */
#include "framework/CWinApp.h"

#include "core/CCatalogue.h"
#include <QSettings>

#include "core/CCommandLineInfo.h"
#include "core/CDocument.h"
#include "core/ErrorReport.h"
#include "core/FileIdentity.h"
#include "core/FileName.h"
#include "core/FrameworkIds.h"
#include "framework/CCmdUI.h"
#include "framework/CDocTemplate.h"
#include "framework/CFrameWnd.h"
#include "framework/CFrameworkDocumentHost.h"
#include "framework/CRecentFileList.h"
#include "framework/CResources.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace {
// The most recently constructed application still alive. Each one remembers its predecessor in
// m_pPreviousApp, so a nested instance hands the role back when destroyed.
CWinApp* s_pApp = nullptr;

// The editor's reporter: the application's message box, which tests may answer instead.
class CMessageBoxReporter : public IErrorReporter {
public:
    explicit CMessageBoxReporter(CWinApp& app) : m_app(app) {}
    void Report(const QString& strText) override {
        m_app.DoMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
    }

private:
    CWinApp& m_app;
};
} // namespace

CWinApp* AfxGetApp() {
    return s_pApp;
}

CFrameWnd* AfxGetMainWnd() {
    return s_pApp ? s_pApp->m_pMainWnd : nullptr;
}

namespace {
// Returns its first argument unchanged so that the constructor can call it inside the initializer
// of m_strAppName. The table is then in place before LoadString looks up the title, which a call
// in the constructor's body would be too late for.
const char* InstallResources(const char* pszAppName, const CResourceTable* pResources) {
    if (pResources) {
        CResources::SetTable(pResources);
    }
    return pszAppName;
}
} // namespace

CWinApp::CWinApp(const char* pszAppName, const CResourceTable* pResources)
    : m_strAppName(InstallResources(pszAppName, pResources)
                       ? QString::fromUtf8(pszAppName)
                       : CResources::LoadString(AFX_IDS_APP_TITLE)) {
    m_pPreviousApp = s_pApp;
    s_pApp = this;
    CFrameworkDocumentHost::InstallOnce();
    MapCommand(ID_FILE_NEW, &CWinApp::OnFileNew);
    MapCommand(ID_FILE_OPEN, &CWinApp::OnFileOpen);
    MapCommand(ID_APP_EXIT, &CWinApp::OnAppExit);
    MapCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile);
    MapUpdateCommandUIRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16,
                            &CWinApp::OnUpdateRecentFileMenu);
}

// Documents are closed first, while the main window and the templates still exist; the templates
// go last. A virtual call in a destructor does not reach derived classes, so this runs CWinApp's
// own CloseAllDocuments even if a subclass overrides it.
CWinApp::~CWinApp() {
    CloseAllDocuments(TRUE);
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    m_templates.clear();
    // An application that is not the current one leaves the pointer alone, so destroying it does
    // not displace a newer one.
    if (s_pApp == this) {
        s_pApp = m_pPreviousApp;
    }
}

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    return 0;
}

int CWinApp::Run() {
    CMessageBoxReporter reporter(*this);
    CScopedErrorReporter installed(&reporter);
    m_bRunning = TRUE;
    // Clears the running flag on every way out of Run, including an exception. Locals are
    // destroyed in reverse order, so the flag falls before the reporter is uninstalled, and
    // ExitInstance still runs with the flag set.
    struct CRunning {
        BOOL& rbRunning;
        ~CRunning() { rbRunning = FALSE; }
    } running{m_bRunning};
    // A failed start still goes through ExitInstance, but its result is dropped and the exit code
    // is 1. After a normal run the code comes from ExitInstance, not from the event loop.
    if (!InitInstance()) {
        ExitInstance();
        return 1;
    }
    QApplication::exec();
    return ExitInstance();
}

void CWinApp::SetRegistryKey(const QString& strRegistryKey) {
    m_strRegistryKey = strRegistryKey;
}

// Call SetRegistryKey first: the key is read here, once, and a later change does not move an
// existing list. With nMaxMRU 0 there is no list, and saving, adding and opening recent files then
// do nothing.
void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (nMaxMRU == 0) {
        m_pRecentFileList.reset();
        return;
    }
    m_pRecentFileList = std::make_unique<CRecentFileList>(
        m_strRegistryKey.isEmpty() ? m_strAppName : m_strRegistryKey, m_strAppName,
        static_cast<int>(nMaxMRU));
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList) {
        m_pRecentFileList->WriteList();
    }
}

int CWinApp::GetProfileInt(const QString& strSection, const QString& strEntry, int nDefault) const {
    QSettings settings(m_strRegistryKey.isEmpty() ? m_strAppName : m_strRegistryKey, m_strAppName);
    bool bOk = false;
    const int n = settings.value(strSection + QLatin1Char('/') + strEntry).toInt(&bOk);
    // toInt clears bOk for a missing entry as well as for text that is no number, so a stored 0 is
    // told apart from no value.
    return bOk ? n : nDefault;
}

BOOL CWinApp::WriteProfileInt(const QString& strSection, const QString& strEntry, int nValue) {
    QSettings settings(m_strRegistryKey.isEmpty() ? m_strAppName : m_strRegistryKey, m_strAppName);
    settings.setValue(strSection + QLatin1Char('/') + strEntry, nValue);
    // The write is flushed now because status() could not otherwise report a failure to reach the
    // storage.
    settings.sync();
    return settings.status() == QSettings::NoError ? TRUE : FALSE;
}

void CWinApp::AddToRecentFileList(const QString& strPathName) {
    if (m_pRecentFileList) {
        m_pRecentFileList->Add(strPathName);
        // Written at once, so a crash or a second instance loses nothing.
        m_pRecentFileList->WriteList();
    }
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    m_templates.emplace_back(pTemplate);
}

int CWinApp::GetOpenDocumentCount() const {
    int n = 0;
    for (const auto& pTemplate : m_templates) {
        n += pTemplate->GetDocumentCount();
    }
    return n;
}

CDocument* CWinApp::FindDocumentOfFile(const QString& strPath) const {
    for (const auto& pTemplate : m_templates) {
        // GetNextDoc advances pos itself, which is why the loop has no step of its own.
        for (POSITION pos = pTemplate->GetFirstDocPosition(); pos;) {
            CDocument* pDoc = pTemplate->GetNextDoc(pos);
            if (IsSameFile(pDoc->GetPathName(), strPath)) {
                return pDoc;
            }
        }
    }
    return nullptr;
}

CDocument* CWinApp::OpenDocumentFile(const QString& strFileName) {
    if (m_templates.empty()) {
        return nullptr;
    }
    if (strFileName.isEmpty()) {
        return m_templates.front()->OpenDocumentFile(QString());
    }
    QString path = AbsoluteFilePath(strFileName);
    // Every template is asked before anything is opened, so a file is not opened twice because
    // another template holds it. A file not yet open goes to the template added first, whatever
    // its extension.
    for (const auto& pTemplate : m_templates) {
        if (CDocument* pOpen = pTemplate->FindDocument(path)) {
            pTemplate->ActivateDocument(pOpen);
            return pOpen;
        }
    }
    return m_templates.front()->OpenDocumentFile(path);
}

// Stops at the first template that returns FALSE; the ones after it are not asked, and whatever
// was saved before stays saved.
BOOL CWinApp::SaveAllModified() {
    for (const auto& pTemplate : m_templates) {
        if (!pTemplate->SaveAllModified()) {
            return FALSE;
        }
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    for (const auto& pTemplate : m_templates) {
        pTemplate->CloseAllDocuments(bEndSession);
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    // A separate flag marks that arguments were given, so an empty list passed to SetArguments
    // means no arguments instead of falling back to the real command line. mid(1) skips the
    // program name.
    QStringList args = m_bArgumentsSet ? m_arguments : QCoreApplication::arguments().mid(1);
    for (const QString& arg : args) {
        rCmdInfo.ParseParam(arg);
    }
}

void CWinApp::SetArguments(const QStringList& arguments) {
    m_arguments = arguments;
    m_bArgumentsSet = true;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        return OpenDocumentFile(QString()) != nullptr;
    case CCommandLineInfo::FileOpen:
        // The first file that fails ends the loop with FALSE, leaving earlier ones open. An empty
        // list of names counts as success.
        for (const QString& name : rCmdInfo.m_strFileNames) {
            if (!OpenDocumentFile(name)) {
                return FALSE;
            }
        }
        return TRUE;
    case CCommandLineInfo::FileNothing:
        return TRUE;
    }
    return FALSE;
}

BOOL CWinApp::DoPromptFileName(QString& strFileName, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
    QString filter;
    QString filterName;
    QString filterExt;
    // filterExt is fetched only if the filter name was found. If either is missing, the dialog
    // offers all files alone and Save As appends nothing.
    if (pTemplate && pTemplate->GetDocString(filterName, CDocTemplate::filterName) &&
        pTemplate->GetDocString(filterExt, CDocTemplate::filterExt) && !filterExt.isEmpty()) {
        // The name ends in its pattern, "(*.cdg)", which is what the dialog filters by.
        filter = filterName + QStringLiteral(";;");
    }
    filter += Tr("filedlg.allFiles");
    QWidget* pParent = QApplication::activeWindow();
    QString chosen =
        bOpenFileDialog
            ? QFileDialog::getOpenFileName(pParent, Tr("filedlg.open"), strFileName, filter)
            : QFileDialog::getSaveFileName(pParent, Tr("filedlg.saveAs"), strFileName, filter);
    if (chosen.isEmpty()) {
        return FALSE;
    }
    // Save As appends the document extension when the user typed none.
    if (!bOpenFileDialog && !filterExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) {
        chosen += filterExt;
    }
    strFileName = chosen;
    return TRUE;
}

int CWinApp::DoMessageBox(const QString& strPrompt, UINT nType) {
    return ShowMessageBox(strPrompt, nType);
}

int CWinApp::ShowMessageBox(const QString& strPrompt, UINT nType) {
    UINT nButtons = nType & MB_TYPEMASK;
    // The cast fails when there is no application object or only a QCoreApplication, and without a
    // QApplication no widget can be created.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || !s_pApp || !s_pApp->IsRunning()) {
        // No one to answer: the prompt is reported and answered the safe way.
        ReportErrorText(strPrompt);
        switch (nButtons) {
        case MB_YESNO:
            return IDNO;
        case MB_YESNOCANCEL:
        case MB_OKCANCEL:
            return IDCANCEL;
        default:
            return IDOK;
        }
    }
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(s_pApp ? s_pApp->GetAppName() : QGuiApplication::applicationDisplayName());
    box.setText(ShowableText(strPrompt));
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    QPushButton* pYes = nullptr;
    QPushButton* pNo = nullptr;
    QPushButton* pOk = nullptr;
    QPushButton* pCancel = nullptr;
    if (nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL) {
        pYes = box.addButton(Tr("button.yes"), QMessageBox::YesRole);
        pNo = box.addButton(Tr("button.no"), QMessageBox::NoRole);
    } else {
        // Any type without Yes and No gets an OK button, so the box has at least one button to
        // leave by.
        pOk = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    if (nButtons == MB_YESNOCANCEL || nButtons == MB_OKCANCEL) {
        pCancel = box.addButton(Tr("button.cancel"), QMessageBox::RejectRole);
        box.setEscapeButton(pCancel);
    }
    box.setDefaultButton(pYes ? pYes : pOk);
    box.exec();
    QAbstractButton* pClicked = box.clickedButton();
    // The null check matters: buttons not added are null too, so a box closed without a clicked
    // button would otherwise compare equal to a missing Yes and return IDYES.
    if (pClicked && pClicked == pYes) {
        return IDYES;
    }
    if (pClicked && pClicked == pNo) {
        return IDNO;
    }
    if (pClicked && pClicked == pOk) {
        return IDOK;
    }
    return nButtons == MB_YESNO ? IDNO : IDCANCEL;
}

void CWinApp::OnFileNew() {
    OpenDocumentFile(QString());
}

void CWinApp::OnFileOpen() {
    QString name;
    CDocTemplate* pTemplate = m_templates.empty() ? nullptr : m_templates.front().get();
    if (!DoPromptFileName(name, TRUE, pTemplate)) {
        return;
    }
    OpenDocumentFile(name);
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd) {
        // Exit asks the main window to close instead of ending the event loop directly, so the
        // window's close handling can still refuse.
        m_pMainWnd->close();
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    int nIndex = static_cast<int>(pCmdUI->m_nID - ID_FILE_MRU_FILE1);
    // The command's offset from the first ID is its place in the list: ID_FILE_MRU_FILE1 + 2 gives
    // index 2, enabled once the list holds at least three files.
    pCmdUI->Enable(m_pRecentFileList && nIndex < m_pRecentFileList->GetCount());
}

void CWinApp::OnOpenRecentFile(UINT nID) {
    if (!m_pRecentFileList) {
        return;
    }
    int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetCount()) {
        return;
    }
    // Kept as a copy because opening can change the list. After a failure the entry is therefore
    // looked up again by name; removing by nIndex could drop a different file.
    QString name = (*m_pRecentFileList)[nIndex];
    if (!OpenDocumentFile(name)) {
        // A file that cannot be opened any more leaves the list.
        int nNow = static_cast<int>(m_pRecentFileList->GetCount());
        for (int i = 0; i < nNow; ++i) {
            if ((*m_pRecentFileList)[i] == name) {
                m_pRecentFileList->Remove(i);
                break;
            }
        }
        m_pRecentFileList->WriteList();
    }
}
