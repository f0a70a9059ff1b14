/*
 * Builds the text of an exception on request, from the catalogue, the stored reason or both.
 */
#include "core/CException.h"

#include "core/CCatalogue.h"

#include "core/ErrorReport.h"

const char* CException::what() const noexcept {
    // Stored in the exception because the returned pointer needs bytes that outlive this call;
    // another call replaces them.
    m_what = GetErrorMessage().toUtf8();
    return m_what.constData();
}

void CException::ReportError() const {
    ReportErrorText(GetErrorMessage());
}

QString CMemoryException::GetErrorMessage() const {
    return Tr("error.outOfMemory");
}

QString CArchiveException::GetErrorMessage() const {
    QString message = Tr("error.badFormat");
    if (!m_strReason.isEmpty()) {
        message += QStringLiteral(": ") + m_strReason;
    }
    return message;
}

QString CFileException::GetErrorMessage() const {
    return m_strFileName + QStringLiteral(": ") + m_strReason;
}
