#pragma once

#include <QString>
#include <exception>

// Framework exceptions. Thrown by value, caught by reference; ReportError hands the message to
// the reporter the application installed (ErrorReport.h).
class CException : public std::exception {
public:
    virtual QString GetErrorMessage() const = 0;
    void ReportError() const;
    const char* what() const noexcept override;

private:
    mutable QByteArray m_what;
};

class CMemoryException : public CException {
public:
    QString GetErrorMessage() const override;
};

// Ends an action the user was already told about (a refused dialog entry); reports nothing.
class CUserException : public CException {
public:
    QString GetErrorMessage() const override { return QString(); }
};

class CArchiveException : public CException {
public:
    enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    CArchiveException(Cause cause, QString reason)
        : m_cause(cause), m_strReason(std::move(reason)) {}
    Cause GetCause() const { return m_cause; }
    const QString& GetReason() const { return m_strReason; }
    QString GetErrorMessage() const override;

private:
    Cause m_cause;
    QString m_strReason;
};

class CFileException : public CException {
public:
    CFileException(QString fileName, QString reason)
        : m_strFileName(std::move(fileName)), m_strReason(std::move(reason)) {}
    const QString& GetFileName() const { return m_strFileName; }
    const QString& GetReason() const { return m_strReason; }
    QString GetErrorMessage() const override;

private:
    QString m_strFileName;
    QString m_strReason;
};
