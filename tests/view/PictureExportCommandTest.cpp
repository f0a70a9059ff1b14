/*
 * Runs the picture export command through its file dialog and its area dialog and checks the files
 * written, the reports and what the dialogs showed. A test fills a CPictureAnswer, Export hands it
 * to a handler that plays the user in both dialogs, and the same object carries back what the
 * handler saw. Files that should exist are compared with a rendering made directly from the same
 * document, while refused or failed exports must leave the earlier files unchanged. Later checks
 * in a test may rely on files that earlier exports left in the test's directory.
 */
#include "ReportCapture.h"
#include "SmallFileSystem.h"
#include "TesseraDocAccess.h"
#include "TestFiles.h"
#include "ViewTestSupport.h"

#include "dialogs/CPictureExportDlg.h"
#include "headless/Picture.h"
#include "resources/Resource.h"
#include "view/COutputSession.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <string>
#include <unistd.h>

namespace {

// How the picture command's two dialogs are answered, and what they showed.
struct CPictureAnswer {
    // Full path given to the file dialog. The extension may be left out: "picked" with filter 2 is
    // expected on disk as picked.svg.
    QString strFile;
    // 0 keeps the filter the dialog shows; otherwise the one the user picks, 1 for the first.
    int nPickFilter = 0;
    // -1 cancels the area dialog.
    int nArea = 0;

    // The handler writes the members from here on, and it reads them off each dialog before
    // changing anything in it.
    QStringList filters;
    QString strShownFilter;
    QStringList selected;
    // 1 for content only and 0 for the whole canvas, as in nArea, but -1 here means that neither
    // button was checked or that the dialog never came up.
    int nShownArea = -1;
    // Only ever counted up, so each export whose count matters needs a fresh object.
    int nAreaDialogs = 0;
};

// One handler serves both dialogs and tells them apart by type. It keeps only the pointer, so the
// answer must outlive the script that runs it. The lambda returns nothing, which ASSERT_TRUE
// requires of the function it stands in.
std::function<void(QDialog*)> AnswerPicture(CPictureAnswer* pAnswer) {
    return [pAnswer](QDialog* p) {
        if (auto* pFile = qobject_cast<QFileDialog*>(p)) {
            pAnswer->filters = pFile->nameFilters();
            pAnswer->strShownFilter = pFile->selectedNameFilter();
            pAnswer->selected = pFile->selectedFiles();
            if (pAnswer->nPickFilter > 0) {
                // As the user picks it: through the combo box, whose signals the dialog follows.
                auto* pCombo = pFile->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                ASSERT_TRUE(pCombo);
                const int nIndex = pAnswer->nPickFilter - 1;
                // Setting the index from code does not emit activated or textActivated, which Qt
                // keeps for the user's own choice, so both are emitted by hand below. Filter 2
                // becomes index 1.
                pCombo->setCurrentIndex(nIndex);
                emit pCombo->activated(nIndex);
                emit pCombo->textActivated(pCombo->itemText(nIndex));
            }
            // Comes after the filter, so that this name is the one in place when the dialog is
            // accepted.
            pFile->selectFile(pAnswer->strFile);
            // The qualified call goes past QFileDialog::accept, which is protected and may ask
            // before replacing an existing file. Whatever refusal a test sees therefore comes from
            // the command.
            pFile->QDialog::accept();
            return;
        }
        // Whatever is not a file dialog has to be the area dialog; another kind of dialog fails
        // the test here.
        auto* pArea = dynamic_cast<CPictureExportDlg*>(p);
        ASSERT_TRUE(pArea);
        ++pAnswer->nAreaDialogs;
        auto* pWhole = qobject_cast<QAbstractButton*>(pArea->GetDlgItem(IDC_PICTURE_WHOLE_CANVAS));
        auto* pContent =
            qobject_cast<QAbstractButton*>(pArea->GetDlgItem(IDC_PICTURE_CONTENT_ONLY));
        ASSERT_TRUE(pWhole && pContent);
        // Read before the click below, so it records the choice the dialog opened with.
        pAnswer->nShownArea = pContent->isChecked() ? 1 : (pWhole->isChecked() ? 0 : -1);
        if (pAnswer->nArea < 0) {
            CModalScript::Cancel(pArea);
            return;
        }
        (pAnswer->nArea == 1 ? pContent : pWhole)->click();
        CModalScript::Ok(pArea);
    };
}

class PictureExportCommandTest : public ViewTest {
protected:
    // Two small linked classes on a 400 by 300 canvas leave a margin around the content. The tests
    // need it, because the two areas can only be told apart when their pictures differ in size.
    void SetUp() override {
        ViewTest::SetUp();
        CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(400, 300));
        CClassIcon* pA = AddClass(60, 50, "Order");
        CClassIcon* pB = AddClass(200, 140, "Item");
        AddLink(pA, pB, {});
    }

    // What the command reported, one report a line.
    std::string Export(CPictureAnswer* pAnswer) {
        // The script and the capture must both be alive while the command runs. Without a report
        // the joined text is empty, which the tests take as success.
        CModalScript script(AnswerPicture(pAnswer));
        CReportCapture reports;
        Command(ID_PICTURE_EXPORT);
        return reports.m_reports.join(QLatin1Char('\n')).toStdString();
    }

    // The expected bytes, rendered from the document without dialogs or a file. Apart from the
    // area, the options keep their defaults.
    QByteArray Rendered(EPictureFormat format, bool bContentOnly) {
        CPictureOptions options;
        options.bContentOnly = bContentOnly;
        QByteArray data;
        EXPECT_TRUE(RenderPicture(m_pDoc.get(), format, options, &data));
        return data;
    }
};

TEST_F(PictureExportCommandTest, WritesEachFormatWithTheAreaChosen) {
    struct CCase {
        // What the user types and what must then be on disk differ only in the rows typed without
        // an extension: "text" with filter 5 gives text.mmd.
        const char* pszTyped;
        int nPickFilter;
        const char* pszWritten;
        EPictureFormat format;
        int nArea;
    };
    const CCase cases[] = {
        {"whole.png", 0, "whole.png", EPictureFormat::PNG, 0},
        {"content.png", 0, "content.png", EPictureFormat::PNG, 1},
        {"content.svg", 0, "content.svg", EPictureFormat::SVG, 1},
        {"whole.pdf", 0, "whole.pdf", EPictureFormat::PDF, 0},
        {"diagram.puml", 0, "diagram.puml", EPictureFormat::PLANTUML, 0},
        {"diagram.mmd", 0, "diagram.mmd", EPictureFormat::MERMAID, 0},
        // A name without an extension takes the one of the filter picked.
        {"picked", 2, "picked.svg", EPictureFormat::SVG, 0},
        {"text", 5, "text.mmd", EPictureFormat::MERMAID, 0},
        // The typed extension wins over the filter.
        {"typed.png", 3, "typed.png", EPictureFormat::PNG, 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        CPictureAnswer answer;
        answer.strFile = m_dir.filePath(QString::fromUtf8(c.pszTyped));
        answer.nPickFilter = c.nPickFilter;
        answer.nArea = c.nArea;
        EXPECT_EQ(Export(&answer), "");
        const bool bText =
            c.format == EPictureFormat::PLANTUML || c.format == EPictureFormat::MERMAID;
        // Diagram texts have no area to choose.
        EXPECT_EQ(answer.nAreaDialogs, bText ? 0 : 1);
        const QByteArray written = ReadAll(m_dir.filePath(QString::fromUtf8(c.pszWritten)));
        ASSERT_FALSE(written.isEmpty());
        if (c.format == EPictureFormat::PDF) {
            // Its time stamp differs from one writing to the next.
            EXPECT_TRUE(written.startsWith("%PDF-"));
            const QByteArray whole = Rendered(c.format, false);
            const QByteArray content = Rendered(c.format, true);
            // Cuts out the text from "/MediaBox" up to the next closing bracket, so that only the
            // page size is compared.
            const auto mediaBox = [](const QByteArray& pdf) {
                const qsizetype n = pdf.indexOf("/MediaBox");
                return pdf.mid(n, pdf.indexOf(']', n) - n);
            };
            EXPECT_EQ(mediaBox(written), mediaBox(c.nArea == 1 ? content : whole));
            // Both areas must give different page sizes, or the comparison above could not show
            // which one was used.
            EXPECT_NE(mediaBox(whole), mediaBox(content));
        } else {
            EXPECT_EQ(written, Rendered(c.format, c.nArea == 1));
        }
    }
    // The first two cases left these files. The whole canvas comes out at one pixel per canvas
    // unit, the content smaller both ways.
    QImage whole(m_dir.filePath("whole.png"));
    QImage content(m_dir.filePath("content.png"));
    EXPECT_EQ(whole.size(), QSize(400, 300));
    EXPECT_LT(content.width(), 400);
    EXPECT_LT(content.height(), 300);
}

TEST_F(PictureExportCommandTest, TheDialogsOfferTheFormatsAndRememberTheLastChoices) {
    // The dot in the directory name must not be taken for the start of the extension: the
    // suggested name below is plan.png.
    m_pDoc->SetPathName(m_dir.filePath("v1.2/plan.cdg"), FALSE);
    // Both views are handed this one session, through which the second should show what was chosen
    // in the first.
    auto pSession = std::make_shared<COutputSession>();
    m_pView->SetOutputSession(pSession);
    CPictureAnswer first;
    first.strFile = m_dir.filePath("first");
    first.nPickFilter = 2;
    first.nArea = 1;
    EXPECT_EQ(Export(&first), "");
    EXPECT_EQ(first.filters, (QStringList{QString::fromUtf8("PNG ﾌｧｲﾙ (*.png)"),
                                          QString::fromUtf8("SVG ﾌｧｲﾙ (*.svg)"),
                                          QString::fromUtf8("PDF ﾌｧｲﾙ (*.pdf)"),
                                          QString::fromUtf8("PlantUML ﾌｧｲﾙ (*.puml)"),
                                          QString::fromUtf8("Mermaid ﾌｧｲﾙ (*.mmd)")}));
    // With nothing remembered yet, the dialogs open with the first filter and the whole canvas.
    EXPECT_EQ(first.strShownFilter, first.filters[0]);
    ASSERT_EQ(first.selected.size(), 1);
    EXPECT_EQ(QFileInfo(first.selected[0]).fileName(), QStringLiteral("plan.png"));
    EXPECT_EQ(first.nShownArea, 0);
    EXPECT_TRUE(QFile::exists(m_dir.filePath("first.svg")));

    // Another view of the same session: both choices come back.
    CTesseraView* pOther = AddView();
    pOther->SetOutputSession(pSession);
    CPictureAnswer second;
    second.strFile = m_dir.filePath("second");
    second.nArea = -1;
    {
        // Spelled out instead of calling Export, because the command has to go to the other view.
        CModalScript script(AnswerPicture(&second));
        CReportCapture reports;
        Command(ID_PICTURE_EXPORT, pOther);
        // Cancelling is no failure, so nothing is reported.
        EXPECT_TRUE(reports.m_reports.isEmpty());
    }
    EXPECT_EQ(second.strShownFilter, first.filters[1]);
    ASSERT_EQ(second.selected.size(), 1);
    // The name comes from the document again, not from the file exported before; only the
    // extension follows the remembered filter.
    EXPECT_EQ(QFileInfo(second.selected[0]).fileName(), QStringLiteral("plan.svg"));
    EXPECT_EQ(second.nShownArea, 1);
    // Cancelled at the area: nothing written.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("second.svg")));
}

// The open document under its own name, a hard link or a symbolic link to it, or a name of no
// format: refused with the reason before any dialog of the area, and every file as it was.
TEST_F(PictureExportCommandTest, NeverReplacesTheOpenDocumentNorWritesAnUnknownFormat) {
    const QString strOwn = m_dir.filePath("own.cdg");
    const QByteArray document("the document's bytes");
    // The file has to exist before the hard link to it can be made.
    WriteAll(strOwn, document);
    m_pDoc->SetPathName(strOwn, FALSE);
    // Both links have another path than the document and an extension that can be exported, so
    // neither the name nor the format gives a reason to refuse them.
    ASSERT_EQ(::link(QFile::encodeName(strOwn), QFile::encodeName(m_dir.filePath("hard.png"))), 0);
    ASSERT_TRUE(QFile::link(strOwn, m_dir.filePath("soft.svg")));
    struct CCase {
        const char* pszTyped;
        // Only looked for within the report, so a row may give just the beginning of the reason.
        const char* pszSaid;
    };
    const CCase cases[] = {
        {"own.cdg", "拡張子「cdg」の形式では出力できません。出力できる形式は .png, .svg, .pdf, "
                    ".puml, .mmd, .bmp です。"},
        {"hard.png", "開いている文書のファイルなので置き換えません。"},
        {"soft.svg", "開いている文書のファイルなので置き換えません。"},
        {"pic.jpg", "拡張子「jpg」の形式では出力できません。"},
        {"plan.v2", "拡張子「v2」の形式では出力できません。"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        CPictureAnswer answer;
        answer.strFile = m_dir.filePath(QString::fromUtf8(c.pszTyped));
        const std::string strMessage = Export(&answer);
        EXPECT_NE(strMessage.find(std::string("図を ") + c.pszTyped + " に出力できませんでした。"),
                  std::string::npos)
            << strMessage;
        EXPECT_NE(strMessage.find(c.pszSaid), std::string::npos) << strMessage;
        EXPECT_EQ(answer.nAreaDialogs, 0);
    }
    // A write through either link would show up in these bytes.
    EXPECT_EQ(ReadAll(strOwn), document);
    EXPECT_FALSE(QFile::exists(m_dir.filePath("pic.jpg")));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("plan.v2")));
}

TEST_F(PictureExportCommandTest, FailuresAreReportedAndKeepTheOldFile) {
    CSmallFileSystem fs(m_dir.filePath("small"));
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    // Filler that none of the formats would produce, so an untouched file is easy to recognise.
    const QByteArray old(777, 'o');
    for (const char* pszName : {"out.png", "out.svg", "out.pdf", "out.puml", "out.mmd"}) {
        SCOPED_TRACE(pszName);
        const QString strPath = fs.FilePath(QString::fromLatin1(pszName));
        // The round before left the file system full, so space is freed for the old file first and
        // taken away again before the export.
        fs.Free();
        WriteAll(strPath, old);
        fs.Fill();
        CPictureAnswer answer;
        answer.strFile = strPath;
        const std::string strMessage = Export(&answer);
        EXPECT_NE(strMessage.find(std::string("図を ") + pszName + " に出力できませんでした。"),
                  std::string::npos)
            << strMessage;
        EXPECT_NE(strMessage.find("ディスクの空き領域が不足しています"), std::string::npos)
            << strMessage;
        // The export fails for lack of space, and the old file must still hold all its 777 bytes.
        EXPECT_EQ(ReadAll(strPath), old);
    }
    fs.Free();

    // Content only of a diagram without content: said, and no file.
    m_pDoc->DeleteContents();
    // Set again so that the canvas has a usable size after the deletion and only the content is
    // missing.
    CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(400, 300));
    CPictureAnswer empty;
    empty.strFile = m_dir.filePath("empty.png");
    empty.nArea = 1;
    const std::string strMessage = Export(&empty);
    EXPECT_NE(strMessage.find("図を empty.png に出力できませんでした。"), std::string::npos)
        << strMessage;
    EXPECT_FALSE(QFile::exists(empty.strFile));
}

} // namespace
