/*
 * Picks the text for a failed QSaveFile write: Qt's own, else errno's, else a fixed sentence.
 */
#include "platform/SaveFileError.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>

QString DescribeSaveFileFailure(const QSaveFile& file) {
    // Saved first, because later calls may overwrite errno.
    const int nError = errno;
    if (file.error() != QFileDevice::NoError) {
        return file.errorString();
    }
    return nError != 0 ? QString::fromLocal8Bit(std::strerror(nError))
                       : QStringLiteral("not all of the file could be written");
}
