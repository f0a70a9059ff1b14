#pragma once

#include "core/FrameworkIds.h"

// Command, string and resource ids. The framework's ids keep their customary values because
// menus, accelerators and the string table are keyed by them.

// Resources.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDR_MAINFRAME = 128;   // main menu, accelerators, icon, main toolbar, title
constexpr UINT IDR_TESSERATYPE = 129; // document menu, document icon, template string
constexpr UINT IDR_ICONBAR = 142;     // element toolbar
constexpr UINT IDR_LINEBAR = 144;     // line and text toolbar

// The program's own commands.
constexpr UINT ID_ADD_CLASS = 32771;
constexpr UINT ID_ADD_ASSOCIATION = 32772;
constexpr UINT ID_ADD_TEXT = 32773;
constexpr UINT ID_SETTINGS = 32774;
constexpr UINT ID_DELETE = 32775;
constexpr UINT ID_ADD_PACKAGE = 32776;
constexpr UINT ID_ADD_NOTE = 32777;
constexpr UINT ID_ADD_FREELINE_ARROW = 32778;
constexpr UINT ID_ADD_USECASE = 32779;
constexpr UINT ID_ADD_OBJECT = 32780;
constexpr UINT ID_ADD_ACTOR = 32781;
constexpr UINT ID_ADD_GENERALIZATION = 32788;
constexpr UINT ID_ADD_AGGREGATION = 32789;
constexpr UINT ID_ADD_COMPOSITION = 32790;
constexpr UINT ID_ADD_DEPENDENCY = 32791;
constexpr UINT ID_ADD_INTERFACE = 32793;
constexpr UINT ID_PROPERTIES = 32794;
constexpr UINT ID_SET_COLOR = 32795;
constexpr UINT ID_SET_TEXT_COLOR = 32796;
constexpr UINT ID_RELATED_DOCUMENT = 32797;
constexpr UINT ID_BITMAP_EXPORT = 32799;
constexpr UINT ID_FONT = 32800;
constexpr UINT ID_PICTURE_EXPORT = 32840;
constexpr UINT ID_ADD_FINAL_STATE = 32806;
constexpr UINT ID_ADD_INITIAL_STATE = 32807;
constexpr UINT ID_ADD_STATE = 32808;
constexpr UINT ID_ADD_DECISION = 32809;
constexpr UINT ID_ADD_FORK_V = 32810;
constexpr UINT ID_ADD_FORK_H = 32811;
constexpr UINT ID_ADD_FREELINE = 32813;
constexpr UINT ID_ADD_SIGNAL_RECEIVE = 32814;
constexpr UINT ID_ADD_SIGNAL_SEND = 32815;
constexpr UINT ID_ADD_DIRECTED_ASSOCIATION = 32816;
constexpr UINT ID_ALIGN_LEFT = 32817;
constexpr UINT ID_ALIGN_RIGHT = 32818;
constexpr UINT ID_ALIGN_BOTTOM = 32819;
constexpr UINT ID_ALIGN_TOP = 32820;

// Zoom of the active view (View menu) and the status-bar pane that shows it.
constexpr UINT ID_VIEW_ZOOM_IN = 32960;
constexpr UINT ID_VIEW_ZOOM_OUT = 32961;
constexpr UINT ID_VIEW_ZOOM_100 = 32962;
constexpr UINT ID_VIEW_ZOOM_FIT_CANVAS = 32963;
constexpr UINT ID_VIEW_ZOOM_FIT_CONTENT = 32964;
constexpr UINT ID_INDICATOR_ZOOM = 32965;

// Tidying by hand: reversing links.
constexpr UINT ID_LINK_REVERSE = 32980;
// Lays out the selected icons, or all, with the layout engine.
constexpr UINT ID_ARRANGE = 32985;
// The view's grid, snapping to it and alignment guides (View menu toggles).
constexpr UINT ID_VIEW_GRID = 32981;
constexpr UINT ID_VIEW_SNAP_TO_GRID = 32982;
constexpr UINT ID_VIEW_GUIDES = 32983;
// Even spacing, beside the align commands on the main toolbar.
constexpr UINT ID_SPACE_EVENLY_H = 32986;
constexpr UINT ID_SPACE_EVENLY_V = 32987;

// The interface's language: the desktop's, Japanese or English.
constexpr UINT ID_LANGUAGE_SYSTEM = 33040;
constexpr UINT ID_LANGUAGE_JAPANESE = 33041;
constexpr UINT ID_LANGUAGE_ENGLISH = 33042;
