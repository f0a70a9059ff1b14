#include "DocumentTestSupport.h"
#include "TesseraDocAccess.h"

#include "document/DiagramTextExport.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "links/CLinkLine.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class DiagramTextExportTest : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    // Declared after m_dir because its initialiser uses that directory; the document is also
    // destroyed before the directory is removed.
    CTestDoc m_doc{m_dir.filePath("tessera.ini")};

    CClassIcon* Add(const char* pszName, IconKind nKind) {
        auto* p = new CClassIcon(CString::FromUtf8(pszName), 0, 0, nKind, TRUE);
        Adopt(m_doc, p);
        return p;
    }
    CLinkLine* Link(int nKindA, CClassIcon* pA, int nKindB, CClassIcon* pB) {
        CList<CPoint> via;
        auto* p = new CLinkLine(nKindA, pA, nKindB, pB, via);
        Adopt(m_doc, p);
        return p;
    }
    std::string Line(const QByteArray& out, int nLine) {
        return out.split('\n').value(nLine).toStdString();
    }
};

// Names come out as typed; only what would be read as markup, escapes, entities, modifiers or
// syntax becomes a character reference, which both languages show as the character.
TEST_F(DiagramTextExportTest, NamesStayReadableAndLiteral) {
    struct Case {
        const char* pszName;
        const char* pszPuml;
        const char* pszMmd;
    } cases[] = {
        {"注文", "\"注文\"", "\"注文\""},
        {"a\"b\"", "\"a&#34;b&#34;\"", "\"a#34;b#34;\""},
        {"{x} [y] (z) 0..*", "\"{x} [y] (z) 0..*\"", "\"{x} [y] (z) 0..*\""},
        {"<b>c</b>", "\"&#60;b>c&#60;/b>\"", "\"#60;b>c#60;/b>\""},
        {"**b** //i// __u__ --s-- ~~t~~ snake_case",
         "\"&#42;*b*&#42; /&#47;i/&#47; _&#95;u_&#95; -&#45;s-&#45; ~&#126;t~&#126; snake_case\"",
         "\"#42;#42;b#42;#42; //i// #95;#95;u#95;#95; --s-- #126;#126;t#126;#126; snake_case\""},
        {"a\\nb $x #y &z &#1; #lt; %%c %date()",
         "\"a\\\\nb $x #y &z &#38;#1; #lt; &#37;&#37;c &#37;date()\"",
         "\"a\\nb $x #y #38;z #38;#35;1; #35;lt; #37;%c %date()\""},
        {"= h\r\n* i\r\n|t|", "\"&#61; h\\n&#42; i\\n&#124;t|\"", "\"= h<br>* i<br>|t|\""},
        {"一\r\n二\r三\n", "\"一\\n二\\n三\\n\"", "\"一<br>二<br>三<br>\""},
        {"", "\" \"", "\"#160;\""},
        {"   ", "\"   \"", "\"#160;\""},
        {"x\ty", "\"x y\"", "\"x y\""},
    };
    for (const Case& c : cases) {
        m_doc.DeleteAllElements();
        CClassIcon* p = Add(c.pszName, ICON_CLASS);
        p->m_bShowAttributes = FALSE;
        p->m_bShowOperations = FALSE;
        EXPECT_EQ(Line(ExportPlantUml(m_doc), 4), "class " + std::string(c.pszPuml) + " as E1")
            << c.pszName;
        EXPECT_EQ(Line(ExportMermaid(m_doc), 2), "  class E1[" + std::string(c.pszMmd) + "] {")
            << c.pszName;
    }
}

// Member lines as typed, each in the compartment it was typed in, whatever a line says: it can
// neither end the body or the diagram nor turn into markup, a comment or a modifier.
TEST_F(DiagramTextExportTest, MembersStayInTheirCompartmentAsTyped) {
    struct Case {
        const char* pszLine;
        bool bOperation;
        const char* pszPuml;
        const char* pszMmd;
    } cases[] = {
        {"-名前: String", false, "-名前: String", "-名前: String"},
        {"+注文する(): void", true, "+注文する(): void", "+注文する() void"},
        {"+f(a: int) : int", true, "+f(a: int) : int", "+f(a: int) int"},
        {"f(x)", false, "{field} f(x)", "f#40;x#41;"},
        {"size", true, "{method} size", "size"},
        {"}", false, "&#125;", "#125;"},
        {"@enduml", false, "&#64;enduml", "@enduml"},
        {"%% c", false, "&#37;% c", "#37;% c"},
        {"' c", false, "&#39; c", "' c"},
        {"/' c", false, "&#47;' c", "/' c"},
        {"!include x", false, "&#33;include x", "!include x"},
        {"{static} s", false, "&#123;static} s", "#123;static#125; s"},
        {"--", false, "-&#45;", "--"},
        {"..", false, "&#46;.", ".."},
        {"==", false, "&#61;=", "=="},
        {"<<ann>>", false, "&#60;&#60;ann>>", "#60;#60;ann>>"},
        {"a --> b", false, "a -&#45;> b", "a --> b"},
        {"List~T~", false, "List~T~", "List#126;T#126;"},
        {"abstract()*", true, "abstract()*", "abstract()#42;"},
        {"total$", false, "total$", "total#36;"},
        {"#id: int", false, "#id: int", "#id: int"},
    };
    for (const Case& c : cases) {
        m_doc.DeleteAllElements();
        CClassIcon* p = Add("C", ICON_CLASS);
        (c.bOperation ? p->m_strOperations : p->m_strAttributes) = CString::FromUtf8(c.pszLine);
        const std::string strPuml = ExportPlantUml(m_doc).toStdString();
        EXPECT_NE(strPuml.find("as E1 {\n  " + std::string(c.pszPuml) + "\n}\n"), std::string::npos)
            << c.pszLine << "\n"
            << strPuml;
        const std::string strMmd = ExportMermaid(m_doc).toStdString();
        EXPECT_NE(strMmd.find("] {\n    " + std::string(c.pszMmd) + "\n  }\n"), std::string::npos)
            << c.pszLine << "\n"
            << strMmd;
    }
}

// Mermaid refuses a class diagram without a statement, and a text over its size limit unless
// told otherwise; the texts say so.
TEST_F(DiagramTextExportTest, MermaidOfAnEmptyOrHugeDiagram) {
    EXPECT_EQ(ExportMermaid(m_doc, false).toStdString(),
              "classDiagram\n  %% Positions and sizes are left to Mermaid.\n  direction TB\n");
    for (int i = 0; i < 2000; ++i) {
        Add("名前の長いクラス", ICON_CLASS)->m_strAttributes = "-attribute: String";
    }
    const QByteArray mmd = ExportMermaid(m_doc);
    ASSERT_GT(MermaidLength(mmd), MERMAID_MAX_TEXT);
    EXPECT_TRUE(mmd.startsWith("%% " +
                               QByteArray::number(MermaidLength(mmd.mid(mmd.indexOf('\n') + 1))) +
                               " characters: Mermaid refuses a text over 50000 unless its "
                               "maxTextSize is raised.\nclassDiagram\n"))
        << mmd.left(200).toStdString();
    EXPECT_FALSE(mmd.contains("direction TB"));
}

// A name of more bytes than are converted or encoded at a time comes out whole, wherever a
// piece ends: after an odd byte, two-byte characters on both sides of a line break and a lead
// byte left alone at the end.
TEST_F(DiagramTextExportTest, AHugeNameComesOutWhole) {
    std::string bytes = "x";
    std::string strUtf8 = "x";
    for (int i = 0; i < 50000; ++i) {
        bytes += CString::FromUtf8("注").Bytes();
        strUtf8 += "注";
    }
    bytes += "\r\n";
    for (int i = 0; i < 40000; ++i) {
        bytes += CString::FromUtf8("文").Bytes();
    }
    bytes += '\x81';
    CClassIcon* p = Add("", ICON_CLASS);
    p->m_strName = CString(bytes);
    p->m_bShowAttributes = FALSE;
    p->m_bShowOperations = FALSE;
    std::string strSecond;
    for (int i = 0; i < 40000; ++i) {
        strSecond += "文";
    }
    // Compared as truth values: a failure would print megabytes.
    const QByteArray puml = ExportPlantUml(m_doc);
    EXPECT_TRUE(Line(puml, 4) == "class \"" + strUtf8 + "\\n" + strSecond + "?\" as E1");
    EXPECT_TRUE(Line(ExportMermaid(m_doc), 3) ==
                "  class E1[\"" + strUtf8 + "<br>" + strSecond + "?\"] {");
    const qsizetype nAt = puml.indexOf(" n=") + 3;
    qsizetype nEnd = nAt;
    while (nEnd < puml.size() && puml[nEnd] != ' ' && puml[nEnd] != '\n') {
        ++nEnd;
    }
    EXPECT_TRUE(QByteArray::fromBase64(puml.mid(nAt, nEnd - nAt)).toStdString() == bytes);
}

// One diagram of each family: classes with compartments, a use case, a note, state symbols,
// links of every end kind and both styles, a free text and a free line.
class MixedFixture : public DiagramTextExportTest {
protected:
    void SetUp() override {
        CClassIcon* pCustomer = Add("顧客", ICON_CLASS);
        pCustomer->m_strStereotype = "entity";
        pCustomer->m_strAttributes = "-name: String\r\n{static} n";
        pCustomer->m_strOperations = "+order(): void";
        pCustomer->m_crColor = RGB(0xCC, 0xFF, 0xFF);
        CClassIcon* pOrder = Add("注文", ICON_CLASS);
        pOrder->m_bShowOperations = FALSE;
        CClassIcon* pActor = Add("利用者", ICON_ACTOR);
        CClassIcon* pCase = Add("注文する", ICON_USECASE);
        CClassIcon* pNote = Add("メモ\r\n2行", ICON_NOTE);
        CClassIcon* pStart = Add("", ICON_INITIAL);
        CClassIcon* pState = Add("受付中", ICON_STATE);
        pState->m_strAttributes = CString::FromUtf8("entry/ 記録");
        CClassIcon* pChoice = Add("", ICON_DECISION);
        Link(END_ASSOCIATION, pActor, END_ASSOCIATION, pCase);
        Link(END_AGGREGATION, pCustomer, END_DIRECTED, pOrder)->SetTextB("0..*");
        Link(END_COMPOSITION, pOrder, END_GENERALIZATION, pCustomer);
        CLinkLine* pQualified = Link(END_QUALIFIER, pCustomer, END_ASSOCIATION, pOrder);
        pQualified->SetTextA(CString::FromUtf8("番号"));
        pQualified->SetTextB("1");
        Link(END_DIRECTED, pCustomer, END_ASSOCIATION, pCase)->m_nLineStyle = LINE_DOTTED;
        Link(END_ASSOCIATION, pNote, END_ASSOCIATION, pOrder)->m_nLineStyle = LINE_DOTTED;
        Link(END_DIRECTED, pState, END_ASSOCIATION, pStart);
        Link(END_DIRECTED, pChoice, END_ASSOCIATION, pState);
        Adopt(m_doc, new CComment(CString::FromUtf8("見本"), 1, 2));
        Adopt(m_doc, new CFreeLine(LINE_SOLID, FALSE, TRUE, Points({CPoint(0, 0), CPoint(9, 9)})));
    }
};

TEST_F(MixedFixture, PlantUml) {
    EXPECT_EQ(ExportPlantUml(m_doc, false).toStdString(), R"(@startuml
' Positions and sizes are left to PlantUML.
allowmixing
skinparam classAttributeIconSize 0
class "顧客" as E1 <<entity>> #CCFFFF {
  -name: String
  &#123;static} n
  +order(): void
}
class "注文" as E2 {
}
hide E2 methods
actor "利用者" as E3
usecase "注文する" as E4
note "メモ\n2行" as E5
circle " " as E6 <<start>> #000000
rectangle "受付中\nentry/ 記録" as E7 <<state>>
diamond " " as E8
E4 -- E3
E2 "0..*" <--o E1
E1 <|--* E2
E2 "1" -- "[番号]" E1
E4 ..> E1
E2 .. E5
E6 --> E7
E7 --> E8
label "見本" as T1
' 1 free lines are left out.
@enduml
)");
}

TEST_F(MixedFixture, Mermaid) {
    EXPECT_EQ(ExportMermaid(m_doc, false).toStdString(), R"(classDiagram
  %% Positions and sizes are left to Mermaid.
  class E1["顧客"] {
    <<entity>>
    -name: String
    #123;static#125; n
    +order() void
  }
  style E1 fill:#CCFFFF
  class E2["注文"] {
  }
  class E3["利用者"] {
    <<actor>>
  }
  class E4["注文する"] {
    <<usecase>>
  }
  note for E2 "メモ<br>2行"
  class E6["#160;"] {
    <<start>>
  }
  class E7["受付中"] {
    <<state>>
    entry/ 記録
  }
  class E8["#160;"] {
    <<choice>>
  }
  E4 -- E3
  E2 "0..*" <--o E1
  E1 <|--* E2
  E2 "1" -- "[番号]" E1
  E4 ..> E1
  E6 --> E7
  E7 --> E8
  %% 1 free texts are left out.
  %% 1 free lines are left out.
)");
}

// PlantUML shows a "--" inside an object's body as a member line: an object's compartments run
// together, and the output says so.
TEST_F(DiagramTextExportTest, ObjectBodiesHaveNoSeparatorLine) {
    CClassIcon* p = Add("o1", ICON_OBJECT);
    p->m_strStereotype = "A";
    p->m_strAttributes = "x = 1";
    p->m_strOperations = "f()";
    const std::string strPuml = ExportPlantUml(m_doc).toStdString();
    EXPECT_NE(strPuml.find("object \"o1 : A\" as E1 {\n  x = 1\n  f()\n}\n"), std::string::npos)
        << strPuml;
    EXPECT_NE(strPuml.find("' Operations of objects follow their attributes"), std::string::npos)
        << strPuml;
    // Without operations shown there is nothing to run together.
    p->m_bShowOperations = FALSE;
    EXPECT_EQ(ExportPlantUml(m_doc).toStdString().find("' Operations of objects"),
              std::string::npos);
}

} // namespace

namespace {

// Fork and join bars come out as pictures of the bar, defined once, not as boxes sized by a
// text; a named bar keeps its name under the picture.
TEST_F(DiagramTextExportTest, ForkAndJoinBarsArePicturesOfABar) {
    CClassIcon* pV = Add("", ICON_FORK_V);
    CClassIcon* pH = Add("合流", ICON_FORK_H);
    Add("", ICON_FORK_H);
    Link(END_ASSOCIATION, pV, END_ASSOCIATION, pH);
    const std::string strOut = ExportPlantUml(m_doc).toStdString();
    EXPECT_EQ(strOut.find("rectangle"), std::string::npos) << strOut;
    EXPECT_NE(strOut.find("label \"<$tessera_fork_v>\" as E1\n"), std::string::npos) << strOut;
    EXPECT_NE(strOut.find("label \"<$tessera_fork_h>\\n合流\" as E2\n"), std::string::npos)
        << strOut;
    EXPECT_NE(strOut.find("label \"<$tessera_fork_h>\" as E3\n"), std::string::npos) << strOut;
    const std::string strRow11 = std::string(11, 'F') + "\n";
    const std::string strRow61 = std::string(61, 'F') + "\n";
    std::string strVertical = "sprite $tessera_fork_v [11x61/16] {\n";
    std::string strHorizontal = "sprite $tessera_fork_h [61x11/16] {\n";
    for (int i = 0; i < 61; ++i) {
        strVertical += strRow11;
    }
    for (int i = 0; i < 11; ++i) {
        strHorizontal += strRow61;
    }
    const std::size_t nVertical = strOut.find(strVertical + "}\n");
    ASSERT_NE(nVertical, std::string::npos) << strOut;
    EXPECT_EQ(strOut.find("sprite $tessera_fork_v", nVertical + 1), std::string::npos);
    EXPECT_NE(strOut.find(strHorizontal + "}\n"), std::string::npos) << strOut;
    // Before their first use.
    EXPECT_LT(nVertical, strOut.find("label "));

    // A diagram without bars defines none.
    m_doc.DeleteAllElements();
    Add("A", ICON_CLASS);
    EXPECT_EQ(ExportPlantUml(m_doc).toStdString().find("sprite"), std::string::npos);
}

} // namespace
