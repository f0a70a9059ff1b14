#pragma once

#include "core/CString.h"
#include "core/Types.h"

#include <climits>
#include <initializer_list>

class CDataExchange;
class CDialog;
class CTabCtrl;

// Pieces shared by the tabbed property dialogs: the colour rows, the related-document page,
// the frame of tab control and buttons, and page switching.

// A group shown regardless of the dialog's height.
constexpr int PAGE_NO_THRESHOLD = INT_MIN;

inline constexpr std::initializer_list<int> FILL_COLOR_ROW = {1032, 1019, 1020, 1021, 1030};
inline constexpr std::initializer_list<int> TEXT_COLOR_ROW = {1034, 1022, 1023, 1024, 1031};
inline constexpr std::initializer_list<int> DOCUMENT_PAGE = {1037, 1035, 1036};

// Red, green and blue from their low 8 bits.
COLORREF MakeColor(int nRed, int nGreen, int nBlue);
void SplitColor(COLORREF cr, int& nRed, int& nGreen, int& nBlue);
// One colour edit: exchanged, then held to 0 to 255 at once so a bad value stops the rest.
void DDX_ColorPart(CDataExchange* pDX, int nIDC, int& nValue);

// The fill colour row (1032, 1019 to 1021, "..." 1030) and the text colour row (1034, 1022 to
// 1024, "..." 1031) at their template places.
void AddColorRows(CDialog* pDlg);
// The related-document static 1035, edit 1036 and "..." 1037; LayoutFrame places them.
void AddDocumentPage(CDialog* pDlg);
// OK and Cancel, placed by LayoutFrame.
void AddFrameButtons(CDialog* pDlg);
// The tab control, OK, Cancel and the document page for a client area of cx by cy pixels.
void LayoutFrame(CDialog* pDlg, int cx, int cy);

// Inserts the first nPages of "基本", "表示", "ﾄﾞｷｭﾒﾝﾄ" and selects the first.
void InsertPageTabs(CTabCtrl& tab, int nPages);
// Both colour rows of a resizable dialog's display page; the text colour row, lower down, goes
// first as the dialog gets shorter.
void ShowColorRows(CDialog* pDlg, int nCmdShow);
// nCmdShow for every control of the group, but hidden whenever the client height is at or
// below nHideAtOrBelow.
void ShowGroup(CDialog* pDlg, std::initializer_list<int> ids, int nCmdShow,
               int nHideAtOrBelow = PAGE_NO_THRESHOLD);
// A group box and the nCount buttons from nFirst, shown or hidden together as ShowGroup does.
void ShowRadioGroup(CDialog* pDlg, int nGroupBox, int nFirst, int nCount, int nCmdShow,
                    int nHideAtOrBelow);
// The show state page nPage gets when nSelected is the current tab.
int PageShowState(int nSelected, int nPage);

// The colour dialog preset with crInit; on OK the chosen colour is split into the three values.
BOOL ChooseColor(CDialog* pDlg, COLORREF crInit, int& nRed, int& nGreen, int& nBlue);
// The file dialog preset with strDocument; on OK strDocument is the full path chosen.
BOOL BrowseDocument(CDialog* pDlg, CString& strDocument);
