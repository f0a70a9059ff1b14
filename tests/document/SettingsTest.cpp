/*
 * Checks how settings are read from and written to an ini file, and how the path of that file is
 * chosen. The fixture gives each test a path in a fresh temporary folder; tests either write raw
 * bytes there and read them through the settings functions, or write through those functions and
 * compare the bytes. The path tests change the environment or the acting user, and the last test
 * starts a second process, since the defaults file depends on which program is running.
 */
#include "document/Settings.h"

#include "AsUser.h"
#include "TestFiles.h"
#include "core/ModulePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

class SettingsTest : public testing::Test {
protected:
    // Ends each entry with a bar, so blank entries and the entry count stay visible: "a" and ""
    // give "a||".
    static std::string Joined(const CStringList& list) {
        std::string s;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            s += list.GetNext(pos).Bytes() + "|";
        }
        return s;
    }

    QTemporaryDir m_dir;
    // Built from m_dir, which must therefore be declared first. The file itself does not exist
    // until a test writes it.
    QString m_strIni = m_dir.filePath("tessera.ini");
};

// Only an extension of the file name is replaced: the dot in the folder "app.d" does not count,
// nor does the leading dot of ".tessera". An empty path stays empty instead of becoming ".ini".
TEST(IniPath, BesideTheExecutable) {
    struct Case {
        const char* exe;
        const char* ini;
    } cases[] = {
        {"/usr/bin/tessera", "/usr/bin/tessera.ini"},
        {"C:/Tools/Tessera.exe", "C:/Tools/Tessera.ini"},
        {"/opt/app.d/tessera", "/opt/app.d/tessera.ini"},
        {"/opt/tessera.bin", "/opt/tessera.ini"},
        {"/home/me/.tessera", "/home/me/.tessera.ini"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetIniPath(QString::fromUtf8(c.exe)).toStdString(), c.ini);
    }
    QFileInfo running(GetIniPath());
    EXPECT_TRUE(running.isAbsolute());
    // Holds only while the test executable is named tests_document.
    EXPECT_EQ(running.fileName(), "tests_document.ini");
}

TEST_F(SettingsTest, DefaultsWithoutAFile) {
    EXPECT_TRUE(ReadUndoFinite(m_strIni));
    EXPECT_EQ(ReadUndoMax(m_strIni), 20);
    EXPECT_EQ(ReadDefaultCanvasSize(m_strIni), CSize(1000, 2000));
    int nSize = 0;
    CString strName;
    ReadFont(m_strIni, nSize, strName);
    EXPECT_EQ(strName, "System");
    EXPECT_EQ(nSize, 140);
    CStringList stereotypes;
    ReadStereotypes(m_strIni, stereotypes);
    EXPECT_TRUE(stereotypes.IsEmpty());
    EXPECT_EQ(ReadIniString(m_strIni, "config", "other", "dflt"), "dflt");
    // Reading defaults must not create the file.
    EXPECT_FALSE(QFile::exists(m_strIni));
}

TEST_F(SettingsTest, UndoSwitchIsTrueOnlyForTrueInAnyCase) {
    struct Case {
        const char* stored;
        BOOL expected;
    } cases[] = {{"TRUE", TRUE}, {"True", TRUE},   {"tRuE", TRUE}, {" true ", TRUE},
                 {"1", FALSE},   {"FALSE", FALSE}, {"", FALSE},    {"TRUE1", FALSE}};
    for (const Case& c : cases) {
        // The section and key are spelt in another case than the one the writers use ("[config]",
        // "undo"), so each case also relies on lookup ignoring case.
        WriteBytes(m_strIni, std::string("[Config]\r\nUNDO=") + c.stored + "\r\n");
        EXPECT_EQ(ReadUndoFinite(m_strIni), c.expected) << c.stored;
    }
}

TEST_F(SettingsTest, GridSizeOutsideTwoTo200OrMalformedIsTen) {
    const struct {
        const char* stored;
        int expected;
    } cases[] = {{"25", 25},  {" 50 ", 50}, {"2", 2},    {"200", 200}, {"1", 10}, {"201", 10},
                 {"-20", 10}, {"x", 10},    {"12x", 10}, {"", 10},     {"0", 10}};
    // No file has been written yet, so this is the default; the loop below covers values that are
    // present but unusable.
    EXPECT_EQ(ReadGridSize(m_strIni), 10);
    for (const auto& c : cases) {
        WriteBytes(m_strIni, std::string("[config]\r\ngridSize=") + c.stored + "\r\n");
        EXPECT_EQ(ReadGridSize(m_strIni), c.expected) << c.stored;
    }
}

TEST_F(SettingsTest, WrittenValuesReadBack) {
    CString strFace = CString::FromUtf8("ＭＳ ゴシック");
    // The order of these writes matters: new keys are added in the order they are written, and the
    // byte comparison below expects exactly that order.
    EXPECT_TRUE(WriteUndoFinite(m_strIni, FALSE));
    EXPECT_TRUE(WriteUndoMax(m_strIni, -3));
    EXPECT_TRUE(WriteDefaultCanvasSize(m_strIni, 640, 480));
    EXPECT_TRUE(WriteFont(m_strIni, 120, strFace));
    EXPECT_TRUE(WriteIniInt(m_strIni, "other", "n", 7));

    EXPECT_FALSE(ReadUndoFinite(m_strIni));
    EXPECT_EQ(ReadUndoMax(m_strIni), -3);
    EXPECT_EQ(ReadDefaultCanvasSize(m_strIni), CSize(640, 480));
    int nSize = 0;
    CString strName;
    ReadFont(m_strIni, nSize, strName);
    EXPECT_EQ(strName, strFace);
    EXPECT_EQ(nSize, 120);
    // A value written as an integer reads back as plain decimal text.
    EXPECT_EQ(ReadIniString(m_strIni, "other", "n", ""), "7");
    EXPECT_EQ(ReadBytes(m_strIni),
              "[config]\r\nundo=FALSE\r\nundoMax=-3\r\ndefaultScreenSizeX=640\r\n"
              "defaultScreenSizeY=480\r\nfontName=" +
                  strFace.Bytes() + "\r\nfontSize=120\r\n[other]\r\nn=7\r\n");

    // A nonzero BOOL other than TRUE is still stored as true.
    EXPECT_TRUE(WriteUndoFinite(m_strIni, 5));
    EXPECT_TRUE(ReadUndoFinite(m_strIni));
}

TEST_F(SettingsTest, ShorterStereotypeListLeavesOldKeysUnread) {
    CStringList four;
    for (const char* name : {"entity", "control", "boundary", "utility"}) {
        four.AddTail(name);
    }
    ASSERT_TRUE(WriteStereotypes(m_strIni, four));
    CStringList two;
    two.AddTail("entity");
    two.AddTail(CString::FromUtf8("境界"));
    ASSERT_TRUE(WriteStereotypes(m_strIni, two));

    // The first write filled item0 to item3 and ended with an empty item4. The second fills item0
    // and item1 and empties item2 as its end mark, so item3=utility stays in the file, but a
    // reader stops at item2 and does not reach it.
    EXPECT_EQ(ReadBytes(m_strIni),
              "[stereotype]\r\nitem0=entity\r\nitem1=" + CString::FromUtf8("境界").Bytes() +
                  "\r\nitem2=\r\nitem3=utility\r\nitem4=\r\n");
    CStringList read;
    // An entry already in the list shows that reading appends and does not clear the list first.
    read.AddTail("kept");
    ReadStereotypes(m_strIni, read);
    EXPECT_EQ(Joined(read), "kept|entity|" + CString::FromUtf8("境界").Bytes() + "|");
}

// An empty item ends the list for the reader, so a blank name written as it is would hide "d".
// Blank names and the one with a line break are left out on writing, and the rest are numbered
// without a gap.
TEST_F(SettingsTest, BlankStereotypesDoNotCutTheList) {
    CStringList names;
    for (const char* name : {"a", "", "  ", "b\r\nc", "d"}) {
        names.AddTail(name);
    }
    ASSERT_TRUE(WriteStereotypes(m_strIni, names));
    CStringList read;
    ReadStereotypes(m_strIni, read);
    EXPECT_EQ(Joined(read), "a|d|");
}

TEST_F(SettingsTest, LongStringsAreCutTo255Bytes) {
    // Lines end in a bare LF here, which the reader must accept as well as CRLF.
    WriteBytes(m_strIni, "[config]\nfontName=" + std::string(400, 'f') + "\n");
    int nSize = 0;
    CString strName;
    ReadFont(m_strIni, nSize, strName);
    EXPECT_EQ(strName.GetLength(), 255);
    EXPECT_EQ(ReadIniString(m_strIni, "config", "fontName", "").GetLength(), 255);
}

TEST_F(SettingsTest, UnwritableFileIsSilentlyNotPersisted) {
    WriteBytes(m_strIni, "[config]\r\nundoMax=20\r\n");
    ASSERT_TRUE(QFile::setPermissions(m_strIni, QFileDevice::ReadOwner));
    EXPECT_FALSE(WriteUndoMax(m_strIni, 3));
    EXPECT_FALSE(WriteDefaultCanvasSize(m_strIni, 1, 1));
    CStringList names;
    names.AddTail("x");
    EXPECT_FALSE(WriteStereotypes(m_strIni, names));
    EXPECT_EQ(ReadUndoMax(m_strIni), 20);
    // The refused writes must leave the old contents whole, not a truncated or partly written
    // file.
    EXPECT_EQ(ReadBytes(m_strIni), "[config]\r\nundoMax=20\r\n");

    QString strNoFolder = m_dir.filePath("gone/tessera.ini");
    EXPECT_FALSE(WriteFont(strNoFolder, 100, "x"));
    // A write to a path whose folder is missing fails without creating the folder.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("gone")));
}

TEST(IniPath, BesideTheExecutableWhileWritableElseTheUsers) {
    // The flag says whether the first path can be written. An empty first path gives way to the
    // user's file even when the flag is true.
    EXPECT_EQ(ChooseIniPath("/opt/t/tessera.ini", true, "/home/u/.config/tessera/tessera.ini"),
              "/opt/t/tessera.ini");
    EXPECT_EQ(ChooseIniPath("/usr/bin/tessera.ini", false, "/home/u/.config/tessera/tessera.ini"),
              "/home/u/.config/tessera/tessera.ini");
    EXPECT_EQ(ChooseIniPath("", true, "/u/tessera.ini"), "/u/tessera.ini");

    // The variable belongs to the whole process, so it is put back below for the tests that
    // follow.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/x/conf");
    EXPECT_EQ(GetUserIniPath(), "/x/conf/tessera/tessera.ini");
    // Relative or empty: ignored, as XDG_CONFIG_HOME must be absolute to count.
    for (const char* pszValue : {"rel/conf", ""}) {
        qputenv("XDG_CONFIG_HOME", pszValue);
        EXPECT_EQ(GetUserIniPath(), QDir::homePath() + "/.config/tessera/tessera.ini");
    }
    qputenv("XDG_CONFIG_HOME", saved);
    // A null array means the variable was not set at all, which differs from set but empty, so it
    // is removed again.
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

TEST(IniPath, WritableMeansTheFileAndItsFolderForThisUser) {
    QTemporaryDir dir;
    const QString strIni = dir.filePath("tessera.ini");
    // The file does not exist yet; a writable folder is enough.
    EXPECT_TRUE(CanWriteIniPath(strIni));
    EXPECT_FALSE(CanWriteIniPath(dir.filePath("gone/tessera.ini")));
    EXPECT_FALSE(CanWriteIniPath(QString()));
    WriteBytes(strIni, "[config]\r\n");
    EXPECT_TRUE(CanWriteIniPath(strIni));
    // An installed editor: root's folder and file, the editor run by someone else.
    CAsUser other;
    // Without the switch of user the checks below would run with the owner's rights and fail, so
    // the test stops here.
    if (!other.IsActive()) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    // The file was written before the switch and the temporary folder is open to its owner only,
    // so the other user can neither change the file nor add a new one.
    EXPECT_FALSE(CanWriteIniPath(strIni));
    EXPECT_FALSE(CanWriteIniPath(dir.filePath("new.ini")));
}

// The file beside the executable is the running program's, so a copy of this test program in
// a folder of its own reads its defaults and writes the user's file, in a child process.
TEST(UserSettings, ReadTheFileBesideTheProgramAsDefaultsAndNeverWriteIt) {
    // The same test runs in both processes, and this variable marks the child. The child does its
    // checks and returns, so it does not start a child of its own.
    if (qEnvironmentVariableIsSet("TESSERA_USER_SETTINGS_CHILD")) {
        const QString strUser = GetUserIniPath();
        EXPECT_EQ(GetIniDefaultsPath(strUser), GetIniPath(GetModuleFileName()));
        // The file beside the program has no defaults behind it, so it does not fall back on
        // itself.
        EXPECT_TRUE(GetIniDefaultsPath(GetIniPath(GetModuleFileName())).isEmpty());
        // The user's file does not exist yet, so 7 can only come from the file beside the program.
        // The font and the two stereotypes below come from there too.
        EXPECT_EQ(ReadUndoMax(strUser), 7);
        int nSize = 0;
        CString strName;
        ReadFont(strUser, nSize, strName);
        EXPECT_EQ(strName, "Beside");
        EXPECT_EQ(nSize, 90);
        CStringList names;
        ReadStereotypes(strUser, names);
        EXPECT_EQ(names.GetCount(), 2);

        EXPECT_TRUE(WriteUndoMax(strUser, 9));
        EXPECT_TRUE(WriteFont(strUser, 120, "Mine"));
        CStringList mine;
        mine.AddTail("own");
        EXPECT_TRUE(WriteStereotypes(strUser, mine));
        EXPECT_EQ(ReadUndoMax(strUser), 9);
        ReadFont(strUser, nSize, strName);
        EXPECT_EQ(strName, "Mine");
        CStringList read;
        ReadStereotypes(strUser, read);
        // The user's list replaces the default one as a whole: item1=b from the defaults must not
        // follow "own".
        ASSERT_EQ(read.GetCount(), 1);
        EXPECT_EQ(read.GetHead(), "own");
        // Keys the user never set still come from the defaults.
        EXPECT_EQ(ReadIniString(strUser, "config", "exportOnSave", ""), "png");
        return;
    }
    QTemporaryDir dir;
    const QString strProgram = dir.filePath("tessera-copy");
    // A hard link, not a symbolic one, which the running program would see through.
    ASSERT_TRUE(::link(QFile::encodeName(GetModuleFileName()).constData(),
                       QFile::encodeName(strProgram).constData()) == 0 ||
                QFile::copy(GetModuleFileName(), strProgram));
    QFile::setPermissions(strProgram, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::string defaults = "[config]\r\nundoMax=7\r\nfontName=Beside\r\nfontSize=90\r\n"
                                 "exportOnSave=png\r\n[stereotype]\r\nitem0=a\r\nitem1=b\r\n";
    // The name follows the copy's own name, as the child looks for its defaults under the name it
    // was started by.
    WriteBytes(dir.filePath("tessera-copy.ini"), defaults);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TESSERA_USER_SETTINGS_CHILD", "1");
    // Sends the child's user file into the temporary folder, away from the real settings of
    // whoever runs the tests.
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    child.setProcessEnvironment(env);
    // Failures in the child are printed in this process's output; otherwise only the exit code
    // would show them.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // The filter repeats this test's suite and name, and must change with them.
    child.start(
        strProgram,
        {"--gtest_filter=UserSettings.ReadTheFileBesideTheProgramAsDefaultsAndNeverWriteIt"});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0);

    EXPECT_EQ(ReadBytes(dir.filePath("tessera-copy.ini")), defaults);
    const QString strUser = dir.filePath("config/tessera/tessera.ini");
    // The child's write must have reached the disk, having created config/tessera on the way, as
    // nothing here made that folder.
    EXPECT_EQ(ReadUndoMax(strUser), 9);
    // The mask covers Qt's group and other permission bits, so the new folder must be closed to
    // everyone but its owner.
    EXPECT_EQ(QFileInfo(dir.filePath("config/tessera")).permissions() & 0x0077, 0);
}

} // namespace
