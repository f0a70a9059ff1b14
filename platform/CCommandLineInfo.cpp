#include "platform/CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(const QString& strParam) {
    if (strParam.isEmpty()) {
        return;
    }
    // Paths start with "/" here, so only "-" marks a switch; none changes what opens.
    if (strParam.startsWith(QLatin1Char('-'))) {
        return;
    }
    m_strFileNames.append(strParam);
    m_nShellCommand = FileOpen;
}
