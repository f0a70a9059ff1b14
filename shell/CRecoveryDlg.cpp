/*
 * Shows the changes left behind by an earlier run and records what the user wants done with them.
 * The constructor sorts the entries by IsRestorable into a main list and, only if needed, a second
 * list with the reason each file cannot be read. The buttons just set m_choice and close the
 * dialog; nothing is restored or deleted here.
 */
#include "shell/CRecoveryDlg.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString U(const char* psz) {
    return QString::fromUtf8(psz);
}

// A list for reading only: rows can be neither selected nor focused, because the choice applies to
// all entries together.
QTreeWidget* MakeList(const QStringList& headers, QWidget* pParent) {
    auto* pList = new QTreeWidget(pParent);
    pList->setHeaderLabels(headers);
    pList->setRootIsDecorated(false);
    pList->setSelectionMode(QAbstractItemView::NoSelection);
    pList->setFocusPolicy(Qt::NoFocus);
    pList->header()->setStretchLastSection(true);
    return pList;
}
} // namespace

// Falls back from the title to the document's file name and then to that of the recovery data:
// without a title, "/home/u/plan.cdg" shows as "plan.cdg".
QString CRecoveryDlg::NameOf(const CRecoveryEntry& entry) {
    if (!entry.strTitle.isEmpty()) {
        return entry.strTitle;
    }
    return QFileInfo(entry.strPathName.isEmpty() ? entry.strDataPath : entry.strPathName)
        .fileName();
}

QString CRecoveryDlg::PlaceOf(const CRecoveryEntry& entry) {
    return entry.strPathName.isEmpty() ? U("(未保存の新規ﾌｧｲﾙ)") : entry.strPathName;
}

QString CRecoveryDlg::TimeOf(const CRecoveryEntry& entry) {
    // Converted to local time only for display; the entry keeps its own value.
    return entry.time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

CRecoveryDlg::CRecoveryDlg(const std::vector<CRecoveryEntry>& entries, const QString& strFolder,
                           QWidget* pParent)
    : QDialog(pParent) {
    setWindowTitle(U("Tessera - 変更の復元"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pText = new QLabel(
        U("前回、Tessera が正しく終了しなかったため、保存されていない変更が残っています。\n"
          "復元すると、それぞれ変更された文書として開きます。"),
        this);
    pLayout->addWidget(pText);

    m_pList = MakeList({U("名前"), U("場所"), U("日時")}, this);
    // Counted in the first pass, since the second list, its label and the dialog's height depend
    // on it.
    int nBroken = 0;
    for (const CRecoveryEntry& entry : entries) {
        if (entry.IsRestorable()) {
            // The list given as parent owns the item, so the pointer need not be kept.
            new QTreeWidgetItem(m_pList, {NameOf(entry), PlaceOf(entry), TimeOf(entry)});
        } else {
            ++nBroken;
        }
    }
    m_pList->resizeColumnToContents(0);
    m_pList->resizeColumnToContents(1);
    pLayout->addWidget(m_pList);

    if (nBroken > 0) {
        pLayout->addWidget(new QLabel(
            U("次のﾌｧｲﾙは読めないため復元できません。確認できるよう、そのまま残してあります:\n%1")
                .arg(strFolder),
            this));
        m_pBrokenList = MakeList({U("ﾌｧｲﾙ"), U("理由")}, this);
        for (const CRecoveryEntry& entry : entries) {
            if (!entry.IsRestorable()) {
                auto* pItem = new QTreeWidgetItem(
                    m_pBrokenList, {QFileInfo(entry.strDataPath).fileName(), entry.strProblem});
                // The reason may be wider than its column; the tooltip shows it in full.
                pItem->setToolTip(1, entry.strProblem);
            }
        }
        m_pBrokenList->resizeColumnToContents(0);
        pLayout->addWidget(m_pBrokenList);
    }

    auto* pButtons = new QDialogButtonBox(this);
    m_pRestore = pButtons->addButton(U("復元(&R)"), QDialogButtonBox::AcceptRole);
    m_pDiscard = pButtons->addButton(U("破棄(&D)"), QDialogButtonBox::DestructiveRole);
    m_pLater = pButtons->addButton(U("後で(&L)"), QDialogButtonBox::RejectRole);
    // Enter then restores the changes instead of discarding them.
    m_pRestore->setDefault(true);
    m_pRestore->setFocus();
    connect(m_pRestore, &QPushButton::clicked, this, [this] {
        // Set before accept, so the choice is in place when the dialog finishes. Restore and
        // discard both end in accept, so the dialog's result cannot tell them apart; only m_choice
        // can.
        m_choice = CHOICE_RESTORE;
        accept();
    });
    connect(m_pDiscard, &QPushButton::clicked, this, [this] {
        m_choice = CHOICE_DISCARD;
        accept();
    });
    connect(m_pLater, &QPushButton::clicked, this, [this] {
        m_choice = CHOICE_LATER;
        // Ends with the same result as Escape, which closes the dialog without passing through
        // this handler.
        reject();
    });
    pLayout->addWidget(pButtons);
    // Leaves more height when the second list is there.
    resize(640, nBroken > 0 ? 420 : 300);
}
