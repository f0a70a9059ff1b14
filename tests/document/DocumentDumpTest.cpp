/*
 * Builds documents in memory, dumps them as JSON text and compares the result with an exact
 * string, so field order, spacing and escapes are all fixed. The first test then parses the dump,
 * to prove that the escaped text is valid JSON and gives back the stored string.
 */
#include "DocumentTestSupport.h"
#include "TesseraDocAccess.h"

#include "document/DocumentDump.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "links/CLinkLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(DocumentDumpTest, EveryStoredFieldInFileOrder) {
    QTemporaryDir dir;
    CTestDoc doc(dir.filePath("tessera.ini"));
    CTesseraDocTestAccess::SetCanvasSize(doc, CSize(300, 200));
    auto* pA = new CClassIcon(CString::FromUtf8("注文"), 100, 100, ICON_CLASS, TRUE);
    pA->m_strAttributes = "a\r\n\"b\"\\";
    // RGB packs red into the lowest byte, so 0x12, 0x34, 0x56 is dumped as 0x00563412.
    pA->m_crColor = RGB(0x12, 0x34, 0x56);
    auto* pB = new CClassIcon("\x01tab\t", 200, 100, ICON_ACTOR, FALSE);
    // The order of adoption fixes the icon numbers in the dump: pA is 0 and pB is 1.
    Adopt(doc, pA);
    Adopt(doc, pB);
    CList<CPoint> via;
    // With no via points the path is just the two icon centres. The actor's rectangle (180, 70,
    // 220, 150) has its centre at (200, 110), not at the (200, 100) given above.
    auto* pLink = new CLinkLine(END_COMPOSITION, pB, END_QUALIFIER, pA, via);
    pLink->SetTextB("key");
    Adopt(doc, pLink);
    Adopt(doc, new CComment("c", 1, 2));
    Adopt(doc, new CFreeLine(LINE_DOTTED, TRUE, FALSE, Points({CPoint(0, 0), CPoint(30, 5)})));

    // In a raw string the backslashes stand as written, so \r here is two characters.
    const char* pszExpected = R"({
  "canvas": {"width": 300, "height": 200},
  "icons": [
    {
      "stereotype": "",
      "name": "注文",
      "attributes": "a\r\n\"b\"\\",
      "operations": "",
      "color": "0x00563412",
      "textColor": "0x00000000",
      "kind": 0,
      "showAttributes": 1,
      "showOperations": 1,
      "document": "",
      "rect": [75, 85, 125, 115]
    },
    {
      "stereotype": "",
      "name": "\u0001tab\t",
      "attributes": "",
      "operations": "",
      "color": "0x00FFFFFF",
      "textColor": "0x00000000",
      "kind": 2,
      "showAttributes": 0,
      "showOperations": 0,
      "document": "",
      "rect": [180, 70, 220, 150]
    }
  ],
  "links": [
    {
      "endA": {"kind": 3, "icon": 1, "text": "", "box": [-1, -1, -1, -1]},
      "endB": {"kind": 5, "icon": 0, "text": "key", "box": [-1, -1, -1, -1]},
      "lineStyle": 0,
      "points": [[200, 110], [100, 100]]
    }
  ],
  "comments": [
    {
      "rect": [1, 2, 31, 22],
      "text": "c",
      "color": "0x00FFFFFF",
      "textColor": "0x00000000"
    }
  ],
  "freeLines": [
    {
      "style": 1,
      "arrowStart": 1,
      "arrowEnd": 0,
      "points": [[0, 0], [30, 5]]
    }
  ]
}
)";
    const QByteArray dump = DumpDocument(doc);
    EXPECT_EQ(dump.toStdString(), pszExpected);
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(dump, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(json.object()["icons"].toArray()[0].toObject()["attributes"].toString(),
              QString("a\r\n\"b\"\\"));
}

TEST(DocumentDumpTest, EmptyDocument) {
    QTemporaryDir dir;
    CTestDoc doc(dir.filePath("tessera.ini"));
    EXPECT_EQ(DumpDocument(doc).toStdString(),
              "{\n"
              "  \"canvas\": {\"width\": 1000, \"height\": 1000},\n"
              "  \"icons\": [],\n"
              "  \"links\": [],\n"
              "  \"comments\": [],\n"
              "  \"freeLines\": []\n"
              "}\n");
}

} // namespace
