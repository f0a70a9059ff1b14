#include "surface/CTextMeasureCache.h"

#include "core/Cp932Codec.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <exception>
#include <thread>

namespace {

using Entry = CTextMeasureCache::Table::value_type;

// Starting a thread and loading its font costs about as much as shaping a few hundred lines.
constexpr std::size_t MIN_TEXTS_PER_THREAD = 512;
// Shaping shares a few of the toolkit's locks and counters between threads: past eight, a large
// export measures slower, not faster.
constexpr int MAX_MEASURE_THREADS = 8;

void MeasureEntries(const QFont& font, Entry* const* ppFirst, Entry* const* ppLast) {
    const QFontMetrics metrics(font);
    for (; ppFirst != ppLast; ++ppFirst) {
        Entry& entry = **ppFirst;
        entry.second.cx = metrics.horizontalAdvance(
            Cp932Codec::ToUnicode(entry.first.data(), entry.first.size()));
    }
}

// A font with a private of its own: fonts sharing one swap their engines back and forth when
// used from two threads. A default font would share the application's.
bool DetachedCopy(const QFont& font, QFont* pCopy) {
    QFont copy(font.families());
    if (!copy.fromString(font.toString()) || copy.key() != font.key()) {
        return false;
    }
    *pCopy = copy;
    return true;
}

} // namespace

CTextMeasureCache::CTextMeasureCache(const CTextMeasureCache& other)
    : m_nGeneration(other.m_nGeneration) {
    for (const auto& pEntry : other.m_entries) {
        m_entries.push_back(
            std::make_unique<CEntry>(CEntry{pEntry->strFontKey, pEntry->table, pEntry->font, {}}));
    }
}

CTextMeasureCache::CEntry& CTextMeasureCache::EntryFor(const QString& strFontKey) {
    for (auto& pEntry : m_entries) {
        if (pEntry->strFontKey == strFontKey) {
            return *pEntry;
        }
    }
    if (m_entries.size() >= MAX_FONTS) {
        // Dropping a table invalidates what surfaces hold: they look up again.
        m_entries.erase(m_entries.begin());
        ++m_nGeneration;
    }
    m_entries.push_back(std::make_unique<CEntry>(CEntry{strFontKey, {}, {}, {}}));
    return *m_entries.back();
}

CTextMeasureCache::Table& CTextMeasureCache::TableFor(const QString& strFontKey) {
    return EntryFor(strFontKey).table;
}

CTextMeasureCache::Table& CTextMeasureCache::TableFor(const QFont& font) {
    CEntry& entry = EntryFor(font.key());
    if (entry.missing.empty()) {
        entry.font = font;
    }
    return entry.table;
}

void CTextMeasureCache::Clear() {
    m_entries.clear();
    ++m_nGeneration;
}

void CTextMeasureCache::NoteMissing(const Table* pTable, Table::value_type* pEntry) {
    for (auto& p : m_entries) {
        if (&p->table == pTable) {
            p->missing.push_back(pEntry);
            return;
        }
    }
}

void CTextMeasureCache::MeasureGathered(int nThreads) {
    m_bGathering = false;
    if (nThreads <= 0) {
        nThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1,
                              MAX_MEASURE_THREADS);
    }
    for (auto& pEntry : m_entries) {
        std::vector<Entry*> missing = std::move(pEntry->missing);
        pEntry->missing.clear();
        const std::size_t n = missing.size();
        int nParts = static_cast<int>(std::clamp<std::size_t>(n / MIN_TEXTS_PER_THREAD, 1,
                                                              static_cast<std::size_t>(nThreads)));
        std::vector<QFont> fonts(static_cast<std::size_t>(nParts - 1));
        for (QFont& font : fonts) {
            if (!DetachedCopy(pEntry->font, &font)) {
                fonts.clear();
                break;
            }
        }
        // Threads take the first parts; this thread shapes the rest with the font it has.
        std::vector<std::thread> threads;
        std::vector<std::exception_ptr> errors(fonts.size() + 1);
        std::size_t nStart = 0;
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            const std::size_t nEnd = n * (i + 1) / static_cast<std::size_t>(nParts);
            try {
                threads.emplace_back([&font = fonts[i], &error = errors[i],
                                      first = missing.data() + nStart,
                                      last = missing.data() + nEnd] {
                    try {
                        MeasureEntries(font, first, last);
                    } catch (...) {
                        error = std::current_exception();
                    }
                });
            } catch (...) {
                break;
            }
            nStart = nEnd;
        }
        try {
            MeasureEntries(pEntry->font, missing.data() + nStart, missing.data() + n);
        } catch (...) {
            errors.back() = std::current_exception();
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        for (const std::exception_ptr& pError : errors) {
            if (pError) {
                std::rethrow_exception(pError);
            }
        }
    }
}
