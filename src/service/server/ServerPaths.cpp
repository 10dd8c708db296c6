/*
 * Works out where the server's own data and the files shipped beside the program lie.
 */
#include "service/server/ServerPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace outland {

QString defaultServerFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quellcrest-outland-server");
}

// The path is only tidied as text, so it is returned even if no such file exists.
QString bundledPath(const QString& fileName) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quellcrest-outland/" + fileName);
}

// `canonicalFilePath` gives an empty string for a missing file.
QString bundledOriginalsPath() {
    return QFileInfo(bundledPath(QStringLiteral("originals.sqlite"))).canonicalFilePath();
}

} // namespace outland
