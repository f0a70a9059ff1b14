/*
 * Maps an errno value to a text from the catalogue, with one shared text where several codes mean
 * the same to the user. The value comes in as an argument and errno itself is not read, so a
 * caller must take it before another call changes it.
 */
#include "core/SystemError.h"

#include "core/CCatalogue.h"

#include <cerrno>
#include <cstring>

QString DescribeSystemError(int nErrno) {
    switch (nErrno) {
    case ENOSPC:
        return Tr("sys.noSpace");
    case EDQUOT:
        return Tr("sys.quota");
    case EACCES:
    case EPERM:
        return Tr("sys.accessDenied");
    case EROFS:
        return Tr("sys.readOnlyFs");
    case ENOENT:
        return Tr("sys.notFound");
    case ENOTDIR:
        return Tr("sys.notDirectory");
    case EISDIR:
        return Tr("sys.isDirectory");
    case ENAMETOOLONG:
        return Tr("sys.nameTooLong");
    case ELOOP:
        return Tr("sys.tooManyLinks");
    case EIO:
        return Tr("sys.io");
    case ENOMEM:
        return Tr("error.outOfMemory");
    case EFBIG:
        return Tr("sys.tooLarge");
    case EMFILE:
    case ENFILE:
        return Tr("sys.tooManyFiles");
    case EBADF:
        return Tr("sys.badDescriptor");
    case EPIPE:
        return Tr("sys.brokenPipe");
    case EBUSY:
    case ETXTBSY:
        return Tr("sys.busy");
    case ENXIO:
    case ENODEV:
        return Tr("sys.noDevice");
    // No system error has the number zero, so it is free to stand for a write that stopped short.
    case 0:
        return Tr("sys.partialWrite");
    default:
        // The C library's text is in its own locale's language, often not the interface's; the
        // number and name still let the user look it up.
        return Tr("sys.other").arg(nErrno).arg(QString::fromLocal8Bit(std::strerror(nErrno)));
    }
}
