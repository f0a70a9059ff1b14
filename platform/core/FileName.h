#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QUrl;

// A file name is bytes, and not every name is UTF-8: one from an old archive may be in a code
// page. Qt's own conversion replaces such bytes, so the name it opens is another one. Here a
// byte that starts no valid UTF-8 sequence becomes the lone surrogate U+DC80 + (byte - 0x80) and
// turns back into that byte, so every name survives the trip through a QString. A valid UTF-8
// name gives the same QString as Qt's conversion, except that a leading byte order mark stays.
QString FileNameFromBytes(QByteArrayView bytes);
QByteArray FileNameToBytes(const QString& strName);

// Whether strName holds bytes that are no text; Qt's file classes would spell it otherwise.
bool HasRawBytes(const QString& strName);

// strText (a name, or a message naming one) as it can be shown: each byte that is no text as
// "\x90". A lone surrogate cannot be drawn or printed, and replacing it would name another file.
QString ShowableText(const QString& strText);
// The same as one line for a terminal: a line break as a space, and every other control
// character, which a terminal would obey, as "\x1b".
QString ShowableLine(const QString& strText);

// strPath made absolute against the working folder and cleaned, as QFileInfo does, but with
// the working folder's own bytes, and ".." taken from where a link before it leads.
QString AbsoluteFilePath(const QString& strPath);
// The local file a file: URL names, by the bytes its escapes stand for; QUrl::toLocalFile reads
// them as UTF-8.
QString LocalFileOfUrl(const QUrl& url);

// The path with every link and "." and ".." resolved; empty when it does not exist.
QString CanonicalFilePath(const QString& strPath);
