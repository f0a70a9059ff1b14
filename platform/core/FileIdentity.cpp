#include "core/FileIdentity.h"

#include <QFile>
#include <sys/stat.h>

bool IsSameFile(const QString& strA, const QString& strB) {
    if (strA.isEmpty() || strB.isEmpty()) {
        return false;
    }
    struct stat a {};
    struct stat b {};
    if (::stat(QFile::encodeName(strA).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(strB).constData(), &b) != 0) {
        return false;
    }
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
