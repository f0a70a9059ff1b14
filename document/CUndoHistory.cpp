#include "document/CUndoHistory.h"

#include "core/CException.h"

#include <algorithm>
#include <iterator>
#include <new>

void CUndoHistory::SetDocument(CTesseraDoc* pDoc, SnapshotTaker pfnTake,
                               SnapshotRestorer pfnRestore) {
    m_pDoc = pDoc;
    m_pfnTake = std::move(pfnTake);
    m_pfnRestore = std::move(pfnRestore);
}

void CUndoHistory::EnsureBaseline() {
    if (m_snapshots.empty()) {
        Record();
    }
}

void CUndoHistory::Record() {
    // Without a document there is nothing to snapshot.
    if (!m_pfnTake) {
        return;
    }
    try {
        while (!m_snapshots.empty() && std::prev(m_snapshots.end()) != m_posCurrent) {
            m_snapshots.pop_back();
        }
        std::vector<BYTE> snapshot = m_pfnTake().Detach();
        // An unbounded history holds many of these; the growth slack is not worth keeping.
        snapshot.shrink_to_fit();
        m_snapshots.push_back(std::move(snapshot));
        m_posCurrent = std::prev(m_snapshots.end());
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    }
    if (m_bFiniteUndo) {
        // Counted in size_t: the limit plus one must not overflow, and a negative limit must
        // never trim the current snapshot, which is the newest.
        std::size_t nKeep = static_cast<std::size_t>(std::max(m_nMaxUndo, 0)) + 1;
        while (m_snapshots.size() > nKeep) {
            m_snapshots.pop_front();
        }
    }
}

BOOL CUndoHistory::CanUndo() const {
    return (m_posCurrent != m_snapshots.end() && m_posCurrent != m_snapshots.begin()) ? TRUE
                                                                                      : FALSE;
}

BOOL CUndoHistory::CanRedo() const {
    if (m_posCurrent == m_snapshots.end()) {
        return m_snapshots.empty() ? FALSE : TRUE;
    }
    return std::next(m_posCurrent) != m_snapshots.end() ? TRUE : FALSE;
}

void CUndoHistory::Undo() {
    if (!CanUndo()) {
        return;
    }
    --m_posCurrent;
    Restore(*m_posCurrent);
}

void CUndoHistory::Redo() {
    if (!CanRedo()) {
        return;
    }
    m_posCurrent =
        (m_posCurrent == m_snapshots.end()) ? m_snapshots.begin() : std::next(m_posCurrent);
    Restore(*m_posCurrent);
}

void CUndoHistory::Clear() {
    m_snapshots.clear();
    m_posCurrent = m_snapshots.end();
}

void CUndoHistory::Restore(std::vector<BYTE>& snapshot) {
    if (!m_pfnRestore) {
        return;
    }
    // The bytes are lent to a memory file for the read and given back even when it fails,
    // so the snapshot can be read again and is never copied.
    CMemFile file(std::move(snapshot));
    struct GiveBack {
        std::vector<BYTE>& slot;
        CMemFile& file;
        ~GiveBack() { slot = file.Detach(); }
    } giveBack{snapshot, file};
    try {
        m_pfnRestore(file);
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    }
}
