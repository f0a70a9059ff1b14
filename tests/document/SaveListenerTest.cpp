/*
 * Saves a document to a good path, to a missing folder and with a throwing listener, and checks
 * what the listener was told each time. The listener keeps the path and the modified state it sees
 * during the call, so the test can tell when it was called as well as how often.
 */
#include "DocumentTestSupport.h"
#include "ReportCapture.h"

#include "core/CException.h"
#include "document/CSaveListener.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class CRecordingListener : public CSaveListener {
public:
    void DocumentSaved(CTesseraDoc& doc, const QString& strPathName) override {
        m_saves.append(strPathName);
        m_bModifiedWhenTold = doc.IsModified() != FALSE;
        if (m_bThrow) {
            throw std::runtime_error("listener failed");
        }
    }
    QStringList m_saves;
    // Starts as true so that a listener that was never called cannot pass the check for a clean
    // document.
    bool m_bModifiedWhenTold = true;
    bool m_bThrow = false;
};

} // namespace

// The listener hears of a save once the file is written and the document is clean, never of a
// failed one, and nothing it throws undoes the save.
TEST(SaveListener, HearsOfWrittenSavesOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CTestDoc doc(dir.filePath("tessera.ini"));
    CRecordingListener listener;
    doc.SetSaveListener(&listener);
    doc.AddIcon(CString("class"), 100, 100, ICON_CLASS, TRUE);

    CReportCapture reports;
    EXPECT_TRUE(doc.OnSaveDocument(dir.filePath("a.cdg")));
    EXPECT_EQ(listener.m_saves, QStringList{dir.filePath("a.cdg")});
    EXPECT_FALSE(listener.m_bModifiedWhenTold);

    doc.SetModifiedFlag(TRUE);
    EXPECT_FALSE(doc.OnSaveDocument(dir.filePath("missing/a.cdg")));
    EXPECT_EQ(listener.m_saves.size(), 1);
    EXPECT_EQ(reports.Take().size(), 1);

    listener.m_bThrow = true;
    EXPECT_TRUE(doc.OnSaveDocument(dir.filePath("b.cdg")));
    EXPECT_FALSE(doc.IsModified());
    // The path is stored before the throw, so the count still rises to 2.
    EXPECT_EQ(listener.m_saves.size(), 2);
    EXPECT_EQ(reports.Take().size(), 1);
}
