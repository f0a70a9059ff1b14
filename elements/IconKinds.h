#pragma once

// The kind codes of an icon; the values are stored in files and must not change.
constexpr int ICON_CLASS = 0;
constexpr int ICON_INTERFACE = 1;
constexpr int ICON_ACTOR = 2;
constexpr int ICON_PACKAGE = 3;
constexpr int ICON_NOTE = 4;
constexpr int ICON_USECASE = 5;
constexpr int ICON_OBJECT = 6;
constexpr int ICON_INITIAL = 7;
constexpr int ICON_FINAL = 8;
constexpr int ICON_STATE = 9;
constexpr int ICON_DECISION = 10;
constexpr int ICON_SEND = 11;
constexpr int ICON_RECEIVE = 12;
constexpr int ICON_FORK_V = 13;
constexpr int ICON_FORK_H = 14;

constexpr int ICON_KIND_COUNT = 15;

constexpr bool IsIconKind(int nKind) {
    return nKind >= ICON_CLASS && nKind <= ICON_FORK_H;
}

// What the interface calls each kind, UTF-8 (convert with CString::FromUtf8), indexed by kind.
inline constexpr const char* ICON_KIND_NAMES[ICON_KIND_COUNT] = {
    "ｸﾗｽ",          "ｲﾝﾀｰﾌｪｰｽ",    "ｱｸﾀｰ",        "ﾊﾟｯｹｰｼﾞ",        "ﾉｰﾄ",
    "ﾕｰｽｹｰｽ",       "ｵﾌﾞｼﾞｪｸﾄ",    "開始状態",    "終了状態",       "状態/ｱｸｼｮﾝ状態",
    "ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ", "ｼｸﾞﾅﾙ(送信)", "ｼｸﾞﾅﾙ(受信)", "ﾌｫｰｸ/ｼﾞｮｲﾝ(縦)", "ﾌｫｰｸ/ｼﾞｮｲﾝ(横)",
};
