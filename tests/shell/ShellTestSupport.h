#pragma once

#include "RawFileNames.h"
#include "ReportCapture.h"
#include "core/CArchive.h"
#include "core/CDocument.h"
#include "framework/CCmdUI.h"
#include "framework/CMDIChildWnd.h"
#include "framework/CScrollView.h"
#include "resources/Resource.h"
#include "shell/CMainFrame.h"
#include "shell/CTesseraApp.h"
#include "surface/CDC.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

// A document holding one number; enough to save, open and be modified.
class CTestDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_nValue;
        } else {
            ar >> m_nValue;
        }
    }
    void DeleteContents() override {
        m_nValue = 0;
        ++m_nDeleteContents;
    }
    int m_nValue = 0;
    int m_nDeleteContents = 0;
};

// A canvas of 1000 x 2000 with a box at its origin.
class CTestView : public CScrollView {
public:
    void OnInitialUpdate() override {
        CScrollView::OnInitialUpdate();
        SetScrollSizes(MM_TEXT, CSize(1000, 2000));
    }
    void OnDraw(CDC* pDC) override {
        ++m_nDraws;
        pDC->Rectangle(10, 10, 50, 40);
    }
    void OnLButtonDown(UINT nFlags, CPoint point) override {
        m_nLastFlags = nFlags;
        m_ptLast = point;
    }
    void OnKeyDown(UINT nChar, UINT, UINT) override { m_nLastKey = nChar; }
    int m_nDraws = 0;
    UINT m_nLastFlags = 0;
    CPoint m_ptLast;
    UINT m_nLastKey = 0;
};

// The next queued answer to a message box; a prompt nobody expected fails the test and gets OK
// or Cancel.
inline int AnswerFromQueue(std::deque<int>& answers, const QString& strPrompt, UINT nType) {
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected prompt: " << strPrompt.toStdString();
        return (nType & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    }
    const int nAnswer = answers.front();
    answers.pop_front();
    return nAnswer;
}

// The application with its prompts answered from queues instead of the screen.
class CTestApp : public CTesseraApp {
public:
    CTestApp()
        : CTesseraApp([]() -> CDocument* { return new CTestDoc; },
                      []() -> CView* { return new CTestView; }) {}

    int DoMessageBox(const QString& strPrompt, UINT nType) override {
        m_prompts.push_back(strPrompt);
        return AnswerFromQueue(m_answers, strPrompt, nType);
    }
    BOOL DoPromptFileName(QString& strFileName, BOOL, CDocTemplate*) override {
        ++m_nFileDialogs;
        if (m_fileNames.empty()) {
            return FALSE;
        }
        strFileName = m_fileNames.front();
        m_fileNames.pop_front();
        return TRUE;
    }

    CMainFrame* MainFrame() const { return static_cast<CMainFrame*>(m_pMainWnd); }

    std::deque<int> m_answers;
    std::deque<QString> m_fileNames;
    QStringList m_prompts;
    int m_nFileDialogs = 0;
};

// Each test gets its own profile folder, so the recent-file list starts empty.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_profile.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_profile.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_profile.path());
    }
    void TearDown() override {
        m_pApp.reset();
        FlushDeletes();
    }

    // Starts the application with these arguments; returns InitInstance's answer.
    BOOL Start(const QStringList& arguments = {}) {
        m_pApp = std::make_unique<CTestApp>();
        m_pApp->SetArguments(arguments);
        return m_pApp->InitInstance();
    }

    static void FlushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CMainFrame* Main() const { return m_pApp->MainFrame(); }
    CMDIChildWnd* ActiveChild() const { return Main()->MDIGetActive(); }
    CTestDoc* ActiveDoc() const {
        CMDIChildWnd* pChild = ActiveChild();
        return pChild ? static_cast<CTestDoc*>(pChild->GetActiveDocument()) : nullptr;
    }
    // Runs a command as the menus do: only if enabled.
    BOOL Command(UINT nID) {
        BOOL bDone = Main()->RouteCommand(nID);
        FlushDeletes();
        return bDone;
    }
    // Whether the menus would show the command enabled now.
    bool IsEnabled(UINT nID) {
        CCmdUI cmdUI(nID);
        cmdUI.DoUpdate(Main(), TRUE);
        return cmdUI.m_bEnabled != FALSE;
    }
    QString FilePath(const QString& name) const { return m_files.filePath(name); }
    // A saved test document with this value.
    QString WriteDocFile(const QString& name, int nValue) {
        CTestDoc doc;
        doc.m_nValue = nValue;
        QString path = FilePath(name);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }

    CRawTemporaryDir m_profile;
    CRawTemporaryDir m_files;
    std::unique_ptr<CTestApp> m_pApp;
};
