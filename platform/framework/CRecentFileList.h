#pragma once

#include <QString>
#include <QStringList>

// The most recently used files, newest first, kept in the per-user profile under
// "Recent File List" as File1, File2, ...
class CRecentFileList {
public:
    CRecentFileList(QString strOrganisation, QString strApplication, int nSize);

    int GetSize() const { return m_nSize; }
    int GetCount() const { return static_cast<int>(m_arrNames.size()); }
    const QString& operator[](int nIndex) const { return m_arrNames[nIndex]; }

    // Moves an entry already present to the front; the oldest falls off at the end.
    void Add(const QString& strPathName);
    void Remove(int nIndex);
    // The menu text: "&1 " and the path, shortened in the middle when long.
    QString GetDisplayName(int nIndex) const;

    void ReadList();
    void WriteList() const;

private:
    QString m_strOrganisation;
    QString m_strApplication;
    int m_nSize;
    QStringList m_arrNames;
};
