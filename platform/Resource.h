/*
 * Supplies the numbers that tie menus, accelerators, toolbars, icons and strings to the code that
 * handles them. Each kind of resource has its own lookup, so one number can name several
 * resources. A command's number also keys its prompt and tooltip in the string table, so commands
 * and strings must not share a value.
 */
#pragma once

#include "platform/Types.h"

// Command, string and resource ids. The framework's ids keep their customary values because
// menus, accelerators and the string table are keyed by them.

// Resources.
constexpr UINT IDD_ABOUTBOX = 100;
// Changing this value means changing the keys of all the resources listed here together.
constexpr UINT IDR_MAINFRAME = 128;   // main menu, accelerators, icon, main toolbar, title
constexpr UINT IDR_TESSERATYPE = 129; // document menu, document icon, template string
constexpr UINT IDR_ICONBAR = 142;     // element toolbar
constexpr UINT IDR_LINEBAR = 144;     // line and text toolbar

// The program's own commands.
constexpr UINT ID_ADD_CLASS = 32771;
// The ID_ADD_ commands are not one unbroken range: ID_SETTINGS, ID_DELETE and ID_PROPERTIES, among
// others, lie between them. Test for them by name, not by comparing with the first and last.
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
// The four alignment commands are consecutive, with bottom before top.
constexpr UINT ID_ALIGN_LEFT = 32817;
constexpr UINT ID_ALIGN_RIGHT = 32818;
constexpr UINT ID_ALIGN_BOTTOM = 32819;
constexpr UINT ID_ALIGN_TOP = 32820;

// Framework commands.
constexpr UINT ID_SEPARATOR = 0;
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_CLOSE = 57602;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 57604;
// First of a block of 16 consecutive ids, 57616 to 57631, for the recent files; the numbers
// between the two named ends are taken as well.
constexpr UINT ID_FILE_MRU_FILE1 = 57616;
constexpr UINT ID_FILE_MRU_FILE16 = 57631;
constexpr UINT ID_EDIT_COPY = 57634;
constexpr UINT ID_EDIT_CUT = 57635;
constexpr UINT ID_EDIT_PASTE = 57637;
constexpr UINT ID_EDIT_SELECT_ALL = 57642;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_EDIT_REDO = 57644;
constexpr UINT ID_WINDOW_NEW = 57648;
constexpr UINT ID_WINDOW_ARRANGE = 57649;
constexpr UINT ID_WINDOW_CASCADE = 57650;
constexpr UINT ID_WINDOW_TILE_HORZ = 57651;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_NEXT_PANE = 57680;
constexpr UINT ID_PREV_PANE = 57681;
// Equal to AFX_IDW_TOOLBAR, as ID_VIEW_STATUS_BAR is to AFX_IDW_STATUS_BAR: by the framework's
// convention a bar's show/hide command carries the bar's own control id, so each pair must stay
// equal.
constexpr UINT ID_VIEW_TOOLBAR = 59392;
constexpr UINT ID_VIEW_STATUS_BAR = 59393;

// Control ids of the bars.
constexpr UINT AFX_IDW_TOOLBAR = 59392;
constexpr UINT AFX_IDW_STATUS_BAR = 59393;

// Status bar indicators.
constexpr UINT ID_INDICATOR_CAPS = 59137;
constexpr UINT ID_INDICATOR_NUM = 59138;
constexpr UINT ID_INDICATOR_SCRL = 59139;
// Does not follow on from the three indicators above, so the indicators cannot be treated as a
// range.
constexpr UINT ID_INDICATOR_KANA = 59142;

// Strings.
constexpr UINT AFX_IDS_APP_TITLE = 57344;
constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;
// The system menu strings follow the Windows SC_ codes: 61184 plus the code's distance from 0xF000
// divided by 16. SC_CLOSE, 0xF060, gives 61184 + 6 = 61190, and SC_RESTORE, 0xF120, gives 61184 +
// 18 = 61202, hence the gap between them.
constexpr UINT AFX_IDS_SCSIZE = 61184;
constexpr UINT AFX_IDS_SCMOVE = 61185;
constexpr UINT AFX_IDS_SCMINIMIZE = 61186;
constexpr UINT AFX_IDS_SCMAXIMIZE = 61187;
constexpr UINT AFX_IDS_SCNEXTWINDOW = 61188;
constexpr UINT AFX_IDS_SCPREVWINDOW = 61189;
constexpr UINT AFX_IDS_SCCLOSE = 61190;
constexpr UINT AFX_IDS_SCRESTORE = 61202;
constexpr UINT AFX_IDS_SCTASKLIST = 61203;
constexpr UINT AFX_IDS_MDICHILD = 61215;
