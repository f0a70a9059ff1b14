/*
 * Shows recovery entries in up to two lists, restorable ones above broken ones, and turns the
 * check boxes and the pressed button into an answer. Each row stores its entry's index in the
 * caller's vector, which lets GetAnswer put the rows of both lists back into the caller's order.
 * The buttons only record a choice and close the dialog; restoring and discarding are left to the
 * caller. UpdateButtons follows the check boxes, so that a button is enabled only while a checked
 * row suits it.
 */
#include "shell/CRecoveryDlg.h"

#include "core/CCatalogue.h"
#include "core/FileName.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int ROLE_ENTRY = Qt::UserRole;

QTreeWidget* MakeList(const QStringList& headers, QWidget* pParent) {
    auto* pList = new QTreeWidget(pParent);
    pList->setHeaderLabels(headers);
    pList->setRootIsDecorated(false);
    pList->setSelectionMode(QAbstractItemView::NoSelection);
    pList->header()->setStretchLastSection(true);
    pList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return pList;
}

// nEntry is the index among all entries, not the row. If entry 1 of three is broken, the second
// row of the upper list stores 2.
QTreeWidgetItem* AddItem(QTreeWidget* pList, const QStringList& texts, std::size_t nEntry,
                         bool bCheckable, bool bChecked) {
    auto* pItem = new QTreeWidgetItem(pList, texts);
    pItem->setData(0, ROLE_ENTRY, static_cast<qulonglong>(nEntry));
    if (bCheckable) {
        pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
        pItem->setCheckState(0, bChecked ? Qt::Checked : Qt::Unchecked);
    } else {
        // Qt sets this flag on new items by default. It has to go, because GetAnswer and
        // UpdateButtons use it to tell which rows have a check box.
        pItem->setFlags(pItem->flags() & ~Qt::ItemIsUserCheckable);
    }
    return pItem;
}
} // namespace

// The name comes from the title, else from the document's path, else from the journal's data file,
// so an untitled document without a title still gets a name.
QString CRecoveryDlg::NameOf(const CRecoveryEntry& entry) {
    QString strName = entry.strTitle;
    if (strName.isEmpty()) {
        strName = QFileInfo(entry.strPathName.isEmpty() ? entry.strDataPath : entry.strPathName)
                      .fileName();
    }
    strName = ShowableText(strName);
    return entry.bStagedSave ? Tr("recovery.unfinishedSave").arg(strName) : strName;
}

QString CRecoveryDlg::PlaceOf(const CRecoveryEntry& entry) {
    return entry.strPathName.isEmpty() ? Tr("recovery.unsavedNew")
                                       : ShowableText(entry.strPathName);
}

QString CRecoveryDlg::TimeOf(const CRecoveryEntry& entry) {
    return entry.time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

CRecoveryDlg::CRecoveryDlg(const std::vector<CRecoveryEntry>& entries, const QString& strFolder,
                           QWidget* pParent, const std::vector<bool>& checked)
    : QDialog(pParent), m_nEntries(entries.size()) {
    setWindowTitle(Tr("recovery.title"));
    auto* pLayout = new QVBoxLayout(this);
    // Indices past the end of checked count as checked: an empty vector checks every box, and
    // {false} with three entries clears only the first.
    const auto isChecked = [&checked](std::size_t i) { return i >= checked.size() || checked[i]; };
    // This count decides the layout: 0 leaves out the lower list, and a count equal to
    // entries.size() leaves out the upper one. With no entries neither list is made.
    const std::size_t nBroken = static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(),
                      [](const CRecoveryEntry& entry) { return !entry.IsRestorable(); }));

    if (nBroken < entries.size()) {
        pLayout->addWidget(new QLabel(Tr("recovery.offerText"), this));
        m_pList =
            MakeList({Tr("recovery.name"), Tr("recovery.location"), Tr("recovery.time")}, this);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // These rows get a check box whatever bCanDiscard says, so the caller has to test that
            // itself before discarding, as OfferAtStartUp does.
            if (entries[i].IsRestorable()) {
                AddItem(m_pList, {NameOf(entries[i]), PlaceOf(entries[i]), TimeOf(entries[i])}, i,
                        true, isChecked(i));
            }
        }
        m_pList->resizeColumnToContents(0);
        m_pList->resizeColumnToContents(1);
        // The stretch factors 2 and 1 give the restorable list the larger share of spare height
        // when both lists are shown.
        pLayout->addWidget(m_pList, 2);
    }

    if (nBroken > 0) {
        auto* pText = new QLabel(Tr("recovery.brokenText").arg(strFolder), this);
        pText->setWordWrap(true);
        pLayout->addWidget(pText);
        m_pBrokenList = MakeList({Tr("recovery.file"), Tr("recovery.reason")}, this);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const CRecoveryEntry& entry = entries[i];
            if (!entry.IsRestorable()) {
                // A broken entry gets a check box only if it may be discarded; otherwise it is
                // listed just for its reason.
                auto* pItem = AddItem(
                    m_pBrokenList,
                    {ShowableText(QFileInfo(entry.strDataPath).fileName()), entry.strProblem}, i,
                    entry.bCanDiscard, isChecked(i));
                pItem->setToolTip(1, entry.strProblem);
            }
        }
        m_pBrokenList->resizeColumnToContents(0);
        pLayout->addWidget(m_pBrokenList, 1);
    }

    auto* pButtons = new QDialogButtonBox(this);
    m_pRestore = pButtons->addButton(Tr("recovery.restore"), QDialogButtonBox::AcceptRole);
    m_pDiscard = pButtons->addButton(Tr("recovery.discard"), QDialogButtonBox::DestructiveRole);
    m_pLater = pButtons->addButton(Tr("recovery.later"), QDialogButtonBox::RejectRole);
    m_pRestore->setVisible(m_pList != nullptr);
    // Without anything to restore, Enter falls to Later, so Discard is never the default button.
    QPushButton* pDefault = m_pList ? m_pRestore : m_pLater;
    pDefault->setDefault(true);
    pDefault->setFocus();
    connect(m_pRestore, &QPushButton::clicked, this, [this] {
        m_choice = CHOICE_RESTORE;
        accept();
    });
    // Discard closes with accept() just as Restore does, so the result of exec() cannot tell them
    // apart; callers need GetChoice or GetAnswer.
    connect(m_pDiscard, &QPushButton::clicked, this, [this] {
        m_choice = CHOICE_DISCARD;
        accept();
    });
    connect(m_pLater, &QPushButton::clicked, this, [this] {
        m_choice = CHOICE_LATER;
        reject();
    });
    // Connected only after the lists are filled and the buttons exist: setting a check state emits
    // itemChanged, and UpdateButtons uses the button pointers without testing them. The call below
    // sets the first state.
    for (QTreeWidget* pList : {m_pList, m_pBrokenList}) {
        if (pList) {
            connect(pList, &QTreeWidget::itemChanged, this, [this] { UpdateButtons(); });
        }
    }
    pLayout->addWidget(pButtons);
    UpdateButtons();

    // However many entries there are, the lists scroll and the dialog stays on the screen.
    QSize size(640, nBroken > 0 && m_pList ? 460 : 320);
    const QScreen* pScreen = pParent ? pParent->screen() : QGuiApplication::primaryScreen();
    if (pScreen) {
        // Keeps a margin of 40 by 60 pixels. On an available area of 800 by 480 the limit is 760
        // by 420, so a wanted 640 by 460 becomes 640 by 420.
        const QSize avail = pScreen->availableGeometry().size() - QSize(40, 60);
        setMaximumSize(pScreen->availableGeometry().size());
        size = size.boundedTo(avail);
    }
    resize(size);
}

std::vector<QTreeWidgetItem*> CRecoveryDlg::Items() const {
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidget* pList : {m_pList, m_pBrokenList}) {
        // Testing pList in the loop condition skips a list that was not made.
        for (int i = 0; pList && i < pList->topLevelItemCount(); ++i) {
            items.push_back(pList->topLevelItem(i));
        }
    }
    return items;
}

// The result has one element per entry, and entries without a check box stay false. With entry 0
// checked, 1 without a box and 2 unchecked it is {true, false, false}. The boxes are read
// whichever button was pressed, which lets the caller show the dialog again in the same state.
CRecoveryDlg::Answer CRecoveryDlg::GetAnswer() const {
    Answer answer(m_choice);
    answer.checked.assign(m_nEntries, false);
    for (QTreeWidgetItem* pItem : Items()) {
        const auto nEntry = static_cast<std::size_t>(pItem->data(0, ROLE_ENTRY).toULongLong());
        if (nEntry < m_nEntries && (pItem->flags() & Qt::ItemIsUserCheckable)) {
            answer.checked[nEntry] = pItem->checkState(0) == Qt::Checked;
        }
    }
    return answer;
}

// Any checked row enables Discard, but Restore needs one in the upper list. If only a broken entry
// is checked, Discard alone is enabled; with nothing checked, neither is.
void CRecoveryDlg::UpdateButtons() {
    bool bRestore = false;
    bool bDiscard = false;
    for (QTreeWidgetItem* pItem : Items()) {
        if ((pItem->flags() & Qt::ItemIsUserCheckable) && pItem->checkState(0) == Qt::Checked) {
            bDiscard = true;
            bRestore = bRestore || pItem->treeWidget() == m_pList;
        }
    }
    m_pRestore->setEnabled(bRestore);
    m_pDiscard->setEnabled(bDiscard);
}
