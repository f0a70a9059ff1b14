#pragma once

#include <QString>

// Where failures are told to the user. The application installs one for its mode: a message
// box in the editor, one line on stderr for the headless commands, a capture in tests. With
// none installed a report goes to stderr, so nothing is ever lost silently.
class IErrorReporter {
public:
    virtual ~IErrorReporter() = default;
    virtual void Report(const QString& strText) = 0;
};

// Installs pReporter (nullptr: the stderr default) and returns the one it replaces.
IErrorReporter* SetErrorReporter(IErrorReporter* pReporter);

// Installs a reporter for its lifetime and puts the previous one back after.
class CScopedErrorReporter {
public:
    explicit CScopedErrorReporter(IErrorReporter* pReporter)
        : m_pPrevious(SetErrorReporter(pReporter)) {}
    ~CScopedErrorReporter() { SetErrorReporter(m_pPrevious); }
    CScopedErrorReporter(const CScopedErrorReporter&) = delete;
    CScopedErrorReporter& operator=(const CScopedErrorReporter&) = delete;

private:
    IErrorReporter* m_pPrevious;
};

// Hands strText to the installed reporter. An empty text (a failure the user was already
// told of) reports nothing.
void ReportErrorText(const QString& strText);

// Only inside a catch block: the text of the exception being handled, in the user's language.
// Framework exceptions give their own message, running out of memory the memory message.
QString CurrentExceptionText();

// Only inside a catch block: reports the exception being handled.
void ReportCurrentException();
