#include "document/DiagramTextExport.h"

#include "core/NoRestrictWarning.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/IconKinds.h"
#include "elements/LineStyles.h"
#include "links/CLinkLine.h"
#include "links/EndKinds.h"

#include <QString>
#include <charconv>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// GCC 12 reports a false overlap in std::string concatenation in Release builds.
TESSERA_NO_RESTRICT_WARNING_BEGIN

namespace {

// Calls onLine with each line of the text, split at CR LF, and at a lone CR or LF too, which
// hand-edited files may hold. One buffer serves every line: a large diagram has many texts.
template <class F> void ForEachLine(const CString& str, F&& onLine) {
    const QString text = str.ToUnicode();
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    std::u32string line;
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i].unicode();
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < n && p[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            onLine(std::u32string_view(line));
            line.clear();
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && p[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), p[++i].unicode());
        }
        line += c;
    }
    onLine(std::u32string_view(line));
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Number(int n) {
    return std::to_string(n);
}

void AppendNumber(std::string& out, int n) {
    char buf[16];
    const auto result = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, result.ptr);
}

bool IsPlainAscii(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           c == U' ' || c == U',' || c == U':' || c == U';' || c == U'?' || c == U'+';
}

// PlantUML reads creole, HTML tags, escapes, member modifiers and separators inside display
// texts; a numeric character reference is shown as the character and means nothing else, so
// every ASCII sign outside a small safe set becomes one. Control characters become spaces.
void AppendPumlLine(std::string& out, std::u32string_view line) {
    for (char32_t c : line) {
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c == U'\\') {
            out += "\\\\";
        } else if (c < 0x80 && !IsPlainAscii(c) && c != U'$') {
            // PlantUML 1.2020 throws on the references of $ and \, which mean nothing anyway.
            out += "&#";
            AppendNumber(out, static_cast<int>(c));
            out += ';';
        } else {
            AppendUtf8(out, c);
        }
    }
}

std::string PumlLine(std::u32string_view line) {
    std::string out;
    AppendPumlLine(out, line);
    return out;
}

// A quoted PlantUML display text: lines joined with the \n escape; never empty, which
// PlantUML refuses.
void AppendPumlText(std::string& out, const CString& str) {
    out += '"';
    const std::size_t nStart = out.size();
    bool bFirst = true;
    ForEachLine(str, [&](std::u32string_view line) {
        if (!bFirst) {
            out += "\\n";
        }
        bFirst = false;
        AppendPumlLine(out, line);
    });
    if (out.size() == nStart) {
        out += ' ';
    }
    out += '"';
}

std::string PumlText(const CString& str) {
    std::string out;
    AppendPumlText(out, str);
    return out;
}

// Stereotypes are one row in the editor; their line breaks become spaces.
std::u32string OneLine(const CString& str) {
    std::u32string out;
    ForEachLine(str, [&out](std::u32string_view line) {
        if (!out.empty()) {
            out += U' ';
        }
        out += line;
    });
    return out;
}

// Mermaid labels take HTML entities (#name; or #number;) and <br> for line breaks; quotes,
// entity and markup signs (doubled underscores make bold), and the braces, brackets and tildes
// of its class syntax are escaped.
void AppendMmdLine(std::string& out, std::u32string_view line) {
    for (char32_t c : line) {
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c < 0x80 && !IsPlainAscii(c) && c != U'.' && c != U'-' && c != U'/' &&
                   c != U'=' && c != U'!' && c != U'@' && c != U'\'') {
            out += '#';
            AppendNumber(out, static_cast<int>(c));
            out += ';';
        } else {
            AppendUtf8(out, c);
        }
    }
}

std::string MmdLine(std::u32string_view line) {
    std::string out;
    AppendMmdLine(out, line);
    return out;
}

void AppendMmdText(std::string& out, const CString& str) {
    out += '"';
    const std::size_t nStart = out.size();
    bool bFirst = true;
    ForEachLine(str, [&](std::u32string_view line) {
        if (!bFirst) {
            out += "<br>";
        }
        bFirst = false;
        AppendMmdLine(out, line);
    });
    // Mermaid fails to draw a node whose label is blank; a no-break space shows the same.
    if (out.find_first_not_of(' ', nStart) == std::string::npos) {
        out.resize(nStart);
        out += "#160;";
    }
    out += '"';
}

std::string MmdText(const CString& str) {
    std::string out;
    AppendMmdText(out, str);
    return out;
}

bool HasText(const CString& str) {
    return !str.IsEmpty();
}

std::string HexColour(COLORREF cr) {
    static const char* const pszHex = "0123456789ABCDEF";
    const unsigned rgb[3] = {cr & 0xFFu, (cr >> 8) & 0xFFu, (cr >> 16) & 0xFFu};
    std::string out = "#";
    for (unsigned v : rgb) {
        out += pszHex[v >> 4];
        out += pszHex[v & 0xF];
    }
    return out;
}

// Arrow heads for end A (written on the left) and end B (on the right), by end kind; a
// qualifier has no head and shows its text in brackets as the end label.
const char* const PUML_LEFT[] = {"", "<", "o", "*", "<|", ""};
const char* const PUML_RIGHT[] = {"", ">", "o", "*", "|>", ""};

const char* Head(const char* const* table, int nKind) {
    return (nKind >= END_ASSOCIATION && nKind <= END_QUALIFIER) ? table[nKind] : "";
}

CString EndLabel(const CLinkEnd& end) {
    if (end.m_nKind == END_QUALIFIER && HasText(end.m_strText)) {
        return "[" + end.m_strText + "]";
    }
    return end.m_strText;
}

struct CLosses {
    int nFreeLines = 0;
    int nTexts = 0;
    bool bTextColour = false;
    bool bActorMembers = false;
    bool bObjectOperations = false;
};

using CIconIds = std::unordered_map<const CClassIcon*, std::string>;

CIconIds IconIds(const CTesseraDoc& doc) {
    CIconIds ids;
    ids.reserve(static_cast<std::size_t>(doc.m_iconList.GetCount()));
    int n = 1;
    for (POSITION pos = doc.m_iconList.GetHeadPosition(); pos;) {
        ids.emplace(doc.m_iconList.GetNext(pos), "E" + Number(n++));
    }
    return ids;
}

// Room for the whole text at once: a large diagram's output is megabytes, and growing by
// doubling copies it several times.
std::size_t ExpectedSize(const CTesseraDoc& doc) {
    return 256 + 160 * static_cast<std::size_t>(doc.m_iconList.GetCount()) +
           48 * static_cast<std::size_t>(doc.m_linkList.GetCount() + doc.m_commentList.GetCount());
}

// Empty for an icon not in the document.
const std::string& Id(const CIconIds& ids, const CClassIcon* p) {
    static const std::string strNone;
    const auto it = ids.find(p);
    return it == ids.end() ? strNone : it->second;
}

// ---- PlantUML ----

void PumlMembers(std::string& out, const CString& str) {
    ForEachLine(str, [&out](std::u32string_view line) {
        out += "  ";
        AppendPumlLine(out, line);
        out += '\n';
    });
}

// A class body in compartment order: the shown compartments separated by "--"; every member
// line is escaped, so PlantUML sees only fields and "hide methods" removes the empty second
// compartment it would add. An object's body takes no separator (PlantUML shows it as a
// member line), so its two compartments run together.
void PumlBody(std::string& out, const std::string& strId, const CClassIcon& icon,
              bool bSeparator = true) {
    const bool bAttr = icon.m_bShowAttributes;
    const bool bOper = icon.m_bShowOperations;
    if (bAttr || bOper) {
        out += " {\n";
        if (bAttr && HasText(icon.m_strAttributes)) {
            PumlMembers(out, icon.m_strAttributes);
        }
        if (bAttr && bOper && bSeparator) {
            out += "  --\n";
        }
        if (bOper && HasText(icon.m_strOperations)) {
            PumlMembers(out, icon.m_strOperations);
        }
        out += "}\n";
    } else {
        out += "\n";
    }
    if (!(bAttr && bOper)) {
        out += "hide " + strId + (bAttr || bOper ? " methods\n" : " members\n");
    }
}

void PumlIcon(std::string& out, const std::string& strId, const CClassIcon& icon, CLosses& losses) {
    const std::string strAs = " as " + strId;
    const std::string strFill =
        icon.m_crColor == RGB(255, 255, 255) ? std::string() : " " + HexColour(icon.m_crColor);
    std::string strStereo;
    if (HasText(icon.m_strStereotype)) {
        strStereo = " <<" + PumlLine(OneLine(icon.m_strStereotype)) + ">>";
    }
    if (icon.m_crTextColor != RGB(0, 0, 0)) {
        losses.bTextColour = true;
    }
    switch (icon.m_nKind) {
    case ICON_CLASS:
    case ICON_INTERFACE:
        out += (icon.m_nKind == ICON_CLASS ? "class " : "interface ") + PumlText(icon.m_strName) +
               strAs + (icon.m_nKind == ICON_CLASS ? strStereo : std::string()) + strFill;
        PumlBody(out, strId, icon);
        return;
    case ICON_OBJECT: {
        CString strLabel = icon.m_strName;
        if (HasText(icon.m_strStereotype)) {
            strLabel += " : " + icon.m_strStereotype;
        }
        out += "object " + PumlText(strLabel) + strAs + strFill;
        PumlBody(out, strId, icon, false);
        if (icon.m_bShowAttributes && icon.m_bShowOperations && HasText(icon.m_strOperations)) {
            losses.bObjectOperations = true;
        }
        return;
    }
    case ICON_ACTOR:
        if ((icon.m_bShowAttributes && HasText(icon.m_strAttributes)) ||
            (icon.m_bShowOperations && HasText(icon.m_strOperations))) {
            losses.bActorMembers = true;
        }
        out += "actor " + PumlText(icon.m_strName) + strAs + strFill + "\n";
        return;
    case ICON_PACKAGE:
        out += "package " + PumlText(icon.m_strName) + strAs + strFill + " {\n}\n";
        return;
    case ICON_NOTE:
        out += "note " + PumlText(icon.m_strName) + strAs + strFill + "\n";
        return;
    case ICON_USECASE:
        out += "usecase " + PumlText(icon.m_strName) + strAs + strFill + "\n";
        return;
    case ICON_INITIAL:
        out += "circle " + PumlText(icon.m_strName) + strAs + " <<start>> #000000\n";
        return;
    case ICON_FINAL:
        out += "circle " + PumlText(icon.m_strName) + strAs + " <<end>>" + strFill + "\n";
        return;
    case ICON_DECISION:
        out += "diamond " + PumlText(icon.m_strName) + strAs + strFill + "\n";
        return;
    case ICON_STATE: {
        CString strLabel = icon.m_strName;
        if (icon.m_bShowAttributes && HasText(icon.m_strAttributes)) {
            strLabel += "\r\n" + icon.m_strAttributes;
        }
        out += "rectangle " + PumlText(strLabel) + strAs + " <<state>>" + strFill + "\n";
        return;
    }
    case ICON_SEND:
    case ICON_RECEIVE:
        out += "rectangle " + PumlText(icon.m_strName) + strAs +
               (icon.m_nKind == ICON_SEND ? " <<send signal>>" : " <<receive signal>>") + strFill +
               "\n";
        return;
    case ICON_FORK_V:
    case ICON_FORK_H:
        out += "rectangle " + PumlText(icon.m_strName) + strAs + " <<fork/join>> #000000\n";
        return;
    }
}

// ---- Mermaid ----

void MmdMembers(std::string& out, const CString& str) {
    ForEachLine(str, [&out](std::u32string_view line) {
        out += "    ";
        const std::size_t nStart = out.size();
        AppendMmdLine(out, line);
        // A blank member line is a parse error; the editor shows it as an empty row.
        if (out.find_first_not_of(' ', nStart) == std::string::npos) {
            out.resize(nStart);
            out += "#160;";
        }
        out += '\n';
    });
}

const char* MmdAnnotation(IconKind nKind) {
    switch (nKind) {
    case ICON_CLASS:
    case ICON_NOTE:
        return nullptr;
    case ICON_INTERFACE:
        return "interface";
    case ICON_ACTOR:
        return "actor";
    case ICON_PACKAGE:
        return "package";
    case ICON_USECASE:
        return "usecase";
    case ICON_OBJECT:
        return "object";
    case ICON_INITIAL:
        return "start";
    case ICON_FINAL:
        return "end";
    case ICON_STATE:
        return "state";
    case ICON_DECISION:
        return "choice";
    case ICON_SEND:
        return "send signal";
    case ICON_RECEIVE:
        return "receive signal";
    case ICON_FORK_V:
    case ICON_FORK_H:
        return "fork/join";
    }
    return nullptr;
}

// Whether the kind's Mermaid class lists the icon's attributes and operations.
bool MmdShowsMembers(IconKind nKind) {
    switch (nKind) {
    case ICON_CLASS:
    case ICON_INTERFACE:
    case ICON_ACTOR:
    case ICON_OBJECT:
        return true;
    case ICON_PACKAGE:
    case ICON_NOTE:
    case ICON_USECASE:
    case ICON_INITIAL:
    case ICON_FINAL:
    case ICON_STATE:
    case ICON_DECISION:
    case ICON_SEND:
    case ICON_RECEIVE:
    case ICON_FORK_V:
    case ICON_FORK_H:
        return false;
    }
    return false;
}

void MmdIcon(std::string& out, const std::string& strId, const CClassIcon& icon, CLosses& losses) {
    if (icon.m_crTextColor != RGB(0, 0, 0)) {
        losses.bTextColour = true;
    }
    CString strLabel = icon.m_strName;
    if (icon.m_nKind == ICON_OBJECT && HasText(icon.m_strStereotype)) {
        strLabel += " : " + icon.m_strStereotype;
    }
    out += "  class " + strId + "[" + MmdText(strLabel) + "] {\n";
    std::string strAnnotation;
    if (icon.m_nKind == ICON_CLASS && HasText(icon.m_strStereotype)) {
        strAnnotation = MmdLine(OneLine(icon.m_strStereotype));
    } else if (const char* psz = MmdAnnotation(icon.m_nKind)) {
        strAnnotation = psz;
    }
    if (!strAnnotation.empty()) {
        out += "    <<" + strAnnotation + ">>\n";
    }
    const bool bMembers = MmdShowsMembers(icon.m_nKind);
    if (bMembers && icon.m_bShowAttributes && HasText(icon.m_strAttributes)) {
        MmdMembers(out, icon.m_strAttributes);
    }
    if (icon.m_nKind == ICON_STATE && icon.m_bShowAttributes && HasText(icon.m_strAttributes)) {
        MmdMembers(out, icon.m_strAttributes);
    }
    if (bMembers && icon.m_bShowOperations && HasText(icon.m_strOperations)) {
        MmdMembers(out, icon.m_strOperations);
    }
    out += "  }\n";
    if (icon.m_crColor != RGB(255, 255, 255)) {
        out += "  style " + strId + " fill:" + HexColour(icon.m_crColor) + "\n";
    }
}

template <class TList> int Count(const TList& list) {
    return static_cast<int>(list.GetCount());
}

} // namespace

QByteArray ExportPlantUml(const CTesseraDoc& doc) {
    const auto ids = IconIds(doc);
    CLosses losses;
    std::string out;
    out.reserve(ExpectedSize(doc));
    out += "@startuml\n";
    out += "' Positions and sizes are left to PlantUML.\n";
    // Use cases, actors and the state symbols share the class diagram.
    out += "allowmixing\n";
    // Visibility signs stay the texts the user typed.
    out += "skinparam classAttributeIconSize 0\n";
    for (POSITION pos = doc.m_iconList.GetHeadPosition(); pos;) {
        const CClassIcon* pIcon = doc.m_iconList.GetNext(pos);
        PumlIcon(out, Id(ids, pIcon), *pIcon, losses);
    }
    for (POSITION pos = doc.m_linkList.GetHeadPosition(); pos;) {
        const CLinkLine* pLink = doc.m_linkList.GetNext(pos);
        const std::string strA = Id(ids, pLink->m_endA.m_pIcon);
        const std::string strB = Id(ids, pLink->m_endB.m_pIcon);
        if (strA.empty() || strB.empty()) {
            continue;
        }
        // End B first: the tools decorate the end pressed first, so arrows point at end A, and
        // PlantUML ranks the left operand above the right one.
        out += strB;
        const CString strLabelA = EndLabel(pLink->m_endA);
        const CString strLabelB = EndLabel(pLink->m_endB);
        if (HasText(strLabelB)) {
            out += " " + PumlText(strLabelB);
        }
        out += std::string(" ") + Head(PUML_LEFT, pLink->m_endB.m_nKind) +
               (pLink->m_nLineStyle == LINE_DOTTED ? ".." : "--") +
               Head(PUML_RIGHT, pLink->m_endA.m_nKind);
        if (HasText(strLabelA)) {
            out += " " + PumlText(strLabelA);
        }
        out += " " + strA + "\n";
    }
    int nText = 1;
    for (POSITION pos = doc.m_commentList.GetHeadPosition(); pos;) {
        const CComment* pComment = doc.m_commentList.GetNext(pos);
        out += "label " + PumlText(pComment->m_strText) + " as T" + Number(nText++) + "\n";
        if (pComment->m_crTextColor != RGB(0, 0, 0)) {
            losses.bTextColour = true;
        }
    }
    if (losses.bActorMembers) {
        out += "' Attributes and operations of actors are left out.\n";
    }
    if (losses.bObjectOperations) {
        out += "' Operations of objects follow their attributes without a line between.\n";
    }
    if (losses.bTextColour) {
        out += "' Text colours are left out.\n";
    }
    if (!doc.m_freeLineList.IsEmpty()) {
        out += "' " + Number(Count(doc.m_freeLineList)) + " free lines are left out.\n";
    }
    out += "@enduml\n";
    return QByteArray::fromStdString(out);
}

QByteArray ExportMermaid(const CTesseraDoc& doc) {
    const auto ids = IconIds(doc);
    CLosses losses;
    std::string out;
    out.reserve(ExpectedSize(doc));
    out += "classDiagram\n";
    out += "  %% Positions and sizes are left to Mermaid.\n";
    std::vector<const CClassIcon*> notes;
    for (POSITION pos = doc.m_iconList.GetHeadPosition(); pos;) {
        const CClassIcon* pIcon = doc.m_iconList.GetNext(pos);
        if (pIcon->m_nKind == ICON_NOTE) {
            // A note is no node in Mermaid: it is written for each icon it is linked to.
            std::vector<const CClassIcon*> targets;
            for (POSITION posLink = doc.m_linkList.GetHeadPosition(); posLink;) {
                const CLinkLine* pLink = doc.m_linkList.GetNext(posLink);
                const CClassIcon* pOther = pLink->m_endA.m_pIcon == pIcon   ? pLink->m_endB.m_pIcon
                                           : pLink->m_endB.m_pIcon == pIcon ? pLink->m_endA.m_pIcon
                                                                            : nullptr;
                if (pOther && pOther->m_nKind != ICON_NOTE) {
                    targets.push_back(pOther);
                }
            }
            if (targets.empty()) {
                out += "  note " + MmdText(pIcon->m_strName) + "\n";
            }
            for (const CClassIcon* pTarget : targets) {
                out += "  note for " + Id(ids, pTarget) + " " + MmdText(pIcon->m_strName) + "\n";
            }
            continue;
        }
        MmdIcon(out, Id(ids, pIcon), *pIcon, losses);
    }
    bool bNoteLinks = false;
    for (POSITION pos = doc.m_linkList.GetHeadPosition(); pos;) {
        const CLinkLine* pLink = doc.m_linkList.GetNext(pos);
        const CClassIcon* pA = pLink->m_endA.m_pIcon;
        const CClassIcon* pB = pLink->m_endB.m_pIcon;
        if (!pA || !pB || Id(ids, pA).empty() || Id(ids, pB).empty()) {
            continue;
        }
        if (pA->m_nKind == ICON_NOTE || pB->m_nKind == ICON_NOTE) {
            bNoteLinks = bNoteLinks || (pA->m_nKind == ICON_NOTE && pB->m_nKind == ICON_NOTE);
            continue;
        }
        // End B first, as in PlantUML.
        out += "  " + Id(ids, pB);
        const CString strLabelA = EndLabel(pLink->m_endA);
        const CString strLabelB = EndLabel(pLink->m_endB);
        if (HasText(strLabelB)) {
            out += " " + MmdText(strLabelB);
        }
        out += std::string(" ") + Head(PUML_LEFT, pLink->m_endB.m_nKind) +
               (pLink->m_nLineStyle == LINE_DOTTED ? ".." : "--") +
               Head(PUML_RIGHT, pLink->m_endA.m_nKind);
        if (HasText(strLabelA)) {
            out += " " + MmdText(strLabelA);
        }
        out += " " + Id(ids, pA) + "\n";
    }
    for (POSITION pos = doc.m_commentList.GetHeadPosition(); pos;) {
        ++losses.nTexts;
        doc.m_commentList.GetNext(pos);
    }
    if (bNoteLinks) {
        out += "  %% Links between two notes are left out.\n";
    }
    if (losses.bTextColour) {
        out += "  %% Text colours are left out.\n";
    }
    if (losses.nTexts > 0) {
        out += "  %% " + Number(losses.nTexts) + " free texts are left out.\n";
    }
    if (!doc.m_freeLineList.IsEmpty()) {
        out += "  %% " + Number(Count(doc.m_freeLineList)) + " free lines are left out.\n";
    }
    return QByteArray::fromStdString(out);
}

TESSERA_NO_RESTRICT_WARNING_END
