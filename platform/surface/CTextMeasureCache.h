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
// gathers: a surface that misses a text then notes it and lays out with a zero width. Noted
// texts are shaped on other threads while the layout goes on, and MeasureGathered waits for
// them and shapes the rest.
class CTextMeasureCache {
public:
    using Table = std::unordered_map<std::string, CSize>;

    static constexpr std::size_t MAX_FONTS = 4;
    static constexpr std::size_t MAX_ENTRIES_PER_FONT = 1 << 18;

    CTextMeasureCache();
    // A copy holds the same extents: threads drawing at once each start from what one measured.
    CTextMeasureCache(const CTextMeasureCache& other);
    CTextMeasureCache& operator=(const CTextMeasureCache&) = delete;
    ~CTextMeasureCache();

    Table& TableFor(const QString& strFontKey);
    // The table for the font's description; a gathering cache keeps the font to shape with.
    Table& TableFor(const QFont& font);
    unsigned GetGeneration() const { return m_nGeneration; }
    void Clear();

    // Noted texts are shaped by up to nThreads threads, this one included (0: as many as the
    // machine has, up to a few).
    void BeginGathering(int nThreads = 0);
    bool IsGathering() const { return m_bGathering; }
    // The entry stays in pTable (a placeholder of the line's height) until measured.
    void NoteMissing(const Table* pTable, Table::value_type* pEntry);
    // Shapes every noted text not shaped yet, waits for the other threads and ends gathering.
    // Each thread shapes with a font of its own made from the same description, so the
    // extents are those one thread would measure.
    void MeasureGathered();

private:
    struct CEntry {
        QString strFontKey;
        Table table;
        QFont font;
        // Tells a dropped table's shaped texts from those of a table made after it.
        unsigned nSerial;
        std::vector<Table::value_type*> missing;
    };
    class CShapers;
    CEntry& EntryFor(const QString& strFontKey);
    // Hands the entry's noted texts to the shaping threads.
    void PassOn(CEntry& entry);

    std::vector<std::unique_ptr<CEntry>> m_entries;
    unsigned m_nSerials = 0;
    // Tables dropped while their texts may be being shaped, kept until the shaping is done.
    std::vector<std::unique_ptr<CEntry>> m_dropped;
    // After the tables, so that its threads end before the texts they read go.
    std::unique_ptr<CShapers> m_pShapers;
    unsigned m_nGeneration = 0;
    bool m_bGathering = false;
};
