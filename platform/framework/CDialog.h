#pragma once

#include "core/CRect.h"
#include "core/CSize.h"
#include "core/CString.h"
#include "core/MessageBoxIds.h" // IDOK, IDCANCEL
#include "core/Types.h"

#include <QDialog>
#include <QFont>
#include <functional>
#include <map>
#include <vector>

class CDataExchange;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// Controls that nothing refers to; they are not registered by id.
constexpr int IDC_STATIC = -1;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
constexpr UINT SIZE_RESTORED = 0;

// Styles of single-line edits.
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_NUMBER = 0x2000;

// Multi-line edits: Enter inserts a line break, both scroll bars; ES_AUTOVSCROLL only names the
// behaviour every multi-line edit here has anyway.
constexpr DWORD ES_AUTOVSCROLL = 0x0040;

// A modal dialog whose controls live directly on it, placed in dialog units of its font and
// found by numeric id. Derived classes build their controls in the constructor, exchange values
// with public members in DoDataExchange and are run with DoModal (or Create and show for a
// modeless run).
class CDialog : public QDialog {
public:
    explicit CDialog(UINT nIDTemplate, QWidget* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs OnInitDialog and the modal loop; IDOK or IDCANCEL (-1 if initialisation failed).
    virtual int DoModal();
    // Initialises without a modal loop; show() displays the dialog.
    BOOL Create();

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);
    // Enter on the default button and Escape or the close box end up in OnOK and OnCancel.
    void accept() override;
    void reject() override;

    // FALSE: the controls are written from the members. TRUE: read and validated into them;
    // FALSE is returned after the first failed validation, which has been reported.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    UINT GetTemplateId() const { return m_nIDTemplate; }
    QWidget* GetDlgItem(int nID) const;
    void SetDlgItemText(int nID, const CString& strText);
    CString GetDlgItemText(int nID) const;
    // Shows (any nCmdShow but SW_HIDE) or hides one control.
    void ShowDlgItem(int nID, int nCmdShow);
    void EnableDlgItem(int nID, BOOL bEnable);
    // The buttons of the radio group whose first button has nIDFirst, ids 0, 1, ... in order.
    QButtonGroup* GetRadioGroup(int nIDFirst) const;

    // Window rectangle in screen coordinates. It is the rectangle of the dialog's own area: the
    // frame the window manager adds is unknown until the window is mapped, and leaving it out
    // lets a rectangle that is read and applied again come back unchanged.
    CRect GetWindowRect() const;
    void MoveWindow(const CRect& rect, BOOL bRepaint = TRUE);
    CRect GetClientRect() const;

    // Dialog base units of the dialog's font: average character width and character height.
    CSize GetBaseUnits() const;
    CRect MapDialogRect(const CRect& rectDialogUnits) const;

    // The message of a failed validation, told through the installed error reporter.
    virtual void ShowPrompt(const CString& strPrompt);

    // Building the template, in dialog units (x, y, width, height). A control whose size is all
    // zero is placed later in pixels (LayoutControls). Texts are UTF-8.
    void SetTemplate(int cx, int cy, const char* pszFaceUtf8, int nPointSize, BOOL bResizable);
    QLabel* AddStatic(int nID, const QString& strText, int x, int y, int cx, int cy);
    QLineEdit* AddEdit(int nID, int x, int y, int cx, int cy, DWORD dwStyle = 0);
    QPlainTextEdit* AddMultiLineEdit(int nID, int x, int y, int cx, int cy, DWORD dwStyle = 0);
    QPushButton* AddButton(int nID, const QString& strText, int x, int y, int cx, int cy,
                           BOOL bDefault = FALSE);
    QCheckBox* AddCheckBox(int nID, const QString& strText, int x, int y, int cx, int cy);
    // bGroup starts a new group; bPushLike gives a flat push button that stays down.
    QAbstractButton* AddRadioButton(int nID, const QString& strText, int x, int y, int cx, int cy,
                                    BOOL bGroup, BOOL bPushLike = FALSE);
    QGroupBox* AddGroupBox(int nID, const QString& strText, int x, int y, int cx, int cy);
    // An editable drop-down combo box, unsorted, that never adds typed text to its list.
    QComboBox* AddComboBox(int nID, int x, int y, int cx, int cy);
    QListWidget* AddListBox(int nID, int x, int y, int cx, int cy);
    QTabWidget* AddTabControl(int nID, int x, int y, int cx, int cy);

    // Moves a control to a rectangle in pixels (x, y, width, height).
    void MoveDlgItem(int nID, int x, int y, int cx, int cy);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnSize(UINT nType, int cx, int cy);

    // Runs fn when the button nID is clicked.
    void OnClicked(int nID, std::function<void()> fn);
    // Handlers run from Qt's event loop: framework exceptions are reported, never passed on.
    void RunHandler(const std::function<void()>& fn);

    void resizeEvent(QResizeEvent* pEvent) override;

    // Widens controls whose text is wider than their template rectangle; run once, by Create,
    // after the constructor has set the texts.
    void FitTexts();

private:
    void Register(int nID, QWidget* pWidget, int x, int y, int cx, int cy);

    UINT m_nIDTemplate;
    std::map<int, QWidget*> m_controls;
    // Controls placed from the template, in the order added.
    std::vector<QWidget*> m_placed;
    bool m_bTextsFitted = false;
    std::map<int, QButtonGroup*> m_radioGroups;
    QButtonGroup* m_pCurrentGroup = nullptr;
    // Base units of the last font measured: every control placed converts through them.
    mutable QFont m_fontBaseUnits;
    mutable CSize m_sizeBaseUnits;
};
