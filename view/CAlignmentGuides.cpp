/*
 * Finds the lines of other icons that a dragged group can snap to and draws guides towards them.
 * Add collects three lines per axis from each icon, Index sorts them, and Match searches them and
 * leaves its guides in m_shown for DrawInverted. Index has to run after the last Add and before
 * Match, because the search relies on sorted lists.
 */
#include "view/CAlignmentGuides.h"

#include "view/Feedback.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The sum is taken in 64 bits so that large coordinates cannot overflow; halves are cut off, so 10
// and 15 give 12.
int Centre(int a, int b) {
    return static_cast<int>((static_cast<long long>(a) + b) / 2);
}

} // namespace

void CAlignmentGuides::Clear() {
    for (int i = 0; i < LINE_KINDS; ++i) {
        m_x[i].clear();
        m_y[i].clear();
    }
    m_shown.clear();
}

void CAlignmentGuides::Add(const CRect& rc) {
    m_x[LINE_START].push_back({rc.left, rc.top, rc.bottom});
    m_x[LINE_END].push_back({rc.right, rc.top, rc.bottom});
    m_x[LINE_CENTRE].push_back({Centre(rc.left, rc.right), rc.top, rc.bottom});
    // On this axis the position is a y value and the extent runs from left to right.
    m_y[LINE_START].push_back({rc.top, rc.left, rc.right});
    m_y[LINE_END].push_back({rc.bottom, rc.left, rc.right});
    m_y[LINE_CENTRE].push_back({Centre(rc.top, rc.bottom), rc.left, rc.right});
}

void CAlignmentGuides::Index() {
    auto byPosition = [](const CLine& a, const CLine& b) { return a.nAt < b.nAt; };
    for (int i = 0; i < LINE_KINDS; ++i) {
        std::sort(m_x[i].begin(), m_x[i].end(), byPosition);
        std::sort(m_y[i].begin(), m_y[i].end(), byPosition);
    }
}

bool CAlignmentGuides::IsEmpty() const {
    // Add puts one line into each list, so looking at one of them is enough.
    return m_x[LINE_START].empty();
}

const CAlignmentGuides::CLine* CAlignmentGuides::Nearest(const std::vector<CLine>& lines, int n,
                                                         int nTolerance) const {
    auto it = std::lower_bound(lines.begin(), lines.end(), n,
                               [](const CLine& line, int v) { return line.nAt < v; });
    const CLine* pBest = nullptr;
    // One more than the tolerance, so that the strict comparison below still accepts a line
    // exactly at the limit: with 4, a distance of 4 passes and 5 does not.
    long long nBest = static_cast<long long>(nTolerance) + 1;
    // The nearest lies just before or at the search point; equal distances keep the smaller.
    for (auto candidate : {it - (it != lines.begin() ? 1 : 0), it}) {
        // Happens when all lines lie before n or the list is empty; an empty list yields null.
        if (candidate == lines.end()) {
            continue;
        }
        const long long nDistance = std::llabs(static_cast<long long>(candidate->nAt) - n);
        if (nDistance < nBest) {
            nBest = nDistance;
            pBest = &*candidate;
        }
    }
    // Points into the vector, so it is valid only until the lines change.
    return pBest;
}

void CAlignmentGuides::Match(const CRect& rc, int nTolerance, int* pdx, BOOL* pbX, int* pdy,
                             BOOL* pbY) {
    m_shown.clear();
    const int xs[LINE_KINDS] = {rc.left, rc.right, Centre(rc.left, rc.right)};
    const int ys[LINE_KINDS] = {rc.top, rc.bottom, Centre(rc.top, rc.bottom)};
    // Per axis the closest line of any kind wins; the kinds are tried in the order start, end,
    // centre, so a tie goes to the edge.
    auto matchAxis = [&](const std::vector<CLine>* lines, const int* values, bool bVertical,
                         int nGroupFrom, int nGroupTo, int* pMove) {
        const CLine* pBest = nullptr;
        int nBestKind = 0;
        long long nBest = LLONG_MAX;
        for (int k = 0; k < LINE_KINDS; ++k) {
            if (const CLine* pLine = Nearest(lines[k], values[k], nTolerance)) {
                const long long nDistance =
                    std::llabs(static_cast<long long>(pLine->nAt) - values[k]);
                if (nDistance < nBest) {
                    nBest = nDistance;
                    pBest = pLine;
                    nBestKind = k;
                }
            }
        }
        if (!pBest) {
            *pMove = 0;
            return FALSE;
        }
        *pMove = pBest->nAt - values[nBestKind];
        // The group's extent is stored as it was before the move; the move on the other axis is
        // not known yet.
        m_shown.push_back({bVertical, pBest->nAt, pBest->nFrom, pBest->nTo, nGroupFrom, nGroupTo});
        return TRUE;
    };
    *pbX = matchAxis(m_x, xs, true, rc.top, rc.bottom, pdx);
    *pbY = matchAxis(m_y, ys, false, rc.left, rc.right, pdy);
    // The group's extent along a guide, once it has moved on the other axis too.
    for (CGuide& guide : m_shown) {
        // A vertical guide runs along y, so the vertical move shifts the group's ends on it: an
        // extent of 10 to 50 with a move of -3 becomes 7 to 47. Both axes must be matched before
        // this.
        const int nAlong = guide.bVertical ? *pdy : *pdx;
        guide.nGroupFrom = static_cast<int>(std::clamp<long long>(
            static_cast<long long>(guide.nGroupFrom) + nAlong, INT_MIN, INT_MAX));
        guide.nGroupTo = static_cast<int>(std::clamp<long long>(
            static_cast<long long>(guide.nGroupTo) + nAlong, INT_MIN, INT_MAX));
    }
}

void CAlignmentGuides::DrawInverted(CDC* pDC) const {
    for (const CGuide& guide : m_shown) {
        // In the gap between the two boxes only: on their edges it would invert the icon's
        // border and cancel the outline's.
        long long nFrom = 0;
        long long nTo = 0;
        // The group lies before the icon: ending at 50 with the icon starting at 80, the line runs
        // from 51 to 80.
        if (guide.nGroupTo < guide.nFrom) {
            nFrom = static_cast<long long>(guide.nGroupTo) + 1;
            nTo = guide.nFrom;
        } else if (guide.nTo < guide.nGroupFrom) {
            nFrom = static_cast<long long>(guide.nTo) + 1;
            nTo = guide.nGroupFrom;
        } else {
            // Extents that overlap or touch have no gap, so nothing is drawn.
            continue;
        }
        // Boxes one unit apart leave no length: an end at 79 and a start at 80 give 80 to 80.
        if (nFrom >= nTo) {
            continue;
        }
        const int a = static_cast<int>(nFrom);
        const int b = static_cast<int>(nTo);
        if (guide.bVertical) {
            DrawInvertedLine(pDC, guide.nAt, a, guide.nAt, b);
        } else {
            DrawInvertedLine(pDC, a, guide.nAt, b, guide.nAt);
        }
    }
}
