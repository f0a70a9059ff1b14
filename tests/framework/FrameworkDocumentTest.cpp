/*
 * Checks a document's life around its file: saving, opening, failing at either, closing with its
 * last view and taking its title from a path. A small document with one integer stands for the
 * content, so that a file is exactly four bytes and a half-done operation shows in the value.
 * Files live in temporary directories that go away with the test.
 */
#include "TestFiles.h"
#include "core/CArchive.h"
#include "core/CDocument.h"
#include "core/CException.h"
#include "framework/CView.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class CBytesDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            // Thrown before anything is written to the archive, as if serialization broke off
            // part-way through a save.
            if (m_bFailWriting) {
                throw CArchiveException(CArchiveException::generic, QStringLiteral("test"));
            }
            ar << m_nValue;
        } else {
            ar >> m_nValue;
        }
    }
    // Zero differs from the values the tests set, so it is visible whether the contents were
    // cleared.
    void DeleteContents() override { m_nValue = 0; }
    int m_nValue = 0;
    bool m_bFailWriting = false;
};

class CPlainView : public CView {
public:
    void OnDraw(CDC*) override {}
};

} // namespace

TEST(FrameworkDocumentTest, SavesAndOpensThroughSerialize) {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("a.cdg"));
    CBytesDoc doc;
    // Four different bytes make the order in the file visible: 04 03 02 01, lowest first.
    doc.m_nValue = 0x01020304;
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(ReadAll(path), QByteArray("\x04\x03\x02\x01", 4));

    CBytesDoc loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(path));
    EXPECT_EQ(loaded.m_nValue, 0x01020304);
    EXPECT_FALSE(loaded.IsModified());
}

TEST(FrameworkDocumentTest, FailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("keep.cdg"));
    CBytesDoc doc;
    doc.m_nValue = 7;
    ASSERT_TRUE(doc.OnSaveDocument(path));
    doc.m_nValue = 8;
    doc.m_bFailWriting = true;
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnSaveDocument(path));
    // The document stays modified after a failed save, so the change still counts as unsaved.
    EXPECT_TRUE(doc.IsModified());
    // The length is given because the text contains zero bytes, at which the array would otherwise
    // end. The value is the old 7, not the 8 that failed to be written.
    EXPECT_EQ(ReadAll(path), QByteArray("\x07\x00\x00\x00", 4));
}

TEST(FrameworkDocumentTest, FailedOpenReportsAndLeavesTheDocumentEmpty) {
    QTemporaryDir dir;
    QString shortFile = dir.filePath(QStringLiteral("short.cdg"));
    {
        // The block closes the file, and so flushes it, before a document opens it. Two bytes are
        // half of the integer that Serialize reads.
        QFile file(shortFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x01\x02", 2);
    }
    // A file that cannot be read is refused before anything changes; a broken one after
    // reading, which leaves nothing half-loaded.
    struct {
        QString path;
        int nValueAfter;
    } const cases[] = {{dir.filePath(QStringLiteral("missing.cdg")), 3}, {shortFile, 0}};
    // Both documents start at 3. The missing file leaves the 3 in place, while the short one ends
    // at 0 because the contents are cleared and the read then fails.
    for (const auto& c : cases) {
        CBytesDoc doc;
        doc.m_nValue = 3;
        EXPECT_FALSE(doc.OnOpenDocument(c.path));
        EXPECT_EQ(doc.m_nValue, c.nValueAfter) << c.path.toStdString();
    }
}

TEST(FrameworkDocumentTest, RemovingTheLastViewClosesTheDocument) {
    // Static because a member function of a local class cannot use an automatic variable of the
    // enclosing function.
    static int s_nDestroyed = 0;
    class CCountedDoc : public CDocument {
    public:
        ~CCountedDoc() override { ++s_nDestroyed; }
    };
    // Held by a plain pointer since the document deletes itself when its last view goes; a smart
    // pointer here would delete it twice.
    auto* pDoc = new CCountedDoc;
    auto first = std::make_unique<CPlainView>();
    auto second = std::make_unique<CPlainView>();
    pDoc->AddView(first.get());
    pDoc->AddView(second.get());
    first.reset();
    EXPECT_EQ(s_nDestroyed, 0);
    EXPECT_EQ(pDoc->GetViewCount(), 1);
    // pDoc dangles from here on, so the check uses the counter alone.
    second.reset();
    EXPECT_EQ(s_nDestroyed, 1);
}

TEST(FrameworkDocumentTest, PathNameSetsTheTitle) {
    CBytesDoc doc;
    doc.SetTitle(QStringLiteral("Tessera1"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Tessera1"));
    // The title is the part after the last slash, extension included; the dot in the folder name
    // plays no part.
    doc.SetPathName(QStringLiteral("/tmp/some.folder/diagram.cdg"), FALSE);
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("diagram.cdg"));
    EXPECT_EQ(doc.GetPathName(), QStringLiteral("/tmp/some.folder/diagram.cdg"));
    // Unmodified documents need no prompt.
    EXPECT_TRUE(doc.SaveModified());
}
