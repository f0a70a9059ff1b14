/*
 * Feeds short Mermaid texts to the importer and checks the icons, links, labels and frames it puts
 * in the document. Input that has no counterpart must turn up in the report under its line number,
 * while a text of another kind, such as a flowchart, has to fail with a reason. In a relation, end
 * A of the link stands for the right-hand class and end B for the left-hand one.
 */
#include "ReaderTestSupport.h"

#include "elements/CComment.h"
#include "elements/IconKinds.h"
#include "elements/LineStyles.h"
#include "links/EndKinds.h"

#include <gtest/gtest.h>

namespace {

CString U(const char* psz) {
    return CString::FromUtf8(psz);
}

// Names the language outright, so that no test here depends on it being recognised from the text.
CImported ImportMermaid(const char* pszText) {
    return Import(QByteArray(pszText), EDiagramText::MERMAID);
}

TEST(MermaidReader, ClassesMembersAnnotationsAndColours) {
    const CImported imported = ImportMermaid("---\ntitle: Shop\n---\n"
                                             "classDiagram\n"
                                             "  direction LR\n"
                                             "  class Order {\n"
                                             "    <<entity>>\n"
                                             "    -Date date\n"
                                             "    +total() int\n"
                                             "  }\n"
                                             "  class Box~T~\n"
                                             "  class L[\"表示 #quot;名#quot;<br>二行\"]\n"
                                             "  <<interface>> Shape\n"
                                             "  Order : +cancel(reason) bool\n"
                                             "  Order : +List~Item~ items\n"
                                             "  style Order fill:#FFCC00,stroke:#333\n"
                                             "  classDef hot fill:red\n"
                                             "  class Hot:::hot\n"
                                             "  %% a comment\n"
                                             "  click Order href \"http://example.invalid\"\n");
    ASSERT_TRUE(imported.bOk) << imported.strReason.toStdString();
    const CClassIcon* pOrder = imported.Icon("Order");
    ASSERT_TRUE(pOrder);
    EXPECT_EQ(pOrder->m_strStereotype, U("entity"));
    // Members from the class body come first and those added by later "Order :" lines follow,
    // joined by CR LF. Parentheses send a member to the operations, and the tildes in List~Item~
    // become angle brackets.
    EXPECT_EQ(pOrder->m_strAttributes, U("-Date date\r\n+List<Item> items"));
    EXPECT_EQ(pOrder->m_strOperations, U("+total() int\r\n+cancel(reason) bool"));
    EXPECT_EQ(pOrder->m_crColor, RGB(255, 204, 0));
    EXPECT_TRUE(imported.Icon("Box<T>"));
    // The entity #quot; turns into a quotation mark and the HTML break into CR LF.
    EXPECT_TRUE(imported.Icon("表示 \"名\"\r\n二行"));
    EXPECT_EQ(imported.Icon("Shape")->m_nKind, ICON_INTERFACE);
    // The colour comes through the classDef that the ::: suffix names.
    EXPECT_EQ(imported.Icon("Hot")->m_crColor, RGB(255, 0, 0));
    EXPECT_TRUE(imported.Reported(1, "---"));
    EXPECT_TRUE(imported.Reported(16, "")); // the other style than fill
    EXPECT_TRUE(imported.Reported(20, "リンク"));
}

TEST(MermaidReader, RelationsCardinalitiesLabelsNotesAndNamespaces) {
    // One relation line and what it should give; nKindA belongs to R and nKindB to L.
    struct CCase {
        const char* pszLine;
        int nKindA;
        int nKindB;
        int nStyle;
    };
    // The sign next to a class decides the kind of that class's end: in L <|-- R the triangle
    // touches L, so end B is the generalization and end A stays a plain association. L and R are
    // declared nowhere else, so the relation itself has to create them.
    const CCase cases[] = {
        {"L <|-- R", END_ASSOCIATION, END_GENERALIZATION, LINE_SOLID},
        {"L *-- R", END_ASSOCIATION, END_COMPOSITION, LINE_SOLID},
        {"L o-- R", END_ASSOCIATION, END_AGGREGATION, LINE_SOLID},
        {"L --> R", END_DIRECTED, END_ASSOCIATION, LINE_SOLID},
        {"L -- R", END_ASSOCIATION, END_ASSOCIATION, LINE_SOLID},
        {"L ..> R", END_DIRECTED, END_ASSOCIATION, LINE_DOTTED},
        {"L ..|> R", END_GENERALIZATION, END_ASSOCIATION, LINE_DOTTED},
        {"L .. R", END_ASSOCIATION, END_ASSOCIATION, LINE_DOTTED},
        {"L <|--|> R", END_GENERALIZATION, END_GENERALIZATION, LINE_SOLID},
    };
    for (const auto& c : cases) {
        const QByteArray text = QByteArray("classDiagram\n") + c.pszLine + "\n";
        const CImported imported = ImportMermaid(text.constData());
        ASSERT_TRUE(imported.bOk) << c.pszLine;
        ASSERT_EQ(imported.Links().size(), 1u) << c.pszLine;
        const CLinkLine* pLink = imported.Links()[0];
        EXPECT_EQ(pLink->m_endB.m_pIcon, imported.Icon("L"));
        EXPECT_EQ(pLink->m_endA.m_nKind, c.nKindA) << c.pszLine;
        EXPECT_EQ(pLink->m_endB.m_nKind, c.nKindB) << c.pszLine;
        EXPECT_EQ(pLink->m_nLineStyle, c.nStyle) << c.pszLine;
    }
    const CImported imported = ImportMermaid("classDiagram\n"
                                             "namespace shop {\n"
                                             "  class A\n"
                                             "  class B\n"
                                             "}\n"
                                             "A \"1\" --> \"*\" B : holds\n"
                                             "note for A \"about A\"\n"
                                             "note \"loose\"\n");
    ASSERT_TRUE(imported.bOk);
    const CLinkLine* pLink = imported.Links()[0];
    // The text written beside a class goes to that class's end: "1" stands next to A on the left,
    // hence end B.
    EXPECT_EQ(pLink->m_endB.m_strText, U("1"));
    EXPECT_EQ(pLink->m_endA.m_strText, U("*"));
    EXPECT_EQ(imported.pDoc->GetCommentList().GetHead()->m_strText, U("holds"));
    EXPECT_EQ(imported.Icon("about A")->m_nKind, ICON_NOTE);
    EXPECT_EQ(imported.Icon("loose")->m_nKind, ICON_NOTE);
    EXPECT_EQ(imported.Links().size(), 2u); // the note on A is attached
    EXPECT_EQ(imported.Icon("shop")->m_nKind, ICON_PACKAGE);
    // The frame around the namespace, in addition to its package icon.
    EXPECT_EQ(imported.pDoc->GetFreeLineList().GetCount(), 1);
}

TEST(MermaidReader, OtherKindsAreRefusedAndMistakesReported) {
    // The last two texts hold no diagram at all and are refused like the foreign kinds.
    for (const char* psz : {"sequenceDiagram\nA->>B: hi\n", "flowchart LR\nA-->B\n", "erDiagram\n",
                            "gantt\n", "pie\n", "", "%% only a comment\n"}) {
        const CImported imported = ImportMermaid(psz);
        EXPECT_FALSE(imported.bOk) << psz;
        EXPECT_FALSE(imported.strReason.isEmpty());
    }
    const CImported imported = ImportMermaid("classDiagram\nclass A {\n  x\nwhat ?? is -this\n");
    EXPECT_TRUE(imported.bOk);
    EXPECT_TRUE(imported.Reported(2, "閉じていません"));
    const CImported stray = ImportMermaid("classDiagram\nclass A\n}\n");
    EXPECT_TRUE(stray.Reported(3, "括弧"));
}

} // namespace
