/*
 * Reads Mermaid text into a model of icons and links. ReadMermaid() skips what stands before the
 * diagram's first word and chooses by that word: class diagrams are read here, stateDiagram-v2
 * goes to ReadMermaidState(), and other kinds are refused with a reason. The class reader passes
 * its lines one at a time to Line(), which tries the statement forms in a fixed order. Icon()
 * creates a class at its first mention, so a relation may come before the declaration. Elements
 * refer to one another by index, because the icon vector grows while reading.
 */
#include "readers/MermaidReader.h"

#include "core/CCatalogue.h"
#include "elements/IconKinds.h"
#include "elements/LineStyles.h"
#include "links/EndKinds.h"
#include "readers/CImportReport.h"
#include "readers/DiagramModel.h"
#include "readers/MermaidState.h"
#include "readers/MermaidText.h"
#include "readers/TextScan.h"

#include <QHash>
#include <QRegularExpression>
#include <vector>

using namespace TextScan;

namespace {

// Diagram kinds Mermaid knows beside those read here, by their first word.
const char* const OTHER_KINDS[][2] = {
    {"sequenceDiagram", "import.kind.sequence"},
    {"flowchart", "import.kind.flowchart"},
    {"graph", "import.kind.flowchart"},
    {"erDiagram", "import.kind.er"},
    {"gantt", "import.kind.gantt"},
    {"pie", "import.kind.pie"},
    {"mindmap", "import.kind.mindmap"},
    {"journey", "import.kind.journey"},
    {"gitGraph", "import.kind.gitGraph"},
    {"timeline", "import.kind.timeline"},
    {"quadrantChart", "import.kind.quadrant"},
    {"requirementDiagram", "import.kind.requirement"},
    {"C4Context", "import.kind.c4"},
    {"sankey-beta", "import.kind.sankey"},
    {"xychart-beta", "import.kind.xychart"},
    {"block-beta", "import.kind.block"},
    {"stateDiagram", "import.kind.oldState"},
    {"zenuml", "import.kind.sequence"},
    {"packet-beta", "import.kind.packet"},
    {"kanban", "import.kind.kanban"},
    {"architecture-beta", "import.kind.architecture"},
};

// What the annotations our own export writes stand for; others are stereotypes.
const struct {
    // Compared as a whole and without regard to case: "Interface" matches, "interfaces" becomes a
    // stereotype.
    const char* pszAnnotation;
    IconKind nKind;
} ANNOTATION_KINDS[] = {
    {"interface", ICON_INTERFACE},
    {"actor", ICON_ACTOR},
    {"package", ICON_PACKAGE},
    {"usecase", ICON_USECASE},
    {"object", ICON_OBJECT},
    {"start", ICON_INITIAL},
    {"end", ICON_FINAL},
    {"state", ICON_STATE},
    {"choice", ICON_DECISION},
    {"send signal", ICON_SEND},
    {"receive signal", ICON_RECEIVE},
    {"fork/join", ICON_FORK_H},
};

// Takes the head of either end, so both directions of an arrow are listed. No head at all is a
// plain association; "()" does not get here, as Relation() returns before.
int EndKindOfHead(QStringView head) {
    if (head == u"<|" || head == u"|>") {
        return END_GENERALIZATION;
    }
    if (head == u"<" || head == u">") {
        return END_DIRECTED;
    }
    if (head == u"o") {
        return END_AGGREGATION;
    }
    if (head == u"*") {
        return END_COMPOSITION;
    }
    return END_ASSOCIATION;
}

// One object reads one diagram. The open body, the open namespaces and the class definitions carry
// over from line to line, so the lines have to arrive in the order of the text.
class CClassDiagramReader {
public:
    CClassDiagramReader(CModel& model, CImportReport& report) : m_model(model), m_report(report) {}

    void Read(const QStringList& lines, qsizetype nFrom);

private:
    void Line(QStringView line, int nLine);
    int Icon(const QString& strKey, int nLine);
    bool Relation(QStringView line, int nLine);
    bool ClassLine(QStringView line, int nLine);
    void Member(int nIcon, QStringView member, int nLine);
    void Annotate(int nIcon, const QString& strAnnotation);
    void Style(int nIcon, QStringView style, int nLine);

    CModel& m_model;
    CImportReport& m_report;
    // Holds classes alone. Namespaces and notes enter the model without a key, so a class may
    // share a namespace's name.
    QHash<QString, int> m_keys;
    // Fill colours by classDef name, looked up at the moment a line uses the name.
    QHash<QString, COLORREF> m_classDefs;
    std::vector<int> m_namespaces; // package icons, innermost last
    int m_nBody = -1;              // the class whose body is open
    // Kept for the report of an unclosed brace, which is noticed only at the end of the text.
    int m_nBodyLine = 0;
    // Annotated kinds take effect once the whole text is read.
    std::vector<std::pair<int, IconKind>> m_kinds;
};

// Returns the class's index, creating the class at its first mention in the namespace open at that
// point. Creating one may move the vector's storage, so a CModelIcon reference taken before a call
// must not be used after it.
int CClassDiagramReader::Icon(const QString& strKey, int nLine) {
    const auto it = m_keys.constFind(strKey);
    if (it != m_keys.constEnd()) {
        return it.value();
    }
    CModelIcon icon;
    icon.strKey = strKey;
    icon.strName = strKey;
    // Generic parameters are written between tildes.
    static const QRegularExpression GENERIC(QStringLiteral("~([^~]*)~"));
    // "List~int~" is shown as "List<int>", while the key keeps the tildes and later lines find the
    // class by it.
    icon.strName.replace(GENERIC, QStringLiteral("<\\1>"));
    icon.nKind = ICON_CLASS;
    icon.nPackage = m_namespaces.empty() ? -1 : m_namespaces.back();
    icon.nLine = nLine;
    m_model.icons.push_back(icon);
    const int nIndex = static_cast<int>(m_model.icons.size()) - 1;
    m_keys.insert(strKey, nIndex);
    return nIndex;
}

// A known annotation is only noted here, because Read() needs the final name and rows to apply it.
// Any other text becomes the stereotype at once, replacing an earlier one.
void CClassDiagramReader::Annotate(int nIcon, const QString& strAnnotation) {
    CModelIcon& icon = m_model.icons[static_cast<std::size_t>(nIcon)];
    for (const auto& entry : ANNOTATION_KINDS) {
        if (strAnnotation.compare(QLatin1String(entry.pszAnnotation), Qt::CaseInsensitive) == 0) {
            m_kinds.emplace_back(nIcon, entry.nKind);
            return;
        }
    }
    icon.strStereotype = UnescapeMermaid(strAnnotation);
}

// Sorts one body row. A "(" anywhere makes it an operation, so "+run() : int" goes to the
// operations and "+count : int" to the attributes. An annotation in the body goes to Annotate()
// and adds no row.
void CClassDiagramReader::Member(int nIcon, QStringView member, int nLine) {
    CModelIcon& icon = m_model.icons[static_cast<std::size_t>(nIcon)];
    const QStringView text = member.trimmed();
    if (text.isEmpty()) {
        return;
    }
    if (text.startsWith(u"<<") && text.endsWith(u">>")) {
        Annotate(nIcon, text.mid(2, text.size() - 4).trimmed().toString());
        return;
    }
    // Unescaping comes before the test for a lone no-break space. trimmed() counts that character
    // as space, so only an escaped one can get this far.
    QString strText = UnescapeMermaid(text.toString());
    // A generic's tildes read as angle brackets; a no-break space alone is an empty row.
    static const QRegularExpression GENERIC(QStringLiteral("~([^~]*)~"));
    strText.replace(GENERIC, QStringLiteral("<\\1>"));
    if (strText == QString(QChar(0xA0))) {
        strText.clear();
    }
    (void)nLine;
    (strText.contains(u'(') ? icon.operations : icon.attributes).append(strText);
}

void CClassDiagramReader::Style(int nIcon, QStringView style, int nLine) {
    // "fill:#ff0000,stroke:#333" sets the fill from the first part and reports the second.
    for (const QStringView part : style.split(u',')) {
        const QStringView item = part.trimmed();
        if (item.startsWith(u"fill:")) {
            COLORREF cr = 0;
            // A colour that does not parse leaves the icon's fill as it was.
            if (ParseColour(item.mid(5), &cr)) {
                CModelIcon& icon = m_model.icons[static_cast<std::size_t>(nIcon)];
                icon.bHasFill = true;
                icon.crFill = cr;
            } else {
                m_report.Add(nLine, Tr("import.unknownColour").arg(item.mid(5).toString()));
            }
        } else if (!item.isEmpty()) {
            m_report.Add(nLine, Tr("import.onlyFillColour"));
        }
    }
}

// The left side becomes end B and the right side end A. In 'Animal "1" <|-- "*" Dog : is' B is
// Animal with text "1" and a generalization head, A is Dog with text "*" and no head, and the
// label is "is". False means the line is no relation and may be tried as something else.
bool CClassDiagramReader::Relation(QStringView line, int nLine) {
    static const QRegularExpression RELATION(
        QStringLiteral("^([^\\s\"]+)\\s*(?:\"([^\"]*)\"\\s*)?(<\\||\\*|o|<|\\(\\))?(--|\\.\\.)(\\|>"
                       "|\\*|o|>|\\(\\))?"
                       "\\s*(?:\"([^\"]*)\"\\s*)?([^\\s\":]+)\\s*(?::(.*))?$"));
    const QRegularExpressionMatch m = RELATION.match(line);
    if (!m.hasMatch()) {
        return false;
    }
    if (m.captured(3) == u"()" || m.captured(5) == u"()") {
        // Returns true although no link is made: the line is understood and reported, and must not
        // be reported again as unknown.
        m_report.Add(nLine, Tr("import.lollipop"));
        return true;
    }
    CModelLink link;
    link.nLine = nLine;
    link.nIconB = Icon(m.captured(1), nLine);
    link.nIconA = Icon(m.captured(7), nLine);
    link.strTextB = UnescapeMermaid(m.captured(2));
    link.strTextA = UnescapeMermaid(m.captured(6));
    link.nKindB = EndKindOfHead(m.capturedView(3));
    link.nKindA = EndKindOfHead(m.capturedView(5));
    link.nStyle = m.captured(4) == u".." ? LINE_DOTTED : LINE_SOLID;
    // The general class ranks above. "Animal <|-- Dog" has its head at B, so B stays above; "Dog
    // --|> Animal" has it at A, which turns the order round. Without a generalization head the
    // left side is above.
    link.bBAbove = !(link.nKindA == END_GENERALIZATION && link.nKindB != END_GENERALIZATION);
    link.strLabel = UnescapeMermaid(m.captured(8).trimmed());
    // A text such as "[id]" at a plain end becomes a qualifier named "id". An end that already has
    // a head keeps the brackets as text, since it has room for one kind only.
    for (auto [pText, pKind] :
         {std::pair{&link.strTextA, &link.nKindA}, std::pair{&link.strTextB, &link.nKindB}}) {
        if (pText->size() >= 2 && pText->startsWith(QLatin1Char('[')) &&
            pText->endsWith(QLatin1Char(']')) && *pKind == END_ASSOCIATION) {
            *pKind = END_QUALIFIER;
            *pText = pText->mid(1, pText->size() - 2);
        }
    }
    m_model.links.push_back(link);
    return true;
}

// Reads a declaration with its optional parts. 'class Box~T~["Big box"]:::hot { +a; +b() }' gives
// the key "Box~T~", the name "Big box", the colour of "hot", and one attribute and one operation
// from the body.
bool CClassDiagramReader::ClassLine(QStringView line, int nLine) {
    static const QRegularExpression CLASS(QStringLiteral(
        "^class\\s+([^\\s\\[{:~\"]+(?:~[^~]*~)?)\\s*(?:\\[\\s*\"([^\"]*)\"\\s*\\])?\\s*"
        "(?::::(\\S+))?\\s*(\\{)?\\s*(.*)$"));
    const QRegularExpressionMatch m = CLASS.match(line);
    if (!m.hasMatch()) {
        return false;
    }
    const int nIcon = Icon(m.captured(1), nLine);
    // Taken after Icon(), which may have moved the vector. The calls to Member() below add no
    // icons, so the reference holds to the end.
    CModelIcon& icon = m_model.icons[static_cast<std::size_t>(nIcon)];
    // The declaration decides the package, even if a relation mentioned the class earlier in
    // another place.
    icon.nPackage = m_namespaces.empty() ? -1 : m_namespaces.back();
    if (m.hasCaptured(2) && !m.captured(2).isNull()) {
        // Only the shown name changes; relations and members still find the class by its key.
        icon.strName = UnescapeMermaid(m.captured(2));
        // The export writes a blank name as a no-break space, which Mermaid needs.
        if (icon.strName == QString(QChar(0xA0))) {
            icon.strName.clear();
        }
    }
    if (!m.captured(3).isEmpty()) {
        // A name with no definition so far changes nothing and is not reported.
        const auto it = m_classDefs.constFind(m.captured(3));
        if (it != m_classDefs.constEnd()) {
            icon.bHasFill = true;
            icon.crFill = it.value();
        }
    }
    const QString strRest = m.captured(5).trimmed();
    if (!m.captured(4).isEmpty()) {
        // The body opens and closes on this line, so m_nBody stays unset and the next line is a
        // statement again.
        if (strRest.endsWith(QLatin1Char('}'))) {
            for (const QString& strMember : strRest.chopped(1).split(QLatin1Char(';'))) {
                Member(nIcon, strMember, nLine);
            }
        } else {
            if (!strRest.isEmpty()) {
                Member(nIcon, strRest, nLine);
            }
            // From here Line() hands what follows to Member() until a line that is just "}".
            m_nBody = nIcon;
            m_nBodyLine = nLine;
        }
    } else if (!strRest.isEmpty()) {
        m_report.Add(nLine, Tr("import.afterDeclaration").arg(strRest));
    }
    return true;
}

// Takes one trimmed line. The order of the tests matters, because some forms would also match
// lines meant for another.
void CClassDiagramReader::Line(QStringView line, int nLine) {
    if (line.isEmpty() || line.startsWith(u"%%")) {
        return;
    }
    // Comes before the statements, since a member may be worded like one, for instance "direction
    // LR".
    if (m_nBody >= 0) {
        if (line == u"}") {
            m_nBody = -1;
        } else {
            Member(m_nBody, line, nLine);
        }
        return;
    }
    // Bodies are dealt with above, so this brace can only close the innermost namespace.
    if (line == u"}") {
        if (m_namespaces.empty()) {
            m_report.Add(nLine, Tr("import.unopenedBrace"));
        } else {
            m_namespaces.pop_back();
        }
        return;
    }
    static const QRegularExpression DIRECTION(QStringLiteral("^direction\\s+(TB|TD|BT|LR|RL)$"));
    if (const auto m = DIRECTION.match(line); m.hasMatch()) {
        // The model knows two directions: RL counts as LR, and BT as top to bottom. The last
        // direction line wins.
        m_model.bLeftToRight = m.captured(1) == u"LR" || m.captured(1) == u"RL";
        return;
    }
    static const QRegularExpression NAMESPACE(QStringLiteral("^namespace\\s+(\\S+)\\s*\\{$"));
    if (const auto m = NAMESPACE.match(line); m.hasMatch()) {
        CModelIcon icon;
        icon.strName = m.captured(1);
        icon.nKind = ICON_PACKAGE;
        icon.bShowAttributes = icon.bShowOperations = false;
        // Read before the new icon joins the stack; afterwards back() would be the namespace
        // itself.
        icon.nPackage = m_namespaces.empty() ? -1 : m_namespaces.back();
        icon.nLine = nLine;
        m_model.icons.push_back(icon);
        m_namespaces.push_back(static_cast<int>(m_model.icons.size()) - 1);
        return;
    }
    static const QRegularExpression NOTE(
        QStringLiteral("^note\\s+(?:for\\s+(\\S+)\\s+)?\"(.*)\"$"));
    if (const auto m = NOTE.match(line); m.hasMatch()) {
        CModelIcon note;
        note.nKind = ICON_NOTE;
        note.strName = UnescapeMermaid(m.captured(2));
        note.bShowAttributes = note.bShowOperations = false;
        note.nLine = nLine;
        note.nPackage = m_namespaces.empty() ? -1 : m_namespaces.back();
        m_model.icons.push_back(note);
        // Taken before Icon() below, which may append a class and so leave the note no longer
        // last.
        const int nNote = static_cast<int>(m_model.icons.size()) - 1;
        if (!m.captured(1).isEmpty()) {
            CModelLink link;
            link.nIconA = Icon(m.captured(1), nLine);
            link.nIconB = nNote;
            link.nStyle = LINE_DOTTED;
            // Length 0 places the note beside its class instead of a rank away.
            link.nMinLength = 0;
            link.nLine = nLine;
            m_model.links.push_back(link);
        }
        return;
    }
    static const QRegularExpression ANNOTATION(QStringLiteral("^<<\\s*(.*?)\\s*>>\\s*(\\S+)$"));
    if (const auto m = ANNOTATION.match(line); m.hasMatch()) {
        // The same annotation written inside a body arrives through Member(); both ways end in
        // Annotate().
        Annotate(Icon(m.captured(2), nLine), m.captured(1));
        return;
    }
    static const QRegularExpression STYLE(QStringLiteral("^style\\s+(\\S+)\\s+(.*)$"));
    if (const auto m = STYLE.match(line); m.hasMatch()) {
        Style(Icon(m.captured(1), nLine), m.capturedView(2), nLine);
        return;
    }
    static const QRegularExpression CLASSDEF(QStringLiteral("^classDef\\s+(\\S+)\\s+(.*)$"));
    if (const auto m = CLASSDEF.match(line); m.hasMatch()) {
        static const QRegularExpression FILL(QStringLiteral("fill:\\s*([^,;]+)"));
        COLORREF cr = 0;
        // A definition without a fill and one whose colour does not parse share a message, and
        // neither is stored.
        if (const auto f = FILL.match(m.captured(2));
            f.hasMatch() && ParseColour(f.captured(1), &cr)) {
            // "classDef hot,warm fill:#f96" defines both names with the one colour.
            for (const QString& strName : m.captured(1).split(QLatin1Char(','))) {
                m_classDefs.insert(strName, cr);
            }
        } else {
            m_report.Add(nLine, Tr("import.onlyFillColour"));
        }
        return;
    }
    static const QRegularExpression CSSCLASS(
        QStringLiteral("^cssClass\\s+\"([^\"]*)\"\\s+(\\S+)$"));
    if (const auto m = CSSCLASS.match(line); m.hasMatch()) {
        const auto it = m_classDefs.constFind(m.captured(2));
        for (const QString& strName : m.captured(1).split(QLatin1Char(','))) {
            // With an unknown definition Icon() is not called, so the line creates no classes.
            if (it != m_classDefs.constEnd()) {
                CModelIcon& icon =
                    m_model.icons[static_cast<std::size_t>(Icon(strName.trimmed(), nLine))];
                icon.bHasFill = true;
                icon.crFill = it.value();
            }
        }
        return;
    }
    // Statements that are known but have no place in the model get a message of their own.
    if (StartsWithWord(line, "click") || StartsWithWord(line, "link") ||
        StartsWithWord(line, "callback")) {
        m_report.Add(nLine, Tr("import.linksAndClicks"));
        return;
    }
    // Relations are tried before the member form below, which would read "A-->B:uses" as a member
    // "uses" of a class "A-->B".
    if (ClassLine(line, nLine) || Relation(line, nLine)) {
        return;
    }
    static const QRegularExpression MEMBER(QStringLiteral("^([^\\s:\"]+)\\s*:\\s*(.*)$"));
    if (const auto m = MEMBER.match(line); m.hasMatch()) {
        // "Duck : +swim()" adds an operation to Duck and creates the class if it is new.
        Member(Icon(m.captured(1), nLine), m.capturedView(2), nLine);
        return;
    }
    m_report.Add(nLine, Tr("import.unknownLine"));
}

void CClassDiagramReader::Read(const QStringList& lines, qsizetype nFrom) {
    for (qsizetype k = nFrom; k < lines.size(); ++k) {
        // Lines are numbered from the start of the whole text, not from nFrom, so reports point at
        // the right place.
        Line(QStringView(lines[k]).trimmed(), static_cast<int>(k) + 1);
    }
    // One report is enough: an open body goes first, otherwise the outermost open namespace is
    // named. What was read is kept either way.
    if (m_nBody >= 0) {
        m_report.Add(m_nBodyLine, Tr("import.unclosedBrace"));
    } else if (!m_namespaces.empty()) {
        m_report.Add(m_model.icons[static_cast<std::size_t>(m_namespaces.front())].nLine,
                     Tr("import.unclosedBrace"));
    }
    // Applied in reading order, so the last known annotation of a class wins.
    for (const auto& [nIcon, nKind] : m_kinds) {
        CModelIcon& icon = m_model.icons[static_cast<std::size_t>(nIcon)];
        icon.nKind = nKind;
        if (nKind == ICON_OBJECT) {
            // An object labelled "bob : Person" splits at position 3 into the name "bob" and the
            // stereotype "Person". This waits until now because the label may follow the
            // annotation.
            const qsizetype nColon = icon.strName.indexOf(QStringLiteral(" : "));
            if (nColon >= 0) {
                icon.strStereotype = icon.strName.mid(nColon + 3);
                icon.strName.truncate(nColon);
            }
        }
        if (nKind == ICON_STATE) {
            // A state shows its attribute part only if it has rows.
            icon.bShowAttributes = !icon.attributes.isEmpty();
        } else if (nKind != ICON_CLASS && nKind != ICON_INTERFACE && nKind != ICON_OBJECT &&
                   nKind != ICON_ACTOR) {
            // The remaining kinds show neither part; rows read for them stay in the model.
            icon.bShowAttributes = icon.bShowOperations = false;
        }
    }
}

} // namespace

// On false the reason has been written, here or by ReadMermaidState(), which gets the same
// pointer. Notes on skipped lines may already be in the report by then.
bool ReadMermaid(const QString& strText, CModel& model, CImportReport& report,
                 QString* pstrRefusal) {
    QStringList lines = strText.split(QLatin1Char('\n'));
    for (QString& str : lines) {
        if (str.endsWith(QLatin1Char('\r'))) {
            str.chop(1);
        }
    }
    // Front matter and directives come before the diagram's first word.
    qsizetype k = 0;
    if (k < lines.size() && lines[k].trimmed() == u"---") {
        report.Add(static_cast<int>(k) + 1, Tr("import.frontMatter"));
        // Front matter that is never closed runs to the end of the text. The step past its closing
        // line then leaves k one beyond the size, which the test for a missing diagram covers with
        // ">=".
        for (++k; k < lines.size() && lines[k].trimmed() != u"---"; ++k) {
        }
        ++k;
    }
    for (; k < lines.size(); ++k) {
        const QStringView line = QStringView(lines[k]).trimmed();
        // Tested before plain comments, which start with the same two characters and are skipped
        // without a report.
        if (line.startsWith(u"%%{")) {
            report.Add(static_cast<int>(k) + 1, Tr("import.directive"));
            continue;
        }
        if (!line.isEmpty() && !line.startsWith(u"%%")) {
            break;
        }
    }
    if (k >= lines.size()) {
        *pstrRefusal = Tr("import.noDiagram");
        return false;
    }
    const QStringView first = QStringView(lines[k]).trimmed();
    if (StartsWithWord(first, "classDiagram") || StartsWithWord(first, "classDiagram-v2")) {
        CClassDiagramReader reader(model, report);
        reader.Read(lines, k + 1);
        return true;
    }
    // Tested ahead of the table, which refuses the plain "stateDiagram".
    if (StartsWithWord(first, "stateDiagram-v2")) {
        return ReadMermaidState(lines, k + 1, model, report, pstrRefusal);
    }
    // A kind found in the table is refused by its own name; otherwise the reason quotes at most 40
    // characters of the line.
    for (const auto& kind : OTHER_KINDS) {
        if (StartsWithWord(first, kind[0])) {
            *pstrRefusal = Tr("import.kindNotImported").arg(Tr(kind[1]));
            return false;
        }
    }
    *pstrRefusal = Tr("import.unknownKind").arg(first.left(40).toString());
    return false;
}
