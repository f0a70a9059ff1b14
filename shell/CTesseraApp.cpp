/*
 * Starts the editor, keeps its interface language and turns diagram texts into documents.
 * InitInstance sets the language before it builds the document template and the main frame, then
 * runs the command line, and only after that listens for other starts and offers recovery.
 * Language changes pass from the stored setting through the catalogue to Qt's translators and the
 * main window's texts. Files named by File Open's framework path or by another start go through
 * OpenDocumentFile, which sends diagram texts to the import. The main window pointer stays null
 * until the frame has loaded, so code that may run earlier tests it.
 */
#include "shell/CTesseraApp.h"

#include "core/CCatalogue.h"
#include "core/CCmdUI.h"
#include "core/CCommandLineInfo.h"
#include "core/CMemFile.h"
#include "core/ErrorReport.h"
#include "core/FileName.h"
#include "document/CElementLists.h"
#include "document/CTesseraDoc.h"
#include "framework/CMultiDocTemplate.h"
#include "headless/CClipboardPictureRenderer.h"
#include "readers/CImportReport.h"
#include "readers/DiagramImport.h"
#include "readers/MarkdownBlocks.h"
#include "resources/CTesseraResources.h"
#include "resources/Resource.h"
#include "shell/CAboutDlg.h"
#include "shell/CChildFrame.h"
#include "shell/CInstanceChannel.h"
#include "shell/CMainFrame.h"
#include "shell/CPicturesOnSave.h"
#include "shell/CRecoveryManager.h"
#include "view/CTesseraView.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>
#include <cstdio>
#include <cstring>

// The factories are only stored here; InitInstance hands them to the document template.
CTesseraApp::CTesseraApp(CDocTemplate::DocumentFactory createDocument,
                         CDocTemplate::ViewFactory createView)
    : CWinApp(nullptr, &CTesseraResources::Instance()), m_createDocument(std::move(createDocument)),
      m_createView(std::move(createView)) {
    MapCommand(ID_APP_ABOUT, &CTesseraApp::OnAppAbout);
    // One handler serves the whole range, so the Japanese id must lie between the system and the
    // English id to reach it.
    MapCommandRange(ID_LANGUAGE_SYSTEM, ID_LANGUAGE_ENGLISH, &CTesseraApp::OnLanguage);
    MapUpdateCommandUIRange(ID_LANGUAGE_SYSTEM, ID_LANGUAGE_ENGLISH,
                            &CTesseraApp::OnUpdateLanguage);
}

namespace {
const char* const LANGUAGE_KEY = "Settings/Language";

// Organisation and application are spelled out because main reads the choice before any
// QApplication exists to supply them. QSettings cannot be copied, so the object has to be returned
// directly as a temporary.
QSettings LanguageSettings() {
    return QSettings(QStringLiteral("Lanterna-Tessera"), QStringLiteral("Tessera"));
}
} // namespace

// A missing key and an unknown value both count as SYSTEM: a stored "fr" matches neither
// comparison and falls through to the last return.
CTesseraApp::ELanguageChoice CTesseraApp::ReadLanguageChoice() {
    const QString str = LanguageSettings().value(QLatin1String(LANGUAGE_KEY)).toString();
    if (str == QLatin1String("ja")) {
        return ELanguageChoice::JAPANESE;
    }
    if (str == QLatin1String("en")) {
        return ELanguageChoice::ENGLISH;
    }
    return ELanguageChoice::SYSTEM;
}

void CTesseraApp::WriteLanguageChoice(ELanguageChoice choice) {
    QSettings settings = LanguageSettings();
    switch (choice) {
    case ELanguageChoice::SYSTEM:
        // SYSTEM is stored as the absence of the key, which ReadLanguageChoice maps back to
        // SYSTEM.
        settings.remove(QLatin1String(LANGUAGE_KEY));
        break;
    case ELanguageChoice::JAPANESE:
        settings.setValue(QLatin1String(LANGUAGE_KEY), QStringLiteral("ja"));
        break;
    case ELanguageChoice::ENGLISH:
        settings.setValue(QLatin1String(LANGUAGE_KEY), QStringLiteral("en"));
        break;
    }
}

// SYSTEM is resolved anew at each call and never stored as a concrete language, so the setting
// keeps following the desktop.
ELanguage CTesseraApp::LanguageOf(ELanguageChoice choice) {
    switch (choice) {
    case ELanguageChoice::SYSTEM:
        return CCatalogue::SystemLanguage();
    case ELanguageChoice::JAPANESE:
        return ELanguage::Japanese;
    case ELanguageChoice::ENGLISH:
        return ELanguage::English;
    }
    // Reached only by a value outside the enumeration; the switch returns for each named choice.
    return ELanguage::Japanese;
}

// An id that is neither Japanese nor English counts as SYSTEM. The choice itself is stored, while
// ApplyLanguage receives the language it resolves to.
void CTesseraApp::OnLanguage(UINT nID) {
    const ELanguageChoice choice = nID == ID_LANGUAGE_JAPANESE  ? ELanguageChoice::JAPANESE
                                   : nID == ID_LANGUAGE_ENGLISH ? ELanguageChoice::ENGLISH
                                                                : ELanguageChoice::SYSTEM;
    WriteLanguageChoice(choice);
    ApplyLanguage(LanguageOf(choice));
}

// The mark follows the stored choice, not the language in use: with SYSTEM stored on a Japanese
// desktop, the System item is marked and the Japanese one is not. The handler runs once per item,
// and the comparison with m_nID turns the others off.
void CTesseraApp::OnUpdateLanguage(CCmdUI* pCmdUI) {
    const ELanguageChoice choice = ReadLanguageChoice();
    const UINT nChosen = choice == ELanguageChoice::JAPANESE  ? ID_LANGUAGE_JAPANESE
                         : choice == ELanguageChoice::ENGLISH ? ID_LANGUAGE_ENGLISH
                                                              : ID_LANGUAGE_SYSTEM;
    pCmdUI->SetRadio(pCmdUI->m_nID == nChosen);
}

// The order matters: InstallToolkitTranslations reads the language back from the catalogue, and
// the window fetches its texts again only when both are switched.
void CTesseraApp::ApplyLanguage(ELanguage language) {
    CCatalogue::SetLanguage(language);
    InstallToolkitTranslations();
    if (m_pMainWnd) {
        m_pMainWnd->RetranslateUi();
    }
}

// Defined here, not in the header, because the unique_ptr members need the complete types of the
// channel, the recovery manager and the picture saver, which the header only declares.
CTesseraApp::~CTesseraApp() = default;

// The result lies between 0xC000 and 0xFFFF. A hash of 0x12345, for example, leaves 0x2345 after
// the modulo and gives 0xE345.
UINT CTesseraApp::RegisterClipboardFormat(const char* pszFormat) {
    // Registered formats are numbered from 0xC000 by name; a hash of the name keeps the
    // number the same in every instance without a shared registry.
    return 0xC000u + (qHash(QByteArray(pszFormat), 0) % 0x4000u);
}

BOOL CTesseraApp::InitInstance() {
    // Three-dimensional controls and the OLE libraries need no set-up here: Qt draws the
    // controls and owns the clipboard.
    if (m_translators.empty()) {
        // Done before the template and the frame are made, so that their texts start in the chosen
        // language. Translators already loaded by an earlier call are kept.
        CCatalogue::SetLanguage(LanguageOf(ReadLanguageChoice()));
        InstallToolkitTranslations();
    }

    SetRegistryKey(QStringLiteral("Lanterna-Tessera"));
    m_nClipboardFormat = RegisterClipboardFormat(CTesseraResources::CLIPBOARD_FORMAT);
    // Other programs take a copy as a picture too.
    CClipboardPictureRenderer::InstallForCopies();
    LoadStdProfileSettings(4);

    AddDocTemplate(new CMultiDocTemplate(
        IDR_TESSERATYPE, m_createDocument, []() -> CFrameWnd* { return new CChildFrame; },
        m_createView));

    auto* pMainFrame = new CMainFrame;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, nullptr, nullptr,
                               WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        // The frame is not yet in m_pMainWnd, so it is still this function's to delete.
        delete pMainFrame;
        return FALSE;
    }
    m_pMainWnd = pMainFrame;

    pMainFrame->DragAcceptFiles();
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) {
        return FALSE;
    }

    // Only once started for good: an editor that gives up must not have taken files over.
    if (!m_strShellOpenFolder.isEmpty() && !m_pInstanceChannel) {
        m_pInstanceChannel = std::make_unique<CInstanceChannel>(m_strShellOpenFolder);
        if (!m_pInstanceChannel->Listen([this](const QStringList& paths) { OnShellOpen(paths); })) {
            // The editor runs on without the channel; resetting it keeps GetInstanceChannel null
            // unless it really listens.
            m_pInstanceChannel.reset();
        }
    }

    pMainFrame->ActivateFrame(m_nCmdShow);

    // Changes left by an editor that did not end properly, offered over the shown window.
    if (m_pRecovery) {
        // The argument tells whether this start merely asked for a new document, as opposed to
        // naming files. m_pRecovery exists only if EnableRecovery ran before.
        m_pRecovery->OfferAtStartUp(cmdInfo.m_nShellCommand == CCommandLineInfo::FileNew);
    }
    return TRUE;
}

bool CTesseraApp::InstallToolkitTranslations() {
    for (const auto& pTranslator : m_translators) {
        // Qt holds plain pointers to the translators while m_translators owns them, so they are
        // withdrawn before they are destroyed.
        QCoreApplication::removeTranslator(pTranslator.get());
    }
    m_translators.clear();
    if (CCatalogue::GetLanguage() == ELanguage::English) {
        // The toolkit's own texts are English already; dates and numbers follow the desktop
        // unless it asks for Japanese or nothing.
        const QLocale system = QLocale::system();
        // A German desktop keeps German dates and numbers beside English texts; a Japanese one, or
        // the C locale, gets those of the United States.
        QLocale::setDefault(system.language() == QLocale::Japanese ||
                                    system.language() == QLocale::C
                                ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : system);
        m_bToolkitTranslated = true;
        return true;
    }
    // The toolkit's own dialogs, buttons and window menus speak Japanese, and its dates and
    // numbers follow Japanese conventions, whatever the environment's language.
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    const QString strFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool bBase = false;
    // qtbase is required; qt is the catalogue of the other modules, where installed.
    for (const char* pszName : {"qtbase", "qt"}) {
        auto pTranslator = std::make_unique<QTranslator>();
        if (!pTranslator->load(japanese, QString::fromLatin1(pszName), QStringLiteral("_"),
                               strFolder)) {
            continue;
        }
        // Only qtbase decides the result: a missing qt catalogue still gives true, and qt alone
        // gives false though it is installed.
        bBase = bBase || std::strcmp(pszName, "qtbase") == 0;
        // installTranslator takes no ownership. Moving the unique_ptr into the vector leaves the
        // translator at the same address, so Qt's pointer stays valid.
        QCoreApplication::installTranslator(pTranslator.get());
        m_translators.push_back(std::move(pTranslator));
    }
    if (!bBase) {
        // Not silent: the dialogs would speak English. tools/setup installs the catalogue.
        std::fprintf(stderr, "tessera: Qt's Japanese translation (qtbase_ja.qm) is missing in %s\n",
                     QFile::encodeName(strFolder).constData());
    }
    m_bToolkitTranslated = bBase;
    return bBase;
}

// Only remembers the folder; InitInstance opens the channel once the command line has been carried
// out.
void CTesseraApp::ListenForShellOpen(const QString& strFolder) {
    m_strShellOpenFolder = strFolder;
}

void CTesseraApp::OnShellOpen(const QStringList& paths) {
    // First, so that a file's error message shows over the editor.
    if (m_pMainWnd) {
        // Clears the minimized bit alone, so a maximized window comes back maximized.
        m_pMainWnd->setWindowState(m_pMainWnd->windowState() & ~Qt::WindowMinimized);
        m_pMainWnd->ActivateFrame();
    }
    // Goes through this class's OpenDocumentFile, so diagram texts handed over are imported too.
    // An empty list just brings the window forward.
    for (const QString& path : paths) {
        OpenDocumentFile(path);
    }
}

void CTesseraApp::OnAppAbout() {
    CAboutDlg aboutDlg(m_pMainWnd);
    aboutDlg.DoModal();
}

// An empty name must reach the framework, since ImportDiagramText uses it to get a new document.
CDocument* CTesseraApp::OpenDocumentFile(const QString& strFileName) {
    if (!strFileName.isEmpty() && DiagramTextOfName(strFileName) != EDiagramText::NONE) {
        return ImportDiagramText(strFileName);
    }
    return CWinApp::OpenDocumentFile(strFileName);
}

// Saving keeps the framework's prompt. For opening, strFileName is the dialog's starting point and
// receives the choice; on cancel it is left as it was.
BOOL CTesseraApp::DoPromptFileName(QString& strFileName, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate) {
    if (!bOpenFileDialog) {
        return CWinApp::DoPromptFileName(strFileName, bOpenFileDialog, pTemplate);
    }
    // Our documents first, as ever, then the diagram texts that open as new documents.
    QString strFilter;
    QString strDocuments;
    if (pTemplate && pTemplate->GetDocString(strDocuments, CDocTemplate::filterName) &&
        !strDocuments.isEmpty()) {
        strFilter = strDocuments + QStringLiteral(";;");
    }
    for (const char* pszId :
         {"import.filterDiagramText", "import.filterPlantUml", "import.filterMermaid",
          "import.filterMarkdown", "import.filterAll"}) {
        strFilter += Tr(pszId) + QStringLiteral(";;");
    }
    // Each filter was added with a trailing ";;", Qt's separator, so the last one is cut off.
    strFilter.chop(2);
    const QString strChosen = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), Tr("import.openTitle"), strFileName, strFilter);
    if (strChosen.isEmpty()) {
        return FALSE;
    }
    strFileName = strChosen;
    return TRUE;
}

// Returns null when the file cannot be read, the choice of block is cancelled, the import fails or
// no new document comes up. Otherwise the text is laid out in a scratch document, and a snapshot
// carries its elements into a fresh one.
CDocument* CTesseraApp::ImportDiagramText(const QString& strPath) {
    const QString strName = QFileInfo(strPath).fileName();
    QByteArray bytes;
    if (const QString strError = ReadDiagramFile(strPath, bytes); !strError.isEmpty()) {
        ReportErrorText(Tr("import.failed").arg(strName, strError));
        return nullptr;
    }
    const EDiagramText language = DiagramTextOfName(strPath);
    // Block 0 stands for PlantUML and Mermaid texts, and for Markdown with fewer than two blocks,
    // where there is nothing to choose.
    int nBlock = 0;
    if (language == EDiagramText::MARKDOWN) {
        const std::vector<CDiagramBlock> blocks = FindDiagramBlocks(bytes);
        if (blocks.size() > 1) {
            QStringList titles;
            for (const CDiagramBlock& block : blocks) {
                titles << block.strTitle;
            }
            if (m_pfnChooseBlock) {
                nBlock = m_pfnChooseBlock(titles);
            } else {
                bool bOk = false;
                const QString strChosen = QInputDialog::getItem(
                    QApplication::activeWindow(), Tr("import.chooseTitle"),
                    Tr("import.choosePrompt").arg(ShowableText(strName)), titles, 0, false, &bOk);
                nBlock = bOk ? static_cast<int>(titles.indexOf(strChosen)) : -1;
            }
            if (nBlock < 0) {
                return nullptr;
            }
        }
    }
    // Read aside first, so that a text that cannot be imported opens no window.
    CTesseraDoc scratch;
    // The scratch document lives on the stack, so it must not be deleted by the framework.
    scratch.m_bAutoDelete = FALSE;
    scratch.OnNewDocument();
    CImportReport report;
    QString strReason;
    // The leading :: is needed because the member function of the same name hides the free one.
    if (!::ImportDiagramText(bytes, language, scratch, report, &strReason, nBlock)) {
        ReportErrorText(Tr("import.failed").arg(strName, strReason));
        return nullptr;
    }
    CMemFile snapshot = scratch.TakeSnapshot();
    // Calls the base class directly with an empty name for an untitled document. The cast is
    // checked because the document factory is supplied from outside.
    auto* pDoc = dynamic_cast<CTesseraDoc*>(CWinApp::OpenDocumentFile(QString()));
    if (!pDoc) {
        return nullptr;
    }
    // The new document takes the elements and the canvas they were laid out on.
    CElementLists lists;
    lists.Load(&snapshot, pDoc);
    pDoc->LoadElements(scratch.GetCanvasSize(), lists);
    // Save proposes the text's name as a document.
    pDoc->SetTitle(QFileInfo(strPath).completeBaseName() + QStringLiteral(".cdg"));
    // The views were created with the empty document, before its canvas size was set, so each is
    // told the new size.
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos;) {
        if (auto* pView = dynamic_cast<CTesseraView*>(pDoc->GetNextView(pos))) {
            pView->SetCanvasSize(pDoc->GetCanvasSize());
        }
    }
    // The drawing exists in no document file yet, so it counts as unsaved from the start.
    pDoc->SetModifiedFlag(TRUE);
    pDoc->ResetViews();
    if (!report.IsEmpty()) {
        // Beside the drawing, so that the user can compare; it blocks nothing.
        auto* pBox = new QMessageBox(
            QMessageBox::Information, Tr("import.reportTitle"),
            Tr("import.reportSummary").arg(ShowableText(strName)).arg(report.Count()),
            QMessageBox::Ok, m_pMainWnd);
        pBox->setDetailedText(report.Text());
        pBox->setAttribute(Qt::WA_DeleteOnClose);
        pBox->setModal(false);
        pBox->show();
        // The box deletes itself when closed, and the QPointer then turns null by itself.
        m_pLastReport = pBox;
    }
    return pDoc;
}
