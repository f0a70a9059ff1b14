#include "document/DiagramTextExport.h"

#include "core/Cp932Codec.h"
#include "core/NoRestrictWarning.h"
#include "document/CTesseraDoc.h"
#include "document/DiagramTextBlock.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/IconKinds.h"
#include "elements/LineStyles.h"
#include "links/CLinkLine.h"
#include "links/EndKinds.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// GCC 12 reports a false overlap in std::string concatenation in Release builds.
TESSERA_NO_RESTRICT_WARNING_BEGIN

namespace {

// Calls onLine with each line of the text, split at CR LF, and at a lone CR or LF too, which
// hand-edited files may hold. One buffer serves every line: a large diagram has many texts. The
// bytes are split, as neither byte is ever part of a two-byte character, and each line is
// converted a piece at a time, so a huge one is not also held whole in UTF-16.
template <class F> void ForEachLine(const CString& str, F&& onLine) {
    constexpr std::size_t PIECE_BYTES = 1 << 16;
    const std::string& bytes = str.Bytes();
    const std::size_t n = bytes.size();
    std::u32string line;
    auto convert = [&](std::size_t nFirst, std::size_t nEnd) {
        line.clear();
        line.reserve(nEnd - nFirst);
        char16_t chHigh = 0;
        for (std::size_t nAt = nFirst; nAt < nEnd;) {
            std::size_t nUsed = 0;
            const QString piece =
                Cp932Codec::ToUnicodePiece(bytes.data() + nAt, nEnd - nAt, PIECE_BYTES, &nUsed);
            nAt += nUsed;
            for (const QChar ch : piece) {
                if (chHigh != 0 && ch.isLowSurrogate()) {
                    line += QChar::surrogateToUcs4(chHigh, ch.unicode());
                    chHigh = 0;
                    continue;
                }
                if (chHigh != 0) {
                    line += chHigh;
                    chHigh = 0;
                }
                if (ch.isHighSurrogate()) {
                    chHigh = ch.unicode();
                } else {
                    line += ch.unicode();
                }
            }
        }
        if (chHigh != 0) {
            line += chHigh;
        }
        onLine(std::u32string_view(line));
    };
    std::size_t nStart = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            convert(nStart, i);
            if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') {
                ++i;
            }
            nStart = i + 1;
        }
    }
    convert(nStart, n);
}

// Encodes one code point in one to four bytes, the lead byte carrying the length and each further
// byte six bits. U+20AC takes the third branch: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC.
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

// Avoids a temporary string for each escaped character. A 32-bit int needs at most 11 characters,
// so the buffer is large enough, and since to_chars writes no terminator the length comes from
// result.ptr.
void AppendNumber(std::string& out, int n) {
    char buf[16];
    const auto result = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, result.ptr);
}

void AppendReference(std::string& out, const char* pszPrefix, char32_t c) {
    out += pszPrefix;
    AppendNumber(out, static_cast<int>(c));
    out += ';';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Where a text stands decides what it must not say.
enum class EPlace {
    MEMBER,     // a line of a class body, read as a line of the diagram
    QUOTED,     // a display text between quotes
    STEREOTYPE, // between << and >>
};

// The compartment a member line belongs in. Both languages sort a line with a parenthesis
// among the methods and any other among the fields.
enum class EMember { AS_WRITTEN, FIELD, METHOD };

// PlantUML reads creole (doubled signs), HTML-like tags, entity references, the preprocessor's
// builtins and, at the start of a body line, separators, modifiers, comments and @enduml. Only
// those signs become numeric references, which it shows as the character; everything else is
// written as typed, so people can read and edit the text. Control characters become spaces.
void AppendPumlLine(std::string& out, std::u32string_view line, EPlace place) {
    bool bLineStart = place != EPlace::STEREOTYPE;
    char32_t prev = 0; // the last character written as itself
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char32_t c = line[i];
        const char32_t next = i + 1 < line.size() ? line[i + 1] : 0;
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
            prev = U' ';
            continue;
        }
        bool bEscape = false;
        switch (c) {
        case U'\\':
            // \n and \t are line breaks and tabs; a doubled backslash shows one.
            out += "\\\\";
            prev = 0;
            bLineStart = false;
            continue;
        case U'<':
            bEscape = true;
            break;
        case U'>':
            bEscape = place == EPlace::STEREOTYPE;
            break;
        case U'"':
            bEscape = place != EPlace::MEMBER || prev == c;
            break;
        case U'&':
            bEscape = next == U'#';
            break;
        case U'%':
            bEscape = IsAsciiLetter(next) || next == U'_' || next == U'%';
            break;
        case U'*':
        case U'/':
        case U'-':
        case U'_':
        case U'~':
        case U'=':
        case U'[':
            bEscape = prev == c;
            break;
        default:
            break;
        }
        if (bLineStart && c != U' ') {
            // Creole's headings, lists and tables; in a body also comments, preprocessor lines,
            // @enduml, modifiers, the end of the body and the dotted separator.
            bEscape = bEscape || c == U'=' || c == U'*' || c == U'|' ||
                      (c == U'#' && (next == U' ' || next == U'#'));
            if (place == EPlace::MEMBER) {
                bEscape = bEscape || c == U'\'' || c == U'!' || c == U'@' || c == U'{' ||
                          c == U'}' || c == U'.' || c == U'/';
            }
            bLineStart = false;
        }
        if (bEscape) {
            // PlantUML 1.2020 throws on the references of $ and \, which need none.
            AppendReference(out, "&#", c);
            prev = 0;
        } else {
            AppendUtf8(out, c);
            prev = c;
        }
    }
}

std::string PumlLine(std::u32string_view line, EPlace place) {
    std::string out;
    AppendPumlLine(out, line, place);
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
        AppendPumlLine(out, line, EPlace::QUOTED);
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
    // A space goes in only once there is text, so leading empty lines vanish, while an empty line
    // in the middle leaves two spaces: "a", "", "b" becomes "a  b". The result is still unescaped
    // and has to go through PumlLine or MmdLine.
    std::u32string out;
    ForEachLine(str, [&out](std::u32string_view line) {
        if (!out.empty()) {
            out += U' ';
        }
        out += line;
    });
    return out;
}

// A letter or digit of any script, which Markdown's emphasis rules treat alike.
bool IsWordCharacter(char32_t c) {
    if (c >= 0x80) {
        return !QChar::isSpace(c) && !QChar::isPunct(c) && !QChar::isSymbol(c);
    }
    return IsAsciiLetter(c) || (c >= U'0' && c <= U'9');
}

// Whether text from i on looks like an entity's name and its semicolon, which Mermaid would
// show as the character it names.
bool EntityFollows(std::u32string_view line, std::size_t i) {
    std::size_t n = 0;
    while (i + n < line.size() && line[i + n] < 0x80 &&
           (IsAsciiLetter(line[i + n]) || (line[i + n] >= U'0' && line[i + n] <= U'9'))) {
        ++n;
    }
    return n > 0 && i + n < line.size() && line[i + n] == U';';
}

// Mermaid reads entities (#name; and #number;, and HTML's), tags, %% comments anywhere in a
// line, and in a class body braces, the tildes of generics, << annotations >> and a trailing
// * or $ (abstract, static). Those become #number; references, shown as the character; the rest
// is written as typed. A parenthesis makes a member a method, so an attribute's are escaped and
// an operation's kept. Control characters become spaces.
void AppendMmdLine(std::string& out, std::u32string_view line, EPlace place,
                   EMember member = EMember::AS_WRITTEN) {
    std::size_t nLast = line.size();
    while (nLast > 0 && line[nLast - 1] == U' ') {
        --nLast;
    }
    // Mermaid writes an operation's type after the parentheses as ": type" itself.
    std::size_t nTypeColon = std::u32string_view::npos;
    if (member == EMember::METHOD) {
        const std::size_t nClose = line.rfind(U')');
        if (nClose != std::u32string_view::npos) {
            const std::size_t nColon = line.find_first_not_of(U' ', nClose + 1);
            if (nColon != std::u32string_view::npos && line[nColon] == U':') {
                nTypeColon = nColon;
            }
        }
    }
    const bool bBody = place == EPlace::MEMBER;
    // Markdown makes a pair of stars or underscores emphasis; one alone stays as it is.
    const bool bStars = std::count(line.begin(), line.end(), U'*') > 1;
    const bool bUnderscores = std::count(line.begin(), line.end(), U'_') > 1;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char32_t c = line[i];
        const char32_t next = i + 1 < line.size() ? line[i + 1] : 0;
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
            continue;
        }
        if (i == nTypeColon) {
            // One space stays between the parentheses and the type.
            if (next == U' ' && i > 0 && line[i - 1] == U' ') {
                ++i;
            }
            continue;
        }
        bool bEscape = false;
        switch (c) {
        case U'<':
            bEscape = true;
            break;
        case U'>':
            bEscape = place == EPlace::STEREOTYPE;
            break;
        case U'"':
            bEscape = !bBody;
            break;
        case U'#':
            bEscape = EntityFollows(line, i + 1) || (next == U'#' && EntityFollows(line, i + 2));
            break;
        case U'&':
            bEscape = IsAsciiLetter(next) || next == U'#';
            break;
        case U'%':
            bEscape = next == U'%';
            break;
        case U'{':
        case U'}':
            bEscape = bBody;
            break;
        case U'~':
            // Generics in a body; strike-through anywhere.
            bEscape = bBody || next == U'~' || (i > 0 && line[i - 1] == U'~');
            break;
        case U'(':
        case U')':
            bEscape = bBody && member == EMember::FIELD;
            break;
        case U'*':
            bEscape = bStars || (bBody && i + 1 == nLast);
            break;
        case U'$':
            bEscape = bBody && i + 1 == nLast;
            break;
        case U'_':
            // Within a word an underscore never starts emphasis: snake_case stays readable.
            bEscape =
                bUnderscores && !(i > 0 && IsWordCharacter(line[i - 1]) && IsWordCharacter(next));
            break;
        default:
            break;
        }
        if (bEscape) {
            AppendReference(out, "#", c);
        } else {
            AppendUtf8(out, c);
        }
    }
}

std::string MmdLine(std::u32string_view line, EPlace place) {
    std::string out;
    AppendMmdLine(out, line, place);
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
        AppendMmdLine(out, line, EPlace::QUOTED);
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

// The UTF-16 units of valid UTF-8, counted without converting it.
long long Utf16Units(std::string_view utf8) {
    long long n = 0;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        n += (c & 0xC0) == 0x80 ? 0 : (c >= 0xF0 ? 2 : 1);
    }
    return n;
}

// COLORREF keeps red in the lowest byte, so the bytes are taken from low to high to get the usual
// red, green, blue order: 0x00FF8000 gives "#0080FF". The top byte is ignored.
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
// Both tables are indexed directly by end kind and need an entry for each kind that Head lets
// through. The Mermaid export uses them too, so a change made for one language shows up in the
// other.
const char* const PUML_RIGHT[] = {"", ">", "o", "*", "|>", ""};

// A kind outside the known range, which would index past the table, gives a plain line end
// instead.
const char* Head(const char* const* table, int nKind) {
    return (nKind >= END_ASSOCIATION && nKind <= END_QUALIFIER) ? table[nKind] : "";
}

// A qualifier "id" becomes "[id]", whose brackets the callers then escape like any other text. An
// empty qualifier stays empty, so the callers' HasText test leaves the label out instead of
// writing "[]".
CString EndLabel(const CLinkEnd& end) {
    if (end.m_nKind == END_QUALIFIER && HasText(end.m_strText)) {
        return "[" + end.m_strText + "]";
    }
    return end.m_strText;
}

// Filled while elements are written and read once all of them are done. The flags record that a
// loss happened at least once, which gives one comment line however many elements are affected.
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
    ids.reserve(static_cast<std::size_t>(doc.GetIconList().GetCount()));
    int n = 1;
    for (POSITION pos = doc.GetIconList().GetHeadPosition(); pos;) {
        ids.emplace(doc.GetIconList().GetNext(pos), "E" + Number(n++));
    }
    return ids;
}

// Room for the whole text at once: a large diagram's output is megabytes, and growing by
// doubling copies it several times.
std::size_t ExpectedSize(const CTesseraDoc& doc) {
    return 256 + 160 * static_cast<std::size_t>(doc.GetIconList().GetCount()) +
           48 * static_cast<std::size_t>(doc.GetLinkList().GetCount() +
                                         doc.GetCommentList().GetCount());
}

// Empty for an icon not in the document.
const std::string& Id(const CIconIds& ids, const CClassIcon* p) {
    // The function returns a reference, so the empty result needs a string that outlives the call.
    // A null pointer is never a key made from a listed icon, so an unattached link end gets the
    // empty id as well.
    static const std::string strNone;
    const auto it = ids.find(p);
    return it == ids.end() ? strNone : it->second;
}

// ---- PlantUML ----

void PumlMembers(std::string& out, const CString& str, EMember member) {
    ForEachLine(str, [&out, member](std::u32string_view line) {
        out += "  ";
        const bool bParenthesis = line.find(U'(') != std::u32string_view::npos;
        // The compartment the user typed it in, even where PlantUML would guess otherwise.
        if (member == EMember::FIELD && bParenthesis) {
            out += "{field} ";
        } else if (member == EMember::METHOD && !bParenthesis) {
            out += "{method} ";
        }
        AppendPumlLine(out, line, EPlace::MEMBER);
        out += '\n';
    });
}

// A class body: attributes as fields, operations as methods, each in its own compartment, and
// a hidden compartment for what the icon does not show. An object has fields only (PlantUML
// shows a "--" in its body as a member line), so its two compartments run together.
void PumlBody(std::string& out, const std::string& strId, const CClassIcon& icon,
              bool bObject = false) {
    const bool bAttr = icon.m_bShowAttributes;
    const bool bOper = icon.m_bShowOperations;
    if (bAttr || bOper) {
        out += " {\n";
        if (bAttr && HasText(icon.m_strAttributes)) {
            PumlMembers(out, icon.m_strAttributes, bObject ? EMember::AS_WRITTEN : EMember::FIELD);
        }
        if (bOper && HasText(icon.m_strOperations)) {
            PumlMembers(out, icon.m_strOperations, bObject ? EMember::AS_WRITTEN : EMember::METHOD);
        }
        out += "}\n";
    } else {
        out += "\n";
    }
    if (!bAttr && !bOper) {
        out += "hide " + strId + " members\n";
    } else if (!bObject && !bOper) {
        out += "hide " + strId + " methods\n";
    } else if (!bObject && !bAttr) {
        out += "hide " + strId + " fields\n";
    }
}

// The bars as the editor paints them: 11 by 61 pixels.
constexpr int FORK_BAR_WIDTH = 11;
constexpr int FORK_BAR_LENGTH = 61;

const char* PumlBarSprite(IconKind nKind) {
    return nKind == ICON_FORK_V ? "$tessera_fork_v" : "$tessera_fork_h";
}

void PumlIcon(std::string& out, const std::string& strId, const CClassIcon& icon, CLosses& losses) {
    const std::string strAs = " as " + strId;
    const std::string strFill =
        icon.m_crColor == RGB(255, 255, 255) ? std::string() : " " + HexColour(icon.m_crColor);
    std::string strStereo;
    if (HasText(icon.m_strStereotype)) {
        strStereo = " <<" + PumlLine(OneLine(icon.m_strStereotype), EPlace::STEREOTYPE) + ">>";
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
        PumlBody(out, strId, icon, true);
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
    case ICON_FORK_H: {
        // Every box PlantUML draws takes the size of a text; a picture of the bar keeps its
        // shape, with the name under it.
        const std::string strName = PumlText(icon.m_strName);
        out += std::string("label \"<") + PumlBarSprite(icon.m_nKind) + ">";
        if (HasText(icon.m_strName)) {
            out += "\\n" + strName.substr(1, strName.size() - 2);
        }
        out += "\"" + strAs + "\n";
        return;
    }
    }
}

// The sprites of the fork and join bars, at the editor's size, once a diagram.
void PumlBarSprites(std::string& out, const CTesseraDoc& doc) {
    bool bBars = false;
    for (POSITION pos = doc.GetIconList().GetHeadPosition(); pos && !bBars;) {
        const IconKind nKind = doc.GetIconList().GetNext(pos)->m_nKind;
        bBars = nKind == ICON_FORK_V || nKind == ICON_FORK_H;
    }
    if (!bBars) {
        return;
    }
    for (const IconKind nKind : {ICON_FORK_V, ICON_FORK_H}) {
        const bool bVertical = nKind == ICON_FORK_V;
        const int nWidth = bVertical ? FORK_BAR_WIDTH : FORK_BAR_LENGTH;
        const int nHeight = bVertical ? FORK_BAR_LENGTH : FORK_BAR_WIDTH;
        out += std::string("sprite ") + PumlBarSprite(nKind) + " [" + std::to_string(nWidth) + "x" +
               std::to_string(nHeight) + "/16] {\n";
        for (int y = 0; y < nHeight; ++y) {
            out += std::string(static_cast<std::size_t>(nWidth), 'F') + "\n";
        }
        out += "}\n";
    }
}

// ---- Mermaid ----

void MmdMembers(std::string& out, const CString& str, EMember member) {
    ForEachLine(str, [&out, member](std::u32string_view line) {
        out += "    ";
        const std::size_t nStart = out.size();
        AppendMmdLine(out, line, EPlace::MEMBER, member);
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
        strAnnotation = MmdLine(OneLine(icon.m_strStereotype), EPlace::STEREOTYPE);
    } else if (const char* psz = MmdAnnotation(icon.m_nKind)) {
        strAnnotation = psz;
    }
    if (!strAnnotation.empty()) {
        out += "    <<" + strAnnotation + ">>\n";
    }
    const bool bMembers = MmdShowsMembers(icon.m_nKind);
    if ((bMembers || icon.m_nKind == ICON_STATE) && icon.m_bShowAttributes &&
        HasText(icon.m_strAttributes)) {
        MmdMembers(out, icon.m_strAttributes, EMember::FIELD);
    }
    if (bMembers && icon.m_bShowOperations && HasText(icon.m_strOperations)) {
        MmdMembers(out, icon.m_strOperations, EMember::METHOD);
    }
    out += "  }\n";
    if (icon.m_crColor != RGB(255, 255, 255)) {
        out += "  style " + strId + " fill:" + HexColour(icon.m_crColor) + "\n";
    }
}

template <class TList> int Count(const TList& list) {
    return static_cast<int>(list.GetCount());
}

// Line numbers of what the export has written so far, counted as it grows.
class CLineCounter {
public:
    explicit CLineCounter(const std::string& out) : m_out(out) {}
    // The number of the line the next byte starts.
    int Next() {
        for (; m_nCounted < m_out.size(); ++m_nCounted) {
            if (m_out[m_nCounted] == '\n') {
                ++m_nLines;
            }
        }
        return m_nLines + 1;
    }
    // The span of what was written since nStart (a byte offset) at line nFirst.
    CTextSpan Since(std::size_t nStart, int nFirst) {
        CTextSpan span;
        span.nFirstLine = nFirst;
        span.nLines = Next() - nFirst;
        span.nHash = TextSpanHash(m_out.data() + nStart, m_out.size() - nStart);
        return span;
    }

private:
    const std::string& m_out;
    std::size_t m_nCounted = 0;
    int m_nLines = 0;
};

} // namespace

QByteArray ExportPlantUml(const CTesseraDoc& doc, bool bLayoutBlock) {
    const auto ids = IconIds(doc);
    CLosses losses;
    std::string out;
    out.reserve(ExpectedSize(doc));
    CLineCounter lines(out);
    CTextSpans spans;
    out += "@startuml\n";
    out += "' Positions and sizes are left to PlantUML.\n";
    // Use cases, actors and the state symbols share the class diagram.
    out += "allowmixing\n";
    // Visibility signs stay the texts the user typed.
    out += "skinparam classAttributeIconSize 0\n";
    PumlBarSprites(out, doc);
    for (POSITION pos = doc.GetIconList().GetHeadPosition(); pos;) {
        const CClassIcon* pIcon = doc.GetIconList().GetNext(pos);
        const std::size_t nStart = out.size();
        const int nFirst = lines.Next();
        PumlIcon(out, Id(ids, pIcon), *pIcon, losses);
        spans.icons.push_back(lines.Since(nStart, nFirst));
    }
    for (POSITION pos = doc.GetLinkList().GetHeadPosition(); pos;) {
        const CLinkLine* pLink = doc.GetLinkList().GetNext(pos);
        const std::string strA = Id(ids, pLink->m_endA.m_pIcon);
        const std::string strB = Id(ids, pLink->m_endB.m_pIcon);
        const std::size_t nStart = out.size();
        const int nFirst = lines.Next();
        if (strA.empty() || strB.empty()) {
            spans.links.emplace_back();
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
        spans.links.push_back(lines.Since(nStart, nFirst));
    }
    int nText = 1;
    for (POSITION pos = doc.GetCommentList().GetHeadPosition(); pos;) {
        const CComment* pComment = doc.GetCommentList().GetNext(pos);
        const std::size_t nStart = out.size();
        const int nFirst = lines.Next();
        out += "label " + PumlText(pComment->m_strText) + " as T" + Number(nText++) + "\n";
        spans.comments.push_back(lines.Since(nStart, nFirst));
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
    if (!doc.GetFreeLineList().IsEmpty()) {
        out += "' " + Number(Count(doc.GetFreeLineList())) + " free lines are left out.\n";
    }
    if (bLayoutBlock) {
        AppendLayoutBlock(out, "'", doc, spans);
    }
    out += "@enduml\n";
    return QByteArray::fromStdString(out);
}

QByteArray ExportMermaid(const CTesseraDoc& doc, bool bLayoutBlock) {
    const auto ids = IconIds(doc);
    CLosses losses;
    std::string out;
    out.reserve(ExpectedSize(doc));
    CLineCounter lines(out);
    CTextSpans spans;
    out += "classDiagram\n";
    out += "  %% Positions and sizes are left to Mermaid.\n";
    // Icons, notes and links; comments and losses are no statements.
    const bool bStatements = !doc.GetIconList().IsEmpty();
    for (POSITION pos = doc.GetIconList().GetHeadPosition(); pos;) {
        const CClassIcon* pIcon = doc.GetIconList().GetNext(pos);
        const std::size_t nStart = out.size();
        const int nFirst = lines.Next();
        if (pIcon->m_nKind == ICON_NOTE) {
            // A note is no node in Mermaid: it is written for each icon it is linked to.
            std::vector<const CClassIcon*> targets;
            for (POSITION posLink = doc.GetLinkList().GetHeadPosition(); posLink;) {
                const CLinkLine* pLink = doc.GetLinkList().GetNext(posLink);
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
            spans.icons.push_back(lines.Since(nStart, nFirst));
            continue;
        }
        MmdIcon(out, Id(ids, pIcon), *pIcon, losses);
        spans.icons.push_back(lines.Since(nStart, nFirst));
    }
    bool bNoteLinks = false;
    for (POSITION pos = doc.GetLinkList().GetHeadPosition(); pos;) {
        const CLinkLine* pLink = doc.GetLinkList().GetNext(pos);
        const CClassIcon* pA = pLink->m_endA.m_pIcon;
        const CClassIcon* pB = pLink->m_endB.m_pIcon;
        const std::size_t nStart = out.size();
        const int nFirst = lines.Next();
        if (!pA || !pB || Id(ids, pA).empty() || Id(ids, pB).empty()) {
            spans.links.emplace_back();
            continue;
        }
        if (pA->m_nKind == ICON_NOTE || pB->m_nKind == ICON_NOTE) {
            bNoteLinks = bNoteLinks || (pA->m_nKind == ICON_NOTE && pB->m_nKind == ICON_NOTE);
            spans.links.emplace_back();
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
        spans.links.push_back(lines.Since(nStart, nFirst));
    }
    for (POSITION pos = doc.GetCommentList().GetHeadPosition(); pos;) {
        ++losses.nTexts;
        doc.GetCommentList().GetNext(pos);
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
    if (!doc.GetFreeLineList().IsEmpty()) {
        out += "  %% " + Number(Count(doc.GetFreeLineList())) + " free lines are left out.\n";
    }
    if (!bStatements) {
        // Mermaid refuses a class diagram without a statement; this one draws nothing.
        out += "  direction TB\n";
    }
    std::string block;
    if (bLayoutBlock) {
        AppendLayoutBlock(block, "%%", doc, spans);
    }
    long long nLength = Utf16Units(out) + Utf16Units(block);
    std::string strWarning;
    if (nLength > MERMAID_MAX_TEXT) {
        if (bLayoutBlock) {
            // The warning's line comes first, so every element's lines start one later.
            for (auto* pSpans : {&spans.icons, &spans.links, &spans.comments}) {
                for (CTextSpan& span : *pSpans) {
                    span.nFirstLine += span.nLines > 0 ? 1 : 0;
                }
            }
            nLength -= Utf16Units(block);
            block.clear();
            AppendLayoutBlock(block, "%%", doc, spans);
            nLength += Utf16Units(block);
        }
        strWarning = QStringLiteral("%% %1 characters: Mermaid refuses a text over %2 unless its "
                                    "maxTextSize is raised.\n")
                         .arg(nLength)
                         .arg(MERMAID_MAX_TEXT)
                         .toUtf8()
                         .toStdString();
    }
    // Each part is let go once copied, so a diagram of huge texts is not held four times over.
    QByteArray text;
    text.reserve(static_cast<qsizetype>(strWarning.size() + out.size() + block.size()));
    text.append(strWarning.data(), static_cast<qsizetype>(strWarning.size()));
    text.append(out.data(), static_cast<qsizetype>(out.size()));
    std::string().swap(out);
    text.append(block.data(), static_cast<qsizetype>(block.size()));
    return text;
}

long long MermaidLength(const QByteArray& text) {
    // Mermaid counts the UTF-16 units of a JavaScript string. Counted on the bytes when they are
    // valid, as ours are: converting a huge text would hold it twice more.
    if (QByteArrayView(text).isValidUtf8()) {
        return Utf16Units(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }
    return QString::fromUtf8(text).size();
}

// Pairs with the BEGIN above the namespace; code that joins strings has to stay between the two.
TESSERA_NO_RESTRICT_WARNING_END
