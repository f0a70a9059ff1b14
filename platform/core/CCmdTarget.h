#pragma once

#include "core/CObject.h"
#include "core/Types.h"

#include <functional>
#include <vector>

class CCmdUI;
class CCmdTarget;

constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// Passed with CN_COMMAND to ask whether a handler is reachable without running it.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

// Something commands can be routed to. Each class fills its own command map in its
// constructor; OnCmdMsg overrides pass a command on along the routing chain (view, document,
// child frame, main frame, application).
class CCmdTarget : public CObject {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    ~CCmdTarget() override = default;

    // CN_COMMAND runs the handler for nID (or, with pHandlerInfo, only reports one);
    // CN_UPDATE_COMMAND_UI runs the update handler with pExtra as the CCmdUI*. Returns TRUE
    // when a handler was found here or further along the chain.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Routes a command to this target's chain; returns TRUE when some handler ran.
    BOOL ExecuteCommand(UINT nID) { return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr); }

protected:
    // This target's own map only; OnCmdMsg overrides call it for their own turn.
    BOOL DispatchOwnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    template <class T> void MapCommand(UINT nID, void (T::*pfn)()) {
        MapCommand(nID, nID, [this, pfn](UINT) { (static_cast<T*>(this)->*pfn)(); });
    }
    // pfn receives the id, for ranges such as the recent files.
    template <class T> void MapCommandRange(UINT nFirst, UINT nLast, void (T::*pfn)(UINT)) {
        MapCommand(nFirst, nLast, [this, pfn](UINT nID) { (static_cast<T*>(this)->*pfn)(nID); });
    }
    template <class T> void MapUpdateCommandUI(UINT nID, void (T::*pfn)(CCmdUI*)) {
        MapUpdateCommandUI(nID, nID,
                           [this, pfn](CCmdUI* pCmdUI) { (static_cast<T*>(this)->*pfn)(pCmdUI); });
    }
    template <class T>
    void MapUpdateCommandUIRange(UINT nFirst, UINT nLast, void (T::*pfn)(CCmdUI*)) {
        MapUpdateCommandUI(nFirst, nLast,
                           [this, pfn](CCmdUI* pCmdUI) { (static_cast<T*>(this)->*pfn)(pCmdUI); });
    }

public:
    // Also usable from outside, e.g. by a frame wiring a lambda.
    void MapCommand(UINT nFirst, UINT nLast, std::function<void(UINT)> fn);
    void MapUpdateCommandUI(UINT nFirst, UINT nLast, std::function<void(CCmdUI*)> fn);
    void UnmapCommand(UINT nID);

private:
    struct CCommandEntry {
        UINT nFirst;
        UINT nLast;
        std::function<void(UINT)> fnCommand;
        std::function<void(CCmdUI*)> fnUpdate;
    };
    std::vector<CCommandEntry> m_commandMap;
};
