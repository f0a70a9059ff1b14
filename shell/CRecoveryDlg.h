#pragma once

#include "document/CRecoveryJournal.h"

#include <QDialog>
#include <vector>

class QPushButton;
class QTreeWidget;

// Offers the journals that an editor left when it ended without saving: each document's name,
// path and time, with Restore, Discard and Later. Journals that cannot be restored are listed
// apart with the reason, and stay in their folder whatever the user chooses.
class CRecoveryDlg : public QDialog {
public:
    enum Choice { CHOICE_LATER, CHOICE_RESTORE, CHOICE_DISCARD };

    CRecoveryDlg(const std::vector<CRecoveryEntry>& entries, const QString& strFolder,
                 QWidget* pParent = nullptr);

    // Closing the dialog any other way leaves the journals for the next start.
    Choice GetChoice() const { return m_choice; }

    // The texts the dialog and its lists show for an entry.
    static QString NameOf(const CRecoveryEntry& entry);
    static QString PlaceOf(const CRecoveryEntry& entry);
    static QString TimeOf(const CRecoveryEntry& entry);

    QTreeWidget* m_pList = nullptr;
    QTreeWidget* m_pBrokenList = nullptr; // null when every journal can be restored
    QPushButton* m_pRestore = nullptr;
    QPushButton* m_pDiscard = nullptr;
    QPushButton* m_pLater = nullptr;

private:
    Choice m_choice = CHOICE_LATER;
};
