/*
 * Checks an export's target against the caller's own document, then against those the application
 * has open.
 */
#include "view/ExportTarget.h"

#include "core/CCatalogue.h"
#include "core/CDocument.h"
#include "core/FileIdentity.h"
#include "framework/CWinApp.h"

QString OpenDocumentInTheWay(const CDocument* pOwn, const QString& strFile) {
    // Without an application, only pOwn is compared.
    const CWinApp* pApp = AfxGetApp();
    if ((pOwn && IsSameFile(pOwn->GetPathName(), strFile)) ||
        (pApp && pApp->FindDocumentOfFile(strFile))) {
        return Tr("export.openDocument");
    }
    return QString();
}
