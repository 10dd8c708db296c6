#include "service/server/ServerPaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace outland {

QString defaultServerFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quellcrest-outland-server");
}

QString bundledOriginalsPath() {
    const QFileInfo originals(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../share/quellcrest-outland/originals.sqlite"));
    return originals.canonicalFilePath();
}

} // namespace outland
