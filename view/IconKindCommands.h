#pragma once

#include "core/Types.h"
#include "elements/IconKinds.h"
#include "resources/Resource.h"

// The command that chooses each kind's placing tool; its id also keys the toolbar image. Kept
// here because the ids are the resources' and the kind table sits below them.
constexpr UINT IconKindCommand(IconKind nKind) {
    switch (nKind) {
    case ICON_CLASS:
        return ID_ADD_CLASS;
    case ICON_INTERFACE:
        return ID_ADD_INTERFACE;
    case ICON_ACTOR:
        return ID_ADD_ACTOR;
    case ICON_PACKAGE:
        return ID_ADD_PACKAGE;
    case ICON_NOTE:
        return ID_ADD_NOTE;
    case ICON_USECASE:
        return ID_ADD_USECASE;
    case ICON_OBJECT:
        return ID_ADD_OBJECT;
    case ICON_INITIAL:
        return ID_ADD_INITIAL_STATE;
    case ICON_FINAL:
        return ID_ADD_FINAL_STATE;
    case ICON_STATE:
        return ID_ADD_STATE;
    case ICON_DECISION:
        return ID_ADD_DECISION;
    case ICON_SEND:
        return ID_ADD_SIGNAL_SEND;
    case ICON_RECEIVE:
        return ID_ADD_SIGNAL_RECEIVE;
    case ICON_FORK_V:
        return ID_ADD_FORK_V;
    case ICON_FORK_H:
        return ID_ADD_FORK_H;
    }
    return 0;
}
