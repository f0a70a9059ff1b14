/*
 * Imports PlantUML texts, and for state diagrams Mermaid as well, and checks the resulting
 * document: kinds of icon, link ends and styles, member texts, package frames and positions.
 * CImported carries the outcome: bOk tells whether the text was accepted, strReason says why not,
 * and the report lists by line what was left out. Expected reasons are in Japanese except where a
 * test switches the language, so a test that does so has to put the old one back.
 */
#include "ReaderTestSupport.h"

#include "core/CCatalogue.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/IconKinds.h"
#include "elements/LineStyles.h"
#include "links/EndKinds.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

CString U(const char* psz) {
    return CString::FromUtf8(psz);
}

// The expected first icon of a one-line diagram. pszName is the shown name and not the alias: for
// "actor :Clerk: as C" it is Clerk.
struct CDeclarationCase {
    const char* pszLine;
    const char* pszName;
    IconKind nKind;
    const char* pszStereotype;
};

TEST(PlantUmlReader, DeclarationsBecomeTheMatchingKinds) {
    // The quoted text is the shown name whichever side of "as" it stands on. Some stereotypes
    // choose the kind and are used up by it: a circle marked start gives ICON_INITIAL and a
    // rectangle marked state gives ICON_STATE, both with an empty stereotype. Others are kept, and
    // the spot in front of Singleton is dropped. For an object the part after the colon lands in
    // the stereotype, so "a : Account" splits into a and Account.
    const CDeclarationCase cases[] = {
        {"class Order", "Order", ICON_CLASS, ""},
        {"abstract class Shape", "Shape", ICON_CLASS, "abstract"},
        {"abstract Base", "Base", ICON_CLASS, "abstract"},
        {"interface Comparable<T>", "Comparable<T>", ICON_INTERFACE, ""},
        {"enum Colour", "Colour", ICON_CLASS, "enumeration"},
        {"entity Customer", "Customer", ICON_CLASS, "entity"},
        {"annotation Deprecated", "Deprecated", ICON_CLASS, "annotation"},
        {"class \"表示 名\" as Shown <<service>> #FFCC00", "表示 名", ICON_CLASS, "service"},
        {"class Alias as \"Quoted\"", "Quoted", ICON_CLASS, ""},
        {"class Spot << (S,#FF7700) Singleton >>", "Spot", ICON_CLASS, "Singleton"},
        {"actor User", "User", ICON_ACTOR, ""},
        {"actor :Clerk: as C", "Clerk", ICON_ACTOR, ""},
        {"usecase (Log in) as UC1", "Log in", ICON_USECASE, ""},
        {"usecase \"Pay\\nnow\" as UC2", "Pay\r\nnow", ICON_USECASE, ""},
        {"object \"a : Account\" as O1", "a", ICON_OBJECT, "Account"},
        {"package Sales", "Sales", ICON_PACKAGE, ""},
        {"circle \"\" as S <<start>> #000000", "", ICON_INITIAL, ""},
        {"circle \"x\" as F <<end>>", "x", ICON_FINAL, ""},
        {"diamond \"d\" as D", "d", ICON_DECISION, ""},
        {"rectangle \"Busy\" as R <<state>>", "Busy", ICON_STATE, ""},
        {"rectangle \"go\" as R <<send signal>>", "go", ICON_SEND, ""},
        {"rectangle \"got\" as R <<receive signal>>", "got", ICON_RECEIVE, ""},
        {"class E &#40;x&#41; as X", "E", ICON_CLASS, ""},
    };
    for (const auto& c : cases) {
        const QByteArray text = QByteArray("@startuml\n") + c.pszLine + "\n@enduml\n";
        const CImported imported = ImportPlantUml(text.constData());
        ASSERT_TRUE(imported.bOk) << c.pszLine << ": " << imported.strReason.toStdString();
        const auto icons = imported.Icons();
        ASSERT_FALSE(icons.empty()) << c.pszLine;
        EXPECT_EQ(icons[0]->m_strName, U(c.pszName)) << c.pszLine;
        EXPECT_EQ(icons[0]->m_nKind, c.nKind) << c.pszLine;
        EXPECT_EQ(icons[0]->m_strStereotype, U(c.pszStereotype)) << c.pszLine;
    }
}

// A member goes to the operations when it has parentheses or the {method} mark, and to the
// attributes otherwise; visibility signs and modifiers stay in the text. The # that follows the
// class name is a colour, while the one that starts a member is a visibility sign and is kept.
TEST(PlantUmlReader, MembersKeepWhatWasTypedInTheirCompartments) {
    const CImported imported = ImportPlantUml("@startuml\n"
                                              "class A #pink {\n"
                                              "  -id : int\n"
                                              "  {static} +count : long\n"
                                              "  +{abstract} run(n : int) : void\n"
                                              "  {method} size\n"
                                              "}\n"
                                              "A : #extra : String\n"
                                              "A : +stop()\n"
                                              "enum E {\n  RED\n  GREEN\n}\n"
                                              "class F {\n  a&#58; int\n  --\n  b&#40;&#41;\n}\n"
                                              "class H\nhide H methods\n"
                                              "@enduml\n");
    ASSERT_TRUE(imported.bOk);
    const CClassIcon* pA = imported.Icon("A");
    ASSERT_TRUE(pA);
    // The "A :" line after the class adds to the same compartment, behind the members of the body.
    EXPECT_EQ(pA->m_strAttributes, U("-id : int\r\n{static} +count : long\r\n#extra : String"));
    EXPECT_EQ(pA->m_strOperations,
              U("+{abstract} run(n : int) : void\r\n{method} size\r\n+stop()"));
    EXPECT_EQ(pA->m_crColor, RGB(255, 192, 203));
    EXPECT_EQ(imported.Icon("E")->m_strAttributes, U("RED\r\nGREEN"));
    // Every sign escaped: the separator tells the compartments apart.
    EXPECT_EQ(imported.Icon("F")->m_strAttributes, U("a: int"));
    EXPECT_EQ(imported.Icon("F")->m_strOperations, U("b()"));
    EXPECT_TRUE(imported.Icon("H")->m_bShowAttributes);
    EXPECT_FALSE(imported.Icon("H")->m_bShowOperations);
}

// A relation line between L and R with the expected state of the one link it makes. Signs and
// texts belong to the class they stand beside, so L "1" *-- "0..*" R gives end B the composition
// and the text 1, and end A the text 0..*.
struct CRelationCase {
    const char* pszLine;
    int nKindA; // the right-hand side
    int nKindB; // the left-hand side
    int nStyle;
    const char* pszTextA;
    const char* pszTextB;
};

TEST(PlantUmlReader, RelationsMapToEndKindsAndStyles) {
    // Direction words such as up and left leave kind and style unchanged, and the dashed option
    // gives the dotted style just as dots in the arrow do. A text in square brackets turns its end
    // into a qualifier and loses the brackets: [key] is stored as key.
    const CRelationCase cases[] = {
        {"L -- R", END_ASSOCIATION, END_ASSOCIATION, LINE_SOLID, "", ""},
        {"L --> R", END_DIRECTED, END_ASSOCIATION, LINE_SOLID, "", ""},
        {"L <-- R", END_ASSOCIATION, END_DIRECTED, LINE_SOLID, "", ""},
        {"L o-- R", END_ASSOCIATION, END_AGGREGATION, LINE_SOLID, "", ""},
        {"L --* R", END_COMPOSITION, END_ASSOCIATION, LINE_SOLID, "", ""},
        {"L <|-- R", END_ASSOCIATION, END_GENERALIZATION, LINE_SOLID, "", ""},
        {"L ..|> R", END_GENERALIZATION, END_ASSOCIATION, LINE_DOTTED, "", ""},
        {"L ..> R", END_DIRECTED, END_ASSOCIATION, LINE_DOTTED, "", ""},
        {"L .. R", END_ASSOCIATION, END_ASSOCIATION, LINE_DOTTED, "", ""},
        {"L -up-> R", END_DIRECTED, END_ASSOCIATION, LINE_SOLID, "", ""},
        {"L -left-|> R", END_GENERALIZATION, END_ASSOCIATION, LINE_SOLID, "", ""},
        {"L -[dashed]-> R", END_DIRECTED, END_ASSOCIATION, LINE_DOTTED, "", ""},
        {"L \"1\" *-- \"0..*\" R", END_ASSOCIATION, END_COMPOSITION, LINE_SOLID, "0..*", "1"},
        {"L \"[key]\" -- R", END_ASSOCIATION, END_QUALIFIER, LINE_SOLID, "", "key"},
        {"L-->R", END_DIRECTED, END_ASSOCIATION, LINE_SOLID, "", ""},
    };
    for (const auto& c : cases) {
        const QByteArray text =
            QByteArray("@startuml\nclass L\nclass R\n") + c.pszLine + "\n@enduml\n";
        const CImported imported = ImportPlantUml(text.constData());
        ASSERT_TRUE(imported.bOk) << c.pszLine;
        const auto links = imported.Links();
        ASSERT_EQ(links.size(), 1u) << c.pszLine;
        const CLinkLine* pLink = links[0];
        EXPECT_EQ(pLink->m_endA.m_pIcon, imported.Icon("R")) << c.pszLine;
        EXPECT_EQ(pLink->m_endB.m_pIcon, imported.Icon("L")) << c.pszLine;
        EXPECT_EQ(pLink->m_endA.m_nKind, c.nKindA) << c.pszLine;
        EXPECT_EQ(pLink->m_endB.m_nKind, c.nKindB) << c.pszLine;
        EXPECT_EQ(pLink->m_nLineStyle, c.nStyle) << c.pszLine;
        EXPECT_EQ(pLink->m_endA.m_strText, U(c.pszTextA)) << c.pszLine;
        EXPECT_EQ(pLink->m_endB.m_strText, U(c.pszTextB)) << c.pszLine;
        EXPECT_TRUE(imported.report.IsEmpty()) << c.pszLine;
    }
}

TEST(PlantUmlReader, LabelsNotesHiddenLinksAndInheritanceWords) {
    const CImported imported = ImportPlantUml("@startuml\n"
                                              "class A\n"
                                              "class B extends A implements I\n"
                                              "A --> C : uses >\n"
                                              "A -[hidden]- D\n"
                                              "note right of A : remember\n"
                                              "note \"free\" as N1\n"
                                              "N1 .. C\n"
                                              "note left of D\n  two\n  lines\nend note\n"
                                              "@enduml\n");
    ASSERT_TRUE(imported.bOk);
    const auto links = imported.Links();
    // extends, implements, uses, the note on A, N1 .. C and the note on D; the hidden
    // link guides the layout only.
    ASSERT_EQ(links.size(), 6u);
    // "B extends A" reads as if it were A <|-- B: the parent is end B and carries the
    // generalization.
    EXPECT_EQ(links[0]->m_endB.m_nKind, END_GENERALIZATION);
    EXPECT_EQ(links[0]->m_endB.m_pIcon, imported.Icon("A"));
    EXPECT_EQ(links[1]->m_nLineStyle, LINE_DOTTED);
    ASSERT_EQ(imported.pDoc->GetCommentList().GetCount(), 1);
    // The label becomes a free comment and loses the > that shows its reading direction.
    EXPECT_EQ(imported.pDoc->GetCommentList().GetHead()->m_strText, U("uses"));
    const CClassIcon* pNote = imported.Icon("remember");
    ASSERT_TRUE(pNote);
    EXPECT_EQ(pNote->m_nKind, ICON_NOTE);
    EXPECT_EQ(links[3]->m_nLineStyle, LINE_DOTTED);
    ASSERT_TRUE(imported.Icon("two\r\nlines"));
    // Parents above their children.
    EXPECT_LE(imported.Icon("A")->m_rect.bottom, imported.Icon("B")->m_rect.top);
}

TEST(PlantUmlReader, PackagesFrameTheirMembers) {
    const CImported imported = ImportPlantUml("@startuml\n"
                                              "package outer {\n"
                                              "  class A\n"
                                              "  namespace inner {\n"
                                              "    class B\n"
                                              "  }\n"
                                              "}\n"
                                              "class C\n"
                                              "A --> C\n"
                                              "@enduml\n");
    ASSERT_TRUE(imported.bOk);
    ASSERT_EQ(imported.pDoc->GetFreeLineList().GetCount(), 2);
    const auto Frame = [&](int i) {
        POSITION pos = imported.pDoc->GetFreeLineList().FindIndex(i);
        return imported.pDoc->GetFreeLineList().GetAt(pos)->GetBounds();
    };
    // Frames come in the order in which the packages open, so the outer one is first. The count
    // asserted above keeps both indexes within the list.
    const CRect rcOuter = Frame(0);
    const CRect rcInner = Frame(1);
    const auto Inside = [](const CRect& a, const CRect& b) {
        return a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
    };
    EXPECT_TRUE(Inside(imported.Icon("A")->m_rect, rcOuter));
    EXPECT_TRUE(Inside(imported.Icon("outer")->m_rect, rcOuter));
    EXPECT_TRUE(Inside(imported.Icon("B")->m_rect, rcInner));
    EXPECT_TRUE(Inside(imported.Icon("inner")->m_rect, rcInner));
    EXPECT_TRUE(Inside(rcInner, rcOuter));
    // C is declared after the closing brace and must stay outside the frame, although A inside it
    // is linked to C.
    EXPECT_FALSE(Overlap(imported.Icon("C")->m_rect, rcOuter));
}

// A text that still imports, with the line the report should name, counted from 1 at @startuml,
// and the words to look for in its reason.
struct CReportCase {
    const char* pszText;
    int nLine;
    const char* pszReason;
};

TEST(PlantUmlReader, EveryLineNotImportedIsReported) {
    const CReportCase cases[] = {
        {"@startuml\nskinparam monochrome true\nclass A\n@enduml\n", 2, "skinparam"},
        {"@startuml\nskinparam class {\n  BackgroundColor red\n}\nclass A\n@enduml\n", 2,
         "skinparam"},
        {"@startuml\n!include http://example.invalid/x.puml\nclass A\n@enduml\n", 2, "!include"},
        {"@startuml\n!theme cerulean\nclass A\n@enduml\n", 2, "テーマ"},
        {"@startuml\ntitle Hello\nclass A\n@enduml\n", 2, "title"},
        {"@startuml\nclass A {\n  x\n", 2, "閉じていません"},
        {"@startuml\nclass A\n", 2, "@enduml"},
        {"@startuml\nclass A\ncomponent C\n@enduml\n", 3, "component"},
        {"@startuml\nclass A\nwhat is this\n@enduml\n", 3, "分からない"},
        {"@startuml\nclass A\n}\n@enduml\n", 3, "括弧"},
        {"@startuml\nclass \"\xff\xfe\" as A\n@enduml\n", 2, "UTF-8"},
        {"@startuml\nclass \"\xf0\x9f\x98\x80\" as A\n@enduml\n", 2, "?"},
    };
    for (const auto& c : cases) {
        const CImported imported = ImportPlantUml(c.pszText);
        EXPECT_TRUE(imported.bOk) << c.pszText;
        EXPECT_TRUE(imported.Reported(c.nLine, c.pszReason))
            << c.pszText << "\n"
            << imported.report.Text().toStdString();
    }
}

TEST(PlantUmlReader, OtherDiagramKindsAreRefusedByName) {
    // The second text of each pair is a word that must occur in the reason and tells the kind. The
    // (*) of the last row belongs to the old activity syntax.
    const std::pair<const char*, const char*> cases[] = {
        {"@startuml\nparticipant Alice\nAlice -> Bob : hi\n@enduml\n", "シーケンス"},
        {"@startmindmap\n* root\n@endmindmap\n", "マインドマップ"},
        {"@startgantt\n[Task] lasts 5 days\n@endgantt\n", "ガント"},
        {"@startuml\n(*) --> \"a\"\n@enduml\n", "古い"},
    };
    for (const auto& [pszText, pszKind] : cases) {
        const CImported imported = ImportPlantUml(pszText);
        EXPECT_FALSE(imported.bOk) << pszText;
        EXPECT_TRUE(imported.strReason.contains(QString::fromUtf8(pszKind)))
            << imported.strReason.toStdString();
        EXPECT_TRUE(imported.pDoc->GetIconList().IsEmpty());
    }
    // With the unsupported line left out nothing remains to draw, and that too counts as a refusal
    // and not as an empty document.
    const CImported empty = ImportPlantUml("@startuml\nskinparam x y\n@enduml\n");
    EXPECT_FALSE(empty.bOk);
}

// The report and the refusals speak the chosen language, in the same line-by-line shape.
TEST(ImportReport, ReadsInTheChosenLanguage) {
    struct CLanguageCase {
        ELanguage language;
        const char* pszReport;
        const char* pszRefusal;
    };
    const CLanguageCase cases[] = {
        {ELanguage::Japanese,
         "4行目: @enduml がありません(途中で切れたファイル?)\n"
         "2行目: skinparam は取り込みません\n3行目: 分からない行です\n",
         "マインドマップ の図は取り込めません"},
        {ELanguage::English,
         "Line 4: @enduml is missing (is the file cut short?)\n"
         "Line 2: skinparam is not imported\nLine 3: Line not understood\n",
         "Diagrams of this kind cannot be imported: Mind map"},
    };
    // The language is one setting for the whole process, and the Japanese wording expected by
    // other tests needs it back as it was.
    const ELanguage saved = CCatalogue::GetLanguage();
    for (const CLanguageCase& c : cases) {
        CCatalogue::SetLanguage(c.language);
        const CImported imported =
            ImportPlantUml("@startuml\nskinparam x y\nwhat is this\nclass A\n");
        const CImported refused = ImportPlantUml("@startmindmap\n* root\n@endmindmap\n");
        // The report is turned into text while the chosen language is still set.
        const std::string strReport = imported.report.Text().toStdString();
        // The language goes back before the checks, so a failure among them cannot leave it
        // changed.
        CCatalogue::SetLanguage(saved);
        EXPECT_TRUE(imported.bOk);
        EXPECT_EQ(strReport, c.pszReport);
        EXPECT_EQ(refused.strReason.toStdString(), c.pszRefusal);
    }
}

// A reason whose id is missing from the catalogue would show as its Japanese id in English.
TEST(ImportReport, EnglishReasonsHoldNoJapanese) {
    // Between them the texts set off many different messages. The inputs hold no Japanese
    // themselves, so a match has to come from a message.
    const char* const texts[] = {
        "@startuml\nsprite $s {\n  FF\n}\n!theme x\nclass A <<S>> #zz\nA -[#red]-> B\n"
        "hide foo\nA ..> \nlegend\nend legend\n}\nclass C {\n",
        "@startuml\n:a\nendif\nendwhile\nrepeat while (x)\nend fork\nswimlane\n",
        "@startgantt\n@endgantt\n",
    };
    const ELanguage saved = CCatalogue::GetLanguage();
    CCatalogue::SetLanguage(ELanguage::English);
    const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
    for (const char* psz : texts) {
        const CImported imported = ImportPlantUml(psz);
        // A refused text explains itself in strReason and an accepted one in the report, so both
        // are searched.
        const QString str = imported.report.Text() + imported.strReason;
        // Without this check a text that produced no message would pass the search below
        // unnoticed.
        EXPECT_FALSE(str.isEmpty()) << psz;
        EXPECT_FALSE(japanese.match(str).hasMatch()) << str.toStdString();
    }
    CCatalogue::SetLanguage(saved);
}

TEST(PlantUmlReader, HostileShapesGiveAReportNotACrash) {
    // Deep nesting, cycles of generalization and a class related to itself.
    QByteArray deep = "@startuml\n";
    // p0 is the outermost package and p999 the innermost, so Inner ends up 1000 levels deep.
    for (int i = 0; i < 1000; ++i) {
        deep += "package p" + QByteArray::number(i) + " {\n";
    }
    deep += "class Inner\n";
    for (int i = 0; i < 1000; ++i) {
        deep += "}\n";
    }
    // A, B and C are each other's ancestors, so a walk up the parents has no natural end.
    deep += "A <|-- B\nB <|-- C\nC <|-- A\nA --> A : self\n@enduml\n";
    const CImported imported = ImportPlantUml(deep.constData());
    ASSERT_TRUE(imported.bOk) << imported.strReason.toStdString();
    // One icon per package, plus Inner, A, B and C; the links are the three generalizations and
    // the self link.
    EXPECT_EQ(imported.pDoc->GetIconList().GetCount(), 1000 + 4);
    EXPECT_EQ(imported.pDoc->GetLinkList().GetCount(), 4);

    // Unbalanced: a thousand openings and no closing.
    QByteArray open = "@startuml\n";
    for (int i = 0; i < 1000; ++i) {
        open += "package q" + QByteArray::number(i) + " {\n";
    }
    const CImported unbalanced = ImportPlantUml(open.constData());
    EXPECT_TRUE(unbalanced.Reported(2, "閉じていません"));
}

TEST(PlantUmlReader, AForeignClassDiagramIsLaidOutTidily) {
    // Fifty classes in five packages, each package a small hierarchy.
    QByteArray text = "@startuml\n";
    for (int p = 0; p < 5; ++p) {
        text += "package pkg" + QByteArray::number(p) + " {\n";
        for (int c = 0; c < 10; ++c) {
            const QByteArray name = "C" + QByteArray::number(p * 10 + c);
            text +=
                "  class " + name + " {\n    -field : int\n    +method" + name + "() : void\n  }\n";
        }
        text += "}\n";
    }
    for (int p = 0; p < 5; ++p) {
        for (int c = 1; c < 10; ++c) {
            // The parent is (c - 1) / 3 in whole numbers, which gives three children to each of
            // the first three classes: C1 to C3 hang below C0, C4 to C6 below C1 and C7 to C9
            // below C2.
            text += "C" + QByteArray::number(p * 10 + (c - 1) / 3) + " <|-- C" +
                    QByteArray::number(p * 10 + c) + "\n";
        }
        // Ties the head of each later package to a class of the one before it: for p = 1 this is
        // C10 --> C5.
        if (p > 0) {
            text +=
                "C" + QByteArray::number(p * 10) + " --> C" + QByteArray::number(p * 10 - 5) + "\n";
        }
    }
    text += "@enduml\n";
    const CImported imported = ImportPlantUml(text.constData());
    ASSERT_TRUE(imported.bOk);
    const auto icons = imported.Icons();
    ASSERT_EQ(icons.size(), 55u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // j starts after i, so each pair is compared once and no icon with itself; 55 icons make
        // 55 * 54 / 2 = 1485 pairs.
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            EXPECT_FALSE(Overlap(icons[i]->m_rect, icons[j]->m_rect))
                << icons[i]->m_strName.GetString() << " " << icons[j]->m_strName.GetString();
        }
    }
    for (const CLinkLine* pLink : imported.Links()) {
        // With <|-- the parent is end B, so its bottom edge has to lie at or above the child's
        // top, with y growing downwards. The plain links between packages carry no such order and
        // are passed over.
        if (pLink->m_endB.m_nKind == END_GENERALIZATION) {
            EXPECT_LE(pLink->m_endB.m_pIcon->m_rect.bottom, pLink->m_endA.m_pIcon->m_rect.top);
        }
    }
    const CRect rcBounds = imported.pDoc->GetContentBounds();
    EXPECT_LE(rcBounds.right, imported.pDoc->GetCanvasSize().cx);
    EXPECT_LE(rcBounds.bottom, imported.pDoc->GetCanvasSize().cy);
}

} // namespace

namespace {

// The same state diagram in both languages: starts and ends per level, action texts, the
// choice and fork symbols, a composite state framing its own start.
TEST(StateDiagrams, BothLanguagesGiveTheStateSymbols) {
    const std::pair<const char*, EDiagramText> cases[] = {
        {"@startuml\n[*] --> Idle\nIdle --> Run : go\nRun : entry / begin\n"
         "state Pick <<choice>>\nRun --> Pick\nstate Bar <<fork>>\nPick --> Bar\n"
         "state Outer {\n  [*] --> Inner\n}\nBar --> Outer\nInner --> [*]\n@enduml\n",
         EDiagramText::PLANTUML},
        {"stateDiagram-v2\n[*] --> Idle\nIdle --> Run : go\nRun : entry / begin\n"
         "state Pick <<choice>>\nRun --> Pick\nstate Bar <<fork>>\nPick --> Bar\n"
         "state Outer {\n  [*] --> Inner\n}\nBar --> Outer\nInner --> [*]\n%% done\n",
         EDiagramText::MERMAID},
    };
    for (const auto& [pszText, language] : cases) {
        const CImported imported = Import(QByteArray(pszText), language);
        ASSERT_TRUE(imported.bOk) << pszText << imported.strReason.toStdString();
        EXPECT_TRUE(imported.report.IsEmpty()) << imported.report.Text().toStdString();
        // [*] has no name of its own: on the left of an arrow it is a start and on the right an
        // end. The three uses here give a start for Idle, another for Inner and one end after
        // Inner.
        int nInitial = 0;
        int nFinal = 0;
        for (const CClassIcon* p : imported.Icons()) {
            nInitial += p->m_nKind == ICON_INITIAL ? 1 : 0;
            nFinal += p->m_nKind == ICON_FINAL ? 1 : 0;
        }
        EXPECT_EQ(nInitial, 2) << pszText; // one at the top, one inside Outer
        EXPECT_EQ(nFinal, 1) << pszText;
        const CClassIcon* pRun = imported.Icon("Run");
        ASSERT_TRUE(pRun);
        EXPECT_EQ(pRun->m_nKind, ICON_STATE);
        EXPECT_EQ(pRun->m_strAttributes, U("entry / begin"));
        // The text after "Run :" sits in the attributes, so that compartment has to be switched on
        // for it to show.
        EXPECT_TRUE(pRun->m_bShowAttributes);
        EXPECT_EQ(imported.Icon("Pick")->m_nKind, ICON_DECISION);
        EXPECT_EQ(imported.pDoc->GetCommentList().GetCount(), 1);  // "go"
        EXPECT_EQ(imported.pDoc->GetFreeLineList().GetCount(), 1); // Outer's frame
        const CRect rcFrame = imported.pDoc->GetFreeLineList().GetHead()->GetBounds();
        const CRect rcInner = imported.Icon("Inner")->m_rect;
        EXPECT_TRUE(rcInner.left >= rcFrame.left && rcInner.right <= rcFrame.right &&
                    rcInner.top >= rcFrame.top && rcInner.bottom <= rcFrame.bottom);
    }
}

} // namespace

namespace {

TEST(ActivityDiagrams, TheFlowBecomesSymbolsJoinedByArrows) {
    const CImported imported = ImportPlantUml("@startuml\n"
                                              "start\n"
                                              ":Read;\n"
                                              "if (ok?) then (yes)\n"
                                              "  fork\n"
                                              "    :Ship;\n"
                                              "  fork again\n"
                                              "    :Bill>\n"
                                              "  end fork\n"
                                              "else (no)\n"
                                              "  :Wait<\n"
                                              "endif\n"
                                              "while (more?) is (yes)\n"
                                              "  :Next\n  item;\n"
                                              "endwhile (no)\n"
                                              "|Lane|\n"
                                              "stop\n"
                                              "@enduml\n");
    ASSERT_TRUE(imported.bOk) << imported.strReason.toStdString();
    int nKinds[ICON_KIND_COUNT] = {};
    for (const CClassIcon* p : imported.Icons()) {
        ++nKinds[IconKindCode(p->m_nKind)];
    }
    EXPECT_EQ(nKinds[IconKindCode(ICON_INITIAL)], 1);
    EXPECT_EQ(nKinds[IconKindCode(ICON_FINAL)], 1);
    // "fork" and "end fork" give a bar each; "fork again" opens another branch from the first bar
    // without a bar of its own.
    EXPECT_EQ(nKinds[IconKindCode(ICON_FORK_H)], 2);
    // The character that closes an action picks its symbol: :Bill> is a send, :Wait< a receive,
    // and a semicolon leaves a plain action.
    EXPECT_EQ(nKinds[IconKindCode(ICON_SEND)], 1);
    EXPECT_EQ(nKinds[IconKindCode(ICON_RECEIVE)], 1);
    // The if, its merge and the while.
    EXPECT_EQ(nKinds[IconKindCode(ICON_DECISION)], 3);
    // An action runs until its closing sign, so it may span lines; the second line is trimmed.
    EXPECT_TRUE(imported.Icon("Next\r\nitem"));
    EXPECT_EQ(imported.Icon("ok?")->m_nKind, ICON_DECISION);
    // Every arrow points at its end A; the loop goes back to the while.
    const CClassIcon* pWhile = imported.Icon("more?");
    const CClassIcon* pNext = imported.Icon("Next\r\nitem");
    bool bBack = false;
    for (const CLinkLine* pLink : imported.Links()) {
        EXPECT_EQ(pLink->m_endA.m_nKind, END_DIRECTED);
        // The arrow that closes the loop leaves Next at end B and enters the while at end A.
        bBack = bBack || (pLink->m_endB.m_pIcon == pNext && pLink->m_endA.m_pIcon == pWhile);
    }
    EXPECT_TRUE(bBack);
    EXPECT_TRUE(imported.Reported(17, "スイムレーン"));
    // Branch labels become free texts.
    EXPECT_GE(imported.pDoc->GetCommentList().GetCount(), 4);
}

} // namespace
