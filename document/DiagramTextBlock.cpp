/*
 * Writes the layout block, the comment lines that carry what the diagram text itself cannot
 * express. One header line gives the version and canvas size, then icons, links, comments and free
 * lines follow in document order, one line each. Small helpers append or return the fields, while
 * the element loops share the output string and, for icons, links and comments, look up spans by
 * list position. Icons have to come first, because the links name their ends by the numbers given
 * out there.
 */
#include "document/DiagramTextBlock.h"

#include "core/NoRestrictWarning.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "elements/CLinePath.h"
#include "elements/IconKinds.h"
#include "links/CLinkLine.h"

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <unordered_map>

TESSERA_NO_RESTRICT_WARNING_BEGIN

namespace {

// Encoded a piece at a time into the block, so that a huge text is not held encoded twice more.
void AppendBase64(std::string& out, const CString& str) {
    // 49152 bytes become exactly 65536 characters with no padding due, so the joined pieces equal
    // one encoding of the whole text.
    constexpr int PIECE_BYTES = 3 << 14; // whole groups of three: only the last piece ends short
    const int n = str.GetLength();
    // Four characters for every three bytes, rounded up: 4 bytes reserve 8, though without padding
    // only 6 are written.
    out.reserve(out.size() + (static_cast<std::size_t>(n) + 2) / 3 * 4);
    for (int i = 0; i < n; i += PIECE_BYTES) {
        // fromRawData borrows the string's bytes without copying; they are only needed until
        // toBase64 returns.
        const QByteArray encoded =
            QByteArray::fromRawData(str.GetString() + i, std::min(PIECE_BYTES, n - i))
                .toBase64(QByteArray::OmitTrailingEquals);
        out.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    }
}

// An empty text writes no key at all, so a missing key stands for an empty text.
void Text(std::string& out, const char* pszKey, const CString& str) {
    if (!str.IsEmpty()) {
        out += ' ';
        out += pszKey;
        out += '=';
        AppendBase64(out, str);
    }
}

std::string Hex(unsigned n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", n);
    return buf;
}

std::string Rect(const CRect& rc) {
    return std::to_string(rc.left) + ',' + std::to_string(rc.top) + ',' + std::to_string(rc.right) +
           ',' + std::to_string(rc.bottom);
}

// Gives "10,20;30,40" for two points. A null path and one without points both give an empty
// string, so the caller's "p=" then stands with no value.
std::string Points(const CLinePath* pPath) {
    std::string out;
    if (!pPath) {
        return out;
    }
    for (POSITION pos = pPath->m_points.GetHeadPosition(); pos;) {
        const CPoint& pt = pPath->m_points.GetNext(pos);
        if (!out.empty()) {
            out += ';';
        }
        out += std::to_string(pt.x) + ',' + std::to_string(pt.y);
    }
    return out;
}

void Span(std::string& out, const std::vector<CTextSpan>& spans, std::size_t i) {
    if (i < spans.size() && spans[i].nLines > 0) {
        out += " @" + std::to_string(spans[i].nFirstLine) + '+' + std::to_string(spans[i].nLines) +
               " h=" + Hex(spans[i].nHash);
    }
}

} // namespace

std::uint32_t TextSpanHash(const char* pData, std::size_t nSize) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < nSize; ++i) {
        // The cast keeps bytes from 0x80 up from being sign-extended, which would flip the upper
        // bits of the hash.
        h ^= static_cast<unsigned char>(pData[i]);
        // Unsigned 32-bit arithmetic wraps here, and a reader has to wrap the same way to get an
        // equal hash.
        h *= 16777619u;
    }
    return h;
}

void AppendLayoutBlock(std::string& out, const std::string& strPrefix, const CTesseraDoc& doc,
                       const CTextSpans& spans) {
    const std::string strLead = strPrefix + LAYOUT_BLOCK_WORD + ' ';
    out += strLead + "v" + std::to_string(LAYOUT_BLOCK_VERSION) +
           " canvas=" + std::to_string(doc.GetCanvasSize().cx) + ',' +
           std::to_string(doc.GetCanvasSize().cy) + '\n';
    std::unordered_map<const CClassIcon*, int> ids;
    std::size_t i = 0;
    for (POSITION pos = doc.GetIconList().GetHeadPosition(); pos; ++i) {
        const CClassIcon* p = doc.GetIconList().GetNext(pos);
        // Numbered from 1 in list order, as the exporters number their E ids, so E3 here and in
        // the diagram text are the same icon.
        ids.emplace(p, static_cast<int>(i) + 1);
        out += strLead + 'E' + std::to_string(i + 1);
        Span(out, spans.icons, i);
        out += " k=" + std::to_string(IconKindCode(p->m_nKind)) + " r=" + Rect(p->m_rect) +
               " c=" + Hex(p->m_crColor) + ',' + Hex(p->m_crTextColor) +
               " s=" + std::to_string(p->m_bShowAttributes) + ',' +
               std::to_string(p->m_bShowOperations);
        Text(out, "n", p->m_strName);
        Text(out, "st", p->m_strStereotype);
        Text(out, "a", p->m_strAttributes);
        Text(out, "o", p->m_strOperations);
        Text(out, "d", p->m_strDocument);
        out += '\n';
    }
    i = 0;
    for (POSITION pos = doc.GetLinkList().GetHeadPosition(); pos; ++i) {
        const CLinkLine* p = doc.GetLinkList().GetNext(pos);
        const auto a = ids.find(p->m_endA.m_pIcon);
        const auto b = ids.find(p->m_endB.m_pIcon);
        if (a == ids.end() || b == ids.end()) {
            // An end without an icon in the list cannot be named, so the link is dropped. The loop
            // still advances i, which leaves a gap in the L numbers but keeps later links matched
            // to their spans.
            continue;
        }
        out += strLead + 'L' + std::to_string(i + 1);
        Span(out, spans.links, i);
        out += " A=E" + std::to_string(a->second) + " B=E" + std::to_string(b->second) +
               " k=" + std::to_string(p->m_endA.m_nKind) + ',' + std::to_string(p->m_endB.m_nKind) +
               " y=" + std::to_string(p->m_nLineStyle) + " ba=" + Rect(p->m_endA.m_rcBox) +
               " bb=" + Rect(p->m_endB.m_rcBox) + " p=" + Points(p->m_pPath);
        Text(out, "ta", p->m_endA.m_strText);
        Text(out, "tb", p->m_endB.m_strText);
        out += '\n';
    }
    i = 0;
    for (POSITION pos = doc.GetCommentList().GetHeadPosition(); pos; ++i) {
        const CComment* p = doc.GetCommentList().GetNext(pos);
        out += strLead + 'T' + std::to_string(i + 1);
        Span(out, spans.comments, i);
        out += " r=" + Rect(p->m_rect) + " c=" + Hex(p->m_crColor) + ',' + Hex(p->m_crTextColor);
        Text(out, "t", p->m_strText);
        out += '\n';
    }
    i = 0;
    for (POSITION pos = doc.GetFreeLineList().GetHeadPosition(); pos; ++i) {
        const CFreeLine* p = doc.GetFreeLineList().GetNext(pos);
        // Free lines carry no span, since the diagram text only counts them.
        out += strLead + 'F' + std::to_string(i + 1) + " y=" + std::to_string(p->m_nStyle) +
               " w=" + std::to_string(p->m_bArrowStart) + ',' + std::to_string(p->m_bArrowEnd) +
               " p=" + Points(p->m_pPath) + '\n';
    }
}

TESSERA_NO_RESTRICT_WARNING_END
