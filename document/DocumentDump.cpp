/*
 * Turns a loaded diagram into JSON text by walking the document's icon, link, comment and free
 * line lists once each. DumpDocument first numbers the icons, since link ends hold pointers and
 * are printed as those numbers. It then hands each list to CJsonWriter::Array together with a
 * lambda that prints one element's fields. Everything is appended to a single string in the
 * writer, which becomes the returned byte array. Commas are not worked out afterwards: each call
 * says through bLast whether its item closes the enclosing object or list.
 */
#include "document/DocumentDump.h"

#include "core/Cp932Codec.h"
#include "core/NoRestrictWarning.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/CLinePath.h"
#include "links/CLinkLine.h"

#include <QByteArray>
#include <cstdio>
#include <string>
#include <unordered_map>

namespace {

// Builds indented JSON by plain appending and does not check the structure. Callers must balance
// the braces, pass values that are already valid JSON, and set bLast on the final item of each
// object. The static helpers return fragments and leave m_out alone.
class CJsonWriter {
public:
    std::string m_out;

    // One indent level is two spaces, so level 3 (the fields of an element) starts in column 7.
    void Line(int nIndent, const std::string& strText) {
        m_out.append(static_cast<std::size_t>(2 * nIndent), ' ');
        m_out += strText;
        m_out += '\n';
    }

    // "name": "text", written in place: a huge text is not copied from string to string.
    void TextField(int nIndent, const char* pszName, const CString& str, bool bLast) {
        m_out.append(static_cast<std::size_t>(2 * nIndent), ' ');
        m_out += '"';
        m_out += pszName;
        m_out += "\": ";
        AppendQuoted(m_out, str);
        m_out += bLast ? "\n" : ",\n";
    }

    static std::string Quote(const CString& str) {
        std::string out;
        AppendQuoted(out, str);
        return out;
    }

    static void AppendQuoted(std::string& out, const CString& str) {
        out += '"';
        // Converted a piece at a time: a huge text is not held whole in UTF-16 and UTF-8 too.
        constexpr std::size_t PIECE_BYTES = 1 << 16;
        const std::string& bytes = str.Bytes();
        out.reserve(out.size() + bytes.size() + 2);
        // nUsed is the number of source bytes the codec consumed, which can differ from the length
        // of the UTF-8 it gave back. The loop moves on by it alone, so it relies on each call
        // consuming at least one byte.
        for (std::size_t nAt = 0; nAt < bytes.size();) {
            std::size_t nUsed = 0;
            const QByteArray utf8 = Cp932Codec::ToUnicodePiece(
                                        bytes.data() + nAt, bytes.size() - nAt, PIECE_BYTES, &nUsed)
                                        .toUtf8();
            nAt += nUsed;
            AppendEscaped(out, utf8);
        }
        out += '"';
    }

    // Works byte by byte, which is sound for UTF-8: every byte of a multi-byte character is 0x80
    // or above, so none can be taken for a quote, backslash or control character, and they pass
    // through unchanged.
    static void AppendEscaped(std::string& out, const QByteArray& utf8) {
        for (char ch : utf8) {
            const auto c = static_cast<unsigned char>(ch);
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
            }
        }
    }

    // A quoted string, because JSON has no hexadecimal numbers. The fixed eight digits keep
    // colours equally wide: 255 gives "0x000000FF".
    static std::string Colour(COLORREF cr) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "\"0x%08X\"", static_cast<unsigned>(cr));
        return buf;
    }

    // The order is left, top, right, bottom: edges, not a width and height.
    static std::string Rect(const CRect& rc) {
        TESSERA_NO_RESTRICT_WARNING_BEGIN
        return "[" + std::to_string(rc.left) + ", " + std::to_string(rc.top) + ", " +
               std::to_string(rc.right) + ", " + std::to_string(rc.bottom) + "]";
        TESSERA_NO_RESTRICT_WARNING_END
    }

    // Two points give [[10, 20], [30, 40]]. A null path and a path without points both give [], so
    // the dump does not tell them apart.
    static std::string Points(const CLinePath* pPath) {
        std::string out = "[";
        if (pPath) {
            for (POSITION pos = pPath->m_points.GetHeadPosition(); pos;) {
                const CPoint& pt = pPath->m_points.GetNext(pos);
                // More than the opening bracket means that a point has already been written, so a
                // separator is due.
                if (out.size() > 1) {
                    out += ", ";
                }
                TESSERA_NO_RESTRICT_WARNING_BEGIN
                out += "[" + std::to_string(pt.x) + ", " + std::to_string(pt.y) + "]";
                TESSERA_NO_RESTRICT_WARNING_END
            }
        }
        return out + "]";
    }

    // The value goes in as it stands. Text must pass through Quote first, or it would break the
    // JSON.
    static std::string Field(const char* pszName, const std::string& strValue, bool bLast) {
        return std::string("\"") + pszName + "\": " + strValue + (bLast ? "" : ",");
    }
    // Flags such as showAttributes end up here as well and are printed as numbers, not as true or
    // false.
    static std::string Field(const char* pszName, int nValue, bool bLast) {
        return Field(pszName, std::to_string(nValue), bLast);
    }

    // Writes "name": [ ... ] with one object per element.
    template <class TList, class F>
    void Array(const char* pszName, const TList& list, bool bLast, F writeElement) {
        if (list.IsEmpty()) {
            Line(1, Field(pszName, "[]", bLast));
            return;
        }
        Line(1, std::string("\"") + pszName + "\": [");
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            auto* pElement = list.GetNext(pos);
            Line(2, "{");
            writeElement(pElement);
            // GetNext has already moved pos past this element, so a null pos marks the last one,
            // which must have no comma.
            Line(2, pos ? "}," : "}");
        }
        Line(1, bLast ? "]" : "],");
    }
};

} // namespace

QByteArray DumpDocument(const CTesseraDoc& doc) {
    CJsonWriter w;
    // Numbers follow list order from 0, the same order in which the icons array is written below,
    // so a link's number is the position in that array.
    std::unordered_map<const CClassIcon*, int> iconIndex;
    int nIndex = 0;
    for (POSITION pos = doc.GetIconList().GetHeadPosition(); pos;) {
        iconIndex.emplace(doc.GetIconList().GetNext(pos), nIndex++);
    }
    // Only looks the pointer up and does not follow it. An end without an icon, or with one that
    // is not in the list, is printed as null.
    auto iconRef = [&](const CClassIcon* pIcon) {
        auto it = iconIndex.find(pIcon);
        return it == iconIndex.end() ? std::string("null") : std::to_string(it->second);
    };

    w.Line(0, "{");
    w.Line(1,
           CJsonWriter::Field("canvas",
                              "{\"width\": " + std::to_string(doc.GetCanvasSize().cx) +
                                  ", \"height\": " + std::to_string(doc.GetCanvasSize().cy) + "}",
                              false));
    w.Array("icons", doc.GetIconList(), false, [&](const CClassIcon* p) {
        w.TextField(3, "stereotype", p->m_strStereotype, false);
        w.TextField(3, "name", p->m_strName, false);
        w.TextField(3, "attributes", p->m_strAttributes, false);
        w.TextField(3, "operations", p->m_strOperations, false);
        w.Line(3, CJsonWriter::Field("color", CJsonWriter::Colour(p->m_crColor), false));
        w.Line(3, CJsonWriter::Field("textColor", CJsonWriter::Colour(p->m_crTextColor), false));
        w.Line(3, CJsonWriter::Field("kind", IconKindCode(p->m_nKind), false));
        w.Line(3, CJsonWriter::Field("showAttributes", p->m_bShowAttributes, false));
        w.Line(3, CJsonWriter::Field("showOperations", p->m_bShowOperations, false));
        w.TextField(3, "document", p->m_strDocument, false);
        w.Line(3, CJsonWriter::Field("rect", CJsonWriter::Rect(p->m_rect), true));
    });
    w.Array("links", doc.GetLinkList(), false, [&](const CLinkLine* p) {
        // Each end is one line holding a nested object, so a change to one end shows up as one
        // changed line. The comma after its closing brace is fixed because lineStyle follows both
        // ends.
        for (const CLinkEnd* pEnd : {&p->m_endA, &p->m_endB}) {
            w.Line(3, std::string(pEnd == &p->m_endA ? "\"endA\"" : "\"endB\"") + ": {" +
                          CJsonWriter::Field("kind", pEnd->m_nKind, false) + " " +
                          CJsonWriter::Field("icon", iconRef(pEnd->m_pIcon), false) + " " +
                          CJsonWriter::Field("text", CJsonWriter::Quote(pEnd->m_strText), false) +
                          " " + CJsonWriter::Field("box", CJsonWriter::Rect(pEnd->m_rcBox), true) +
                          "},");
        }
        w.Line(3, CJsonWriter::Field("lineStyle", p->m_nLineStyle, false));
        w.Line(3, CJsonWriter::Field("points", CJsonWriter::Points(p->m_pPath), true));
    });
    w.Array("comments", doc.GetCommentList(), false, [&](const CComment* p) {
        w.Line(3, CJsonWriter::Field("rect", CJsonWriter::Rect(p->m_rect), false));
        w.TextField(3, "text", p->m_strText, false);
        w.Line(3, CJsonWriter::Field("color", CJsonWriter::Colour(p->m_crColor), false));
        w.Line(3, CJsonWriter::Field("textColor", CJsonWriter::Colour(p->m_crTextColor), true));
    });
    // The last member of the outer object, hence true for bLast. An array added after it must take
    // over that flag.
    w.Array("freeLines", doc.GetFreeLineList(), true, [&](const CFreeLine* p) {
        w.Line(3, CJsonWriter::Field("style", p->m_nStyle, false));
        w.Line(3, CJsonWriter::Field("arrowStart", p->m_bArrowStart, false));
        w.Line(3, CJsonWriter::Field("arrowEnd", p->m_bArrowEnd, false));
        w.Line(3, CJsonWriter::Field("points", CJsonWriter::Points(p->m_pPath), true));
    });
    w.Line(0, "}");
    return QByteArray::fromStdString(w.m_out);
}
