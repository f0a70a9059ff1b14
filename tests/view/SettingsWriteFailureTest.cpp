#include "SmallFileSystem.h"
#include "TestFiles.h"
#include "dialogs/DialogTestUtil.h"
#include "document/DocumentTestSupport.h"

#include "dialogs/CSettingsDlg.h"
#include "document/CSettingsCommands.h"
#include "document/Settings.h"
#include "framework/CommonDialogs.h"
#include "view/CSettingsDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>

namespace {

// A settings file of about nBytes: the keys, then comment lines the writer must keep.
QByteArray IniText(int nBytes) {
    QByteArray text = "[config]\r\nundo=TRUE\r\n";
    while (text.size() < nBytes) {
        text += ";" + QByteArray(std::min<qsizetype>(200, nBytes - text.size()), 'p') + "\r\n";
    }
    return text;
}

class SettingsWriteFailureTest : public testing::Test {
protected:
    void SetUp() override {
        if (!m_fs.IsMounted()) {
            GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
        }
        ASSERT_TRUE(m_doc.OnNewDocument());
    }

    void WriteIni(const QByteArray& text) {
        QFile file(m_strIni);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }

    // OK in the Settings dialog with a new width; what the command said on stderr.
    std::string SettingsOk(const char* pszWidth) {
        WhenModal<CSettingsDlg>([pszWidth](CSettingsDlg* p) {
            Type(*p, 1002, pszWidth);
            Click(*p, IDOK);
        });
        testing::internal::CaptureStderr();
        CSettingsDialogs dialogs;
        CSettingsCommands::OnSettings(m_doc, dialogs);
        return testing::internal::GetCapturedStderr();
    }

    // The Font command with the editor's dialogs; run, when given, answers the font dialog.
    void Font(CSettingsDialogs::FontRunner run = {}) {
        CSettingsDialogs dialogs(std::move(run));
        CSettingsCommands::OnFont(m_doc, dialogs);
    }

    std::string FontOk(int nTenths) {
        testing::internal::CaptureStderr();
        Font([nTenths](CFontDialog& dlg) {
            dlg.m_font.setPointSizeF(nTenths / 10.0);
            return IDOK;
        });
        return testing::internal::GetCapturedStderr();
    }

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
    ASSERT_EQ(::chmod(QFile::encodeName(m_strIni).constData(), 0444), 0);
    const std::string strMessage = SettingsOk("640");
    EXPECT_NE(strMessage.find("読み取り専用"), std::string::npos) << strMessage;
    EXPECT_EQ(ReadAll(m_strIni), old);
}

} // namespace
