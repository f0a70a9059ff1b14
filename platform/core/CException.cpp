/*
 * Builds the texts of the framework exceptions and passes them on as UTF-8 bytes or to the error
 * reporter.
 */
#include "core/CException.h"

#include "core/ErrorReport.h"

const char* CException::what() const noexcept {
    // The bytes are kept in a member so the returned pointer stays valid after the return.
    m_what = GetErrorMessage().toUtf8();
    return m_what.constData();
}

void CException::ReportError() const {
    ReportErrorText(GetErrorMessage());
}

QString CMemoryException::GetErrorMessage() const {
    return QString::fromUtf8("メモリが不足しています。");
}

QString CArchiveException::GetErrorMessage() const {
    QString message = QString::fromUtf8("ファイルの形式が正しくありません");
    if (!m_strReason.isEmpty()) {
        message += QStringLiteral(": ") + m_strReason;
    }
    return message;
}

QString CFileException::GetErrorMessage() const {
    return m_strFileName + QStringLiteral(": ") + m_strReason;
}
