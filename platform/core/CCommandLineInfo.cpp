#include "core/CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(const QString& strParam) {
    if (strParam.isEmpty()) {
        return;
    }
    // Paths start with "/" here, so only "-" marks a switch; none changes what opens.
    if (!m_bOptionsEnded && strParam.startsWith(QLatin1Char('-'))) {
        m_bOptionsEnded = strParam == QLatin1String("--");
        return;
    }
    m_strFileNames.append(strParam);
    m_nShellCommand = FileOpen;
}
