// The showcase of examples/ against its checked-in files: the saved bytes, the --dump text and
// the bitmap export, pixel for pixel. After an intended change, tools/update-golden writes
// them anew; review the difference before committing it.

#include "document/CTesseraDoc.h"
#include "document/DocumentDump.h"
#include "golden/Showcase.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// This folder and the next come from macros that the build must define. The first is only read
// here; the second takes what a failing test produced.
const QString EXAMPLES = QStringLiteral(TESSERA_EXAMPLES);
const QString ACTUAL = QStringLiteral(TESSERA_GOLDEN_ACTUAL);
constexpr const char* UPDATE_HINT = "if the change is intended, run tools/update-golden";

QByteArray ReadExample(const char* pszName) {
    QFile file(EXAMPLES + QLatin1Char('/') + QLatin1String(pszName));
    if (!file.open(QIODevice::ReadOnly)) {
        // ADD_FAILURE and not FAIL, because FAIL returns without a value and cannot stand in a
        // function that returns one. The caller goes on with empty bytes, but the test is already
        // marked as failed.
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString() << ": "
                      << file.errorString().toStdString();
        return QByteArray();
    }
    return file.readAll();
}

// Keeps what was produced beside the build, for a look or a diff; returns its path.
QString KeepActual(const char* pszName, const QByteArray& bytes) {
    QDir().mkpath(ACTUAL);
    const QString strPath = ACTUAL + QLatin1Char('/') + QLatin1String(pszName);
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "cannot write " << strPath.toStdString();
    }
    return strPath;
}

// Where two byte strings part, as "offset N" or "line N" for text.
std::string FirstDifference(const QByteArray& actual, const QByteArray& expected, bool bText) {
    qsizetype i = 0;
    // Stops at the end of the shorter one, so when one is the beginning of the other the result is
    // the shorter length: "abc" against "abcd" gives offset 3.
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) {
        ++i;
    }
    if (bText) {
        return "line " + std::to_string(actual.left(i).count('\n') + 1);
    }
    return "offset " + std::to_string(i) + " (" + std::to_string(actual.size()) + " bytes, " +
           std::to_string(expected.size()) + " expected)";
}

class GoldenFilesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // No settings file: the defaults the editor has on a fresh machine.
        m_strIni = m_dir.filePath(QStringLiteral("none.ini"));
    }

    // Deleted with the fixture, together with the exported bitmap. What should outlast a failing
    // test goes to ACTUAL instead.
    QTemporaryDir m_dir;
    QString m_strIni;
};

// Layout measures the texts, so the saved rectangles depend on the face as well.
TEST_F(GoldenFilesTest, ShowcaseBuiltThroughTheDocumentSavesTheCheckedInFile) {
    // Checked first, so that a wrong font is named as the cause and does not turn up as an
    // unexplained difference in the bytes.
    const QString strFont = GoldenFontProblem();
    ASSERT_TRUE(strFont.isEmpty()) << strFont.toStdString();
    CTesseraDoc doc(m_strIni);
    ASSERT_TRUE(doc.OnNewDocument());
    BuildShowcase(doc);

    const QByteArray actual = SavedBytes(doc);
    const QByteArray expected = ReadExample("showcase.cdg");
    // Compared by hand so that a mismatch names the first differing place and keeps the new file,
    // where EXPECT_EQ would print both contents.
    if (actual != expected) {
        // Must come before FAIL, which leaves the test at once.
        const QString strKept = KeepActual("showcase.cdg", actual);
        FAIL() << "the showcase saves other bytes than examples/showcase.cdg, from "
               << FirstDifference(actual, expected, false) << "; the new file is "
               << strKept.toStdString() << "; " << UPDATE_HINT;
    }
}

TEST_F(GoldenFilesTest, DumpOfTheShowcaseIsTheCheckedInText) {
    CTesseraDoc doc(m_strIni);
    // Starts from the checked-in file and not from BuildShowcase, so a fault in building the
    // showcase does not show up here as well.
    const QString strError = LoadBytes(doc, ReadExample("showcase.cdg"));
    ASSERT_TRUE(strError.isEmpty()) << strError.toStdString();

    const QByteArray actual = DumpDocument(doc);
    const QByteArray expected = ReadExample("showcase.dump.json");
    if (actual != expected) {
        const QString strKept = KeepActual("showcase.dump.json", actual);
        FAIL() << "the dump of examples/showcase.cdg differs from examples/showcase.dump.json "
                  "from "
               << FirstDifference(actual, expected, true) << "; the new text is "
               << strKept.toStdString() << "; " << UPDATE_HINT;
    }
}

TEST_F(GoldenFilesTest, ExportOfTheShowcaseIsTheCheckedInPicture) {
    // The picture contains drawn text, so another face would change pixels even though the
    // document is loaded and not built anew.
    const QString strFont = GoldenFontProblem();
    ASSERT_TRUE(strFont.isEmpty()) << strFont.toStdString();
    CTesseraDoc doc(m_strIni);
    const QString strLoadError = LoadBytes(doc, ReadExample("showcase.cdg"));
    ASSERT_TRUE(strLoadError.isEmpty()) << strLoadError.toStdString();

    QString strError;
    const QImage actual =
        ExportPicture(doc, m_dir.filePath(QStringLiteral("showcase.bmp")), &strError);
    // A null image means that the export failed, and strError then carries the reason.
    ASSERT_FALSE(actual.isNull()) << strError.toStdString();
    const QImage expected(EXAMPLES + QStringLiteral("/showcase.png"), "PNG");
    // QImage reports a file it cannot read or decode only by being null, so this is checked before
    // the pixels are compared.
    ASSERT_FALSE(expected.isNull()) << "examples/showcase.png is missing or no PNG";

    QPoint ptFirst;
    const long long nDiffer = CountDifferentPixels(actual, expected, &ptFirst);
    if (nDiffer != 0) {
        // KeepActual takes bytes, so the picture is saved here directly. The folder has to exist
        // first, since QImage::save does not create it.
        QDir().mkpath(ACTUAL);
        const QString strKept = ACTUAL + QStringLiteral("/showcase.png");
        actual.save(strKept, "PNG");
        // Both sizes are part of the message, so a picture of other dimensions can be told from
        // one with changed pixels.
        FAIL() << nDiffer << " pixels of the export differ from examples/showcase.png ("
               << actual.width() << " x " << actual.height() << ", expected " << expected.width()
               << " x " << expected.height() << "), the first at (" << ptFirst.x() << ", "
               << ptFirst.y() << "); the new picture is " << strKept.toStdString() << "; "
               << UPDATE_HINT;
    }
}

} // namespace
