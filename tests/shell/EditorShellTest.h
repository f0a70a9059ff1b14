/*
 * Starts the application with the real document and view classes and gives the tests short ways to
 * reach its main window, active document and active view. StartEditor has to come first, because
 * the other accessors go through m_pEditor.
 */
#pragma once

#include "ShellTestSupport.h"

#include "document/CTesseraDoc.h"
#include "view/CTesseraView.h"

#include <QFile>
#include <memory>

// The shell with the editor's own document and view in its template.
class EditorShellTest : public ShellTest {
protected:
    BOOL StartEditor(const QStringList& arguments = {}) {
        m_pEditor = std::make_unique<CTesseraApp>([]() -> CDocument* { return new CTesseraDoc; },
                                                  []() -> CView* { return new CTesseraView; });
        m_pEditor->SetArguments(arguments);
        return m_pEditor->InitInstance();
    }
    // The editor goes before the base class cleans up, so that it never outlives what the base
    // fixture provides.
    void TearDown() override {
        m_pEditor.reset();
        ShellTest::TearDown();
    }
    CMainFrame* EditorMain() const { return static_cast<CMainFrame*>(m_pEditor->m_pMainWnd); }
    bool EditorEnabled(UINT nID) const {
        CCmdUI cmdUI(nID);
        // Asks the command's handlers for its state as a menu would, without running the command.
        cmdUI.DoUpdate(EditorMain(), TRUE);
        return cmdUI.m_bEnabled != FALSE;
    }
    CTesseraDoc* ActiveEditorDocument() const {
        CMDIChildWnd* pChild = EditorMain()->MDIGetActive();
        // Null when no child window is open or its document is of another class.
        return pChild ? dynamic_cast<CTesseraDoc*>(pChild->GetActiveDocument()) : nullptr;
    }
    CTesseraView* ActiveEditorView() const {
        CMDIChildWnd* pChild = EditorMain()->MDIGetActive();
        return pChild ? dynamic_cast<CTesseraView*>(pChild->GetActiveView()) : nullptr;
    }
    // A file of the test's own folder holding bytes; its path.
    QString WriteTestFile(const char* pszName, const QByteArray& bytes) {
        const QString strPath = FilePath(QLatin1String(pszName));
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return strPath;
    }

    std::unique_ptr<CTesseraApp> m_pEditor;
};
