/*
 * Defines answer codes and message box styles, where a style combines one button set with one
 * icon.
 */
#pragma once

#include "core/Types.h"

// Message box styles and the answers of prompts and dialogs.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;
// Compare masked values instead of testing single bits, since MB_ICONEXCLAMATION (0x30) contains
// the bits of two other icons. 0x0024 splits into MB_YESNO and MB_ICONQUESTION.
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONMASK = 0x00F0;
