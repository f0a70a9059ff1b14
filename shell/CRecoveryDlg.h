#pragma once

#include "document/CRecoveryJournal.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Offers the journals that an editor left when it ended without saving: each document's name,
// path and time with a check box, and Restore, Discard and Later for the checked ones; the
// unchecked ones stay for the next start. Journals that cannot be restored are listed apart
// with the reason; they may be discarded too, and otherwise stay in their folder.
class CRecoveryDlg : public QDialog {
public:
    enum Choice { CHOICE_LATER, CHOICE_RESTORE, CHOICE_DISCARD };
    // What the user chose, and for which entries (by their index; empty means all).
    struct Answer {
        Answer(Choice c = CHOICE_LATER) : choice(c) {}
        Choice choice;
        std::vector<bool> checked;
    };

    // checked, when given, is the state of each entry's check box; all are checked otherwise.
    CRecoveryDlg(const std::vector<CRecoveryEntry>& entries, const QString& strFolder,
                 QWidget* pParent = nullptr, const std::vector<bool>& checked = {});

    // Closing the dialog any other way leaves the journals for the next start.
    Choice GetChoice() const { return m_choice; }
    Answer GetAnswer() const;

    // The texts the dialog and its lists show for an entry.
    static QString NameOf(const CRecoveryEntry& entry);
    static QString PlaceOf(const CRecoveryEntry& entry);
    static QString TimeOf(const CRecoveryEntry& entry);

    QTreeWidget* m_pList = nullptr;       // null when no journal can be restored
    QTreeWidget* m_pBrokenList = nullptr; // null when every journal can be restored
    QPushButton* m_pRestore = nullptr;
    QPushButton* m_pDiscard = nullptr;
    QPushButton* m_pLater = nullptr;

private:
    void UpdateButtons();
    std::vector<QTreeWidgetItem*> Items() const;

    Choice m_choice = CHOICE_LATER;
    std::size_t m_nEntries = 0;
};
