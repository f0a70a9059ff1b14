/*
 * Checks that regular files are read up to a byte limit and that huge files, FIFOs and devices are
 * refused with a reason instead of a wait. ReadRegularFile answers with an empty text on success
 * and with the reason otherwise. The same kinds of file then go through CDocument and CProfile,
 * with EndsWithin around each call that could block, and its result is asserted before the outcome
 * is looked at.
 */
#include "core/FileRead.h"
#include "HostileFiles.h"
#include "ReportCapture.h"
#include "TestFiles.h"
#include "core/CArchive.h"
#include "core/CDocument.h"
#include "core/CException.h"
#include "core/CProfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Serialize overwrites m_nValue only when loading, so the value shows whether an opening got as
// far as the contents.
class CValueDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override {
        if (!ar.IsStoring()) {
            ar >> m_nValue;
        }
    }
    int m_nValue = 0;
};

TEST(FileReadTest, ReadsRegularFilesWholeUpToTheLimit) {
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("ten.bin"));
    WriteAll(strPath, QByteArray("0123456789"));
    // Old bytes in the buffer show that a read replaces them rather than appending.
    QByteArray data("left over");
    EXPECT_EQ(ReadRegularFile(strPath, 10, data), QString());
    EXPECT_EQ(data, QByteArray("0123456789"));
    // The limit is inclusive: ten bytes pass at 10 and fail at 9. A refusal also empties the
    // buffer, so the earlier contents cannot be taken for this file's.
    EXPECT_EQ(ReadRegularFile(strPath, 9, data), DescribeFileTooLarge(9));
    EXPECT_TRUE(data.isEmpty());

    const QString strEmpty = dir.filePath(QStringLiteral("empty.bin"));
    WriteAll(strEmpty, QByteArray());
    // An empty file is a success without bytes, so a caller has to tell failure by the reason, not
    // by empty data.
    EXPECT_EQ(ReadRegularFile(strEmpty, 10, data), QString());
    EXPECT_TRUE(data.isEmpty());
    // Missing files and folders say so.
    EXPECT_FALSE(ReadRegularFile(dir.filePath(QStringLiteral("none")), 10, data).isEmpty());
    EXPECT_FALSE(ReadRegularFile(dir.path(), 10, data).isEmpty());
}

TEST(FileReadTest, HugeFilesFifosAndDevicesAreRefusedAtOnce) {
    CHostileFiles files;
    ASSERT_TRUE(files.IsReady());
    for (const QString& strPath : files.All()) {
        SCOPED_TRACE(strPath.toStdString());
        QString strReason;
        QByteArray data;
        ASSERT_TRUE(files.EndsWithin(
            [&] { strReason = ReadRegularFile(strPath, READ_MAX_DOCUMENT_SIZE, data); }));
        EXPECT_FALSE(strReason.isEmpty());
        EXPECT_TRUE(data.isEmpty());
    }
    QByteArray data;
    EXPECT_EQ(ReadRegularFile(files.Huge(), READ_MAX_DOCUMENT_SIZE, data),
              DescribeFileTooLarge(READ_MAX_DOCUMENT_SIZE));
}

// Opening through the framework and reading the settings take the same road.
TEST(FileReadTest, DocumentsAndSettingsRefuseThemWithoutWaiting) {
    CHostileFiles documents;
    CHostileFiles settings(QStringLiteral(".ini"));
    ASSERT_TRUE(documents.IsReady() && settings.IsReady());
    for (const QString& strPath : documents.All()) {
        SCOPED_TRACE(strPath.toStdString());
        CValueDoc doc;
        doc.m_nValue = 5;
        // Starts as TRUE so that only a real refusal passes the check below.
        BOOL bOpened = TRUE;
        // Made anew for each file, so the count of reports starts at zero.
        CReportCapture reports;
        ASSERT_TRUE(documents.EndsWithin([&] { bOpened = doc.OnOpenDocument(strPath); }));
        EXPECT_FALSE(bOpened);
        EXPECT_EQ(doc.m_nValue, 5);
        // One report, whose reason names the file.
        ASSERT_EQ(reports.m_reports.size(), 1);
        EXPECT_TRUE(reports.m_reports[0].contains("\n" + strPath + ": "))
            << reports.m_reports[0].toStdString();
    }
    for (const QString& strPath : settings.All()) {
        SCOPED_TRACE(strPath.toStdString());
        CProfile profile;
        BOOL bLoaded = TRUE;
        ASSERT_TRUE(settings.EndsWithin([&] { bLoaded = profile.Load(strPath); }));
        EXPECT_FALSE(bLoaded);
        // Readers get the defaults, and writers leave the file alone.
        EXPECT_EQ(GetPrivateProfileString("config", "fontName", "System", strPath), "System");
        EXPECT_FALSE(WritePrivateProfileString("config", "undo", "TRUE", strPath));
    }
    // 30 << 30 bytes are 30 GiB, which needs the 64-bit type. The unchanged size shows that the
    // refused write did not replace the file.
    EXPECT_EQ(QFileInfo(settings.Huge()).size(), qint64(30) << 30);
}

} // namespace

TEST(FileReadTest, TheLimitIsNamedInAUnitThatShowsIt) {
    // The expected texts are Japanese because main sets LANG to C.UTF-8 before the tests run.
    const std::pair<qint64, const char*> cases[] = {
        {9, "(上限は 9 バイト)"},
        {64 * 1024, "(上限は 64 KB)"},
        {READ_MAX_DOCUMENT_SIZE, "(上限は 64 MB)"},
    };
    for (const auto& [nLimit, pszText] : cases) {
        EXPECT_TRUE(DescribeFileTooLarge(nLimit).contains(QString::fromUtf8(pszText)))
            << DescribeFileTooLarge(nLimit).toStdString();
    }
}
