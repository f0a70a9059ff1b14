#pragma once

#include <QString>

class QSaveFile;

// Why writing through a QSaveFile failed. A short write leaves Qt's error unset (a full disk,
// typically); then the system's errno says why. Call it right after the failing call.
QString DescribeSaveFileFailure(const QSaveFile& file);
