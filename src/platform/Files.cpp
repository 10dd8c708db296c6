/*
 * Reads and writes whole files in one go and reports failure through the returned optional: no
 * bytes from a read, but an error text from a write.
 */
#include "platform/Files.h"

#include <QFileInfo>
#include <QSaveFile>

namespace outland {

std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes) {
    // Pipes and devices may never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return std::nullopt;
    QByteArray bytes = file.read(file.size());
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Only `commit` replaces the target; if an earlier step fails, it keeps its old content.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return std::nullopt;
    return file.errorString();
}

} // namespace outland
