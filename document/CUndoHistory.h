#pragma once

#include "core/CMemFile.h"
#include "core/CObject.h"
#include "core/Types.h"

#include <functional>
#include <list>
#include <vector>

class CTesseraDoc;

// A linear history of whole-diagram snapshots with an optional limit. The document takes and
// rebuilds snapshots through the two callbacks it hands over; the history keeps only bytes.
class CUndoHistory : public CObject {
public:
    // Returns the current diagram serialized into a memory file.
    using SnapshotTaker = std::function<CMemFile()>;
    // Rebuilds the diagram from a memory file positioned at its start.
    using SnapshotRestorer = std::function<void(CMemFile&)>;

    CUndoHistory() = default;
    CUndoHistory(const CUndoHistory&) = delete;
    CUndoHistory& operator=(const CUndoHistory&) = delete;
    ~CUndoHistory() override = default;

    // Called once by the document's constructor.
    void SetDocument(CTesseraDoc* pDoc, SnapshotTaker pfnTake, SnapshotRestorer pfnRestore);
    CTesseraDoc* GetDocument() const { return m_pDoc; }

    // Snapshots the state before the first change of an empty history.
    void EnsureBaseline();
    // Drops the redo branch, appends the current state and trims to the limit. Running out of
    // memory raises CMemoryException; the current entry then stays valid.
    void Record();
    BOOL CanUndo() const;
    BOOL CanRedo() const;
    void Undo();
    void Redo();
    void Clear();
    int GetCount() const { return static_cast<int>(m_snapshots.size()); }

    // At most this many Undo steps stay available while m_bFiniteUndo is set. A negative
    // value (only a hand-edited settings file gives one) counts as 0: one snapshot, no Undo.
    int m_nMaxUndo = 20;
    BOOL m_bFiniteUndo = TRUE;

private:
    using Snapshots = std::list<std::vector<BYTE>>;

    void Restore(std::vector<BYTE>& snapshot);

    CTesseraDoc* m_pDoc = nullptr;
    Snapshots m_snapshots; // oldest first
    // The snapshot matching the diagram shown; end() when there is none.
    Snapshots::iterator m_posCurrent = m_snapshots.end();
    SnapshotTaker m_pfnTake;
    SnapshotRestorer m_pfnRestore;
};
