/*
 * Collects the reasons parts of an import were not taken and turns them into text; the count keeps
 * rising once the list is full, so Text can say how many more there were.
 */
#include "readers/CImportReport.h"

#include "core/CCatalogue.h"

void CImportReport::Add(int nLine, const QString& strReason) {
    if (nLine > 0) {
        nLine += m_nOffset;
    }
    if (nLine > 0 && nLine == m_nLastLine) {
        return;
    }
    m_nLastLine = nLine;
    ++m_nCount;
    if (static_cast<int>(m_entries.size()) < MAX_LISTED) {
        m_entries.push_back(CEntry{nLine, strReason});
    }
}

QString CImportReport::Text() const {
    QString str;
    for (const CEntry& entry : m_entries) {
        if (entry.nLine > 0) {
            str += Tr("import.reportLine").arg(entry.nLine) + QStringLiteral(": ");
        }
        str += entry.strReason + QLatin1Char('\n');
    }
    if (m_nCount > static_cast<int>(m_entries.size())) {
        str += (Tr("import.reportMore") + QLatin1Char('\n'))
                   .arg(m_nCount - static_cast<int>(m_entries.size()));
    }
    return str;
}
