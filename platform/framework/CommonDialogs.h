#pragma once

#include "core/CString.h"
#include "core/Types.h"

#include <QFont>

class QWidget;

// Flags of the file dialog.
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// Flags of the font dialog; every font a screen can show is offered in any case.
constexpr DWORD CF_SCREENFONTS = 0x00000001;

// The system's colour chooser, preset with an initial colour.
class CColorDialog {
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, QWidget* pParentWnd = nullptr);
    // IDOK or IDCANCEL.
    int DoModal();
    COLORREF GetColor() const { return m_crColor; }

private:
    COLORREF m_crColor;
    QWidget* m_pParentWnd;
};

// Choosing a file to open or a name to save under.
class CFileDialog {
public:
    // pszFilter: pairs of description and patterns separated by '|', patterns by ';', ending
    // with "||" (for example "Bitmap (*.bmp)|*.bmp||"). A default extension with wildcards
    // adds nothing. Paths stay Unicode: code page 932 cannot hold every file name.
    explicit CFileDialog(BOOL bOpenFileDialog, const char* pszDefExt = nullptr,
                         const QString& strFileName = QString(),
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const char* pszFilter = nullptr, QWidget* pParentWnd = nullptr);
    // IDOK or IDCANCEL.
    int DoModal();
    // The full path chosen, with the system's separators.
    QString GetPathName() const { return m_strPathName; }

    // The filter shown first and, after IDOK, the one chosen: 1 for the first. Choosing a
    // filter whose pattern names an extension makes it the default extension.
    int m_nFilterIndex = 1;

private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    QString m_strPathName;
    DWORD m_dwFlags;
    CString m_strFilter;
    QWidget* m_pParentWnd;
};

// Choosing a font: only its face name and its size are reported.
class CFontDialog {
public:
    // nPointSize in tenths of a point.
    CFontDialog(const CString& strFaceName, int nPointSize, DWORD dwFlags = CF_SCREENFONTS,
                QWidget* pParentWnd = nullptr);
    // IDOK or IDCANCEL.
    int DoModal();
    CString GetFaceName() const;
    // Tenths of a point.
    int GetSize() const;

    // The font shown first, and after IDOK the font chosen.
    QFont m_font;

private:
    QWidget* m_pParentWnd;
};
