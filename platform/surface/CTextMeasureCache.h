#pragma once

#include "core/CSize.h"

#include <QString>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Text extents remembered across paints. Shaping a line costs microseconds and a large diagram
// measures every text on every paint, so a view keeps one of these and lends it to each surface
// it paints with. Tables are kept per font; a surface holds on to its table only while the
// cache's generation is unchanged.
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
    unsigned GetGeneration() const { return m_nGeneration; }
    void Clear();

private:
    struct CEntry {
        QString strFontKey;
        Table table;
    };
    std::vector<std::unique_ptr<CEntry>> m_entries;
    unsigned m_nGeneration = 0;
};
