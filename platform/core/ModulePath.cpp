#include "core/ModulePath.h"

#include <QCoreApplication>
#include <QFileInfo>

QString GetModuleFileName() {
    if (QCoreApplication::instance()) {
        return QCoreApplication::applicationFilePath();
    }
    // Before the application object exists (command-line tools, early start-up).
    QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.exists() ? self.symLinkTarget() : QString();
}
