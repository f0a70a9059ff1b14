#pragma once

#include <array>

// The kinds of an icon. The values are the codes stored in files and must not change; a new
// kind takes the next code, becomes ICON_KIND_LAST and gets a row in the kind table. Switches
// over a kind have no default, so the compiler names every place a new kind must be handled.
enum class IconKind : int {
    ICON_CLASS = 0,
    ICON_INTERFACE = 1,
    ICON_ACTOR = 2,
    ICON_PACKAGE = 3,
    ICON_NOTE = 4,
    ICON_USECASE = 5,
    ICON_OBJECT = 6,
    ICON_INITIAL = 7,
    ICON_FINAL = 8,
    ICON_STATE = 9,
    ICON_DECISION = 10,
    ICON_SEND = 11,
    ICON_RECEIVE = 12,
    ICON_FORK_V = 13,
    ICON_FORK_H = 14,
};
using enum IconKind;

constexpr IconKind ICON_KIND_LAST = ICON_FORK_H;
constexpr int ICON_KIND_COUNT = static_cast<int>(ICON_KIND_LAST) + 1;

// The code a kind is stored as.
constexpr int IconKindCode(IconKind kind) {
    return static_cast<int>(kind);
}

// Whether a stored code names a kind; codes that do not are rejected before they become one.
constexpr bool IsIconKind(int nCode) {
    return nCode >= 0 && nCode < ICON_KIND_COUNT;
}

// The kind of code i, for loops over every kind.
constexpr IconKind IconKindAt(int i) {
    return static_cast<IconKind>(i);
}

// Every kind in code order, for loops over the kinds.
inline constexpr auto ALL_ICON_KINDS = [] {
    std::array<IconKind, ICON_KIND_COUNT> kinds{};
    for (int i = 0; i < ICON_KIND_COUNT; ++i) {
        kinds[i] = IconKindAt(i);
    }
    return kinds;
}();
