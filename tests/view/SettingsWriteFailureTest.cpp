#include "SmallFileSystem.h"
#include "TestFiles.h"
#include "dialogs/DialogTestUtil.h"
#include "document/DocumentTestSupport.h"

#include "dialogs/CSettingsDlg.h"
#include "document/CSettingsCommands.h"
#include "document/Settings.h"
#include "framework/CommonDialogs.h"
#include "view/CSettingsDialogs.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

// A settings file of about nBytes: the keys, then comment lines the writer must keep.
QByteArray IniText(int nBytes) {
    QByteArray text = "[config]\r\nundo=TRUE\r\n";
    while (text.size() < nBytes) {
        // The ';' and the line end come on top of the padding, so the text may exceed nBytes by up
        // to 3. For 20 the two key lines, 21 bytes, are enough and no comment line is added.
        text += ";" + QByteArray(std::min<qsizetype>(200, nBytes - text.size()), 'p') + "\r\n";
    }
    return text;
}

// OK in the Settings dialog with a new width; what the command said on stderr.
std::string SettingsOk(CTesseraDoc& doc, const char* pszWidth) {
    WhenModal<CSettingsDlg>([pszWidth](CSettingsDlg* p) {
        Type(*p, 1002, pszWidth);
        Click(*p, IDOK);
    });
    testing::internal::CaptureStderr();
    CSettingsDialogs dialogs;
    CSettingsCommands::OnSettings(doc, dialogs);
    return testing::internal::GetCapturedStderr();
}

// The Font command, its dialog answered with OK and a new size.
std::string FontOk(CTesseraDoc& doc, int nTenths) {
    testing::internal::CaptureStderr();
    CSettingsDialogs dialogs([nTenths](CFontDialog& dlg) {
        dlg.m_font.setPointSizeF(nTenths / 10.0);
        return IDOK;
    });
    CSettingsCommands::OnFont(doc, dialogs);
    return testing::internal::GetCapturedStderr();
}

bool Says(const std::string& strMessage, const QString& strText) {
    return strMessage.find(strText.toStdString()) != std::string::npos;
}

class SettingsWriteFailureTest : public testing::Test {
protected:
    void SetUp() override {
        if (!m_fs.IsMounted()) {
            // A skip in SetUp also keeps the test body from running.
            GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
        }
        ASSERT_TRUE(m_doc.OnNewDocument());
    }

    void WriteIni(const QByteArray& text) {
        QFile file(m_strIni);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }

    std::string SettingsOk(const char* pszWidth) { return ::SettingsOk(m_doc, pszWidth); }
    std::string FontOk(int nTenths) { return ::FontOk(m_doc, nTenths); }

    // Built from top to bottom: the mount needs the directory, the path the mount, the document
    // the path. Destruction runs the other way, so the directory goes last.
    QTemporaryDir m_dir;
    CSmallFileSystem m_fs{m_dir.filePath("small")};
    QString m_strIni = m_fs.FilePath("tessera.ini");
    CTestDoc m_doc{m_strIni};
};

// Sizes below, at and above Qt's 16 KB write buffer.
TEST_F(SettingsWriteFailureTest, FullDiskKeepsTheFileAndSaysSo) {
    int nWidth = 600;
    for (const int nSize : {20, 4096, 16384, 65536}) {
        SCOPED_TRACE(nSize);
        m_fs.Free();
        const QByteArray old = IniText(nSize);
        WriteIni(old);
        m_fs.Fill();

        const std::string strWidth = std::to_string(++nWidth);
        std::string strMessage = SettingsOk(strWidth.c_str());
        EXPECT_NE(strMessage.find("設定ファイル tessera.ini を保存できませんでした"),
                  std::string::npos)
            << strMessage;
        EXPECT_NE(strMessage.find("ディスクの空き領域が不足しています"), std::string::npos)
            << strMessage;
        // The values hold for this document even so.
        EXPECT_EQ(m_doc.GetCanvasSize().cx, nWidth);
        EXPECT_EQ(ReadAll(m_strIni), old);
        EXPECT_EQ(m_fs.Files(), QStringList{"tessera.ini"});

        strMessage = FontOk(90 + nSize % 7);
        EXPECT_NE(strMessage.find("設定ファイル tessera.ini を保存できませんでした"),
                  std::string::npos)
            << strMessage;
        EXPECT_EQ(ReadAll(m_strIni), old);
        EXPECT_EQ(m_fs.Files(), QStringList{"tessera.ini"});
    }
    // With room again, the same OK writes and says nothing.
    m_fs.Free();
    EXPECT_EQ(SettingsOk("777"), "");
    EXPECT_EQ(ReadDefaultCanvasSize(m_strIni).cx, 777);
}

TEST_F(SettingsWriteFailureTest, AReadOnlySettingsFileIsReported) {
    const QByteArray old = IniText(20);
    WriteIni(old);
    // There is room on the disk here, so the message has to come from the file's mode and not from
    // a lack of space.
    ASSERT_EQ(::chmod(QFile::encodeName(m_strIni).constData(), 0444), 0);
    const std::string strMessage = SettingsOk("640");
    EXPECT_NE(strMessage.find("読み取り専用"), std::string::npos) << strMessage;
    EXPECT_EQ(ReadAll(m_strIni), old);
}

// An installed editor's own file under XDG_CONFIG_HOME, on a small disk of its own.
class UserSettingsFullDiskTest : public testing::Test {
protected:
    explicit UserSettingsFullDiskTest(int nInodes = 0) : m_fs(m_strConfig, 256, nInodes) {}

    void SetUp() override {
        if (!m_fs.IsMounted()) {
            GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
        }
        m_bSaved = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        m_saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_strConfig));
        m_strIni = GetUserIniPath();
        ASSERT_EQ(m_strIni, m_strConfig + "/tessera/tessera.ini");
        m_pDoc = std::make_unique<CTestDoc>(m_strIni);
        ASSERT_TRUE(m_pDoc->OnNewDocument());
    }
    void TearDown() override {
        if (m_bSaved) {
            qputenv("XDG_CONFIG_HOME", m_saved);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }

    // Every file on the disk but the filler, by its path below the disk.
    QStringList Files() const {
        QStringList files;
        QDirIterator it(m_strConfig, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString strPath = it.next().mid(m_strConfig.size() + 1);
            if (strPath != ".filler") {
                files.append(strPath);
            }
        }
        return files;
    }

    // The user's file is named by its whole path: the one beside the executable has the same
    // name.
    void ExpectFullDiskMessage(const std::string& strMessage) const {
        EXPECT_TRUE(Says(strMessage, "設定ファイル " + m_strIni + " を保存できませんでした"))
            << strMessage;
        EXPECT_TRUE(Says(strMessage, "ディスクの空き領域が不足しています")) << strMessage;
    }

    // A new user's first changes on a disk already full: the values hold for the document, no
    // file or part of one is left, and the reason is the full disk, not a missing folder.
    void ExpectFirstChangesRefused() {
        m_fs.Fill();
        ExpectFullDiskMessage(SettingsOk(*m_pDoc, "640"));
        EXPECT_EQ(m_pDoc->GetCanvasSize().cx, 640);
        ExpectFullDiskMessage(FontOk(*m_pDoc, 120));
        EXPECT_EQ(Files(), QStringList{});
    }

    QTemporaryDir m_dir;
    QString m_strConfig = m_dir.filePath("config");
    CSmallFileSystem m_fs;
    bool m_bSaved = false;
    QByteArray m_saved;
    QString m_strIni;
    std::unique_ptr<CTestDoc> m_pDoc;
};

// A tmpfs folder takes no pages; without a free inode not even the folder can be made.
class UserSettingsNoInodeTest : public UserSettingsFullDiskTest {
protected:
    UserSettingsNoInodeTest() : UserSettingsFullDiskTest(2) {}
};

// Sizes below, at and above Qt's 16 KB write buffer.
TEST_F(UserSettingsFullDiskTest, FullDiskKeepsTheUsersFileAndSaysWhichFile) {
    ASSERT_TRUE(QDir().mkpath(m_strConfig + "/tessera"));
    int nWidth = 600;
    for (const int nSize : {20, 4096, 16384, 65536}) {
        SCOPED_TRACE(nSize);
        m_fs.Free();
        const QByteArray old = IniText(nSize);
        QFile file(m_strIni);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(old), old.size());
        file.close();
        m_fs.Fill();

        ExpectFullDiskMessage(SettingsOk(*m_pDoc, std::to_string(++nWidth).c_str()));
        EXPECT_EQ(m_pDoc->GetCanvasSize().cx, nWidth);
        EXPECT_EQ(ReadAll(m_strIni), old);
        EXPECT_EQ(Files(), QStringList{"tessera/tessera.ini"});

        ExpectFullDiskMessage(FontOk(*m_pDoc, 90 + nSize % 7));
        EXPECT_EQ(ReadAll(m_strIni), old);
        EXPECT_EQ(Files(), QStringList{"tessera/tessera.ini"});
    }
}

TEST_F(UserSettingsFullDiskTest, AFolderMadeOnAFullDiskTakesTheFileOnceThereIsRoom) {
    ExpectFirstChangesRefused();
    m_fs.Free();
    EXPECT_EQ(SettingsOk(*m_pDoc, "650"), "");
    EXPECT_EQ(ReadDefaultCanvasSize(m_strIni).cx, 650);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(m_strConfig + "/tessera").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(UserSettingsNoInodeTest, AFolderThatCannotBeMadeIsAFullDisk) {
    ExpectFirstChangesRefused();
    EXPECT_FALSE(QFileInfo::exists(m_strConfig + "/tessera"));
}

} // namespace
