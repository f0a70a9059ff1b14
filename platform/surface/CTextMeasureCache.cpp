#include "surface/CTextMeasureCache.h"

#include "core/Cp932Codec.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace {

using Entry = CTextMeasureCache::Table::value_type;

// Texts handed to a shaping thread at a time: starting a thread and loading its font costs
// about as much as shaping a few hundred lines.
constexpr std::size_t TEXTS_PER_BATCH = 512;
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
bool DetachedCopy(const QStringList& families, const QString& strDescription, const QString& strKey,
                  QFont* pCopy) {
    QFont copy(families);
    if (!copy.fromString(strDescription) || copy.key() != strKey) {
        return false;
    }
    *pCopy = copy;
    return true;
}

// Noted texts of one table and, once shaped, their widths. The layout reads the entries'
// placeholders meanwhile, so the widths are only stored in them when the threads are done.
struct CBatch {
    unsigned nSerial = 0;
    QStringList families;
    QString strDescription;
    QString strKey;
    std::vector<Entry*> entries;
    std::vector<int> widths;
    bool bShaped = false;
};

} // namespace

// Threads that take batches of noted texts while the layout goes on, and the gathering thread
// once it has laid out.
class CTextMeasureCache::CShapers {
public:
    explicit CShapers(int nThreads) : m_nMaxThreads(nThreads - 1) {}
    CShapers(const CShapers&) = delete;
    CShapers& operator=(const CShapers&) = delete;
    ~CShapers() {
        {
            std::lock_guard lock(m_mutex);
            m_queue.clear();
            m_bClosed = true;
        }
        m_ready.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }

    // pBatch stays the caller's when this throws.
    void Push(std::unique_ptr<CBatch>&& pBatch) {
        {
            std::lock_guard lock(m_mutex);
            m_batches.push_back(std::move(pBatch));
            try {
                m_queue.push_back(m_batches.back().get());
            } catch (...) {
                pBatch = std::move(m_batches.back());
                m_batches.pop_back();
                throw;
            }
        }
        m_ready.notify_one();
        if (static_cast<int>(m_threads.size()) < m_nMaxThreads) {
            try {
                m_threads.emplace_back([this] { Work(); });
            } catch (...) {
                // Fewer threads only shape slower; this one shapes the rest at the end.
                m_nMaxThreads = 0;
            }
        }
    }

    // Shapes what is left on this thread too and waits for the others; rethrows what one of
    // them threw. The batches are then the caller's to read.
    std::vector<std::unique_ptr<CBatch>>& Finish() {
        {
            std::lock_guard lock(m_mutex);
            m_bClosed = true;
        }
        m_ready.notify_all();
        Work();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
        m_threads.clear();
        if (m_pError) {
            std::rethrow_exception(m_pError);
        }
        return m_batches;
    }

private:
    void Work() {
        QFont font;
        const CBatch* pLast = nullptr;
        bool bFont = false;
        for (;;) {
            CBatch* pBatch = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [&] { return !m_queue.empty() || m_bClosed; });
                if (m_queue.empty()) {
                    return;
                }
                pBatch = m_queue.front();
                m_queue.pop_front();
            }
            try {
                if (!pLast || pLast->strDescription != pBatch->strDescription ||
                    pLast->strKey != pBatch->strKey) {
                    bFont = DetachedCopy(pBatch->families, pBatch->strDescription, pBatch->strKey,
                                         &font);
                }
                pLast = pBatch;
                // A font that cannot be copied is left to the table's own font at the end.
                if (bFont) {
                    const QFontMetrics metrics(font);
                    pBatch->widths.reserve(pBatch->entries.size());
                    for (const Entry* pEntry : pBatch->entries) {
                        // The key does not change while its entry is in the table.
                        pBatch->widths.push_back(metrics.horizontalAdvance(
                            Cp932Codec::ToUnicode(pEntry->first.data(), pEntry->first.size())));
                    }
                    pBatch->bShaped = true;
                }
            } catch (...) {
                std::lock_guard lock(m_mutex);
                if (!m_pError) {
                    m_pError = std::current_exception();
                }
            }
        }
    }

    int m_nMaxThreads;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<CBatch*> m_queue;
    std::vector<std::unique_ptr<CBatch>> m_batches;
    bool m_bClosed = false;
    std::exception_ptr m_pError;
    // Last, so the threads end before what they use.
    std::vector<std::thread> m_threads;
};

CTextMeasureCache::CTextMeasureCache() = default;

CTextMeasureCache::~CTextMeasureCache() = default;

CTextMeasureCache::CTextMeasureCache(const CTextMeasureCache& other)
    : m_nGeneration(other.m_nGeneration) {
    for (const auto& pEntry : other.m_entries) {
        m_entries.push_back(std::make_unique<CEntry>(
            CEntry{pEntry->strFontKey, pEntry->table, pEntry->font, ++m_nSerials, {}}));
    }
}

CTextMeasureCache::CEntry& CTextMeasureCache::EntryFor(const QString& strFontKey) {
    for (auto& pEntry : m_entries) {
        if (pEntry->strFontKey == strFontKey) {
            return *pEntry;
        }
    }
    if (m_entries.size() >= MAX_FONTS) {
        // Dropping a table invalidates what surfaces hold: they look up again. While texts
        // are shaped the table stays until they are done; its widths are dropped then.
        if (m_pShapers) {
            m_dropped.push_back(std::move(m_entries.front()));
        }
        m_entries.erase(m_entries.begin());
        ++m_nGeneration;
    }
    m_entries.push_back(std::make_unique<CEntry>(CEntry{strFontKey, {}, {}, ++m_nSerials, {}}));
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
    if (m_pShapers) {
        for (auto& pEntry : m_entries) {
            m_dropped.push_back(std::move(pEntry));
        }
    }
    m_entries.clear();
    ++m_nGeneration;
}

void CTextMeasureCache::BeginGathering(int nThreads) {
    m_bGathering = true;
    if (nThreads <= 0) {
        nThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1,
                              MAX_MEASURE_THREADS);
    }
    if (nThreads > 1 && !m_pShapers) {
        m_pShapers = std::make_unique<CShapers>(nThreads);
    }
}

void CTextMeasureCache::PassOn(CEntry& entry) {
    auto pBatch = std::make_unique<CBatch>();
    pBatch->nSerial = entry.nSerial;
    pBatch->families = entry.font.families();
    pBatch->strDescription = entry.font.toString();
    pBatch->strKey = entry.font.key();
    pBatch->entries = std::move(entry.missing);
    entry.missing.clear();
    try {
        m_pShapers->Push(std::move(pBatch));
    } catch (...) {
        entry.missing = std::move(pBatch->entries);
        throw;
    }
}

void CTextMeasureCache::NoteMissing(const Table* pTable, Table::value_type* pEntry) {
    for (auto& p : m_entries) {
        if (&p->table == pTable) {
            p->missing.push_back(pEntry);
            if (m_pShapers && p->missing.size() >= TEXTS_PER_BATCH) {
                PassOn(*p);
            }
            return;
        }
    }
}

void CTextMeasureCache::MeasureGathered() {
    m_bGathering = false;
    if (m_pShapers) {
        // What is still noted goes to the threads too, so that all share the last texts.
        for (auto& pEntry : m_entries) {
            if (!pEntry->missing.empty()) {
                PassOn(*pEntry);
            }
        }
        const std::vector<std::unique_ptr<CEntry>> dropped = std::move(m_dropped);
        m_dropped.clear();
        const std::unique_ptr<CShapers> pShapers = std::move(m_pShapers);
        for (const auto& pBatch : pShapers->Finish()) {
            const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& p) {
                return p->nSerial == pBatch->nSerial;
            });
            if (it == m_entries.end()) {
                continue;
            }
            if (!pBatch->bShaped) {
                MeasureEntries((*it)->font, pBatch->entries.data(),
                               pBatch->entries.data() + pBatch->entries.size());
                continue;
            }
            for (std::size_t i = 0; i < pBatch->entries.size(); ++i) {
                pBatch->entries[i]->second.cx = pBatch->widths[i];
            }
        }
    }
    // Without threads, this one shapes what was noted.
    for (auto& pEntry : m_entries) {
        MeasureEntries(pEntry->font, pEntry->missing.data(),
                       pEntry->missing.data() + pEntry->missing.size());
        pEntry->missing.clear();
    }
}
