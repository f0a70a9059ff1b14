#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for: a new document, or the named files opened.
class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FileNothing } m_nShellCommand = FileNew;
    QStringList m_strFileNames;
    QString FileName() const { return m_strFileNames.isEmpty() ? QString() : m_strFileNames[0]; }

    // Switches ("-x") are ignored; every other parameter names a file to open, and so does
    // every parameter after "--".
    void ParseParam(const QString& strParam);

private:
    bool m_bOptionsEnded = false;
};
