/*
 * Carries file names between the system's bytes and QString without loss, and builds display text,
 * absolute and canonical paths and URL conversion on that. FileNameFromBytes stores each byte
 * outside valid UTF-8 as a lone low surrogate, and FileNameToBytes turns it back, so both depend
 * on the same base and on a strict validity test. What getcwd and realpath return enters through
 * the first; the path given to realpath leaves through the second.
 */
#include "core/FileName.h"

#include <QDir>
#include <QStringDecoder>
#include <QUrl>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr char16_t RAW_BYTE_BASE = 0xDC00; // a raw byte b (0x80 to 0xFF) is U+DC00 + b

// A raw byte is a low surrogate; one after a high surrogate is half of a character.
bool IsRawByteAt(const QString& str, qsizetype i) {
    const char16_t c = str[i].unicode();
    // Bytes below 0x80 are valid UTF-8 by themselves, so the range starts at U+DC80. Byte 0x90,
    // for example, is held as U+DC90.
    return c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !str[i - 1].isHighSurrogate());
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at p, or 0: no overlong forms, no surrogates, nothing
// past U+10FFFF.
int SequenceLength(const unsigned char* p, qsizetype nLeft) {
    const unsigned char c = p[0];
    if (c < 0x80) {
        return 1;
    }
    int nLength = 0;
    unsigned char nLow = 0x80;
    unsigned char nHigh = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        nLength = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        nLength = 3;
        nLow = c == 0xE0 ? 0xA0 : 0x80;
        // After ED a second byte above 9F would encode a surrogate. ED B2 90 would decode to
        // U+DC90, the mark of raw byte 0x90, so it is refused and its three bytes are kept raw one
        // by one.
        nHigh = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        nLength = 4;
        nLow = c == 0xF0 ? 0x90 : 0x80;
        nHigh = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end of the name is refused before
    // p[1] is read.
    if (nLeft < nLength || p[1] < nLow || p[1] > nHigh) {
        return 0;
    }
    for (int i = 2; i < nLength; ++i) {
        if (!IsContinuation(p[i])) {
            return 0;
        }
    }
    return nLength;
}

// Valid UTF-8 as text. QString::fromUtf8 drops a byte order mark at the start, which in a
// name is a character like any other.
QString FromValidUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace

QString FileNameFromBytes(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype nSize = bytes.size();
    QString str;
    str.reserve(nSize);
    qsizetype nValidFrom = 0;
    qsizetype i = 0;
    while (i < nSize) {
        const int nLength = SequenceLength(p + i, nSize - i);
        if (nLength > 0) {
            i += nLength;
            continue;
        }
        // The valid run before the bad byte is decoded in one go. For the bytes 61 90 62 this adds
        // "a", then U+DC90, and the "b" follows after the loop.
        str += FromValidUtf8(bytes.sliced(nValidFrom, i - nValidFrom));
        str += QChar(static_cast<char16_t>(RAW_BYTE_BASE + p[i]));
        // Only one byte is skipped, so a valid sequence starting right after it is still
        // recognised.
        nValidFrom = ++i;
    }
    str += FromValidUtf8(bytes.sliced(nValidFrom));
    return str;
}

QByteArray FileNameToBytes(const QString& strName) {
    if (!HasRawBytes(strName)) {
        return strName.toUtf8();
    }
    QByteArray bytes;
    bytes.reserve(strName.size());
    qsizetype nTextFrom = 0;
    for (qsizetype i = 0; i < strName.size(); ++i) {
        if (IsRawByteAt(strName, i)) {
            // Text between raw bytes is encoded as a run, which keeps surrogate pairs whole;
            // toUtf8 never sees a raw byte's lone surrogate.
            bytes += QStringView(strName).sliced(nTextFrom, i - nTextFrom).toUtf8();
            bytes += static_cast<char>(strName[i].unicode() - RAW_BYTE_BASE);
            nTextFrom = i + 1;
        }
    }
    bytes += QStringView(strName).sliced(nTextFrom).toUtf8();
    return bytes;
}

bool HasRawBytes(const QString& strName) {
    for (qsizetype i = 0; i < strName.size(); ++i) {
        if (IsRawByteAt(strName, i)) {
            return true;
        }
    }
    return false;
}

QString ShowableText(const QString& strText) {
    if (!HasRawBytes(strText)) {
        return strText;
    }
    QString str;
    str.reserve(strText.size() + 16);
    for (qsizetype i = 0; i < strText.size(); ++i) {
        if (IsRawByteAt(strText, i)) {
            str += QStringLiteral("\\x%1").arg(strText[i].unicode() - RAW_BYTE_BASE, 2, 16,
                                               QLatin1Char('0'));
        } else {
            str += strText[i];
        }
    }
    return str;
}

QString ShowableLine(const QString& strText) {
    QString str = ShowableText(strText);
    // Runs from the end because a replacement grows one character to four: the indexes still to
    // visit do not shift, and the inserted text is not scanned again.
    for (qsizetype i = str.size(); i-- > 0;) {
        const char16_t ch = str[i].unicode();
        if (ch == u'\n') {
            str[i] = QLatin1Char(' ');
        } else if (ch < 0x20 || (ch >= 0x7f && ch <= 0x9f)) {
            str.replace(i, 1, QStringLiteral("\\x%1").arg(ch, 2, 16, QLatin1Char('0')));
        }
    }
    return str;
}

QString AbsoluteFilePath(const QString& strPath) {
    if (strPath.isEmpty()) {
        return strPath;
    }
    QString strAbsolute = strPath;
    if (!QDir::isAbsolutePath(strPath)) {
        char szFolder[PATH_MAX];
        const QString strFolder =
            ::getcwd(szFolder, sizeof szFolder) ? FileNameFromBytes(szFolder) : QDir::currentPath();
        strAbsolute = strFolder + QLatin1Char('/') + strPath;
    }
    // The system goes up from where a link leads, so the path up to its last ".." is resolved
    // as the system does; cleaned as text, "link/../a.cdg" would name another file.
    const QStringList parts = strAbsolute.split(QLatin1Char('/'));
    // "/w/link/../a.cdg" splits into "", "w", "link", "..", "a.cdg", so nLastUp is 3: "/w/link/.."
    // is resolved and "a.cdg" is put back behind it.
    const qsizetype nLastUp = parts.lastIndexOf(QStringLiteral(".."));
    if (nLastUp > 0) {
        const QString strUp = CanonicalFilePath(parts.mid(0, nLastUp + 1).join(QLatin1Char('/')));
        // When that folder cannot be resolved, the path stays as it was and cleanPath takes the
        // ".." out as text.
        if (!strUp.isEmpty()) {
            strAbsolute = strUp + QLatin1Char('/') + parts.mid(nLastUp + 1).join(QLatin1Char('/'));
        }
    }
    return QDir::cleanPath(strAbsolute);
}

QString LocalFileOfUrl(const QUrl& url) {
    if (!url.host().isEmpty()) {
        return url.toLocalFile();
    }
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing; "%90" then becomes the
    // byte 0x90 and is kept as U+DC90.
    return FileNameFromBytes(
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QString CanonicalFilePath(const QString& strPath) {
    if (strPath.isEmpty()) {
        return QString();
    }
    // With a null buffer realpath allocates the result by malloc, so it must go back through free.
    char* pszResolved = ::realpath(FileNameToBytes(strPath).constData(), nullptr);
    if (!pszResolved) {
        return QString();
    }
    const QString str = FileNameFromBytes(pszResolved);
    std::free(pszResolved);
    return str;
}
