#pragma once

#include "core/ErrorReport.h"

#include <QString>
#include <QStringList>

// While it lives, every report is kept here instead of reaching stderr or a message box.
class CReportCapture : public IErrorReporter {
public:
    CReportCapture() : m_pPrevious(SetErrorReporter(this)) {}
    ~CReportCapture() override { SetErrorReporter(m_pPrevious); }
    CReportCapture(const CReportCapture&) = delete;
    CReportCapture& operator=(const CReportCapture&) = delete;

    void Report(const QString& strText) override { m_reports.append(strText); }

    // The reports so far, and none kept after.
    QStringList Take() {
        QStringList reports;
        reports.swap(m_reports);
        return reports;
    }

    QStringList m_reports;

private:
    IErrorReporter* m_pPrevious;
};
