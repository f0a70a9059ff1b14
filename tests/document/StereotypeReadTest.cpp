/*
 * Writes a series of small ini files and reads the stereotype list from each in two ways: with
 * ReadStereotypes, and by looking up one numbered key after another. Both results are compared
 * with the same expected list, so the two readers cannot drift apart unnoticed.
 */
#include "document/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const CStringList& list) {
    std::vector<std::string> names;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        names.push_back(list.GetNext(pos).Bytes());
    }
    return names;
}

// The list read in one pass is the list that looking up "item0", "item1", ... one key at a
// time gives, whatever the file holds.
TEST(StereotypeReadTest, OnePassReadsWhatLookupsOfEachKeyRead) {
    // A list ends at the first missing or blank number, whatever the order of the lines; the first
    // of two equal keys and the first of two equal sections win. Numbers must be spelled exactly,
    // so "item01" is not item1. 4294967296 is 2^32 and would wrap to 0 in a 32-bit index, making
    // "x" the first name.
    const struct {
        const char* pszFile;
        std::vector<std::string> expected;
    } cases[] = {
        {"[stereotype]\r\nitem0=a\r\nitem1=b\r\nitem2=\r\nitem3=d\r\n", {"a", "b"}},
        {"[Stereotype]\r\nITEM0 = a \r\nItem1=\"b c\"\r\n", {"a", "b c"}},
        {"[stereotype]\r\nitem1=b\r\nitem0=a\r\n", {"a", "b"}},
        {"[stereotype]\r\nitem0=first\r\nitem0=second\r\nitem1=b\r\n", {"first", "b"}},
        {"[stereotype]\r\nitem0=a\r\nitem01=b\r\nitem+1=b\r\nitem 1=b\r\n;item1=b\r\n", {"a"}},
        {"[stereotype]\r\nitem0=a\r\nitem2=c\r\n", {"a"}},
        {"[stereotype]\r\nitem0=a\r\n[config]\r\nitem1=x\r\n[stereotype]\r\nitem1=b\r\n", {"a"}},
        {"[stereotype]\r\nitem4294967296=x\r\nitem99999999999=x\r\nitem-0=x\r\nitem0=a\r\n", {"a"}},
        {"[config]\r\nitem0=a\r\n", {}},
        {"", {}},
    };
    QTemporaryDir dir;
    const QString strIni = dir.filePath(QStringLiteral("tessera.ini"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszFile);
        {
            // The inner scope closes the file, so its bytes are flushed before they are read.
            QFile file(strIni);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.pszFile);
        }
        CStringList read;
        ReadStereotypes(strIni, read);
        EXPECT_EQ(Names(read), c.expected);

        std::vector<std::string> lookedUp;
        // Has no upper bound; the first key that is absent or blank ends it.
        for (int i = 0;; ++i) {
            CString strKey;
            strKey.Format("item%d", i);
            const CString strName = ReadIniString(strIni, "stereotype", strKey, "");
            if (strName.IsEmpty()) {
                break;
            }
            lookedUp.push_back(strName.Bytes());
        }
        EXPECT_EQ(lookedUp, c.expected);
    }
}

} // namespace
