#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

// Names by their bytes, past Qt's file classes, which would replace what is no UTF-8.
struct CRawName {
    const char* pszCase;
    QByteArray name;      // without extension
    const char* pszShown; // the name as messages show it, in UTF-8
};

// Shift_JIS "図}", a pair no text starts with, a name ending in a code page 932 lead byte,
// ordinary UTF-8, and a byte order mark after a byte, which Qt's conversion of what follows
// the byte would drop.
inline const QList<CRawName>& RawNames() {
    static const QList<CRawName> names = {
        {"Shift_JIS", QByteArray("\x90\x7d"), "\\x90}"},
        {"no text at all", QByteArray("\xff\xfe"), "\\xff\\xfe"},
        {"lone lead byte", QByteArray("zu\x82"), "zu\\x82"},
        {"UTF-8 Japanese", QByteArray("\xe5\x9b\xb3\xe9\x9d\xa2"), "\xe5\x9b\xb3\xe9\x9d\xa2"},
        {"byte order mark after a byte", QByteArray("\x90\xef\xbb\xbfx"), "\\x90\xef\xbb\xbfx"},
    };
    return names;
}

// The entries of a folder as the system has them, sorted, without "." and "..".
inline QList<QByteArray> RawEntries(const QByteArray& folder) {
    QList<QByteArray> entries;
    if (DIR* pDir = ::opendir(folder.constData())) {
        while (const dirent* pEntry = ::readdir(pDir)) {
            if (std::strcmp(pEntry->d_name, ".") != 0 && std::strcmp(pEntry->d_name, "..") != 0) {
                entries << QByteArray(pEntry->d_name);
            }
        }
        ::closedir(pDir);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

inline bool WriteRaw(const QByteArray& path, const QByteArray& data) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool bWhole = ::write(fd, data.constData(), static_cast<size_t>(data.size())) ==
                        static_cast<ssize_t>(data.size());
    return ::close(fd) == 0 && bWhole;
}

// The whole file, or "<missing>" when it cannot be opened.
inline QByteArray ReadRaw(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return "<missing>";
    }
    QByteArray data;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        data.append(buffer, n);
    }
    ::close(fd);
    return data;
}

// A temporary folder that goes whatever names it holds: QTemporaryDir lists its contents
// through QDir, which cannot name an entry that is no UTF-8, and so would leave it behind.
class CRawTemporaryDir : public QTemporaryDir {
public:
    CRawTemporaryDir() = default;
    CRawTemporaryDir(const CRawTemporaryDir&) = delete;
    CRawTemporaryDir& operator=(const CRawTemporaryDir&) = delete;
    ~CRawTemporaryDir() {
        if (isValid()) {
            ::nftw(
                QFile::encodeName(path()).constData(),
                [](const char* pszPath, const struct stat*, int, FTW* pWalk) {
                    if (pWalk->level > 0) {
                        ::remove(pszPath);
                    }
                    return 0;
                },
                16, FTW_DEPTH | FTW_PHYS);
        }
    }
};
