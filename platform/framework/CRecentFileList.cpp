/*
 * Holds the recently used paths in memory, newest first, and copies them to and from the user's
 * settings. Add and Remove change only the list in memory; nothing is stored until WriteList runs,
 * and ReadList throws away whatever was in memory before it loads.
 */
#include "framework/CRecentFileList.h"

#include "core/FileName.h"

#include <QDir>
#include <QSettings>

namespace {
const char* const SECTION = "Recent File List";
constexpr int MAX_DISPLAY_LENGTH = 40;
} // namespace

CRecentFileList::CRecentFileList(QString strOrganisation, QString strApplication, int nSize)
    : m_strOrganisation(std::move(strOrganisation)), m_strApplication(std::move(strApplication)),
      m_nSize(nSize < 0 ? 0 : nSize) {}

void CRecentFileList::Add(const QString& strPathName) {
    if (strPathName.isEmpty() || m_nSize == 0) {
        return;
    }
    // Cleaning first makes "a/./b" and "a/b" one entry, so the removal below finds the older copy
    // and the file only moves to the front.
    QString name = QDir::cleanPath(strPathName);
    m_arrNames.removeAll(name);
    m_arrNames.prepend(name);
    while (m_arrNames.size() > m_nSize) {
        m_arrNames.removeLast();
    }
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex >= 0 && nIndex < m_arrNames.size()) {
        m_arrNames.removeAt(nIndex);
    }
}

QString CRecentFileList::GetDisplayName(int nIndex) const {
    QString name = ShowableText(QDir::toNativeSeparators(m_arrNames.value(nIndex)));
    if (name.size() > MAX_DISPLAY_LENGTH) {
        // Keep the file name whole and as much of the start as fits.
        QString file = name.mid(name.lastIndexOf(QDir::separator()) + 1);
        // The 4 stands for the three dots and one separator. A file name of 10 characters leaves
        // 40 - 10 - 4 = 26 for the start; one of 36 or more leaves nothing, and the file name
        // stands alone even if it is over the limit.
        int keep = MAX_DISPLAY_LENGTH - static_cast<int>(file.size()) - 4;
        name = keep > 0 ? name.left(keep) + QStringLiteral("...") + QDir::separator() + file : file;
    }
    // Done after shortening, so that the doubled ampersands, which a menu shows as one, do not
    // count towards the length.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(nIndex + 1).arg(name);
}

void CRecentFileList::ReadList() {
    QSettings settings(m_strOrganisation, m_strApplication);
    settings.beginGroup(QLatin1String(SECTION));
    m_arrNames.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const QVariant value = settings.value(QStringLiteral("File%1").arg(i + 1));
        QString name = value.typeId() == QMetaType::QByteArray
                           ? FileNameFromBytes(value.toByteArray())
                           : value.toString();
        // A hand-edited profile may repeat or skip entries; keep each file once.
        if (!name.isEmpty() && !m_arrNames.contains(name)) {
            m_arrNames.append(name);
        }
    }
}

void CRecentFileList::WriteList() const {
    QSettings settings(m_strOrganisation, m_strApplication);
    // Clears the whole group, or a list that became shorter would leave old entries behind. It has
    // to come before beginGroup, after which keys are relative to the group.
    settings.remove(QLatin1String(SECTION));
    settings.beginGroup(QLatin1String(SECTION));
    for (int i = 0; i < m_arrNames.size(); ++i) {
        // A string would lose the bytes of a name that is no UTF-8; those are kept as bytes.
        const QString& strName = m_arrNames[i];
        settings.setValue(QStringLiteral("File%1").arg(i + 1),
                          HasRawBytes(strName) ? QVariant(FileNameToBytes(strName))
                                               : QVariant(strName));
    }
}
