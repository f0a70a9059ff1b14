#include "surface/LongLine.h"

#include "core/Cp932Codec.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::size_t PIECE_BYTES = 8192;
// Kerning, ligatures and script runs reach a few characters back; this many is plenty.
constexpr qsizetype CONTEXT_UNITS = 64;
// Drawn glyphs are shaped a run at a time; a window wider than this many pieces takes several.
constexpr int PIECES_PER_RUN = 16;

// Walks a line a piece at a time, keeping the advance of the text before each piece.
class CPieceWalk {
public:
    CPieceWalk(const QFontMetricsF& metrics, std::string_view bytes)
        : m_metrics(metrics), m_bytes(bytes) {}

    bool Next() {
        if (m_nUsed >= m_bytes.size()) {
            return false;
        }
        m_dBefore += m_dAdded;
        if (!m_strPiece.isEmpty()) {
            m_strContext = (m_strContext + m_strPiece).right(CONTEXT_UNITS);
        }
        std::size_t nUsed = 0;
        m_strPiece = Cp932Codec::ToUnicodePiece(m_bytes.data() + m_nUsed, m_bytes.size() - m_nUsed,
                                                PIECE_BYTES, &nUsed);
        m_nUsed += nUsed;
        m_dContext = Advance(m_strContext);
        m_dAdded = Advance(m_strContext + m_strPiece) - m_dContext;
        return true;
    }

    const QString& Piece() const { return m_strPiece; }
    // The advance of the text before the piece, and what the piece adds to it.
    double Before() const { return m_dBefore; }
    double Added() const { return m_dAdded; }
    // Where the piece's first glyph stands in the whole line: the text before it shaped with
    // the piece's start after it, which a kerning pair across the cut changes.
    double Start() const {
        if (m_strContext.isEmpty()) {
            return m_dBefore;
        }
        const QString strHead = m_strPiece.left(CONTEXT_UNITS);
        return m_dBefore + Advance(m_strContext + strHead) - m_dContext - Advance(strHead);
    }

private:
    double Advance(const QString& str) const {
        return str.isEmpty() ? 0.0 : m_metrics.horizontalAdvance(str);
    }

    const QFontMetricsF& m_metrics;
    std::string_view m_bytes;
    std::size_t m_nUsed = 0;
    QString m_strContext;
    QString m_strPiece;
    double m_dContext = 0;
    double m_dBefore = 0;
    double m_dAdded = 0;
};

} // namespace

std::string LongLineKey(std::string_view bytes) {
    std::string key(bytes.substr(0, LONG_LINE_BYTES));
    const std::uint64_t nParts[2] = {bytes.size(), std::hash<std::string_view>()(bytes)};
    key.append(reinterpret_cast<const char*>(nParts), sizeof nParts);
    return key;
}

int LineWidth(const QFont& font, std::string_view bytes) {
    if (!IsLongLine(bytes)) {
        return std::min(
            QFontMetrics(font).horizontalAdvance(Cp932Codec::ToUnicode(bytes.data(), bytes.size())),
            LINE_EXTENT_LIMIT);
    }
    const double dAdvance = LongLineAdvance(QFontMetricsF(font), bytes, LINE_EXTENT_LIMIT);
    // Rounded as QFontMetrics rounds its fixed-point advance.
    return static_cast<int>(std::min(std::floor(dAdvance + 0.5), double{LINE_EXTENT_LIMIT}));
}

double LongLineAdvance(const QFontMetricsF& metrics, std::string_view bytes, double dLimit) {
    CPieceWalk walk(metrics, bytes);
    double dAdvance = 0;
    while (dAdvance <= dLimit && walk.Next()) {
        dAdvance = walk.Before() + walk.Added();
    }
    return dAdvance;
}

void ForEachVisibleRun(const QFontMetricsF& metrics, std::string_view bytes, double dLeft,
                       double dRight,
                       const std::function<void(const QString& strRun, double dStart)>& draw) {
    // Glyphs overhang their advance a little.
    const double dMargin = 2.0 * metrics.height() + 8.0;
    CPieceWalk walk(metrics, bytes);
    QString strRun;
    double dRunStart = 0;
    int nPieces = 0;
    bool bShows = false;
    while (walk.Next() && walk.Before() <= dRight + dMargin) {
        if (walk.Before() + walk.Added() < dLeft - dMargin) {
            // A run shaped without the text before it may start differently, so the run starts
            // with the last piece that does not show.
            strRun = walk.Piece();
            dRunStart = walk.Start();
            nPieces = 1;
            continue;
        }
        bShows = true;
        if (nPieces == 0) {
            dRunStart = walk.Start();
        }
        strRun += walk.Piece();
        if (++nPieces >= PIECES_PER_RUN) {
            draw(strRun, dRunStart);
            strRun.clear();
            nPieces = 0;
        }
    }
    if (bShows && nPieces > 0) {
        draw(strRun, dRunStart);
    }
}
