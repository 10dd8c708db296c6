/*
 * Maps each store name to a file and moves content between that file and a CBOR map. `load`
 * answers a missing and an unreadable file alike with an empty map, but renames the unreadable one
 * first, so that a later `flush` to the same path does not replace it.
 */
#include "platform/FileStores.h"

#include "platform/Cbor.h"
#include "platform/Files.h"

#include <QCryptographicHash>
#include <QLoggingCategory>

namespace outland {
namespace {

Q_LOGGING_CATEGORY(storesLog, "outland.stores", QtInfoMsg)

constexpr qint64 kMaxStoreBytes = 32 << 20;
constexpr qsizetype kMaxEscapedNameLength = 200;

// Names come from map titles and from other players.
QString fileNameOf(const QString& name) {
    // Dots are escaped too, so no name can come out as `..`, and so is `~`, which leaves it to
    // mark hashed names: `a/b.c` becomes `a%2Fb%2Ec`.
    QByteArray escaped = name.toUtf8().toPercentEncoding({}, ".~");
    if (escaped.size() > kMaxEscapedNameLength)
        escaped = '~' + QCryptographicHash::hash(escaped, QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(escaped + ".cbor");
}

void setAside(const QString& path) {
    qCDebug(storesLog) << "Setting aside the unreadable store" << path;
    const QString aside = path + ".unreadable";
    // `rename` does not overwrite, so a file set aside earlier under this name has to go first.
    QFile::remove(aside);
    QFile::rename(path, aside);
}

} // namespace

QCborMap FileStores::load(StoreSpace space, const QString& name) {
    const QString path = pathOf(space, name);
    if (!QFile::exists(path))
        return {};
    const QCborValue content = parseCbor(readFile(path, kMaxStoreBytes).value_or(QByteArray()));
    if (content.isMap())
        return content.toMap();
    setAside(path);
    return {};
}

bool FileStores::flush(StoreSpace space, const QString& name, const QCborMap& content) {
    const QString path = pathOf(space, name);
    QDir().mkpath(QFileInfo(path).path());
    const auto error = writeFileAtomically(path, content.toCborValue().toCbor());
    if (error)
        qCDebug(storesLog) << "Cannot write" << path << *error;
    return !error;
}

QString FileStores::pathOf(StoreSpace space, const QString& name) const {
    return dataFolder_.filePath((space == StoreSpace::MapCache ? "map-cache/" : "stores/") + fileNameOf(name));
}

} // namespace outland
