#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The largest document file read. The benchmarks' diagram of 10,000 classes with their links,
// texts and lines is 2.1 MB; 64 MB is thirty times that, and loading it takes well under a
// gigabyte, far from what a machine has.
constexpr qint64 READ_MAX_DOCUMENT_SIZE = qint64(64) << 20;
// The largest settings file read. One is a few hundred bytes; even 30,000 stereotype names
// take under 1 MB. Each line is kept apart, so the limit is lower than a document's.
constexpr qint64 READ_MAX_PROFILE_SIZE = qint64(4) << 20;

// Reads a whole file that comes from outside the program: a document, the settings file.
// Only a regular file is read. A FIFO, a socket or a device is refused before it is opened
// and, should it take the file's place meanwhile, the open does not wait for a writer. A file
// larger than nMaxSize is refused before anything is allocated, and the data is read in
// pieces, so a file that grows while it is read stops at the limit too. Returns an empty
// string when data holds the whole file, else why it could not be read, in the user's
// language; running out of memory is one of those reasons, never an exception.
// bPrivate adds what a file only this user may have written must be: not a link, owned by
// this user, and neither readable nor writable by anyone else. pModified, when given, takes
// the file's modification time.
struct CFileReadRules {
    bool bPrivate = false;
    QDateTime* pModified = nullptr;
};
QString ReadRegularFile(const QString& strPath, qint64 nMaxSize, QByteArray& data,
                        const CFileReadRules& rules = {});

// What ReadRegularFile would refuse the file for, short of opening it: empty when it would
// read it. pModified, when given, takes the file's modification time.
QString CheckFileForReading(const QString& strPath, qint64 nMaxSize,
                            const CFileReadRules& rules = {});

// The reason ReadRegularFile gives for a file larger than nMaxSize.
QString DescribeFileTooLarge(qint64 nMaxSize);
