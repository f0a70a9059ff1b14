/*
 * Asks the system instead of comparing spellings; false can also mean that a stat failed, so it
 * does not prove two files differ.
 */
#include "core/FileIdentity.h"

#include "core/FileName.h"

#include <sys/stat.h>

bool IsSameFile(const QString& strA, const QString& strB) {
    if (strA.isEmpty() || strB.isEmpty()) {
        return false;
    }
    struct stat a {};
    struct stat b {};
    if (::stat(FileNameToBytes(strA).constData(), &a) != 0 ||
        ::stat(FileNameToBytes(strB).constData(), &b) != 0) {
        return false;
    }
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
