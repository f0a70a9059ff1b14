/*
 * Drives the bitmap export command through its file dialog and checks what the dialog offered and
 * what reached the disk. A script answers the dialog while the command runs, first copying the
 * dialog's filters, suffix and proposed name into a record that the test examines afterwards. The
 * cases cover a normal export, a refusal to replace the open document, the proposed name, a file
 * that can't be created and a cancelled dialog.
 */
#include "ReportCapture.h"
#include "TesseraDocAccess.h"
#include "TestFiles.h"
#include "ViewTestSupport.h"

#include "resources/Resource.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <unistd.h>

namespace {

// The file dialog's state as the command left it, and the name to answer with.
struct CSaveAnswer {
    // Set by the test before the command runs; left empty, it cancels the dialog. The remaining
    // fields are filled in by the callback.
    QString strAnswer;
    QStringList filters;
    QString strSuffix;
    QStringList selected;
    bool bConfirmsOverwrite = false;
};

// The callback keeps the bare pointer, so the record must outlive the script that holds it. The
// tests ensure this by declaring the record outside the script's block.
std::function<void(QDialog*)> AnswerSave(CSaveAnswer* pAnswer) {
    return [pAnswer](QDialog* p) {
        auto* pDlg = qobject_cast<QFileDialog*>(p);
        ASSERT_TRUE(pDlg);
        // The dialog's state is read before a name is chosen, since selectFile below would replace
        // the proposed name in selectedFiles.
        pAnswer->filters = pDlg->nameFilters();
        pAnswer->strSuffix = pDlg->defaultSuffix();
        pAnswer->selected = pDlg->selectedFiles();
        pAnswer->bConfirmsOverwrite = !pDlg->testOption(QFileDialog::DontConfirmOverwrite);
        if (pAnswer->strAnswer.isEmpty()) {
            pDlg->reject();
            return;
        }
        pDlg->selectFile(pAnswer->strAnswer);
        // Past the dialog's own checks, as a user who confirmed them.
        pDlg->QDialog::accept();
    };
}

} // namespace

class BitmapExportCommandTest : public ViewTest {};

TEST_F(BitmapExportCommandTest, BitmapExportOffersTheDocumentNameAndWritesTheCanvas) {
    const QString strFolder = m_dir.filePath(QStringLiteral("v1.2"));
    ASSERT_TRUE(QDir().mkpath(strFolder));
    m_pDoc->SetPathName(strFolder + QStringLiteral("/diagram.cdg"), FALSE);
    // At 24 bits a row of 30 pixels takes 90 bytes, which is not a multiple of four, so missing
    // row padding would show in the file size. The expected total is 14 + 40 + 1840 = 1894 bytes,
    // the two headers and the pixels with no palette.
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(30, 20));
    AddClass(10, 10);
    CSaveAnswer answer;
    answer.strAnswer = strFolder + QStringLiteral("/out.bmp");
    {
        CModalScript script(AnswerSave(&answer));
        Command(ID_BITMAP_EXPORT);
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    EXPECT_EQ(answer.filters, (QStringList{QStringLiteral("Windows bitmap file (*.bmp)"),
                                           QStringLiteral("all file (*.*)")}));
    EXPECT_EQ(answer.strSuffix, QStringLiteral("bmp"));
    EXPECT_TRUE(answer.bConfirmsOverwrite);
    ASSERT_EQ(answer.selected.size(), 1);
    EXPECT_EQ(QFileInfo(answer.selected[0]).fileName(), QStringLiteral("diagram.bmp"));

    QFile file(answer.strAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 30 pixels of 3 bytes padded to 92 per row, 20 rows.
    ASSERT_EQ(bytes.size(), 14 + 40 + 92 * 20);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
}

// The bitmap export takes any name, but not that of the open document (here through a hard
// link): the window would still show it unmodified and Exit would not ask.
TEST_F(BitmapExportCommandTest, BitmapExportNeverReplacesTheOpenDocument) {
    const QString strOwn = m_dir.filePath(QStringLiteral("own.cdg"));
    const QByteArray document("the document's bytes");
    WriteAll(strOwn, document);
    m_pDoc->SetPathName(strOwn, FALSE);
    const QString strLink = m_dir.filePath(QStringLiteral("own.bmp"));
    // A hard link gives the same file a second name with nothing in the path to tell, so comparing
    // names alone would miss it.
    ASSERT_EQ(::link(QFile::encodeName(strOwn), QFile::encodeName(strLink)), 0);
    AddClass(10, 10);
    for (const QString& strAnswer : {strOwn, strLink}) {
        SCOPED_TRACE(strAnswer.toStdString());
        CSaveAnswer answer;
        answer.strAnswer = strAnswer;
        CReportCapture reports;
        {
            CModalScript script(AnswerSave(&answer));
            Command(ID_BITMAP_EXPORT);
        }
        const QStringList said = reports.Take();
        // One report is expected for each name, and the document's bytes are read back through its
        // own path, which would show a write made through the link as well.
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(
            said[0].contains(QString::fromUtf8("開いている文書のファイルなので置き換えません。")))
            << said[0].toStdString();
        EXPECT_EQ(ReadAll(strOwn), document);
    }
}

TEST_F(BitmapExportCommandTest, BitmapExportCutsAtTheLastDotEvenInTheFolderName) {
    // The name has no extension, so the last dot is the one in the folder: "v1.2/diagram" is cut
    // to "v1" and becomes "v1.bmp". The answer stays empty, so the dialog is cancelled once its
    // proposal is recorded.
    m_pDoc->SetPathName(m_dir.filePath(QStringLiteral("v1.2/diagram")), FALSE);
    CSaveAnswer answer;
    {
        CModalScript script(AnswerSave(&answer));
        Command(ID_BITMAP_EXPORT);
    }
    ASSERT_EQ(answer.selected.size(), 1);
    EXPECT_TRUE(answer.selected[0].endsWith(QStringLiteral("v1.bmp")))
        << answer.selected[0].toStdString();
}

TEST_F(BitmapExportCommandTest, BitmapExportLeavesNothingWhenTheFileCannotBeCreated) {
    CSaveAnswer answer;
    // The parent folders don't exist, so opening the file for writing fails after the dialog has
    // been accepted.
    answer.strAnswer = m_dir.filePath(QStringLiteral("missing/folder/out.bmp"));
    {
        CModalScript script(AnswerSave(&answer));
        Command(ID_BITMAP_EXPORT);
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    // A document never saved offers no name.
    EXPECT_TRUE(answer.selected.isEmpty() || QFileInfo(answer.selected[0]).isDir());
    EXPECT_FALSE(QFile::exists(answer.strAnswer));

    // Cancel writes nothing either.
    CSaveAnswer cancel;
    {
        CModalScript script(AnswerSave(&cancel));
        Command(ID_BITMAP_EXPORT);
    }
    // Looks in the test's own folder, not below it, for a bitmap under any name, because a
    // cancelled dialog gives no path to check.
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("*.bmp")}).isEmpty());
}
