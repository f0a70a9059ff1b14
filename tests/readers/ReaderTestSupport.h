/*
 * Turns diagram text into a document that tests can inspect. Import runs the reader on a fresh
 * document and returns it with its report, failure reason and success flag, and the struct's
 * queries then read that result. The returned struct owns the document, so the raw icon and link
 * pointers handed out are valid only while it lives.
 */
#pragma once

#include "core/CString.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "links/CLinkLine.h"
#include "readers/CImportReport.h"
#include "readers/DiagramImport.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

// A document read from diagram text, with what the import reported.
struct CImported {
    std::unique_ptr<CTesseraDoc> pDoc =
        std::make_unique<CTesseraDoc>(QStringLiteral("/nonexistent/tessera.ini"));
    CImportReport report;
    QString strReason;
    bool bOk = false;

    std::vector<CClassIcon*> Icons() const {
        std::vector<CClassIcon*> icons;
        for (POSITION pos = pDoc->GetIconList().GetHeadPosition(); pos;) {
            icons.push_back(pDoc->GetIconList().GetNext(pos));
        }
        return icons;
    }
    std::vector<CLinkLine*> Links() const {
        std::vector<CLinkLine*> links;
        for (POSITION pos = pDoc->GetLinkList().GetHeadPosition(); pos;) {
            links.push_back(pDoc->GetLinkList().GetNext(pos));
        }
        return links;
    }
    // Gives the first icon in list order with this name, or null when none has it.
    CClassIcon* Icon(const char* pszName) const {
        for (CClassIcon* pIcon : Icons()) {
            if (pIcon->m_strName == CString::FromUtf8(pszName)) {
                return pIcon;
            }
        }
        return nullptr;
    }
    // Whether some report entry names the line and holds the text.
    bool Reported(int nLine, const char* pszText = "") const {
        for (const auto& entry : report.Entries()) {
            // A negative line matches entries on any line and an empty text matches every reason,
            // so Reported(-1) asks whether anything was reported.
            if ((nLine < 0 || entry.nLine == nLine) &&
                entry.strReason.contains(QString::fromUtf8(pszText))) {
                return true;
            }
        }
        return false;
    }
};

inline CImported Import(const QByteArray& text, EDiagramText language) {
    CImported imported;
    imported.pDoc->m_bAutoDelete = FALSE;
    imported.bOk =
        ImportDiagramText(text, language, *imported.pDoc, imported.report, &imported.strReason);
    return imported;
}

inline CImported ImportPlantUml(const char* pszText) {
    return Import(QByteArray(pszText), EDiagramText::PLANTUML);
}

inline bool Overlap(const CRect& a, const CRect& b) {
    // Strict comparisons mean touching edges do not overlap: right 100 against left 100 gives
    // false.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
