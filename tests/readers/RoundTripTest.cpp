// Our own diagram texts carry a block of what the language cannot hold; reading them back must
// give the document that was written, field for field.
#include "ReaderTestSupport.h"
#include "TesseraDocAccess.h"

#include "document/DiagramTextExport.h"
#include "document/DocumentDump.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/IconKinds.h"
#include "elements/LineStyles.h"
#include "links/EndKinds.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using CExport = QByteArray (*)(const CTesseraDoc&, bool);

// Pairs an exporter with the value Import needs to read its output back. The exporter's flag
// chooses whether the block is written, and the name only labels failures.
struct CLanguage {
    const char* pszName;
    CExport fnExport;
    EDiagramText language;
};
const CLanguage LANGUAGES[] = {
    {"PlantUML", ExportPlantUml, EDiagramText::PLANTUML},
    {"Mermaid", ExportMermaid, EDiagramText::MERMAID},
};

CList<CPoint> Points(std::initializer_list<CPoint> pts) {
    CList<CPoint> list;
    for (const CPoint& pt : pts) {
        list.AddTail(pt);
    }
    return list;
}

// Every kind, both line styles, every end kind, texts that would break the languages, bytes
// that are no code page 932 character, colours and a related document.
void FillHostile(CTesseraDoc& doc) {
    // Filled in nKind order. The pointers are used again after Adopt, to rename icon 3 and to join
    // the links.
    std::vector<CClassIcon*> icons;
    const char* const names[] = {"@enduml",  "\"quoted\"",   "a --> b",      "%% not a comment",
                                 "{braces}", "<b>&amp;</b>", "two\r\nlines", ""};
    for (int nKind = 0; nKind < ICON_KIND_COUNT; ++nKind) {
        // Places five icons to a row: nKind 7 lands at 60 + 90 * 2 = 240 across and 60 + 120 * 1 =
        // 180 down, with the empty name. There are eight names for more kinds than that, so names
        // repeat, and a reader that told icons apart by name alone would join links to the wrong
        // one.
        auto* p = new CClassIcon(CString::FromUtf8(names[nKind % 8]), 60 + 90 * (nKind % 5),
                                 60 + 120 * (nKind / 5), IconKindAt(nKind), nKind % 3 != 0);
        p->m_strStereotype =
            IconKindAt(nKind) == ICON_OBJECT ? CString("Account") : CString("<<s>>");
        p->m_strAttributes = CString::FromUtf8("-x: int\r\n{static} y = \"@enduml\"");
        // The last line is a lone closing brace, which would end the class body early if it were
        // written out unescaped.
        p->m_strOperations = CString::FromUtf8("+f(a: int): void\r\n}");
        // Colours grow with nKind so that two swapped icons show up in the dump. The red part fits
        // in a byte up to nKind 25, where it is 250.
        p->m_crColor = RGB(10 * nKind, 200, 30);
        p->m_crTextColor = RGB(0, 0, 8 * nKind);
        p->m_strDocument = "C:\\docs\\notes.txt";
        Adopt(doc, p);
        icons.push_back(p);
    }
    // 0x81 opens a two-byte character in code page 932, but 0x20 cannot complete it. The literal
    // is split because the c of cp932 is a hex digit and would otherwise be read as part of the
    // \x20 escape.
    icons[3]->m_strName = CString(std::string("bad\x81\x20"
                                              "cp932"));
    int nLink = 0;
    for (int nKindA = END_ASSOCIATION; nKindA <= END_QUALIFIER; ++nKindA) {
        for (int nStyle : {LINE_SOLID, LINE_DOTTED}) {
            // Each link bends at its own x, 300 for the first and 301 for the next, so mixed-up
            // links differ in the dump.
            CList<CPoint> via = Points({CPoint(300 + nLink, 500)});
            auto* pLink =
                new CLinkLine(nKindA, icons[static_cast<std::size_t>(nLink % 15)], (nKindA + 1) % 6,
                              icons[static_cast<std::size_t>((nLink + 4) % 15)], via);
            pLink->m_nLineStyle = nStyle;
            pLink->m_endA.m_strText = CString::FromUtf8("[k] \"@enduml\"");
            // Odd links get a multiplicity and even ones an empty text, so both a filled and a
            // missing label are covered.
            pLink->m_endB.m_strText = nLink % 2 ? CString("0..*") : CString();
            Adopt(doc, pLink);
            ++nLink;
        }
    }
    // A link between two notes, and one of an icon to itself.
    CList<CPoint> none;
    Adopt(doc, new CLinkLine(0, icons[IconKindCode(ICON_NOTE)], 0, icons[IconKindCode(ICON_NOTE)],
                             none));
    Adopt(doc, new CLinkLine(1, icons[0], 0, icons[0], none));
    auto* pText = new CComment(CString::FromUtf8("free \"text\"\r\n@enduml"), 400, 700);
    pText->m_crTextColor = RGB(200, 0, 0);
    Adopt(doc, pText);
    Adopt(doc, new CFreeLine(LINE_DOTTED, TRUE, FALSE,
                             Points({CPoint(1, 2), CPoint(50, 2), CPoint(50, 90)})));
    CTesseraDocTestAccess::SetCanvasSize(doc, CSize(1400, 1100));
}

void ExpectSameAfterRoundTrip(CTesseraDoc& original, const char* pszWhat) {
    for (const CLanguage& l : LANGUAGES) {
        const QByteArray text = l.fnExport(original, true);
        const CImported imported = Import(text, l.language);
        // A failed ASSERT leaves only this helper, so the languages after the failing one are not
        // tried.
        ASSERT_TRUE(imported.bOk) << pszWhat << " " << l.pszName << ": "
                                  << imported.strReason.toStdString();
        // Comparing dumps checks as much as DumpDocument writes, so a new document field is
        // covered here only once the dump includes it.
        EXPECT_EQ(DumpDocument(*imported.pDoc).toStdString(), DumpDocument(original).toStdString())
            << pszWhat << " " << l.pszName << "\n"
            << text.toStdString();
    }
}

TEST(RoundTrip, TheShowcaseComesBackWhole) {
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    doc.LoadFile(QStringLiteral(TESSERA_EXAMPLES "/showcase.cdg"));
    ExpectSameAfterRoundTrip(doc, "showcase");
}

TEST(RoundTrip, EveryKindAndHostileTextsComeBackWhole) {
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    FillHostile(doc);
    ExpectSameAfterRoundTrip(doc, "hostile");
}

TEST(RoundTrip, AMermaidTextOverItsLimitStartsOneLineLaterAndStillComesBack) {
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    for (int i = 0; i < 800; ++i) {
        // Thirty classes to a row: the last, i = 799, sits at 40 + 60 * 19 = 1180 across and 40 +
        // 80 * 26 = 2120 down.
        auto* p = new CClassIcon(CString("Class") + CString(std::to_string(i)), 40 + 60 * (i % 30),
                                 40 + 80 * (i / 30), ICON_CLASS, TRUE);
        p->m_strAttributes = "-attribute: String\r\n-other: int";
        Adopt(doc, p);
    }
    // Confirms that 800 classes really exceed the limit. Without this, a raised limit would turn
    // the test into an ordinary round trip that still passes.
    ASSERT_TRUE(ExportMermaid(doc, true).startsWith("%% "));
    ExpectSameAfterRoundTrip(doc, "large");
}

TEST(RoundTrip, HandEditsKeepThePlacedElementsAndLayOutTheNewOnes) {
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    doc.LoadFile(QStringLiteral(TESSERA_EXAMPLES "/showcase.cdg"));
    const QByteArray text = ExportPlantUml(doc, true);
    QByteArray edited = text;
    // Rename one class and add a class related to it.
    ASSERT_TRUE(edited.contains("class \"注文\" as E4"));
    // Only the label changes. The alias E4 stays, and the renamed class is expected to keep its
    // place through it.
    edited.replace("class \"注文\" as E4", "class \"発注\" as E4");
    const qsizetype nBlock = edited.indexOf("'tessera");
    ASSERT_GT(nBlock, 0);
    // The new lines go before the block, among the ordinary statements. The block has no entry for
    // Added, so the import has to find a position for it.
    edited.insert(nBlock, "class Added\nE4 --> Added\n");
    const CImported imported = Import(edited, EDiagramText::PLANTUML);
    ASSERT_TRUE(imported.bOk);
    const CClassIcon* pRenamed = imported.Icon("発注");
    ASSERT_TRUE(pRenamed);
    CClassIcon* pOld = nullptr;
    // The original document was never edited, only its exported text, so the class is still found
    // here under its old name.
    for (POSITION pos = doc.GetIconList().GetHeadPosition(); pos;) {
        CClassIcon* p = doc.GetIconList().GetNext(pos);
        if (p->m_strName == CString::FromUtf8("注文")) {
            pOld = p;
        }
    }
    ASSERT_TRUE(pOld);
    EXPECT_EQ(pRenamed->m_rect.TopLeft(), pOld->m_rect.TopLeft());
    const CClassIcon* pAdded = imported.Icon("Added");
    ASSERT_TRUE(pAdded);
    // The added icon is checked against each of the others, because a layout that ignored the
    // placed ones could drop it on top of them.
    for (const CClassIcon* p : imported.Icons()) {
        if (p != pAdded) {
            EXPECT_FALSE(Overlap(p->m_rect, pAdded->m_rect)) << p->m_strName.GetString();
        }
    }
    EXPECT_EQ(imported.pDoc->GetIconList().GetCount(), doc.GetIconList().GetCount() + 1);
    EXPECT_EQ(imported.pDoc->GetLinkList().GetCount(), doc.GetLinkList().GetCount() + 1);
}

TEST(RoundTrip, WithoutTheBlockTheTextIsLaidOutAndABlockOfAnotherVersionIsIgnored) {
    CTesseraDoc doc(QStringLiteral("/nonexistent/tessera.ini"));
    doc.m_bAutoDelete = FALSE;
    doc.LoadFile(QStringLiteral(TESSERA_EXAMPLES "/showcase.cdg"));
    for (const CLanguage& l : LANGUAGES) {
        const QByteArray bare = l.fnExport(doc, false);
        EXPECT_FALSE(bare.contains("tessera v1")) << l.pszName;
        const CImported imported = Import(bare, l.language);
        ASSERT_TRUE(imported.bOk);
        EXPECT_EQ(imported.pDoc->GetIconList().GetCount(), doc.GetIconList().GetCount())
            << l.pszName;
        // Free lines are expected only from the block, so an empty list shows that none was
        // applied.
        EXPECT_TRUE(imported.pDoc->GetFreeLineList().IsEmpty()) << l.pszName;

        QByteArray later = l.fnExport(doc, true);
        later.replace("tessera v1 ", "tessera v99 ");
        const CImported ignored = Import(later, l.language);
        ASSERT_TRUE(ignored.bOk);
        // Minus one accepts the report on any line, since the block's position differs between the
        // languages.
        EXPECT_TRUE(ignored.Reported(-1, "版")) << l.pszName;
        EXPECT_TRUE(ignored.pDoc->GetFreeLineList().IsEmpty()) << l.pszName;
    }
}

} // namespace
