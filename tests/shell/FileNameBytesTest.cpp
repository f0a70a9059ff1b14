/*
 * Checks that file names whose bytes are no valid text survive every way through the editor:
 * command line, opening, saving, recent files and drag and drop. The names are compared as bytes,
 * through FileNameToBytes or a raw folder listing, while captions and messages are compared with
 * the escaped form meant for reading. The files are also made and read by raw name, so that the
 * helpers do not change the bytes under test.
 */
#include "../dialogs/DialogTestUtil.h"
#include "EditorShellTest.h"
#include "RawFileNames.h"
#include "ReportCapture.h"

#include "core/FileName.h"
#include "framework/CRecentFileList.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QUrl>
#include <unistd.h>

namespace {

class FileNameBytesTest : public EditorShellTest {
protected:
    CDocument* ActiveDocument() const {
        CMDIChildWnd* pChild = EditorMain()->MDIGetActive();
        return pChild ? pChild->GetActiveDocument() : nullptr;
    }
};

// A document named on the command line keeps its name's bytes: it opens, its caption, the
// recent files and the print preview show the bytes that are no text as escapes, Save writes that
// very name, and the recent files still hold it after a restart.
TEST_F(FileNameBytesTest, ADocumentKeepsItsNameFromOpeningToSaving) {
    // Read once, since the same bytes are written under each name and compared again after saving.
    const QByteArray sample =
        ReadRaw(QFile::encodeName(QDir(TESSERA_TEST_DATA).filePath("sample.cdg")));
    for (const CRawName& raw : RawNames()) {
        SCOPED_TRACE(raw.pszCase);
        CRawTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const QByteArray path = folder + "/" + raw.name + ".cdg";
        ASSERT_TRUE(WriteRaw(path, sample));
        const QString strShown = QString::fromUtf8(raw.pszShown) + QStringLiteral(".cdg");

        ASSERT_TRUE(StartEditor({FileNameFromBytes(path)}));
        CDocument* pDoc = ActiveDocument();
        ASSERT_NE(pDoc, nullptr);
        EXPECT_EQ(FileNameToBytes(pDoc->GetPathName()), path);
        EXPECT_TRUE(EditorMain()->windowTitle().contains(strShown))
            << EditorMain()->windowTitle().toStdString();
        EXPECT_TRUE(m_pEditor->GetRecentFileList()->GetDisplayName(0).endsWith(strShown));
        // Asked for again, under a link too, it is the same document.
        ASSERT_EQ(::symlink(path.constData(), (folder + "/link.cdg").constData()), 0);
        // The same pointer coming back shows that no second document was made. The link has
        // another name, so the match cannot rest on the name alone.
        EXPECT_EQ(m_pEditor->OpenDocumentFile(FileNameFromBytes(path)), pDoc);
        EXPECT_EQ(m_pEditor->OpenDocumentFile(dir.filePath(QStringLiteral("link.cdg"))), pDoc);
        // The link has to go before the folder is listed below, where a single entry is expected.
        ASSERT_EQ(::unlink((folder + "/link.cdg").constData()), 0);

        // Only the flag changes, not the content, so Save has a reason to write and the file must
        // still equal the sample.
        pDoc->SetModifiedFlag();
        EditorMain()->RouteCommand(ID_FILE_SAVE);
        EXPECT_FALSE(pDoc->IsModified());
        // A name converted on the way would show up here as a second entry or a different one.
        EXPECT_EQ(RawEntries(folder), QList<QByteArray>{raw.name + ".cdg"});
        EXPECT_EQ(ReadRaw(path), sample);
        QString strPreview;
        // Set up before the command, because the preview is modal and the command does not return
        // until the dialog is closed.
        WhenModal<QPrintPreviewDialog>([&strPreview](QPrintPreviewDialog* pDlg) {
            strPreview = pDlg->windowTitle();
            pDlg->reject();
        });
        EditorMain()->RouteCommand(ID_FILE_PRINT_PREVIEW);
        EXPECT_TRUE(strPreview.contains(strShown)) << strPreview.toStdString();

        // The first editor is gone before the next one starts. That one gets no arguments, so the
        // path can only come from the stored list.
        m_pEditor.reset();
        FlushDeletes();
        ASSERT_TRUE(StartEditor());
        EXPECT_EQ(FileNameToBytes((*m_pEditor->GetRecentFileList())[0]), path);
        m_pEditor.reset();
        FlushDeletes();
    }
}

TEST_F(FileNameBytesTest, ADroppedFileKeepsItsBytes) {
    // Byte 0x90 cannot begin a UTF-8 character, while 0x7d is a plain closing brace.
    const QByteArray path = QFile::encodeName(FilePath(QStringLiteral("x"))) + "\x90\x7d.cdg";
    ASSERT_TRUE(
        WriteRaw(path, ReadRaw(QFile::encodeName(QDir(TESSERA_TEST_DATA).filePath("sample.cdg")))));
    ASSERT_TRUE(StartEditor());
    QMimeData mime;
    // The URL is built from percent-encoded bytes, so 0x90 travels as %90 without passing through
    // text. Slashes are left as they are to keep the path's structure.
    mime.setUrls({QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))});
    const QPoint pos = EditorMain()->rect().center();
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(EditorMain(), &enter);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(EditorMain(), &drop);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(FileNameToBytes(ActiveDocument()->GetPathName()), path);
}

TEST_F(FileNameBytesTest, AFileThatCannotBeOpenedIsNamedWithEscapes) {
    const QByteArray path = QFile::encodeName(FilePath(QStringLiteral("x"))) + "\x90\x7d.cdg";
    CReportCapture reports;
    // The file was never written, so the start fails on it. The expected message shows 0x90 as the
    // four characters \x90 and 0x7d as the brace it is.
    EXPECT_FALSE(StartEditor({FileNameFromBytes(path)}));
    ASSERT_EQ(reports.m_reports.size(), 1);
    EXPECT_TRUE(
        reports.m_reports[0].startsWith(QString::fromUtf8("x\\x90}.cdg を開けませんでした。\n")))
        << reports.m_reports[0].toStdString();
}

} // namespace
