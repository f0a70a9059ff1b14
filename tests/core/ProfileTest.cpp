/*
 * Pins down how an INI file is searched and changed: matching of names, trimming, numbers, the
 * length limit and edits that leave other lines alone. Most tests put exact bytes on disk with
 * WriteBytes, call the profile functions on the path and compare the whole file through ReadBytes,
 * so a stray change to any line shows. The batch test works on CProfile objects instead, which are
 * loaded, changed and then saved. Texts are compared as bytes, with double-byte characters whose
 * second byte can look like an ASCII letter.
 */
#include "core/CProfile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each test gets its own fixture and so its own empty folder, which goes with it; file names may
// repeat from test to test.
class ProfileTest : public testing::Test {
protected:
    QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    // Hidden entries count too, so a temporary file left behind under a name with a leading dot
    // would be noticed.
    QStringList Entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
};

TEST_F(ProfileTest, MissingFileGivesDefaultsAndStaysMissing) {
    QString path = Path("none.ini");
    EXPECT_EQ(GetPrivateProfileString("config", "fontName", "System", path), "System");
    EXPECT_EQ(GetPrivateProfileInt("config", "undoMax", 20, path), 20);
    // Asking for a value must not create the file.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ProfileTest, LookupRules) {
    QString path = Path("a.ini");
    WriteBytes(path, "orphan=before any section\r\n"
                     "[Config]\r\n"
                     "; fontName=comment\r\n"
                     "  FontName  =  \x82\xa0 Gothic  \r\n"
                     "fontname=second\r\n"
                     "quoted=\"  kept  \"\r\n"
                     "half=\"open\r\n"
                     "empty=\r\n"
                     "\r\n"
                     "[other]\r\n"
                     "undo=TRUE\r\n"
                     "[config]\r\n"
                     "late=in a repeated section\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"CONFIG", "fontNAME", "\x82\xa0 Gothic"}, // case folded, trimmed, first match wins
        {"config", "quoted", "  kept  "},          // one pair of quotes removed
        {"config", "half", "\"open"},
        {"config", "empty", ""},
        {"config", "undo", "<default>"}, // belongs to another section
        {"other", "Undo", "TRUE"},
        {"config", "late", "<default>"}, // only the first matching section counts
        {"", "orphan", "<default>"},
        {"config", "; fontName", "<default>"},
    };
    for (const Case& c : cases) {
        // The default is a text that no line holds, so a key with an empty value, which gives "",
        // can be told from a key that is not found.
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "<default>", path), c.expected)
            << c.section << "/" << c.key;
    }
}

TEST_F(ProfileTest, FoldsAsciiButNotTrailBytes) {
    // 0x83 0x41 and 0x83 0x61 are two different katakana; folding the trail byte would merge them.
    QString path = Path("dbcs.ini");
    WriteBytes(path, "[s]\n\x83\x41=first\n\x83\x61=second\n");
    // Asks for the second name on purpose: if trail bytes were folded, both lines would match and
    // the earlier one would answer "first".
    EXPECT_EQ(GetPrivateProfileString("s", "\x83\x61", "", path), "second");
}

TEST_F(ProfileTest, IntegerRules) {
    QString path = Path("int.ini");
    // Reading stops at the first character that is no digit, so "12abc" gives 12 and "abc" gives
    // 0. An empty value counts as missing and gives the default, 99. 4294967297 is 2^32 + 1 and
    // wraps to 1. Quotes are removed before the number is read, so "9" in quotes gives 9.
    WriteBytes(path, "[n]\na=42\nb=-7\nc=+5\nd=12abc\ne=abc\nf=\ng= 8 \nh=4294967297\ni=\"9\"\n");
    struct Case {
        const char* key;
        int expected;
    } cases[] = {{"a", 42}, {"b", -7}, {"c", 5}, {"d", 12},       {"e", 0},
                 {"f", 99}, {"g", 8},  {"h", 1}, {"missing", 99}, {"i", 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetPrivateProfileInt("n", c.key, 99, path), c.expected) << c.key;
    }
}

TEST_F(ProfileTest, LongValuesAreCutTo255Bytes) {
    QString path = Path("long.ini");
    std::string ascii(300, 'x');
    // 254 single bytes and then a double-byte character that would straddle the limit.
    std::string dbcs = std::string(254, 'y') + "\x82\xa0" + "zz";
    WriteBytes(path, "[s]\nascii=" + ascii + "\ndbcs=" + dbcs + "\n");
    EXPECT_EQ(GetPrivateProfileString("s", "ascii", "", path).Bytes(), std::string(255, 'x'));
    // The 255th byte would be the lead byte 0x82 without its partner, so the cut moves back to
    // 254.
    EXPECT_EQ(GetPrivateProfileString("s", "dbcs", "", path).Bytes(), std::string(254, 'y'));
    // The default is cut like a stored value: 300 bytes go in and 255 come out.
    EXPECT_EQ(GetPrivateProfileString("s", "missing", CString(ascii), path).GetLength(), 255);
}

TEST_F(ProfileTest, WriteCreatesFileAndSection) {
    QString path = Path("new.ini");
    EXPECT_TRUE(WritePrivateProfileString("config", "undo", "TRUE", path));
    EXPECT_TRUE(WritePrivateProfileString("stereotype", "item0", "\x83\x5c", path));
    // A new file gets CR LF line ends and no blank line between sections. The trail byte 0x5c is
    // also the ASCII backslash and must be written as it stands.
    EXPECT_EQ(ReadBytes(path), "[config]\r\nundo=TRUE\r\n[stereotype]\r\nitem0=\x83\x5c\r\n");
}

TEST_F(ProfileTest, WriteChangesOneLineAndKeepsTheRest) {
    // Replacing keeps the key's spelling but drops the spaces around it and the value: "  UNDO =
    // TRUE " becomes "UNDO=FALSE". Only the first match changes, so "undo=shadowed" stays. Added
    // lines take the line end the file already uses, and a last line without one is given it
    // before anything follows.
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    } cases[] = {
        {"replace keeps key spelling and other lines, CR LF",
         "; mine\r\n[Config]\r\n  UNDO = TRUE \r\nundo=shadowed\r\nodd line\r\n\r\n[x]\r\na=1",
         "config", "undo", "FALSE",
         "; mine\r\n[Config]\r\nUNDO=FALSE\r\nundo=shadowed\r\nodd line\r\n\r\n[x]\r\na=1"},
        {"add goes after the section's last line, LF",
         "[config]\nundo=TRUE\n\n[stereotype]\nitem0=a\n", "config", "undoMax", "20",
         "[config]\nundo=TRUE\nundoMax=20\n\n[stereotype]\nitem0=a\n"},
        {"add to a last line without line end", "[config]\r\nundo=TRUE", "config", "undoMax", "5",
         "[config]\r\nundo=TRUE\r\nundoMax=5\r\n"},
        {"new section after a file without final line end", "[a]\nk=v", "config", "undo", "",
         "[a]\nk=v\n[config]\nundo=\n"},
        {"replace the last line keeps its missing line end", "[config]\nundo=TRUE", "config",
         "undo", "FALSE", "[config]\nundo=FALSE"},
    };
    for (const Case& c : cases) {
        QString path = Path("w.ini");
        // The same path serves every case; WriteBytes truncates it, so nothing carries over from
        // the case before.
        WriteBytes(path, c.before);
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, path)) << c.name;
        EXPECT_EQ(ReadBytes(path), c.after) << c.name;
    }
}

// The one-pass batch must leave the same bytes as setting the keys one by one.
TEST_F(ProfileTest, SetStringsEqualsSettingEachKey) {
    const std::string strFile = "[a]\r\nx=1\r\n[List]\r\nITEM0=old\r\n\x83\x41=kana\r\n"
                                "item0=shadowed\r\n\r\n[b]\r\ny=2";
    // "item0" must hit the line ITEM0 and leave the later "item0" alone. The name with trail byte
    // 0x61 is not the one in the file with 0x41, so it is added. "Item1" and "item1" are one key
    // given twice: the second changes the line the first added, so the batch has to match against
    // its own additions too.
    const std::vector<std::pair<CString, CString>> entries = {{"item0", "new"},
                                                              {"Item1", "one"},
                                                              {"\x83\x61", "trail"},
                                                              {"item1", "again"},
                                                              {"item2", ""}};
    // "list" finds [List] by folded case; "missing" sends every entry to a new section, behind a
    // last line that has no line end.
    for (const char* section : {"list", "missing"}) {
        WriteBytes(Path("one.ini"), strFile);
        WriteBytes(Path("batch.ini"), strFile);
        CProfile one;
        ASSERT_TRUE(one.Load(Path("one.ini")));
        for (const auto& [strKey, strValue] : entries) {
            ASSERT_TRUE(one.SetString(section, strKey, strValue));
        }
        ASSERT_TRUE(one.Save(Path("one.ini")));
        CProfile batch;
        ASSERT_TRUE(batch.Load(Path("batch.ini")));
        ASSERT_TRUE(batch.SetStrings(section, entries));
        ASSERT_TRUE(batch.Save(Path("batch.ini")));
        EXPECT_EQ(ReadBytes(Path("batch.ini")), ReadBytes(Path("one.ini"))) << section;
    }
    CProfile refused;
    ASSERT_TRUE(refused.Load(Path("batch.ini")));
    // A batch is taken whole or not at all: "item9" alone would be fine, but the bad key after it
    // refuses both, and the profile does not even count as modified.
    EXPECT_FALSE(refused.SetStrings("list", {{"item9", "ok"}, {"bad\nkey", "x"}}));
    EXPECT_FALSE(refused.IsModified());
}

TEST_F(ProfileTest, ValuesRoundTripAsBytes) {
    QString path = Path("rt.ini");
    // Some trail bytes in this name equal ASCII letters, such as 0x53 in the character ゴ, so
    // folding or trimming by single bytes could damage it.
    CString value = CString::FromUtf8("ＭＳ Ｐゴシック");
    ASSERT_TRUE(WritePrivateProfileString("config", "fontName", value, path));
    EXPECT_EQ(GetPrivateProfileString("config", "fontName", "", path), value);
}

TEST_F(ProfileTest, RefusesLineBreaksInNamesAndValues) {
    QString path = Path("inject.ini");
    WriteBytes(path, "[config]\r\nundo=TRUE\r\n");
    // Written as it is, this value would put "[evil]" on a line of its own and so open a new
    // section.
    EXPECT_FALSE(WritePrivateProfileString("config", "undo", "x\r\n[evil]", path));
    EXPECT_FALSE(WritePrivateProfileString("config", "a\nb", "1", path));
    // The bracket would end the section's name early, and in the next call the first "=" would end
    // the key, so neither name could be found again as given.
    EXPECT_FALSE(WritePrivateProfileString("con]fig", "k", "1", path));
    EXPECT_FALSE(WritePrivateProfileString("config", "k=v", "1", path));
    EXPECT_FALSE(WritePrivateProfileString("config", "", "1", path));
    EXPECT_EQ(ReadBytes(path), "[config]\r\nundo=TRUE\r\n");
}

TEST_F(ProfileTest, FailedWritesReturnFalseAndChangeNothing) {
    WriteBytes(Path("plain"), "not a folder");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.ini"));
    // Three ways to fail: the parent folder does not exist, the parent is a plain file, and the
    // target is itself a folder.
    const QString targets[] = {Path("missing/s.ini"), Path("plain/s.ini"), Path("folder.ini")};
    // Listed after the set-up, so that the comparison at the end shows only what the failed writes
    // left.
    QStringList before = Entries();
    for (const QString& target : targets) {
        EXPECT_FALSE(WritePrivateProfileString("config", "undo", "FALSE", target))
            << target.toStdString();
    }
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(ReadBytes(Path("plain")), "not a folder");
}

TEST_F(ProfileTest, ReadOnlyFileIsNotWritten) {
    // No write bit at all counts as read-only, for the superuser too.
    QString path = Path("ro.ini");
    WriteBytes(path, "[config]\r\nundo=TRUE\r\n");
    // Renaming a new file over the old one needs rights on the folder, not on the file, so the
    // missing write bit would not stop such a save by itself.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QStringList before = Entries();
    EXPECT_FALSE(WritePrivateProfileString("config", "undo", "FALSE", path));
    // Adding a line is refused just as changing one is.
    EXPECT_FALSE(WritePrivateProfileString("config", "undoMax", "3", path));
    EXPECT_EQ(ReadBytes(path), "[config]\r\nundo=TRUE\r\n");
    EXPECT_EQ(Entries(), before);
    // Nothing to change is no failure.
    EXPECT_TRUE(WritePrivateProfileString("config", "undo", "TRUE", path));
}

TEST_F(ProfileTest, ReadOnlyFolderIsNotWritten) {
    QString folder = Path("locked");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("locked"));
    QString path = folder + "/s.ini";
    WriteBytes(path, "[config]\nundo=TRUE\n");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Finds out by trying whether the missing write bit on the folder holds for this user, since
    // the superuser may create files all the same.
    QFile probe(folder + "/probe");
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        // GTEST_SKIP leaves the test at once, so the folder gets its write bit back first; without
        // it an ordinary user could not delete what is inside.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        GTEST_SKIP() << "folder permissions do not bind this user (superuser)";
    }
    // s.ini can itself be written, but its folder takes no new file. The write must fail rather
    // than change the file in place.
    EXPECT_FALSE(WritePrivateProfileString("config", "undo", "FALSE", path));
    EXPECT_EQ(ReadBytes(path), "[config]\nundo=TRUE\n");
    // s.ini alone may be there, without a temporary file beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // Given back so that the fixture's folder can be removed with its contents.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(ProfileTest, WriteKeepsPermissionsAndSymlinks) {
    QString target = Path("real.ini");
    QString link = Path("link.ini");
    WriteBytes(target, "[config]\nundo=TRUE\n");
    auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, perms));
    ASSERT_TRUE(QFile::link(target, link));
    // Writes through the link: a rename onto the link's own path would turn it into a plain file
    // and leave real.ini with the old value.
    EXPECT_TRUE(WritePrivateProfileString("config", "undo", "FALSE", link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(target), "[config]\nundo=FALSE\n");
    // Qt also reports what the current user may do in the ReadUser and WriteUser bits. They were
    // not among the permissions set above, so they are masked out before comparing.
    EXPECT_EQ(QFile::permissions(target) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              perms);
}

} // namespace
