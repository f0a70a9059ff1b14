/*
 * Keeps one installed host, which it does not own, and forwards the static calls to it; without a
 * host, status text is dropped and prompts get a fixed answer.
 */
#include "core/CDocumentHost.h"

#include "core/ErrorReport.h"
#include "core/MessageBoxIds.h"

namespace {
CDocumentHost* s_pHost = nullptr;
} // namespace

CDocumentHost* CDocumentHost::Get() {
    return s_pHost;
}

void CDocumentHost::Install(CDocumentHost* pHost) {
    s_pHost = pHost;
}

void CDocumentHost::ShowStatusText(const QString& strText) {
    if (s_pHost) {
        s_pHost->ShowStatus(strText);
    }
}

int CDocumentHost::ShowMessage(const QString& strText, UINT nType) {
    if (s_pHost) {
        return s_pHost->MessageBox(strText, nType);
    }
    // No one to answer: the prompt is reported and answered the safe way.
    ReportErrorText(strText);
    // Masking drops the icon bits: MB_YESNOCANCEL | MB_ICONEXCLAMATION gives IDCANCEL, so
    // SaveModified returns FALSE.
    switch (nType & MB_TYPEMASK) {
    case MB_YESNO:
        return IDNO;
    case MB_YESNOCANCEL:
    case MB_OKCANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}
