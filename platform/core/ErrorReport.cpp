/*
 * Turns failures into text and hands it to one process-wide reporter, or to stderr when none is
 * installed. ReportCurrentException takes the text from CurrentExceptionText and passes it to
 * ReportErrorText, which escapes it for display. The reporter pointer is borrowed and never
 * deleted here, so a reporter must stay alive until it is replaced.
 */
#include "core/ErrorReport.h"

#include "core/CCatalogue.h"

#include "core/CException.h"
#include "core/FileName.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <new>

namespace {

IErrorReporter* s_pReporter = nullptr;

QString UnexpectedText() {
    return Tr("error.unexpected");
}

} // namespace

IErrorReporter* SetErrorReporter(IErrorReporter* pReporter) {
    IErrorReporter* pPrevious = s_pReporter;
    s_pReporter = pReporter;
    return pPrevious;
}

void ReportErrorText(const QString& strText) {
    if (strText.isEmpty()) {
        return;
    }
    // A file name that is no UTF-8 is shown by its bytes, wherever the text goes.
    const QString strShown = ShowableText(strText);
    if (s_pReporter) {
        s_pReporter->Report(strShown);
        return;
    }
    QString strLine = ShowableLine(strText);
    const QString strName = QCoreApplication::applicationName();
    if (!strName.isEmpty()) {
        strLine.prepend(strName + QStringLiteral(": "));
    }
    std::fprintf(stderr, "%s\n", strLine.toUtf8().constData());
}

QString CurrentExceptionText() {
    if (!std::current_exception()) {
        return QString();
    }
    try {
        // Rethrowing lets the handlers below sort the exception by type. bad_alloc must come
        // before std::exception, its base, which would otherwise take it and lose the memory
        // message.
        throw;
    } catch (const CException& e) {
        return e.GetErrorMessage();
    } catch (const std::bad_alloc&) {
        return CMemoryException().GetErrorMessage();
    } catch (const std::exception& e) {
        return UnexpectedText() + QStringLiteral(" (") + QString::fromLocal8Bit(e.what()) +
               QStringLiteral(")");
    } catch (...) {
        return UnexpectedText();
    }
}

void ReportCurrentException() {
    ReportErrorText(CurrentExceptionText());
}
