#pragma once

#include "core/CSize.h"

#include <QFont>
#include <QString>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Text extents remembered across paints. Shaping a line costs microseconds and a large diagram
// measures every text on every paint, so a view keeps one of these and lends it to each surface
// it paints with. Tables are kept per font; a surface holds on to its table only while the
// cache's generation is unchanged.
//
// An export shapes thousands of texts before it draws any. It can lay out once while the cache
// gathers: a surface that misses a text then notes it and lays out with a zero width, and
// MeasureGathered shapes all the noted texts on several threads.
class CTextMeasureCache {
public:
    using Table = std::unordered_map<std::string, CSize>;

    static constexpr std::size_t MAX_FONTS = 4;
    static constexpr std::size_t MAX_ENTRIES_PER_FONT = 1 << 18;

    CTextMeasureCache() = default;
    // A copy holds the same extents: threads drawing at once each start from what one measured.
    CTextMeasureCache(const CTextMeasureCache& other);
    CTextMeasureCache& operator=(const CTextMeasureCache&) = delete;

    Table& TableFor(const QString& strFontKey);
    // The table for the font's description; a gathering cache keeps the font to shape with.
    Table& TableFor(const QFont& font);
    unsigned GetGeneration() const { return m_nGeneration; }
    void Clear();

    void BeginGathering() { m_bGathering = true; }
    bool IsGathering() const { return m_bGathering; }
    // The entry stays in pTable (a placeholder of the line's height) until measured.
    void NoteMissing(const Table* pTable, Table::value_type* pEntry);
    // Shapes every noted text, the work shared by up to nThreads threads (0: as many as the
    // machine has, up to a few), and ends gathering. Each thread shapes with a font of its own
    // made from the same description, so the extents are those one thread would measure.
    void MeasureGathered(int nThreads = 0);

private:
    struct CEntry {
        QString strFontKey;
        Table table;
        QFont font;
        std::vector<Table::value_type*> missing;
    };
    CEntry& EntryFor(const QString& strFontKey);

    std::vector<std::unique_ptr<CEntry>> m_entries;
    unsigned m_nGeneration = 0;
    bool m_bGathering = false;
};
