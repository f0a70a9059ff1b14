#include "core/CException.h"

#include <cstdio>
#include <utility>

namespace {
// The window framework replaces this with a message box; without it the text goes to stderr.
CException::CReporter& Reporter() {
    static CException::CReporter reporter;
    return reporter;
}
} // namespace

void CException::SetReporter(CReporter reporter) {
    Reporter() = std::move(reporter);
}

const char* CException::what() const noexcept {
    m_what = GetErrorMessage().toUtf8();
    return m_what.constData();
}

void CException::ReportError() const {
    const QString message = GetErrorMessage();
    if (Reporter() && Reporter()(message)) {
        return;
    }
    std::fprintf(stderr, "tessera: %s\n", message.toUtf8().constData());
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
