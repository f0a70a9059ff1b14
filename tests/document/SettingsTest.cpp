/*
 * Checks how settings are found, read and written in an ini file. The fixture gives each test its
 * own temporary folder and an ini path in it, at which no file exists until a test or a setter
 * writes one. Some tests write raw bytes and read them through the settings functions, others call
 * the setters and compare the resulting bytes, so the file layout is fixed as well as the values.
 * The remaining ones cover missing files, blank or overlong values and files that cannot be
 * written.
 */
#include "document/Settings.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

class SettingsTest : public testing::Test {
protected:
    // Puts a bar after each entry, the last one included, so an empty entry would show up as "||"
    // and an empty list gives "".
    static std::string Joined(const CStringList& list) {
        std::string s;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            s += list.GetNext(pos).Bytes() + "|";
        }
        return s;
    }

    QTemporaryDir m_dir;
    // Built from m_dir, so it has to stay declared after it.
    QString m_strIni = m_dir.filePath("tessera.ini");
};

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
    // The suffix is replaced in the last path component only: the dot in "app.d" is left alone,
    // ".tessera" counts as a name without suffix and gets ".ini" appended, and an empty path stays
    // empty.
    for (const Case& c : cases) {
        EXPECT_EQ(GetIniPath(QString::fromUtf8(c.exe)).toStdString(), c.ini);
    }
    QFileInfo running(GetIniPath());
    EXPECT_TRUE(running.isAbsolute());
    // The overload without argument takes the running program, so this name follows the name of
    // the test executable and changes with it.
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
    // Reading falls back to defaults without creating the file.
    EXPECT_FALSE(QFile::exists(m_strIni));
}

TEST_F(SettingsTest, UndoSwitchIsTrueOnlyForTrueInAnyCase) {
    struct Case {
        const char* stored;
        BOOL expected;
    } cases[] = {{"TRUE", TRUE}, {"True", TRUE},   {"tRuE", TRUE}, {" true ", TRUE},
                 {"1", FALSE},   {"FALSE", FALSE}, {"", FALSE},    {"TRUE1", FALSE}};
    for (const Case& c : cases) {
        // Section and key are in another case than the "[config]" and "undo" that the setter
        // writes, so this also shows that lookup ignores case.
        WriteBytes(m_strIni, std::string("[Config]\r\nUNDO=") + c.stored + "\r\n");
        EXPECT_EQ(ReadUndoFinite(m_strIni), c.expected) << c.stored;
    }
}

TEST_F(SettingsTest, WrittenValuesReadBack) {
    CString strFace = CString::FromUtf8("ＭＳ ゴシック");
    EXPECT_TRUE(WriteUndoFinite(m_strIni, FALSE));
    // A negative maximum is stored and read back as it is; no clamping happens at this level.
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
    EXPECT_EQ(ReadIniString(m_strIni, "other", "n", ""), "7");
    // The whole file is compared: lower-case sections, keys in the order they were first written,
    // CRLF line ends, and the face name as the string's own bytes.
    EXPECT_EQ(ReadBytes(m_strIni),
              "[config]\r\nundo=FALSE\r\nundoMax=-3\r\ndefaultScreenSizeX=640\r\n"
              "defaultScreenSizeY=480\r\nfontName=" +
                  strFace.Bytes() + "\r\nfontSize=120\r\n[other]\r\nn=7\r\n");

    // A nonzero BOOL other than TRUE must still be stored as something that reads back as true.
    EXPECT_TRUE(WriteUndoFinite(m_strIni, 5));
    EXPECT_TRUE(ReadUndoFinite(m_strIni));
}

TEST_F(SettingsTest, ShorterStereotypeListLeavesOldKeysUnread) {
    CStringList four;
    for (const char* name : {"entity", "control", "boundary", "utility"}) {
        four.AddTail(name);
    }
    // Writes item0 to item3 and a blank item4 that ends the list.
    ASSERT_TRUE(WriteStereotypes(m_strIni, four));
    CStringList two;
    two.AddTail("entity");
    two.AddTail(CString::FromUtf8("境界"));
    // Overwrites item0 and item1 and blanks item2. Item3 keeps "utility" from the longer list, but
    // reading stops at item2 and does not reach it.
    ASSERT_TRUE(WriteStereotypes(m_strIni, two));

    EXPECT_EQ(ReadBytes(m_strIni),
              "[stereotype]\r\nitem0=entity\r\nitem1=" + CString::FromUtf8("境界").Bytes() +
                  "\r\nitem2=\r\nitem3=utility\r\nitem4=\r\n");
    CStringList read;
    // Reading appends to the list it is given, so an entry already there stays in front.
    read.AddTail("kept");
    ReadStereotypes(m_strIni, read);
    EXPECT_EQ(Joined(read), "kept|entity|" + CString::FromUtf8("境界").Bytes() + "|");
}

TEST_F(SettingsTest, BlankStereotypesDoNotCutTheList) {
    CStringList names;
    // A blank item would end the list when read, and a line break would split the entry in the
    // file. Such names are left out and the rest numbered without gaps, so "d" directly follows
    // "a".
    for (const char* name : {"a", "", "  ", "b\r\nc", "d"}) {
        names.AddTail(name);
    }
    ASSERT_TRUE(WriteStereotypes(m_strIni, names));
    CStringList read;
    ReadStereotypes(m_strIni, read);
    EXPECT_EQ(Joined(read), "a|d|");
}

TEST_F(SettingsTest, LongStringsAreCutTo255Bytes) {
    // The lines end in a bare LF here, which the reader accepts as well as CRLF.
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
    // A refused write must leave the old bytes complete, not a truncated or half-written file.
    EXPECT_EQ(ReadBytes(m_strIni), "[config]\r\nundoMax=20\r\n");

    // The parent folder does not exist; the write has to fail and must not create it.
    QString strNoFolder = m_dir.filePath("gone/tessera.ini");
    EXPECT_FALSE(WriteFont(strNoFolder, 100, "x"));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("gone")));
}

} // namespace
