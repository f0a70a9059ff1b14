/*
 * Picks the first diagram out of a PlantUML text, decides its kind and reads it or refuses it.
 * Activity texts go to a reader of their own; state texts and the class family are read here by
 * one class with a flag. That class takes a line at a time: the stack of open blocks has the first
 * say, then the recognisers are tried in a fixed order, and a line that none takes goes into the
 * report. Icons live in the model's vector and are found by key through a hash, so a relation may
 * name an element before its declaration. Show switches and blocks left open are settled only
 * after the last line.
 */
#include "readers/PlantUmlReader.h"

#include "core/CCatalogue.h"
#include "elements/IconKinds.h"
#include "elements/LineStyles.h"
#include "links/EndKinds.h"
#include "readers/CImportReport.h"
#include "readers/DiagramModel.h"
#include "readers/PlantUmlActivity.h"
#include "readers/PlantUmlText.h"
#include "readers/TextScan.h"

#include <QHash>
#include <QRegularExpression>
#include <vector>

using namespace TextScan;

namespace {

// Diagram kinds PlantUML knows beside those read here, by their start tag.
const char* const OTHER_START_TAGS[][2] = {
    {"@startmindmap", "import.kind.mindmap"}, {"@startgantt", "import.kind.gantt"},
    {"@startwbs", "import.kind.wbs"},         {"@startsalt", "import.kind.salt"},
    {"@startjson", "import.kind.json"},       {"@startyaml", "import.kind.yaml"},
    {"@startditaa", "import.kind.ditaa"},     {"@startdot", "import.kind.dot"},
    {"@startmath", "import.kind.math"},       {"@startlatex", "import.kind.math"},
    {"@startebnf", "import.kind.ebnf"},       {"@startregex", "import.kind.regex"},
    {"@startchen", "import.kind.chen"},       {"@startboard", "import.kind.board"},
    {"@startfiles", "import.kind.files"},     {"@startchronology", "import.kind.timeline"},
    {"@startcreole", "import.kind.creole"},
};

// One row of the declaration table: the word, the icon it makes and a stereotype it brings along.
// The rows are searched from the top and the first match wins, so "abstract class" has to stand
// before "abstract".
struct CKeyword {
    const char* pszWord;
    // None for a free text.
    std::optional<IconKind> nKind;
    // Null when the word brings none. Otherwise a stereotype written on the line is added behind
    // it: "entity A <<x>>" ends up with "entity x".
    const char* pszStereotype;
};

// Declarations of the class family and what they become; longer words first.
const CKeyword DECLARATIONS[] = {
    {"abstract class", ICON_CLASS, "abstract"},
    {"abstract", ICON_CLASS, "abstract"},
    {"class", ICON_CLASS, nullptr},
    {"interface", ICON_INTERFACE, nullptr},
    {"enum", ICON_CLASS, "enumeration"},
    {"entity", ICON_CLASS, "entity"},
    {"annotation", ICON_CLASS, "annotation"},
    {"struct", ICON_CLASS, "struct"},
    {"exception", ICON_CLASS, "exception"},
    {"protocol", ICON_CLASS, "protocol"},
    {"metaclass", ICON_CLASS, "metaclass"},
    {"stereotype", ICON_CLASS, "stereotype"},
    {"dataclass", ICON_CLASS, "dataclass"},
    {"record", ICON_CLASS, "record"},
    {"actor/", ICON_ACTOR, nullptr},
    {"actor", ICON_ACTOR, nullptr},
    {"usecase/", ICON_USECASE, nullptr},
    {"usecase", ICON_USECASE, nullptr},
    {"object", ICON_OBJECT, nullptr},
    {"map", ICON_OBJECT, nullptr},
    {"circle", ICON_INTERFACE, nullptr},
    {"diamond", ICON_DECISION, nullptr},
    {"rectangle", ICON_CLASS, nullptr},
    {"label", std::nullopt, nullptr},
    {"state", ICON_STATE, nullptr},
};

// Containers drawn as packages.
const char* const CONTAINERS[] = {"package", "namespace", "rectangle", "folder",   "frame",
                                  "node",    "cloud",     "database",  "component"};

// Element kinds of other diagrams, reported line by line.
const char* const FOREIGN_ELEMENTS[] = {
    "component", "node",        "database", "cloud",   "artifact", "file",   "folder",
    "frame",     "storage",     "queue",    "stack",   "card",     "agent",  "boundary",
    "control",   "collections", "person",   "hexagon", "port",     "portin", "portout",
    "json",      "participant", "process",  "action"};

// These words are reported and not drawn. Title, header, footer and caption also open a block when
// they stand alone on their line.
const char* const DISPLAY_OPTIONS[] = {"title",   "header",    "footer", "caption", "scale",
                                       "newpage", "mainframe", "skin",   "sprite"};

// Words that only a sequence diagram has.
const char* const SEQUENCE_WORDS[] = {"participant", "activate", "deactivate",  "autonumber",
                                      "alt",         "loop",     "opt",         "par",
                                      "critical",    "ref over", "return",      "destroy",
                                      "boundary",    "control",  "collections", "queue"};

// End symbols by the sign written at an end.
int EndKindOfHead(QStringView head, bool* pKnown) {
    *pKnown = true;
    // No sign at all is a plain end and counts as known.
    if (head.isEmpty()) {
        return END_ASSOCIATION;
    }
    if (head == u"<|" || head == u"|>" || head == u"^") {
        return END_GENERALIZATION;
    }
    if (head == u"<" || head == u">" || head == u"<<" || head == u">>") {
        return END_DIRECTED;
    }
    if (head == u"o") {
        return END_AGGREGATION;
    }
    if (head == u"*") {
        return END_COMPOSITION;
    }
    *pKnown = false;
    // The end falls back to a plain one so that the link is kept; through pKnown the caller learns
    // that it has something to report.
    return END_ASSOCIATION;
}

// One open brace or block, the innermost at the back of the stack. PACKAGE also serves composite
// states, SKIP drops lines up to a matching brace or an "end note", and LEGEND drops them up to a
// line that begins with "end".
struct CScope {
    enum EType { PACKAGE, TOGETHER, BODY, NOTE, SKIP, LEGEND } nType = PACKAGE;
    // For TOGETHER this is an index into togetherParents, for the others one into the icons; -1
    // where the block belongs to nothing.
    int nIndex = -1; // the package icon, together group, class or note
    // A negative depth marks a skipped note, which ends with its own words and not with a brace.
    int nDepth = 0;  // braces inside a skipped block
    // Set as soon as one member line has a plain parenthesis. CloseBody then sorts the whole body
    // by parentheses and not by the separator.
    bool bRawParens = false;
    // Tells the second separator from the first, as only two compartments can be filled.
    bool bSeparatorSeen = false;
    int nLine = 0;
    // A class body's lines, an empty one for each separator.
    QStringList body;

    static CScope Opened(EType nType, int nLine, int nIndex = -1, int nDepth = 0) {
        CScope scope;
        scope.nType = nType;
        scope.nIndex = nIndex;
        scope.nDepth = nDepth;
        scope.nLine = nLine;
        return scope;
    }
};

// Reads the class family and state diagrams, one line after the other. Recognisers that return
// bool say whether the line is dealt with, which includes having reported it. Icons are passed on
// by index: NewIcon may move the vector, so a reference to an icon must not be used after a call
// that can create one.
class CClassFamilyReader {
public:
    CClassFamilyReader(CModel& model, CImportReport& report, bool bStates = false)
        : m_model(model), m_report(report), m_bStates(bStates) {}

    void Read(const QStringList& lines, int nFirstLine);

private:
    void Line(const QString& strLine, int nLine);
    bool Declaration(QStringView line, int nLine);
    bool Container(QStringView line, int nLine);
    bool Relation(QStringView line, int nLine);
    bool Note(QStringView line, int nLine);
    bool HideShow(QStringView line, int nLine);
    bool MemberLine(QStringView line, int nLine);
    void BodyLine(CScope& scope, QStringView line, int nLine);
    void CloseBody(CScope& scope);

    // An endpoint at i: a quoted name, (use case), :actor:, or a name. Its icon, created
    // when new; i moves past it. -1 when there is none.
    int Endpoint(QStringView line, qsizetype& i, int nLine);
    // A name after a keyword: quoted or up to a space or sign; i moves past it.
    static QString NameAt(QStringView line, qsizetype& i, bool* pQuoted = nullptr);
    int Find(const QString& strKey) const;
    int NewIcon(const QString& strKey, const QString& strName, std::optional<IconKind> nKind,
                int nLine);
    int CurrentPackage() const;
    int CurrentTogether() const;
    // Stereotypes and a colour after a declaration's name, from i on.
    void Adornments(QStringView line, qsizetype& i, CModelIcon& icon, int nLine);

    CModel& m_model;
    CImportReport& m_report;
    // From the name as typed, or its alias, to the icon's index. When a second icon is created
    // under a key, the key leads to the newer one from then on.
    QHash<QString, int> m_keys;
    std::vector<CScope> m_scopes;
    bool m_bBlockComment = false;
    // A state diagram: [*] starts and ends each level, names are states, "S : text" is the
    // state's action text.
    bool m_bStates = false;
    // Which side of an arrow the endpoint being read stands on.
    bool m_bRightSide = false;
    // A show or hide switch, kept until the end because "hide empty members" depends on what the
    // icons hold after the last line. An nIcon of -1 means that it holds for more than a single
    // element.
    struct CHide {
        int nIcon;
        QString strWhat;
        bool bShow;
    };
    std::vector<CHide> m_hides;
};

int CClassFamilyReader::Find(const QString& strKey) const {
    const auto it = m_keys.constFind(strKey);
    return it == m_keys.constEnd() ? -1 : it.value();
}

// The innermost package or composite state, looking past groups and other blocks in between; -1 at
// the top level.
int CClassFamilyReader::CurrentPackage() const {
    for (auto it = m_scopes.rbegin(); it != m_scopes.rend(); ++it) {
        if (it->nType == CScope::PACKAGE) {
            return it->nIndex;
        }
    }
    return -1;
}

// The search stops at a package. In "together { package P { class A", written over several lines,
// P belongs to the group and A does not.
int CClassFamilyReader::CurrentTogether() const {
    for (auto it = m_scopes.rbegin(); it != m_scopes.rend(); ++it) {
        if (it->nType == CScope::TOGETHER) {
            return it->nIndex;
        }
        if (it->nType == CScope::PACKAGE) {
            return -1;
        }
    }
    return -1;
}

// Package and group are taken from the scopes open at this moment, so an icon must be created
// before its own scope is pushed. An empty key makes an icon that no later line can refer to, as
// with a note that has no name.
int CClassFamilyReader::NewIcon(const QString& strKey, const QString& strName,
                                std::optional<IconKind> nKind, int nLine) {
    CModelIcon icon;
    icon.strKey = strKey;
    icon.strName = strName;
    icon.nKind = nKind;
    icon.nPackage = CurrentPackage();
    icon.nTogether = CurrentTogether();
    icon.nLine = nLine;
    if (nKind == ICON_USECASE || nKind == ICON_ACTOR || nKind == ICON_NOTE) {
        icon.bShowAttributes = icon.bShowOperations = false;
    }
    m_model.icons.push_back(std::move(icon));
    const int nIndex = static_cast<int>(m_model.icons.size()) - 1;
    if (!strKey.isEmpty()) {
        m_keys.insert(strKey, nIndex);
    }
    return nIndex;
}

// Reads a quoted text whole, or else characters up to the first one that cannot belong to a name.
// An empty result without pQuoted set means that there was no name; a quoted empty text is a valid
// answer and sets it.
QString CClassFamilyReader::NameAt(QStringView line, qsizetype& i, bool* pQuoted) {
    i = SkipSpace(line, i);
    if (pQuoted) {
        *pQuoted = false;
    }
    if (i < line.size() && line[i] == QLatin1Char('"')) {
        const qsizetype nEnd = line.indexOf(QLatin1Char('"'), i + 1);
        // Without a closing quote the rest of the line is the name, and it does not count as
        // quoted.
        if (nEnd < 0) {
            const QString str = line.mid(i + 1).toString();
            i = line.size();
            return str;
        }
        QString str = line.mid(i + 1, nEnd - i - 1).toString();
        i = nEnd + 1;
        if (pQuoted) {
            *pQuoted = true;
        }
        // PlantUML refuses an empty text; the export writes a blank one as one space.
        if (str == u" ") {
            str.clear();
        }
        return str;
    }
    const qsizetype nStart = i;
    // Depth of open angle brackets. While it is above zero, spaces and dashes belong to the name,
    // so "Map<K, V>" is read as one name.
    int nAngle = 0;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c == QLatin1Char('<')) {
            // A generic's parameters belong to the name; a stereotype does not.
            if (i + 1 < line.size() && line[i + 1] == QLatin1Char('<')) {
                break;
            }
            // Nothing stands before the sign, so it cannot open a generic's parameters; the name
            // stays empty.
            if (i == nStart) {
                break;
            }
            ++nAngle;
        } else if (c == QLatin1Char('>')) {
            // A closing bracket that nothing opened belongs to what follows the name.
            if (nAngle == 0) {
                break;
            }
            --nAngle;
        } else if (nAngle == 0 &&
                   (c.isSpace() || c == QLatin1Char('{') || c == QLatin1Char('#') ||
                    c == QLatin1Char('"') || c == QLatin1Char(':') || c == QLatin1Char(';'))) {
            // Qualified names of some languages use "::".
            if (c == QLatin1Char(':') && i + 1 < line.size() && line[i + 1] == QLatin1Char(':')) {
                // Both colons are stepped over at once, so "std::string" stays whole while a
                // single colon ends the name.
                i += 2;
                continue;
            }
            break;
        } else if (nAngle == 0 &&
                   (c == QLatin1Char('-') || (c == QLatin1Char('.') && i + 1 < line.size() &&
                                              line[i + 1] == QLatin1Char('.')))) {
            // A dash begins an arrow, and so do two dots. A single dot stays in the name: "a.b.C"
            // is one name, while "A..B" ends after "A".
            break;
        }
        ++i;
    }
    return line.mid(nStart, i - nStart).toString();
}

// Takes stereotypes and colours in whatever order they come, and returns with i at the first
// character that is neither, or at the line's end. The caller goes on from there with inheritance,
// a body or a leftover text.
void CClassFamilyReader::Adornments(QStringView line, qsizetype& i, CModelIcon& icon, int nLine) {
    for (;;) {
        i = SkipSpace(line, i);
        if (i + 1 < line.size() && line[i] == QLatin1Char('<') && line[i + 1] == QLatin1Char('<')) {
            const qsizetype nEnd = line.indexOf(u">>", i + 2);
            if (nEnd < 0) {
                m_report.Add(nLine, Tr("import.unclosedStereotype"));
                i = line.size();
                return;
            }
            QString str = line.mid(i + 2, nEnd - i - 2).trimmed().toString();
            // A spot "(S,#FF7700)" before the stereotype's name is drawing only.
            if (str.startsWith(QLatin1Char('('))) {
                // "<<(S,#FF7700) Singleton>>" leaves "Singleton". A spot without its closing
                // parenthesis leaves nothing, and the stereotype is then passed over.
                const qsizetype nClose = str.indexOf(QLatin1Char(')'));
                str = nClose < 0 ? QString() : str.mid(nClose + 1).trimmed();
            }
            str = UnescapePlantUml(str, false);
            if (!str.isEmpty()) {
                // Several stereotypes are joined with a space into the one text an icon has.
                icon.strStereotype = icon.strStereotype.isEmpty()
                                         ? str
                                         : icon.strStereotype + QLatin1Char(' ') + str;
            }
            i = nEnd + 2;
            continue;
        }
        if (i < line.size() && line[i] == QLatin1Char('#')) {
            // The colour ends at a space or a brace, so in "#LightBlue{" the brace is left for the
            // body.
            qsizetype nEnd = i + 1;
            while (nEnd < line.size() && !line[nEnd].isSpace() && line[nEnd] != QLatin1Char('{')) {
                ++nEnd;
            }
            const QStringView colour = line.mid(i, nEnd - i);
            COLORREF cr = 0;
            // These forms carry line or text styling beside a colour. They are reported and the
            // fill is left as it was.
            if (colour.startsWith(u"##") || colour.contains(u';') || colour.contains(u':')) {
                m_report.Add(nLine, Tr("import.lineStyle"));
            } else if (ParseColour(colour, &cr)) {
                icon.bHasFill = true;
                icon.crFill = cr;
            } else {
                m_report.Add(nLine, Tr("import.unknownColour").arg(colour.toString()));
            }
            i = nEnd;
            continue;
        }
        return;
    }
}

// The form of the name decides only the kind of a new icon. One found under the same key keeps its
// kind, so "(Login)" and "Login" are the same element, whichever was written first. The icon is
// made at the first mention; a later declaration can still change it.
int CClassFamilyReader::Endpoint(QStringView line, qsizetype& i, int nLine) {
    i = SkipSpace(line, i);
    if (i >= line.size()) {
        return -1;
    }
    const QChar c = line[i];
    QString strName;
    IconKind nKind = m_bStates ? ICON_STATE : ICON_CLASS;
    if (m_bStates && line.mid(i).startsWith(u"[*]")) {
        // One start and one end for each level of nesting.
        i += 3;
        // The key holds the side and the enclosing package's index. At the top level a start is
        // "[*]start@-1", so the arrows that leave [*] there share one symbol, while the end and
        // the nested levels get their own.
        const QString strKey =
            (m_bRightSide ? QStringLiteral("[*]end@") : QStringLiteral("[*]start@")) +
            QString::number(CurrentPackage());
        const int nFound = Find(strKey);
        return nFound >= 0
                   ? nFound
                   : NewIcon(strKey, QString(), m_bRightSide ? ICON_FINAL : ICON_INITIAL, nLine);
    }
    // There is no icon for a history state, so it is reported and counts as a missing end.
    if (m_bStates && (line.mid(i).startsWith(u"[H]") || line.mid(i).startsWith(u"[H*]"))) {
        m_report.Add(nLine, Tr("import.historyState"));
        return -1;
    }
    if (c == QLatin1Char('(')) {
        const qsizetype nEnd = line.indexOf(QLatin1Char(')'), i + 1);
        if (nEnd < 0) {
            return -1;
        }
        strName = line.mid(i + 1, nEnd - i - 1).trimmed().toString();
        i = nEnd + 1;
        nKind = ICON_USECASE;
    } else if (c == QLatin1Char(':')) {
        const qsizetype nEnd = line.indexOf(QLatin1Char(':'), i + 1);
        if (nEnd < 0) {
            return -1;
        }
        strName = line.mid(i + 1, nEnd - i - 1).trimmed().toString();
        i = nEnd + 1;
        nKind = ICON_ACTOR;
        // "/" after an actor is its business form.
        if (i < line.size() && line[i] == QLatin1Char('/')) {
            ++i;
        }
    } else {
        strName = NameAt(line, i);
    }
    if (strName.isEmpty()) {
        return -1;
    }
    // Looked up by the name as typed; only the text to be shown is unescaped, in the call below.
    const int nFound = Find(strName);
    if (nFound >= 0) {
        return nFound;
    }
    return NewIcon(strName, UnescapePlantUml(strName, true), nKind, nLine);
}

// Works in two steps: first it finds where an arrow would have to stand and tests for it, and only
// then does it read the two ends. False leaves the line to the other recognisers. The left end
// becomes end B of the link and the right one end A, whatever signs the arrow has.
bool CClassFamilyReader::Relation(QStringView line, int nLine) {
    // The arrow: heads, a body of dashes or dots with an optional style and direction word.
    static const QRegularExpression ARROW(
        QStringLiteral("\\G(<\\||<<|<|\\^|o|\\*|#|x|\\}|\\+)?([-.]+)(?:\\[([^\\]]*)\\])?"
                       "(left|right|up|down|le|ri|do|up|l|r|u|d)?(?:\\[([^\\]]*)\\])?([-.]*)"
                       "(\\|>|>>|>|\\^|o|\\*|#|x|\\{|\\+)?(?![-.])"));
    // Relations never start with a keyword of their own.
    qsizetype i = 0;
    // Look ahead for the arrow before creating any icon.
    qsizetype j = 0;
    {
        // j is moved past the first end in whichever form it is written, and past a quoted text
        // behind it, with nothing created on the way. A missing closing sign puts j at the line's
        // end, where no arrow can match.
        const QChar c0 = line.isEmpty() ? QChar() : line[0];
        if (c0 == QLatin1Char('(')) {
            j = line.indexOf(QLatin1Char(')'));
            j = j < 0 ? line.size() : j + 1;
        } else if (c0 == QLatin1Char(':')) {
            j = line.indexOf(QLatin1Char(':'), 1);
            j = j < 0 ? line.size() : j + 1;
            if (j < line.size() && line[j] == QLatin1Char('/')) {
                ++j;
            }
        } else {
            NameAt(line, j);
        }
        j = SkipSpace(line, j);
        if (j < line.size() && line[j] == QLatin1Char('"')) {
            const qsizetype nEnd = line.indexOf(QLatin1Char('"'), j + 1);
            j = nEnd < 0 ? line.size() : SkipSpace(line, nEnd + 1);
        }
    }
    const QString strLine = line.toString();
    // \G ties the match to j, so a dash further on, as in a label, is not taken for the arrow.
    // Groups 1 and 7 are the signs at the ends, 2 and 6 the body, 3 and 5 the styles, 4 the
    // direction.
    const QRegularExpressionMatch m = ARROW.match(strLine, j);
    if (j == 0 || !m.hasMatch()) {
        return false;
    }
    m_bRightSide = false;
    const int nB = Endpoint(line, i, nLine);
    if (nB < 0) {
        return false;
    }
    CModelLink link;
    link.nLine = nLine;
    i = SkipSpace(line, i);
    // The text next to an end belongs to it: A "1" --> "*" B puts "1" at end B and "*" at end A.
    if (i < line.size() && line[i] == QLatin1Char('"')) {
        link.strTextB = UnescapePlantUml(NameAt(line, i), true);
    }
    i = m.capturedEnd();
    i = SkipSpace(line, i);
    if (i < line.size() && line[i] == QLatin1Char('"')) {
        link.strTextA = UnescapePlantUml(NameAt(line, i), true);
    }
    // Only [*] asks for the side: left of the arrow it is a start, right of it an end. The flag is
    // reset at once, because other callers of Endpoint do not set it.
    m_bRightSide = true;
    const int nA = Endpoint(line, i, nLine);
    m_bRightSide = false;
    if (nA < 0) {
        // The arrow shows that the line was meant as a relation, so it is reported here and counts
        // as dealt with. The icon on the left stays.
        m_report.Add(nLine, Tr("import.linkWithoutEnd"));
        return true;
    }
    link.nIconA = nA;
    link.nIconB = nB;
    bool bKnownB = true;
    bool bKnownA = true;
    link.nKindB = EndKindOfHead(m.capturedView(1), &bKnownB);
    link.nKindA = EndKindOfHead(m.capturedView(7), &bKnownA);
    if (!bKnownA || !bKnownB) {
        m_report.Add(nLine, Tr("import.endSymbol"));
    }
    const QString strBody = m.captured(2) + m.captured(6);
    link.nStyle = strBody.contains(QLatin1Char('.')) ? LINE_DOTTED : LINE_SOLID;
    // The number of signs in the body gives the length: "->" asks for 0, "-->" for 1 and "--->"
    // for 2. A single dot anywhere in the body makes the line dotted.
    link.nMinLength = static_cast<int>(strBody.size()) - 1;
    // A style may stand before or after the direction word. Styles are read after the body because
    // they can override what it gave: "-[dashed]->" is dotted although it is written with dashes.
    for (const QString& strStyle : {m.captured(3), m.captured(5)}) {
        for (const QString& strPart : strStyle.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString strWord = strPart.trimmed().toLower();
            if (strWord == u"hidden") {
                link.bHidden = true;
            } else if (strWord == u"dashed" || strWord == u"dotted") {
                link.nStyle = LINE_DOTTED;
            } else if (strWord == u"norank") {
                link.nMinLength = 0;
            }
        }
    }
    const QString strDirection = m.captured(4).toLower();
    // The parent ranks above; otherwise the left side does, unless the arrow says "up".
    link.bBAbove = !(link.nKindA == END_GENERALIZATION && link.nKindB != END_GENERALIZATION);
    // The first letter is enough, as the pattern lets through only the direction words and their
    // short forms. "up" and "down" override the choice made above; the sideways words leave it and
    // take away the length.
    if (strDirection.startsWith(QLatin1Char('u'))) {
        link.bBAbove = false;
    } else if (strDirection.startsWith(QLatin1Char('d'))) {
        link.bBAbove = true;
    } else if (strDirection.startsWith(QLatin1Char('l')) ||
               strDirection.startsWith(QLatin1Char('r'))) {
        link.nMinLength = 0;
    }
    i = SkipSpace(line, i);
    if (i < line.size() && line[i] == QLatin1Char(':')) {
        QString strLabel = line.mid(i + 1).trimmed().toString();
        // A reading direction sign at either end of the label.
        if (strLabel.startsWith(QLatin1Char('<')) || strLabel.startsWith(QLatin1Char('>'))) {
            strLabel = strLabel.mid(1).trimmed();
        }
        if (strLabel.endsWith(QLatin1Char('<')) || strLabel.endsWith(QLatin1Char('>'))) {
            strLabel.chop(1);
            strLabel = strLabel.trimmed();
        }
        link.strLabel = UnescapePlantUml(strLabel, true);
    } else if (i < line.size()) {
        m_report.Add(nLine, Tr("import.afterLink").arg(line.mid(i).toString()));
    }
    // A quoted end text "[key]" is a qualifier.
    for (auto [pText, pKind] :
         {std::pair{&link.strTextA, &link.nKindA}, std::pair{&link.strTextB, &link.nKindB}}) {
        // Done last, when both kinds are known, and only for a plain end, so that an arrowhead or
        // a diamond is not replaced. "[id]" becomes a qualifier with the text "id".
        if (pText->size() >= 2 && pText->startsWith(QLatin1Char('[')) &&
            pText->endsWith(QLatin1Char(']')) && *pKind == END_ASSOCIATION) {
            *pKind = END_QUALIFIER;
            *pText = pText->mid(1, pText->size() - 2);
        }
    }
    m_model.links.push_back(std::move(link));
    return true;
}

// Reads keyword, name, alias, adornments, inheritance and body in that order, with i moving along
// the line. An icon already known under the key is changed in place and not added again. False
// means that there was no keyword or no name behind it, and nothing has been created by then.
bool CClassFamilyReader::Declaration(QStringView line, int nLine) {
    const CKeyword* pKeyword = nullptr;
    for (const CKeyword& keyword : DECLARATIONS) {
        if (StartsWithWord(line, keyword.pszWord)) {
            pKeyword = &keyword;
            break;
        }
    }
    if (!pKeyword) {
        return false;
    }
    qsizetype i = static_cast<qsizetype>(std::strlen(pKeyword->pszWord));
    const std::optional<IconKind> nKind = pKeyword->nKind;
    bool bQuoted = false;
    qsizetype nNameAt = SkipSpace(line, i);
    QString strFirst;
    if (nKind == ICON_USECASE && nNameAt < line.size() && line[nNameAt] == QLatin1Char('(')) {
        const qsizetype nEnd = line.indexOf(QLatin1Char(')'), nNameAt);
        strFirst = line.mid(nNameAt + 1, (nEnd < 0 ? line.size() : nEnd) - nNameAt - 1).toString();
        i = nEnd < 0 ? line.size() : nEnd + 1;
        // A name in parentheses, or between colons for an actor, counts as quoted, so a word after
        // "as" becomes its key and the name itself stays the text shown.
        bQuoted = true;
    } else if (nKind == ICON_ACTOR && nNameAt < line.size() && line[nNameAt] == QLatin1Char(':')) {
        const qsizetype nEnd = line.indexOf(QLatin1Char(':'), nNameAt + 1);
        strFirst = line.mid(nNameAt + 1, (nEnd < 0 ? line.size() : nEnd) - nNameAt - 1).toString();
        i = nEnd < 0 ? line.size() : nEnd + 1;
        bQuoted = true;
    } else {
        strFirst = NameAt(line, i, &bQuoted);
    }
    if (strFirst.isEmpty() && !bQuoted) {
        return false;
    }
    QString strKey = strFirst;
    QString strDisplay = strFirst;
    qsizetype nAs = SkipSpace(line, i);
    if (StartsWithWord(line.mid(nAs), u"as")) {
        qsizetype k = nAs + 2;
        bool bAliasQuoted = false;
        const QString strAlias = NameAt(line, k, &bAliasQuoted);
        // Either side may be the quoted display text.
        if (bAliasQuoted && !bQuoted) {
            strDisplay = strAlias;
        } else {
            strKey = strAlias;
        }
        i = k;
    }
    if (!nKind) {
        // The export's fork and join bars are pictures with the name under them.
        for (const IconKind nBar : {ICON_FORK_V, ICON_FORK_H}) {
            const QString strSprite = nBar == ICON_FORK_V ? QStringLiteral("<$tessera_fork_v>")
                                                          : QStringLiteral("<$tessera_fork_h>");
            if (strDisplay.startsWith(strSprite)) {
                QString strName = strDisplay.mid(strSprite.size());
                // The text still has its escapes here, so the break after the picture is a
                // backslash and an "n", two characters to remove.
                if (strName.startsWith(QStringLiteral("\\n"))) {
                    strName.remove(0, 2);
                }
                const int nIcon = NewIcon(strKey, UnescapePlantUml(strName, true), nBar, nLine);
                m_model.icons[static_cast<std::size_t>(nIcon)].bHasFill = false;
                return true;
            }
        }
        // A free text, placed by the layout.
        const int nIndex = NewIcon(strKey, UnescapePlantUml(strDisplay, true), std::nullopt, nLine);
        (void)nIndex;
        return true;
    }
    int nIcon = Find(strKey);
    if (nIcon < 0) {
        nIcon = NewIcon(strKey, UnescapePlantUml(strDisplay, true), nKind, nLine);
    } else {
        // Declared after a relation named it: the declaration's kind holds.
        CModelIcon& icon = m_model.icons[static_cast<std::size_t>(nIcon)];
        // The index stays the same, so links made earlier keep their end. The package is set again
        // because the first mention may have stood outside it.
        icon.nKind = nKind;
        icon.strName = UnescapePlantUml(strDisplay, true);
        icon.nPackage = CurrentPackage();
    }
    CModelIcon& icon = m_model.icons[static_cast<std::size_t>(nIcon)];
    if (pKeyword->pszStereotype) {
        icon.strStereotype = QString::fromUtf8(pKeyword->pszStereotype);
    }
    // Has to come before the tests below, which tell the real symbol by the stereotype.
    Adornments(line, i, icon, nLine);
    // What the export writes for the symbols PlantUML has no word for.
    const QString strStereo = icon.strStereotype;
    if (nKind == ICON_INTERFACE && std::strcmp(pKeyword->pszWord, "circle") == 0) {
        if (strStereo == u"start") {
            icon.nKind = ICON_INITIAL;
            icon.strStereotype.clear();
            icon.bHasFill = false;
        } else if (strStereo == u"end") {
            icon.nKind = ICON_FINAL;
            icon.strStereotype.clear();
        }
    } else if (std::strcmp(pKeyword->pszWord, "state") == 0) {
        // Stereotypes that turn a state into another symbol. The stereotype is then used up, and
        // the name goes with it except for a choice, which may show its text.
        static const struct {
            const char* pszStereotype;
            IconKind nKind;
        } STATE_KINDS[] = {{"choice", ICON_DECISION},    {"fork", ICON_FORK_H},
                           {"join", ICON_FORK_H},        {"end", ICON_FINAL},
                           {"start", ICON_INITIAL},      {"sdlreceive", ICON_RECEIVE},
                           {"entryPoint", ICON_INITIAL}, {"exitPoint", ICON_FINAL}};
        for (const auto& entry : STATE_KINDS) {
            if (strStereo.compare(QLatin1String(entry.pszStereotype), Qt::CaseInsensitive) == 0) {
                icon.nKind = entry.nKind;
                icon.strStereotype.clear();
                if (entry.nKind != ICON_DECISION) {
                    icon.strName.clear();
                }
            }
        }
        icon.bShowOperations = false;
        i = SkipSpace(line, i);
        // "state S : text" gives the state one line of action text. The rest of the line is used
        // up, so nothing behind the colon is read as inheritance or as a body.
        if (i < line.size() && line[i] == QLatin1Char(':')) {
            icon.attributes.append(UnescapePlantUml(line.mid(i + 1).trimmed().toString(), true));
            i = line.size();
        }
        if (i < line.size() && line[i] == QLatin1Char('{')) {
            // A composite state frames the states inside it.
            m_scopes.push_back(CScope::Opened(CScope::PACKAGE, nLine, nIcon));
            // The brace is used up here. Otherwise the code further down would open a member body,
            // and the states inside would be read as members.
            i = line.size();
        }
    } else if (std::strcmp(pKeyword->pszWord, "rectangle") == 0) {
        // A rectangle with an opening brace never gets here, as Container is asked first and takes
        // it. What is left is a plain box, or a symbol told by its stereotype.
        icon.bShowAttributes = icon.bShowOperations = false;
        if (strStereo == u"state") {
            icon.nKind = ICON_STATE;
            icon.strStereotype.clear();
            // The first line is the name, the rest the state's action text.
            const qsizetype nBreak = icon.strName.indexOf(QStringLiteral("\r\n"));
            // "Idle", a break and "entry / beep" give a state named "Idle" with "entry / beep" as
            // its action text. Without a break there are no attributes and the compartment stays
            // hidden.
            if (nBreak >= 0) {
                icon.attributes = icon.strName.mid(nBreak + 2).split(QStringLiteral("\r\n"));
                icon.strName.truncate(nBreak);
            }
            icon.bShowAttributes = !icon.attributes.isEmpty();
        } else if (strStereo == u"send signal" || strStereo == u"receive signal") {
            icon.nKind = strStereo == u"send signal" ? ICON_SEND : ICON_RECEIVE;
            icon.strStereotype.clear();
        } else if (strStereo == u"fork/join") {
            icon.nKind = ICON_FORK_H;
            icon.strStereotype.clear();
            icon.bHasFill = false;
        }
    }
    // Asked only after the symbols above have used up their own stereotypes, so just one that has
    // no place to go is reported.
    if (icon.nKind != ICON_CLASS && icon.nKind != ICON_OBJECT && !icon.strStereotype.isEmpty() &&
        icon.nKind != ICON_INTERFACE) {
        // Only classes show a stereotype; objects keep their class there.
        m_report.Add(nLine, Tr("import.stereotypeNotImported").arg(icon.strStereotype));
        icon.strStereotype.clear();
    }
    if (icon.nKind == ICON_OBJECT) {
        // "name : Class" is the export's form of an object's class.
        const qsizetype nColon = icon.strName.indexOf(QStringLiteral(" : "));
        // "order : Order" becomes the name "order" with "Order" as its class; the separator is
        // three characters long.
        if (nColon >= 0) {
            icon.strStereotype = icon.strName.mid(nColon + 3);
            icon.strName.truncate(nColon);
        }
    }
    i = SkipSpace(line, i);
    // Inheritance written into the declaration.
    while (i < line.size() && (StartsWithWord(line.mid(i), u"extends") ||
                               StartsWithWord(line.mid(i), u"implements"))) {
        const bool bImplements = StartsWithWord(line.mid(i), u"implements");
        // The lengths of "implements" and "extends".
        i += bImplements ? 10 : 7;
        for (;;) {
            // A parent not seen before is created here, which may move the icons. From this point
            // on the child is used by its index only.
            const int nParent = Endpoint(line, i, nLine);
            if (nParent < 0) {
                break;
            }
            CModelLink link;
            link.nIconA = nIcon;
            link.nIconB = nParent;
            // The parent is end B and has the triangle; "implements" differs from "extends" only
            // in the dotted line.
            link.nKindB = END_GENERALIZATION;
            link.nStyle = bImplements ? LINE_DOTTED : LINE_SOLID;
            link.nLine = nLine;
            m_model.links.push_back(link);
            i = SkipSpace(line, i);
            if (i < line.size() && line[i] == QLatin1Char(',')) {
                ++i;
                continue;
            }
            break;
        }
        i = SkipSpace(line, i);
    }
    if (i < line.size() && line[i] == QLatin1Char('{')) {
        CScope scope;
        scope.nType = CScope::BODY;
        scope.nIndex = nIcon;
        scope.nLine = nLine;
        const QStringView rest = line.mid(i + 1).trimmed();
        // "class A { x }" is finished at once and opens no scope. Without a closing brace the
        // scope goes on the stack, and the lines that follow are members until a line with only
        // "}".
        if (rest.endsWith(u'}')) {
            // A body on one line.
            BodyLine(scope, rest.chopped(1).trimmed(), nLine);
            CloseBody(scope);
        } else {
            if (!rest.isEmpty()) {
                BodyLine(scope, rest, nLine);
            }
            m_scopes.push_back(scope);
        }
        return true;
    }
    // Whatever the steps above could not use is reported with its text; the icon itself stays.
    if (i < line.size() && nKind != ICON_ACTOR && nKind != ICON_USECASE) {
        m_report.Add(nLine, Tr("import.afterDeclaration").arg(line.mid(i).toString()));
    } else if (i < line.size()) {
        m_report.Add(nLine, Tr("import.afterDeclaration").arg(line.mid(i).toString()));
    }
    return true;
}

// Only collects. Whether a line is an operation can depend on a parenthesis further down, so the
// sorting waits for CloseBody.
void CClassFamilyReader::BodyLine(CScope& scope, QStringView line, int nLine) {
    // A blank line must not be stored, because an empty entry stands for a separator.
    if (line.isEmpty()) {
        return;
    }
    // Two equal signs alone on the line, or such signs at both ends with a title between them, as
    // in "-- title --". The title is not kept.
    static const QRegularExpression SEPARATOR(
        QStringLiteral("^(--|\\.\\.|==|__)(.*(--|\\.\\.|==|__))?$"));
    if (SEPARATOR.match(line).hasMatch()) {
        if (scope.bSeparatorSeen) {
            // The lines behind it are still taken, but they have only the two lists to go to.
            m_report.Add(nLine, Tr("import.thirdCompartment"));
        }
        scope.bSeparatorSeen = true;
        scope.body.append(QString());
        return;
    }
    if (line.contains(u'(')) {
        scope.bRawParens = true;
    }
    scope.body.append(line.toString());
}

// Sorts the collected lines into attributes and operations. With parentheses as typed, "+name" is
// an attribute and "+run()" an operation, wherever a separator stands. Without any, the lines
// before the first separator are attributes and those after it operations.
void CClassFamilyReader::CloseBody(CScope& scope) {
    CModelIcon& icon = m_model.icons[static_cast<std::size_t>(scope.nIndex)];
    // Members written as typed tell operations by their parentheses; a text whose signs are
    // all escaped (our own export) tells them by the separator between the compartments.
    bool bAfterSeparator = false;
    for (const QString& strLine : scope.body) {
        if (strLine.isEmpty()) {
            bAfterSeparator = true;
            continue;
        }
        bool bOperation = scope.bRawParens ? strLine.contains(QLatin1Char('(')) : bAfterSeparator;
        // A modifier in the line itself decides against both rules.
        if (strLine.contains(QStringLiteral("{method}"))) {
            bOperation = true;
        } else if (strLine.contains(QStringLiteral("{field}"))) {
            bOperation = false;
        }
        // For an object or an enumeration a separator alone makes no operations, so literals
        // written below one stay attributes.
        if (icon.nKind == ICON_OBJECT || icon.strStereotype == u"enumeration") {
            bOperation = bOperation && scope.bRawParens;
        }
        (bOperation ? icon.operations : icon.attributes).append(UnescapePlantUml(strLine, false));
    }
    scope.body.clear();
}

// Takes a name followed by a single colon; "::" is part of a qualified name and is refused. An
// element not seen before is created, as a state or a class depending on the diagram.
bool CClassFamilyReader::MemberLine(QStringView line, int nLine) {
    // "Name : member" adds a member to a class.
    qsizetype i = 0;
    bool bQuoted = false;
    const QString strName = NameAt(line, i, &bQuoted);
    i = SkipSpace(line, i);
    if (strName.isEmpty() || i >= line.size() || line[i] != QLatin1Char(':') ||
        (i + 1 < line.size() && line[i + 1] == QLatin1Char(':'))) {
        return false;
    }
    int nIcon = Find(strName);
    if (nIcon < 0) {
        nIcon = NewIcon(strName, UnescapePlantUml(strName, true),
                        m_bStates ? ICON_STATE : ICON_CLASS, nLine);
    }
    CModelIcon& icon = m_model.icons[static_cast<std::size_t>(nIcon)];
    const QString strMember = line.mid(i + 1).trimmed().toString();
    // In a state diagram the text is action text even with parentheses, so "S : run()" goes to the
    // attributes.
    const bool bMethod = !m_bStates && (strMember.contains(QLatin1Char('(')) ||
                                        strMember.contains(QStringLiteral("{method}")));
    const QString strText = UnescapePlantUml(strMember, false);
    // These kinds have no compartments. The line is reported and counts as dealt with.
    if (icon.nKind == ICON_USECASE || icon.nKind == ICON_ACTOR || icon.nKind == ICON_NOTE) {
        m_report.Add(nLine, Tr("import.noMembers"));
        return true;
    }
    (bMethod && !strMember.contains(QStringLiteral("{field}")) ? icon.operations : icon.attributes)
        .append(strText);
    return true;
}

// Opens a package, or goes on with one of the same key. The other container words are drawn as
// packages too, but only with a brace.
bool CClassFamilyReader::Container(QStringView line, int nLine) {
    const char* pszWord = nullptr;
    for (const char* psz : CONTAINERS) {
        if (StartsWithWord(line, psz)) {
            pszWord = psz;
            break;
        }
    }
    if (!pszWord) {
        return false;
    }
    const bool bBrace = line.endsWith(u'{');
    const bool bPackageWord =
        std::strcmp(pszWord, "package") == 0 || std::strcmp(pszWord, "namespace") == 0;
    // Without a brace "rectangle X" is left to Declaration and "node X" to the list of foreign
    // elements, while "package X" is still a package.
    if (!bBrace && !bPackageWord) {
        return false;
    }
    qsizetype i = static_cast<qsizetype>(std::strlen(pszWord));
    bool bQuoted = false;
    QString strName = NameAt(line, i, &bQuoted);
    QString strKey = strName;
    qsizetype nAs = SkipSpace(line, i);
    if (StartsWithWord(line.mid(nAs), u"as")) {
        qsizetype k = nAs + 2;
        strKey = NameAt(line, k);
        i = k;
    }
    // A package opened a second time under its key is continued. If the key belongs to another
    // kind of icon, that one stays as it is and the package gets an icon of its own.
    int nIcon = strKey.isEmpty() ? -1 : Find(strKey);
    if (nIcon < 0 || m_model.icons[static_cast<std::size_t>(nIcon)].nKind != ICON_PACKAGE) {
        nIcon = NewIcon(strKey, UnescapePlantUml(strName, true), ICON_PACKAGE, nLine);
    }
    CModelIcon& icon = m_model.icons[static_cast<std::size_t>(nIcon)];
    icon.bShowAttributes = icon.bShowOperations = false;
    Adornments(line, i, icon, nLine);
    if (!icon.strStereotype.isEmpty()) {
        m_report.Add(nLine, Tr("import.stereotypeNotImported").arg(icon.strStereotype));
        icon.strStereotype.clear();
    }
    // Without a brace the package stays empty here; the lines that follow are not inside it.
    if (bBrace) {
        m_scopes.push_back(CScope::Opened(CScope::PACKAGE, nLine, nIcon));
    }
    return true;
}

// Handles each line that begins with "note", in three forms: on a link, at a side of an element,
// and on its own with a name or a text. A note whose text is not on this line opens a NOTE scope,
// and Line then collects the text.
bool CClassFamilyReader::Note(QStringView line, int nLine) {
    if (!StartsWithWord(line, u"note")) {
        return false;
    }
    static const QRegularExpression POSITIONED(
        QStringLiteral("^note\\s+(left|right|top|bottom)(?:\\s+of\\s+(.+?))?\\s*(?::\\s*(.*))?$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression NAMED(
        QStringLiteral(
            "^note\\s+(?:\"(.*)\"\\s+as\\s+(\\S+)|as\\s+(\\S+)|\"(.*)\")\\s*(#\\S+)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString strLine = line.toString();
    if (strLine.contains(QRegularExpression(QStringLiteral("^note\\s+(\\w+\\s+)?on\\s+link"),
                                            QRegularExpression::CaseInsensitiveOption))) {
        m_report.Add(nLine, Tr("import.noteOnLink"));
        // A colon means that the text is on this line. Otherwise it follows in lines that have to
        // be skipped; the depth of -1 makes the scope wait for "end note" instead of counting
        // braces.
        if (!strLine.contains(QLatin1Char(':'))) {
            // Skipped until "end note".
            m_scopes.push_back(CScope::Opened(CScope::SKIP, nLine, -1, -1));
        }
        return true;
    }
    int nNote = -1;
    QString strText;
    bool bBlock = false;
    int nTarget = -1;
    if (const auto m = POSITIONED.match(strLine); m.hasMatch()) {
        if (!m.captured(2).isEmpty()) {
            qsizetype k = 0;
            const QString strTarget = m.captured(2).trimmed();
            // A target not seen before is created, just as in a relation.
            nTarget = Endpoint(strTarget, k, nLine);
        }
        // The group is null only when the colon is missing; "note left of A:" has an empty text
        // and opens no block.
        bBlock = !m.hasCaptured(3) || m.captured(3).isNull();
        strText = m.captured(3);
        nNote = NewIcon(QString(), QString(), ICON_NOTE, nLine);
        if (nTarget >= 0) {
            CModelLink link;
            link.nIconA = nTarget;
            link.nIconB = nNote;
            link.nStyle = LINE_DOTTED;
            link.nMinLength = 0;
            link.nLine = nLine;
            const QString strSide = m.captured(1).toLower();
            // The note is end B, so it ranks above its element except for "bottom". At the sides
            // the length stays 0; above and below it is 1.
            link.bBAbove = strSide != u"bottom";
            if (strSide == u"top" || strSide == u"bottom") {
                link.nMinLength = 1;
            }
            m_model.links.push_back(link);
        }
    } else if (const auto n = NAMED.match(strLine); n.hasMatch()) {
        // Groups 1 and 2 belong to "text" as N, group 3 to "as N" with its text on the lines
        // below, and group 4 to a lone "text", which has no key and cannot be linked to later.
        const QString strKey = !n.captured(2).isEmpty() ? n.captured(2) : n.captured(3);
        strText = !n.captured(1).isNull() ? n.captured(1) : n.captured(4);
        bBlock = !n.captured(3).isEmpty();
        nNote = NewIcon(strKey, QString(), ICON_NOTE, nLine);
        if (!n.captured(5).isEmpty()) {
            COLORREF cr = 0;
            CModelIcon& icon = m_model.icons[static_cast<std::size_t>(nNote)];
            if (ParseColour(n.captured(5), &cr)) {
                icon.bHasFill = true;
                icon.crFill = cr;
            }
        }
    } else {
        m_report.Add(nLine, Tr("import.unknownNote"));
        return true;
    }
    CModelIcon& note = m_model.icons[static_cast<std::size_t>(nNote)];
    note.strName = UnescapePlantUml(strText, true);
    if (bBlock) {
        m_scopes.push_back(CScope::Opened(CScope::NOTE, nLine, nNote));
    }
    return true;
}

// Stores the switch and changes no icon; Read applies the list at the end. Lines that begin with
// either word are dealt with here, with a report when the switch is not about members.
bool CClassFamilyReader::HideShow(QStringView line, int nLine) {
    const bool bHide = StartsWithWord(line, u"hide");
    const bool bShow = StartsWithWord(line, u"show");
    if (!bHide && !bShow) {
        return false;
    }
    // "hide" and "show" both have four letters.
    const QStringList words =
        line.mid(4).trimmed().toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 2 && words[0] == u"empty" &&
        (words[1] == u"members" || words[1] == u"fields" || words[1] == u"attributes" ||
         words[1] == u"methods")) {
        if (bHide) {
            m_hides.push_back(CHide{-1, QStringLiteral("empty ") + words[1], false});
        }
        return true;
    }
    // The last word says what is switched. "hide methods" has nothing else and holds for the whole
    // diagram, while "hide A methods" names one element.
    const QString strWhat = words.isEmpty() ? QString() : words.last();
    const bool bMembers = strWhat == u"members" || strWhat == u"methods" || strWhat == u"fields" ||
                          strWhat == u"attributes";
    if (!bMembers) {
        m_report.Add(nLine, Tr("import.visibilitySwitch").arg(line.toString()));
        return true;
    }
    if (words.size() == 1) {
        m_hides.push_back(CHide{-1, strWhat, bShow});
        return true;
    }
    // Looked up right now, so the element must have been named on an earlier line.
    const int nIcon = Find(words[0]);
    if (nIcon < 0) {
        m_report.Add(nLine, Tr("import.noSuchElement").arg(words[0]));
        return true;
    }
    m_hides.push_back(CHide{nIcon, strWhat, bShow});
    return true;
}

// The order of the tests carries the meaning: comments first, then the innermost open scope, then
// settings, then the elements. A test moved up would take lines that now belong to an earlier one.
void CClassFamilyReader::Line(const QString& strRaw, int nLine) {
    QStringView line = QStringView(strRaw).trimmed();
    // The line with the closing sign is dropped whole, even if text follows it.
    if (m_bBlockComment) {
        if (line.contains(u"'/")) {
            m_bBlockComment = false;
        }
        return;
    }
    if (line.startsWith(u"/'")) {
        if (!line.mid(2).contains(u"'/")) {
            m_bBlockComment = true;
        }
        return;
    }
    // Blank lines and comments fall out before the scope is asked, so they do not show up in
    // bodies or notes either.
    if (line.isEmpty() || line.startsWith(u'\'')) {
        return;
    }
    if (!m_scopes.empty()) {
        CScope& scope = m_scopes.back();
        // A body, a note and the skipped blocks take the line whole, so a member called "title" is
        // not read as a page title. A package and a group take only their closing brace and let
        // other lines go on to the tests below.
        switch (scope.nType) {
        case CScope::BODY:
            if (line == u"}") {
                CloseBody(scope);
                m_scopes.pop_back();
            } else {
                BodyLine(scope, line, nLine);
            }
            return;
        case CScope::NOTE:
            if (line.compare(u"end note", Qt::CaseInsensitive) == 0 ||
                line.compare(u"endnote", Qt::CaseInsensitive) == 0) {
                m_scopes.pop_back();
            } else {
                CModelIcon& note = m_model.icons[static_cast<std::size_t>(scope.nIndex)];
                // Note lines keep their indentation relative to the block.
                const QString strText = UnescapePlantUml(strRaw.trimmed(), false);
                // An empty name does not tell whether a line has been read, since the first one
                // may come out empty. The attributes, which a note does not use otherwise, serve
                // as the counter until Read clears them.
                note.strName = note.strName.isEmpty() && note.attributes.isEmpty()
                                   ? strText
                                   : note.strName + QStringLiteral("\r\n") + strText;
                note.attributes.append(QString()); // counts the lines
            }
            return;
        case CScope::SKIP:
            if (scope.nDepth < 0) {
                if (line.compare(u"end note", Qt::CaseInsensitive) == 0 ||
                    line.compare(u"endnote", Qt::CaseInsensitive) == 0) {
                    m_scopes.pop_back();
                }
                return;
            }
            // The opening brace is already counted as 1 when the scope is pushed. A line "a {"
            // raises that to 2, a "}" brings it back to 1, and the next one ends the block.
            scope.nDepth += static_cast<int>(line.count(u'{')) - static_cast<int>(line.count(u'}'));
            if (scope.nDepth <= 0) {
                m_scopes.pop_back();
            }
            return;
        case CScope::LEGEND:
            // Only the beginning is compared, so "endlegend", "end legend" and "end title" each
            // close the block.
            if (line.startsWith(u"end", Qt::CaseInsensitive)) {
                m_scopes.pop_back();
            }
            return;
        case CScope::PACKAGE:
        case CScope::TOGETHER:
            if (line == u"}") {
                m_scopes.pop_back();
                return;
            }
            break;
        }
    }
    // Visibility signs as typed is how members are read anyway.
    if (line.compare(u"skinparam classAttributeIconSize 0", Qt::CaseInsensitive) == 0) {
        return;
    }
    if (line.startsWith(u"skinparam", Qt::CaseInsensitive)) {
        m_report.Add(nLine, Tr("import.skinparam"));
        if (line.endsWith(u'{')) {
            m_scopes.push_back(CScope::Opened(CScope::SKIP, nLine, -1, 1));
        }
        return;
    }
    if (line.startsWith(u"<style>", Qt::CaseInsensitive)) {
        m_report.Add(nLine, Tr("import.style"));
        m_scopes.push_back(CScope::Opened(CScope::LEGEND, 0));
        return;
    }
    if (line.startsWith(u'!')) {
        // Preprocessor lines are not carried out, only reported; an include and a theme have
        // messages of their own.
        if (line.startsWith(u"!include", Qt::CaseInsensitive) ||
            line.startsWith(u"!import", Qt::CaseInsensitive)) {
            m_report.Add(nLine, Tr("import.include"));
        } else if (line.startsWith(u"!theme", Qt::CaseInsensitive)) {
            m_report.Add(nLine, Tr("import.theme"));
        } else {
            m_report.Add(nLine, Tr("import.preprocessor"));
        }
        return;
    }
    if (line.compare(u"left to right direction", Qt::CaseInsensitive) == 0) {
        m_model.bLeftToRight = true;
        return;
    }
    if (line.compare(u"top to bottom direction", Qt::CaseInsensitive) == 0) {
        m_model.bLeftToRight = false;
        return;
    }
    // Class and use case elements are read side by side anyway, so the switch has nothing to
    // change and needs no report.
    if (line.compare(u"allowmixing", Qt::CaseInsensitive) == 0 ||
        line.compare(u"allow_mixing", Qt::CaseInsensitive) == 0) {
        return;
    }
    if (StartsWithWord(line, u"sprite") && line.endsWith(u'{')) {
        // The export's own pictures of the bars need no word; a block of rows is skipped whole.
        if (!line.startsWith(u"sprite $tessera_fork_")) {
            m_report.Add(nLine, Tr("import.wordNotImported").arg(QStringLiteral("sprite")));
        }
        m_scopes.push_back(CScope::Opened(CScope::SKIP, nLine, -1, 1));
        return;
    }
    for (const char* psz : DISPLAY_OPTIONS) {
        if (StartsWithWord(line, psz)) {
            m_report.Add(nLine, Tr("import.wordNotImported").arg(QLatin1String(psz)));
            // "title Orders" is complete on its line. A lone "title" has its text on the lines
            // below, which must not be read as elements.
            if ((std::strcmp(psz, "title") == 0 || std::strcmp(psz, "header") == 0 ||
                 std::strcmp(psz, "footer") == 0 || std::strcmp(psz, "caption") == 0) &&
                line.trimmed().size() == static_cast<qsizetype>(std::strlen(psz))) {
                m_scopes.push_back(CScope::Opened(CScope::LEGEND, 0));
            }
            return;
        }
    }
    if (StartsWithWord(line, u"legend")) {
        m_report.Add(nLine, Tr("import.legend"));
        m_scopes.push_back(CScope::Opened(CScope::LEGEND, 0));
        return;
    }
    if (StartsWithWord(line, u"set") || StartsWithWord(line, u"remove") ||
        StartsWithWord(line, u"restore")) {
        m_report.Add(nLine, Tr("import.wordNotImported").arg(line.toString()));
        return;
    }
    if (StartsWithWord(line, u"together") && line.endsWith(u'{')) {
        // The parent is noted before the new scope is pushed, while CurrentTogether still gives
        // the outer group, or -1. The group's own index is its place in this list.
        m_model.togetherParents.push_back(CurrentTogether());
        m_scopes.push_back(CScope::Opened(CScope::TOGETHER, 0,
                                          static_cast<int>(m_model.togetherParents.size()) - 1));
        return;
    }
    // The separator is dropped with a report, and the states behind it stay in the same composite
    // as those before.
    if (m_bStates && (line == u"--" || line == u"||")) {
        m_report.Add(nLine, Tr("import.concurrentRegion"));
        return;
    }
    if (HideShow(line, nLine) || Note(line, nLine)) {
        return;
    }
    // Must be asked before Declaration: both know "rectangle", and Container takes it only with an
    // opening brace.
    if (Container(line, nLine)) {
        return;
    }
    // Comes before the lists of keywords below, so a line with an arrow is a relation even when
    // its first name is one of those words.
    if (Relation(line, nLine)) {
        return;
    }
    if (Declaration(line, nLine)) {
        return;
    }
    for (const char* psz : FOREIGN_ELEMENTS) {
        if (StartsWithWord(line, psz)) {
            m_report.Add(nLine, Tr("import.otherKindElement").arg(QLatin1String(psz)));
            return;
        }
    }
    if (MemberLine(line, nLine)) {
        return;
    }
    // A brace that closes an open scope was taken further up; one that gets here has nothing to
    // close.
    if (line == u"}") {
        m_report.Add(nLine, Tr("import.unopenedBrace"));
        return;
    }
    // A lone name declares nothing PlantUML would draw either; anything else is a mistake.
    m_report.Add(nLine, Tr("import.unknownLine"));
}

// Reads the lines and then finishes the model: open blocks are closed, the switches applied and
// the helper entries cleared. The closing steps must run after the last line because they look at
// the final lists of members.
void CClassFamilyReader::Read(const QStringList& lines, int nFirstLine) {
    for (qsizetype k = 0; k < lines.size(); ++k) {
        Line(lines[k], nFirstLine + static_cast<int>(k));
    }
    if (!m_scopes.empty()) {
        // The outermost one says it all.
        m_report.Add(m_scopes.front().nLine, Tr("import.unclosedBraces").arg(m_scopes.size()));
    }
    // A body cut off by the end of the text has its members only in its scope; CloseBody moves
    // them to the icon before the scope goes.
    while (!m_scopes.empty()) {
        if (m_scopes.back().nType == CScope::BODY) {
            CloseBody(m_scopes.back());
        }
        m_scopes.pop_back();
    }
    // Show switches, in the order written.
    for (const CHide& hide : m_hides) {
        // The ends are compared because the text may begin with "empty "; "members" stands for
        // both compartments. A later switch overrides an earlier one: "hide members" followed by
        // "show A methods" leaves just the operations of A in view.
        const bool bOper = hide.strWhat.endsWith(u"methods") || hide.strWhat.endsWith(u"members");
        const bool bAttr = hide.strWhat.endsWith(u"fields") ||
                           hide.strWhat.endsWith(u"attributes") ||
                           hide.strWhat.endsWith(u"members");
        const bool bEmptyOnly = hide.strWhat.startsWith(u"empty");
        for (std::size_t n = 0; n < m_model.icons.size(); ++n) {
            CModelIcon& icon = m_model.icons[n];
            // Packages, states and the other symbols keep their own settings; the switches reach
            // classes, interfaces and objects only.
            if ((hide.nIcon >= 0 && static_cast<int>(n) != hide.nIcon) ||
                (icon.nKind != ICON_CLASS && icon.nKind != ICON_INTERFACE &&
                 icon.nKind != ICON_OBJECT)) {
                continue;
            }
            // With "hide empty members", a class that has attributes and no operations loses only
            // the operations compartment.
            if (bAttr && (!bEmptyOnly || icon.attributes.isEmpty())) {
                icon.bShowAttributes = hide.bShow;
            }
            if (bOper && (!bEmptyOnly || icon.operations.isEmpty())) {
                icon.bShowOperations = hide.bShow;
            }
        }
    }
    for (CModelIcon& icon : m_model.icons) {
        if (icon.nKind == ICON_NOTE) {
            icon.attributes.clear();
        }
        // Set last, so it wins over what was set before: a state shows the compartment only when
        // it has action text.
        if (m_bStates && icon.nKind == ICON_STATE) {
            icon.bShowAttributes = !icon.attributes.isEmpty();
            icon.bShowOperations = false;
        }
    }
}

// One line that begins with a listed word decides for the whole text. Arrows are not asked, since
// relations between classes are written with them too.
bool IsSequence(const QStringList& lines) {
    for (const QString& strLine : lines) {
        const QStringView line = QStringView(strLine).trimmed();
        for (const char* psz : SEQUENCE_WORDS) {
            if (StartsWithWord(line, psz)) {
                return true;
            }
        }
    }
    return false;
}

// A [*] anywhere in a line is enough, or a line that begins with "state".
bool IsState(const QStringList& lines) {
    for (const QString& strLine : lines) {
        const QStringView line = QStringView(strLine).trimmed();
        if (line.contains(u"[*]") || StartsWithWord(line, u"state")) {
            return true;
        }
    }
    return false;
}

// The first line that fits decides, and the search ends there. A "(*)" belongs to the older
// notation, which pOld passes on so that the caller can refuse it with its own reason.
bool IsActivity(const QStringList& lines, bool* pOld) {
    *pOld = false;
    for (const QString& strLine : lines) {
        const QStringView line = QStringView(strLine).trimmed();
        if (line.startsWith(u"(*)")) {
            *pOld = true;
            return true;
        }
        // Bare words must fill the line, so an element called "ending" or "forklift" does not
        // count. An action is told by its colon in front and its semicolon at the end.
        if (line == u"start" || line == u"stop" || line == u"end" || line.startsWith(u"if (") ||
            line.startsWith(u"if(") || line == u"fork" || line.startsWith(u"while (") ||
            line.startsWith(u"repeat") || (line.startsWith(u':') && line.endsWith(u';'))) {
            return true;
        }
    }
    return false;
}

} // namespace

// For a caller that already knows it has a state diagram and has cut out its lines; the kind is
// not tested again. The first line's number is passed along so that the report matches the
// caller's text.
void ReadStateLines(const QStringList& lines, int nFirstLine, CModel& model,
                    CImportReport& report) {
    CClassFamilyReader reader(model, report, true);
    reader.Read(lines, nFirstLine);
}

// A refusal writes its reason through pstrRefusal without asking for null, so the pointer must be
// valid. Once a kind has been accepted the result is true, even if lines were reported.
bool ReadPlantUml(const QString& strText, CModel& model, CImportReport& report,
                  QString* pstrRefusal) {
    QStringList all = strText.split(QLatin1Char('\n'));
    for (QString& str : all) {
        // Splitting at the line feed leaves the carriage return of a CR LF text behind.
        if (str.endsWith(QLatin1Char('\r'))) {
            str.chop(1);
        }
    }
    // The first diagram: from @startuml to @enduml; a text without them is one diagram.
    qsizetype nStart = -1;
    qsizetype nEnd = all.size();
    for (qsizetype k = 0; k < all.size(); ++k) {
        const QStringView line = QStringView(all[k]).trimmed();
        if (nStart < 0 && line.startsWith(u"@start", Qt::CaseInsensitive)) {
            // Only the first start tag is looked up. A mind map in front therefore refuses the
            // whole text, even if a diagram that could be read follows.
            for (const auto& tag : OTHER_START_TAGS) {
                if (StartsWithWord(line, tag[0])) {
                    *pstrRefusal = Tr("import.kindDiagramNotImported").arg(Tr(tag[1]));
                    return false;
                }
            }
            nStart = k + 1;
        } else if (nStart >= 0 && line.startsWith(u"@end", Qt::CaseInsensitive)) {
            nEnd = k;
            break;
        }
    }
    if (nStart < 0) {
        nStart = 0;
    } else if (nEnd == all.size()) {
        qsizetype nLast = all.size();
        // Blank lines at the end are passed over, so the entry points at the last line with text.
        // nLast is a count and thus already the number of that line, counted from one.
        while (nLast > 1 && all[nLast - 1].trimmed().isEmpty()) {
            --nLast;
        }
        report.Add(static_cast<int>(nLast), Tr("import.noEnduml"));
    }
    // When no end tag was found, nEnd is the size and the loop does not run. One entry is enough,
    // however many diagrams follow.
    for (qsizetype k = nEnd + 1; k < all.size(); ++k) {
        const QStringView line = QStringView(all[k]).trimmed();
        if (line.startsWith(u"@start", Qt::CaseInsensitive)) {
            report.Add(static_cast<int>(k) + 1, Tr("import.secondDiagram"));
            break;
        }
    }
    const QStringList lines = all.mid(nStart, nEnd - nStart);
    // Indices count from zero and the report from one. With @startuml on the first line nStart is
    // 1, and the first line read has the number 2.
    const int nFirstLine = static_cast<int>(nStart) + 1;
    bool bOldActivity = false;
    // The kinds are tried from here in a fixed order: activity, sequence, state. A text with signs
    // of two kinds goes to the first that fits.
    if (IsActivity(lines, &bOldActivity)) {
        if (bOldActivity) {
            *pstrRefusal = Tr("import.legacyActivity");
            return false;
        }
        return ReadPlantUmlActivity(lines, nFirstLine, model, report, pstrRefusal);
    }
    if (IsSequence(lines)) {
        *pstrRefusal = Tr("import.sequenceDiagram");
        return false;
    }
    if (IsState(lines)) {
        CClassFamilyReader reader(model, report, true);
        reader.Read(lines, nFirstLine);
        return true;
    }
    // The class family is what remains when no other kind fits, so an empty text is also read here
    // and gives a model without icons.
    CClassFamilyReader reader(model, report);
    reader.Read(lines, nFirstLine);
    return true;
}
