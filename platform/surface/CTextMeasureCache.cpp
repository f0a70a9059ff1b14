/*
 * Finds or creates a font's extent table by linear search, and raises the generation whenever
 * tables are destroyed, so that holders of a reference can tell it is dead.
 */
#include "surface/CTextMeasureCache.h"

CTextMeasureCache::CTextMeasureCache(const CTextMeasureCache& other)
    : m_nGeneration(other.m_nGeneration) {
    for (const auto& pEntry : other.m_entries) {
        m_entries.push_back(std::make_unique<CEntry>(*pEntry));
    }
}

CTextMeasureCache::Table& CTextMeasureCache::TableFor(const QString& strFontKey) {
    for (auto& pEntry : m_entries) {
        if (pEntry->strFontKey == strFontKey) {
            return pEntry->table;
        }
    }
    // A hit does not reorder entries, so a fifth font evicts the earliest added, even one just
    // used.
    if (m_entries.size() >= MAX_FONTS) {
        // Dropping a table invalidates what surfaces hold: they look up again.
        m_entries.erase(m_entries.begin());
        ++m_nGeneration;
    }
    // Each entry has its own heap block, so references to other tables survive the vector growing
    // or shifting.
    m_entries.push_back(std::make_unique<CEntry>(CEntry{strFontKey, {}}));
    return m_entries.back()->table;
}

void CTextMeasureCache::Clear() {
    m_entries.clear();
    ++m_nGeneration;
}
