/*
 * Looks up a command in the target's own map and runs, or merely reports, the first handler that
 * fits. Entries are searched in the order they were added, so an earlier one wins where ranges
 * overlap.
 */
#include "core/CCmdTarget.h"

#include "core/CCmdUI.h"

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    return DispatchOwnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CCmdTarget::DispatchOwnCmdMsg(UINT nID, int nCode, void* pExtra,
                                   AFX_CMDHANDLERINFO* pHandlerInfo) {
    for (const CCommandEntry& entry : m_commandMap) {
        if (nID < entry.nFirst || nID > entry.nLast) {
            continue;
        }
        // Command and update handlers live in separate entries, so an entry of the other kind is
        // passed over and the search goes on.
        if (nCode == CN_COMMAND && entry.fnCommand) {
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                return TRUE;
            }
            // A handler may destroy this target (Close); run a copy, not the map's entry.
            std::function<void(UINT)> fn = entry.fnCommand;
            fn(nID);
            return TRUE;
        }
        if (nCode == CN_UPDATE_COMMAND_UI && entry.fnUpdate && pExtra) {
            auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
            // The handler may set this to TRUE to decline; the FALSE returned then lets the
            // routing chain continue.
            pCmdUI->m_bContinueRouting = FALSE;
            std::function<void(CCmdUI*)> fn = entry.fnUpdate;
            fn(pCmdUI);
            return pCmdUI->m_bContinueRouting ? FALSE : TRUE;
        }
    }
    return FALSE;
}

void CCmdTarget::MapCommand(UINT nFirst, UINT nLast, std::function<void(UINT)> fn) {
    m_commandMap.push_back({nFirst, nLast, std::move(fn), {}});
}

void CCmdTarget::MapUpdateCommandUI(UINT nFirst, UINT nLast, std::function<void(CCmdUI*)> fn) {
    m_commandMap.push_back({nFirst, nLast, {}, std::move(fn)});
}

void CCmdTarget::UnmapCommand(UINT nID) {
    // Removes both kinds of handler, but only for exactly this id; a range containing it stays.
    std::erase_if(m_commandMap,
                  [nID](const CCommandEntry& e) { return e.nFirst == nID && e.nLast == nID; });
}
