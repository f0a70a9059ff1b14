#include "RawFileNames.h"
#include "ShellTestSupport.h"
#include "SmallFileSystem.h"
#include "TestFiles.h"
#include "headless/HeadlessRun.h"

#include "core/FileName.h"
#include "document/CTesseraDoc.h"
#include "shell/CPicturesOnSave.h"
#include "view/CTesseraView.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace {

// The editor with its own document and view, reading a private settings file, with the file
// dialogs and questions answered from queues.
class CPictureEditor : public CTesseraApp {
public:
    explicit CPictureEditor(const QString& strIni)
        : CTesseraApp([strIni]() -> CDocument* { return new CTesseraDoc(strIni); },
                      []() -> CView* { return new CTesseraView; }) {}

    int DoMessageBox(const QString& strPrompt, UINT nType) override {
        m_prompts.push_back(strPrompt);
        return AnswerFromQueue(m_answers, strPrompt, nType);
    }
    BOOL DoPromptFileName(QString& strFileName, BOOL, CDocTemplate*) override {
        if (m_fileNames.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return FALSE;
        }
        strFileName = m_fileNames.front();
        m_fileNames.pop_front();
        return TRUE;
    }

    std::deque<int> m_answers;
    std::deque<QString> m_fileNames;
    QStringList m_prompts;
};

class PicturesOnSaveTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        QDir().mkpath(FilePath("ini"));
        QDir().mkpath(FilePath("docs"));
        m_strIni = FilePath("ini/tessera.ini");
    }
    void TearDown() override {
        m_pEditor.reset();
        ShellTest::TearDown();
    }

    void SetExportOnSave(const QByteArray& value) {
        WriteAll(m_strIni, "[config]\r\nexportOnSave=" + value + "\r\n");
    }
    QString Doc(const QString& strName) const { return FilePath("docs/" + strName); }
    QStringList DocFiles() const {
        return QDir(FilePath("docs"))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    // A document of this settings file, told of its saves by pListener, with one of each
    // kind of element.
    std::unique_ptr<CTesseraDoc> MakeDoc(CSaveListener* pListener) {
        auto pDoc = std::make_unique<CTesseraDoc>(m_strIni);
        pDoc->m_bAutoDelete = FALSE;
        pDoc->SetSaveListener(pListener);
        CClassIcon* pA = pDoc->AddIcon(CString("Order"), 100, 100, ICON_CLASS, TRUE);
        CClassIcon* pB = pDoc->AddIcon(CString("Item"), 300, 100, ICON_CLASS, TRUE);
        pDoc->AddLink(pA, pB, {}, 0, 0);
        pDoc->AddComment(CString("note"), 200, 250);
        return pDoc;
    }
    // What --export writes for the file as saved, under the same name in another folder.
    QByteArray Exported(const QString& strDocPath, const QString& strExtension) {
        QDir().mkpath(FilePath("export"));
        const QString strOut =
            FilePath("export/" + QFileInfo(strDocPath).completeBaseName() + "." + strExtension);
        const CHeadlessRun run =
            RunHeadless({"--export", strDocPath.toStdString(), strOut.toStdString()});
        EXPECT_EQ(run.nExit, 0) << run.strErr;
        return ReadAll(strOut);
    }
    void ExpectPicturesOf(const QString& strDocPath) {
        SCOPED_TRACE(strDocPath.toStdString());
        for (const QString strExtension : {"png", "svg"}) {
            const QByteArray picture =
                ReadAll(CPicturesOnSave::PicturePath(strDocPath, strExtension));
            EXPECT_FALSE(picture.isEmpty()) << strExtension.toStdString();
            EXPECT_EQ(picture, Exported(strDocPath, strExtension)) << strExtension.toStdString();
        }
    }
    // An editor that writes pictures on save, started with arguments.
    BOOL StartPictureEditor(const QStringList& arguments) {
        m_pEditor = std::make_unique<CPictureEditor>(m_strIni);
        m_pEditor->SetArguments(arguments);
        m_pEditor->EnablePicturesOnSave();
        return m_pEditor->InitInstance();
    }
    CTesseraDoc* ActiveEditorDoc() const {
        CMDIChildWnd* pChild = static_cast<CMainFrame*>(m_pEditor->m_pMainWnd)->MDIGetActive();
        return pChild ? dynamic_cast<CTesseraDoc*>(pChild->GetActiveDocument()) : nullptr;
    }
    BOOL EditorCommand(UINT nID) {
        const BOOL bDone = m_pEditor->m_pMainWnd->RouteCommand(nID);
        FlushDeletes();
        return bDone;
    }

    QString m_strIni;
    std::unique_ptr<CPictureEditor> m_pEditor;
};

} // namespace

// Save, a second Save, Save As and the save at close each leave the pictures the headless
// export makes of the file just saved.
TEST_F(PicturesOnSaveTest, EverySaveLeavesThePicturesOfTheSavedFile) {
    SetExportOnSave("png,svg");
    CReportCapture reports;
    ASSERT_TRUE(StartPictureEditor({}));
    CTesseraDoc* pDoc = ActiveEditorDoc();
    ASSERT_NE(pDoc, nullptr);

    CClassIcon* pA = pDoc->AddIcon(CString("顧客"), 100, 100, ICON_CLASS, TRUE);
    m_pEditor->m_fileNames.push_back(Doc("d.cdg"));
    EditorCommand(ID_FILE_SAVE);
    EXPECT_FALSE(pDoc->IsModified());
    ExpectPicturesOf(Doc("d.cdg"));

    CClassIcon* pB = pDoc->AddIcon(CString("注文"), 400, 200, ICON_INTERFACE, TRUE);
    pDoc->AddLink(pA, pB, {}, 4, 1);
    EditorCommand(ID_FILE_SAVE);
    ExpectPicturesOf(Doc("d.cdg"));

    pDoc->AddComment(CString("メモ"), 300, 400);
    m_pEditor->m_fileNames.push_back(Doc("e.cdg"));
    EditorCommand(ID_FILE_SAVE_AS);
    ExpectPicturesOf(Doc("e.cdg"));
    EXPECT_EQ(pDoc->GetPathName(), Doc("e.cdg"));

    pDoc->AddIcon(CString("actor"), 600, 100, ICON_ACTOR, TRUE);
    m_pEditor->m_answers.push_back(IDYES);
    EditorCommand(ID_FILE_CLOSE);
    EXPECT_EQ(m_pEditor->GetOpenDocumentCount(), 0);
    ExpectPicturesOf(Doc("e.cdg"));
    EXPECT_EQ(DocFiles(), (QStringList{"d.cdg", "d.png", "d.svg", "e.cdg", "e.png", "e.svg"}));
    EXPECT_EQ(reports.Take(), QStringList());
}

// What the setting names is written, once each, in any case and with spaces; names of no
// format are told once per run and skipped; without a name nothing is written.
TEST_F(PicturesOnSaveTest, TheSettingNamesWhatIsWritten) {
    struct CCase {
        const char* pszIni; // nullptr: no settings file
        QStringList files;
        const char* pszUnknown; // the name reported, or nullptr for no report
    };
    const CCase cases[] = {
        {nullptr, {"d.cdg"}, nullptr},
        {"[config]\r\nundo=TRUE\r\n", {"d.cdg"}, nullptr},
        {"[config]\r\nexportOnSave=\r\n", {"d.cdg"}, nullptr},
        {"[config]\r\nexportOnSave= , ,\r\n", {"d.cdg"}, nullptr},
        {"[CONFIG]\r\nEXPORTONSAVE= PNG , Svg,png,,\r\n", {"d.cdg", "d.png", "d.svg"}, nullptr},
        {"[config]\r\nexportOnSave=puml,mmd,bmp,pdf\r\n",
         {"d.bmp", "d.cdg", "d.mmd", "d.pdf", "d.puml"},
         nullptr},
        {"[config]\r\nexportOnSave=jpeg, mmd\r\n", {"d.cdg", "d.mmd"}, "jpeg"},
        {"[config]\r\nexportOnSave=.png\r\n", {"d.cdg"}, ".png"},
        {"[config]\r\nexportOnSave=png.svg\r\n", {"d.cdg"}, "png.svg"},
        {"[config]\r\nexportOnSave=../x/png\r\n", {"d.cdg"}, "../x/png"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszIni ? c.pszIni : "(no settings file)");
        QDir(FilePath("docs")).removeRecursively();
        QDir().mkpath(FilePath("docs"));
        QFile::remove(m_strIni);
        if (c.pszIni) {
            WriteAll(m_strIni, c.pszIni);
        }
        CReportCapture reports;
        CPicturesOnSave listener;
        auto pDoc = MakeDoc(&listener);
        ASSERT_TRUE(pDoc->DoSave(Doc("d.cdg")));
        EXPECT_EQ(DocFiles(), c.files);
        const QStringList told = reports.Take();
        if (c.pszUnknown) {
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].contains(QString::fromUtf8("「%1」").arg(c.pszUnknown)))
                << told[0].toStdString();
            EXPECT_TRUE(told[0].contains("bmp, png, svg, pdf, puml, mmd")) << told[0].toStdString();
            // Told once: the next save of the run stays quiet.
            pDoc->AddComment(CString("more"), 10, 10);
            ASSERT_TRUE(pDoc->DoSave(Doc("d.cdg")));
            EXPECT_EQ(reports.Take(), QStringList());
        } else {
            EXPECT_EQ(told, QStringList());
        }
    }
}

// A picture that cannot be written (a file without a write bit, a folder in its place) is told
// in one message naming each, and the document is saved and no longer modified.
TEST_F(PicturesOnSaveTest, UnwritablePicturesAreToldAndTheSaveStands) {
    SetExportOnSave("png,svg,mmd");
    const QByteArray oldPng = "old png";
    WriteAll(Doc("d.png"), oldPng);
    ASSERT_EQ(::chmod(QFile::encodeName(Doc("d.png")).constData(), 0444), 0);
    ASSERT_TRUE(QDir().mkpath(Doc("d.svg")));
    CReportCapture reports;
    CPicturesOnSave listener;
    auto pDoc = MakeDoc(&listener);

    EXPECT_TRUE(pDoc->DoSave(Doc("d.cdg")));
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(pDoc->GetPathName(), Doc("d.cdg"));
    CTesseraDoc reread(m_strIni);
    reread.m_bAutoDelete = FALSE;
    reread.LoadFile(Doc("d.cdg"));
    EXPECT_EQ(reread.GetIconList().GetCount(), 2);
    EXPECT_EQ(ReadAll(Doc("d.png")), oldPng);
    EXPECT_EQ(ReadAll(Doc("d.mmd")), Exported(Doc("d.cdg"), "mmd"));

    const QStringList told = reports.Take();
    ASSERT_EQ(told.size(), 1);
    const QString& text = told[0];
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("d.cdg は保存しました。\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("図を d.png に出力できませんでした。\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("図を d.svg に出力できませんでした。\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains("d.mmd")) << text.toStdString();
    EXPECT_EQ(DocFiles(), (QStringList{"d.cdg", "d.mmd", "d.png", "d.svg"}));
}

// A document saved under the name of one of its pictures is not replaced by that picture.
TEST_F(PicturesOnSaveTest, ADocumentSavedUnderAPictureNameStaysTheDocument) {
    SetExportOnSave("svg,png");
    CReportCapture reports;
    CPicturesOnSave listener;
    auto pDoc = MakeDoc(&listener);
    EXPECT_TRUE(pDoc->DoSave(Doc("d.svg")));

    CTesseraDoc reread(m_strIni);
    reread.m_bAutoDelete = FALSE;
    EXPECT_NO_THROW(reread.LoadFile(Doc("d.svg")));
    EXPECT_EQ(reread.GetIconList().GetCount(), 2);
    EXPECT_EQ(ReadAll(Doc("d.png")), Exported(Doc("d.svg"), "png"));
    const QStringList told = reports.Take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QString::fromUtf8("図を d.svg に出力できませんでした。")))
        << told[0].toStdString();
}

// Nor is a document another window has open under a picture's name.
TEST_F(PicturesOnSaveTest, ADocumentOpenInAnotherWindowIsNotReplaced) {
    ASSERT_TRUE(MakeDoc(nullptr)->DoSave(Doc("d.png")));
    const QByteArray other = ReadAll(Doc("d.png"));
    SetExportOnSave("png,svg");
    CReportCapture reports;
    ASSERT_TRUE(StartPictureEditor({Doc("d.png")}));
    ASSERT_EQ(m_pEditor->GetOpenDocumentCount(), 1);
    EditorCommand(ID_FILE_NEW);
    CTesseraDoc* pDoc = ActiveEditorDoc();
    ASSERT_NE(pDoc, nullptr);
    pDoc->AddIcon(CString("顧客"), 100, 100, ICON_CLASS, TRUE);
    m_pEditor->m_fileNames.push_back(Doc("d.cdg"));
    EditorCommand(ID_FILE_SAVE);

    EXPECT_EQ(ReadAll(Doc("d.png")), other);
    EXPECT_EQ(ReadAll(Doc("d.svg")), Exported(Doc("d.cdg"), "svg"));
    const QStringList told = reports.Take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(
        told[0].contains(QString::fromUtf8("図を d.png に出力できませんでした。\n"
                                           "開いている文書のファイルなので置き換えません。")))
        << told[0].toStdString();
}

// A picture that does not fit on the disk leaves its old file whole and nothing beside it;
// the document, which fits, is saved.
TEST_F(PicturesOnSaveTest, AFullDiskKeepsTheOldPicture) {
    CSmallFileSystem fs(FilePath("small"), 64);
    if (!fs.IsMounted()) {
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    }
    // A bitmap of the whole canvas is megabytes; the document is a few hundred bytes.
    SetExportOnSave("bmp");
    const QByteArray oldBitmap(3000, 'o');
    WriteAll(fs.FilePath("d.bmp"), oldBitmap);
    CReportCapture reports;
    CPicturesOnSave listener;
    auto pDoc = MakeDoc(&listener);

    EXPECT_TRUE(pDoc->DoSave(fs.FilePath("d.cdg")));
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(ReadAll(fs.FilePath("d.bmp")), oldBitmap);
    EXPECT_EQ(fs.Files(), (QStringList{"d.bmp", "d.cdg"}));
    CTesseraDoc reread(m_strIni);
    reread.m_bAutoDelete = FALSE;
    EXPECT_NO_THROW(reread.LoadFile(fs.FilePath("d.cdg")));
    EXPECT_EQ(reread.GetIconList().GetCount(), 2);
    const QStringList told = reports.Take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QString::fromUtf8("図を d.bmp に出力できませんでした。\n")))
        << told[0].toStdString();
}

// The picture's name is the document's up to its last dot, beside it.
TEST(PicturePath, ReplacesTheLastExtension) {
    const struct {
        const char* pszDoc;
        const char* pszPicture;
    } cases[] = {
        {"/a/b/d.cdg", "/a/b/d.png"},
        {"/a/b/d.v2.CDG", "/a/b/d.v2.png"},
        {"/a/b.c/d", "/a/b.c/d.png"},
        {"/a/.cdg", "/a/.cdg.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CPicturesOnSave::PicturePath(c.pszDoc, "png"), QString(c.pszPicture)) << c.pszDoc;
    }
}

// The pictures beside a document whose name is no UTF-8 take that name's bytes.
TEST_F(PicturesOnSaveTest, PicturesOfANameThatIsNoTextTakeItsBytes) {
    SetExportOnSave("png");
    CReportCapture reports;
    ASSERT_TRUE(StartPictureEditor({}));
    CTesseraDoc* pDoc = ActiveEditorDoc();
    ASSERT_NE(pDoc, nullptr);
    pDoc->AddIcon(CString("Order"), 100, 100, ICON_CLASS, TRUE);
    const QByteArray folder = QFile::encodeName(FilePath("docs"));
    m_pEditor->m_fileNames.push_back(FileNameFromBytes(folder + "/\x90\x7d.cdg"));
    EditorCommand(ID_FILE_SAVE);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(RawEntries(folder), (QList<QByteArray>{"\x90\x7d.cdg", "\x90\x7d.png"}));
    EXPECT_TRUE(ReadRaw(folder + "/\x90\x7d.png").startsWith("\x89PNG"));
    EXPECT_EQ(reports.Take(), QStringList());
}
