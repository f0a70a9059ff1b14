#pragma once

#include "core/CPoint.h"
#include "core/Types.h"
#include "core/VirtualKeys.h"

// Where the tools put what they place or drag when snapping to the grid is on: the one answer
// the placing, link, free-line and selection tools ask for. Holding Alt suspends it for the
// rest of a press-and-drag. Grid points lie at whole multiples of the grid size from the
// canvas origin.
class CSnapHelper {
public:
    void SetGridSize(int nGridSize) { m_nGridSize = nGridSize > 0 ? nGridSize : 1; }
    int GetGridSize() const { return m_nGridSize; }
    void SetSnapToGrid(BOOL bSnap) { m_bSnap = bSnap; }
    BOOL GetSnapToGrid() const { return m_bSnap; }

    // A press starts a drag: snapping applies again unless Alt is held.
    void BeginDrag(UINT nFlags) { m_bSuspended = (nFlags & MK_ALT) != 0; }
    // Alt at any move or release of the drag keeps snapping off until the next press.
    void Track(UINT nFlags) { m_bSuspended = m_bSuspended || (nFlags & MK_ALT) != 0; }
    BOOL IsActive() const { return m_bSnap && !m_bSuspended ? TRUE : FALSE; }

    // The nearest grid coordinate, halves rounded up; unchanged when snapping is not active.
    int SnapCoord(int n) const;
    CPoint SnapPoint(CPoint pt) const { return CPoint(SnapCoord(pt.x), SnapCoord(pt.y)); }
    // What moves ptCorner onto the nearest grid point.
    CPoint OffsetToGrid(CPoint ptCorner) const {
        const CPoint pt = SnapPoint(ptCorner);
        return CPoint(pt.x - ptCorner.x, pt.y - ptCorner.y);
    }

private:
    int m_nGridSize = 10;
    BOOL m_bSnap = FALSE;
    bool m_bSuspended = false;
};
