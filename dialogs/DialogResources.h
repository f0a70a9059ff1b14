#pragma once

// Templates of the dialogs.
constexpr unsigned IDD_LINK_PROP = 131;
constexpr unsigned IDD_COMMENT_PROP = 133;
constexpr unsigned IDD_SETTINGS = 134;
constexpr unsigned IDD_CLASS_PROP = 135;
constexpr unsigned IDD_LINK_END = 136;
constexpr unsigned IDD_PACKAGE_PROP = 137;
constexpr unsigned IDD_NOTE_PROP = 138;
constexpr unsigned IDD_OBJECT_PROP = 139;
constexpr unsigned IDD_FREELINE_PROP = 140;
constexpr unsigned IDD_TEXT_ENTRY = 141;
constexpr unsigned IDD_STATE_PROP = 142;

// Controls shared by the tabbed property dialogs. Some ids serve other roles elsewhere: the
// state dialog edits its name in 1002 and its action text in 1003, the object dialog its class
// name in 1001.
constexpr int IDC_NAME = 1000;
constexpr int IDC_STEREOTYPE = 1001;
constexpr int IDC_ATTRIBUTES = 1002;
constexpr int IDC_OPERATIONS = 1003;
constexpr int IDC_SHOW_ATTRIBUTES = 1010;
constexpr int IDC_TAB = 1018;
constexpr int IDC_RED = 1019;
constexpr int IDC_GREEN = 1020;
constexpr int IDC_BLUE = 1021;
constexpr int IDC_TEXT_RED = 1022;
constexpr int IDC_TEXT_GREEN = 1023;
constexpr int IDC_TEXT_BLUE = 1024;
constexpr int IDC_SHOW_OPERATIONS = 1029;
constexpr int IDC_COLOR_BUTTON = 1030;
constexpr int IDC_TEXT_COLOR_BUTTON = 1031;
constexpr int IDC_COLOR_LABEL = 1032;
constexpr int IDC_ICON_GROUP = 1033;
constexpr int IDC_TEXT_COLOR_LABEL = 1034;
constexpr int IDC_DOCUMENT_LABEL = 1035;
constexpr int IDC_DOCUMENT = 1036;
constexpr int IDC_BROWSE_DOCUMENT = 1037;
constexpr int IDC_KIND_FIRST = 1062;
constexpr int IDC_COLON = 1080;

// Faces of the dialog fonts (UTF-8); platform font substitution maps them to installed faces.
inline constexpr const char* DIALOG_FACE_GOTHIC = "ＭＳ ゴシック";
inline constexpr const char* DIALOG_FACE_PGOTHIC = "ＭＳ Ｐゴシック";
