/*
 * Checks how a document behaves when a step fails half way. A view that throws on demand is
 * attached to the document, and the tests then look at the captured reports, the elements, the
 * undo history and the modified flag. A step that fails in the view refresh keeps its change,
 * while a paste that cannot be read changes nothing.
 */
#include "DocumentTestSupport.h"
#include "ReportCapture.h"

#include "core/CException.h"
#include "document/CClipboardCommands.h"
#include "elements/CClassIcon.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>

namespace {

QString U(const char* psz) {
    return QString::fromUtf8(psz);
}

// A view that fails while the document refreshes it, the last part of a step.
class CFailingView : public CFakeView {
public:
    void OnDocumentUpdate(CViewBase* pSender, LPARAM lHint, CObject* pHint) override {
        CFakeView::OnDocumentUpdate(pSender, lHint, pHint);
        if (m_bFail) {
            throw CMemoryException();
        }
    }
    void ResetToSelection() override {
        CFakeView::ResetToSelection();
        if (m_bFail) {
            // A different exception type from the one in OnDocumentUpdate; the test expects the
            // same out-of-memory message for both.
            throw std::bad_alloc();
        }
    }
    bool m_bFail = false;
};

class DocumentErrorReportTest : public testing::Test {
protected:
    void SetUp() override { m_doc.AddView(&m_view); }
    // m_view is declared after m_doc and so destroyed first; it has to be detached here, or the
    // document would hold a dangling pointer.
    void TearDown() override { m_doc.RemoveView(&m_view); }

    QTemporaryDir m_dir;
    CTestDoc m_doc{m_dir.filePath("tessera.ini")};
    CFailingView m_view;
};

// What ran before the failure stays; the step is told, once, and goes no further.
TEST_F(DocumentErrorReportTest, AStepThatFailsIsReportedOnceAndKeepsWhatItDid) {
    // Runs while m_bFail is still false, so the setup itself succeeds.
    CClassIcon* pIcon = m_doc.AddIcon("a", 100, 100, ICON_CLASS, TRUE);
    ASSERT_NE(pIcon, nullptr);
    const int nLeft = pIcon->m_rect.left;
    const struct {
        const char* pszName;
        std::function<void()> fnStep;
        std::function<bool()> fnDone;
    } cases[] = {
        {"add, which resets the views", [&] { m_doc.AddIcon("b", 300, 100, ICON_CLASS, TRUE); },
         [&] { return m_doc.GetIconList().GetCount() == 2; }},
        {"move, which repaints them",
         [&] {
             CIconList icons;
             icons.AddTail(pIcon);
             m_doc.MoveElements(5, 0, icons, CLinkList(), CCommentList(), CFreeLineList());
         },
         [&] { return pIcon->m_rect.left == nLeft + 5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_doc.SetModifiedFlag(FALSE);
        const int nSteps = m_doc.GetHistory().GetCount();
        // Made anew for each case, so the single expected report cannot come from the case before.
        CReportCapture reports;
        m_view.m_bFail = true;
        EXPECT_NO_THROW(c.fnStep());
        // Switched off before the checks, so that only the step itself meets the failing view.
        m_view.m_bFail = false;
        EXPECT_EQ(reports.m_reports, QStringList{U("メモリが不足しています。")});
        EXPECT_TRUE(c.fnDone());
        EXPECT_EQ(m_doc.GetHistory().GetCount(), nSteps + 1);
        EXPECT_TRUE(m_doc.IsModified());
    }
}

TEST_F(DocumentErrorReportTest, APasteOfBrokenDataIsReportedAndChangesNothing) {
    m_doc.AddIcon("a", 100, 100, ICON_CLASS, TRUE);
    m_doc.SetModifiedFlag(FALSE);
    // One icon announced, none follows.
    CMemoryClipboard clipboard;
    // A little-endian WORD count of 1, after which the data ends.
    clipboard.SetData(std::vector<BYTE>{1, 0});
    CReportCapture reports;
    CClipboardCommands::OnEditPaste(&m_doc);
    // Must stop the test on a mismatch, since the next line reads element 0.
    ASSERT_EQ(reports.m_reports.size(), 1);
    EXPECT_TRUE(reports.m_reports[0].startsWith(U("ファイルの形式が正しくありません")))
        << reports.m_reports[0].toStdString();
    EXPECT_EQ(m_doc.GetIconList().GetCount(), 1);
    EXPECT_FALSE(m_doc.IsModified());
}

} // namespace
