/*
 * Writes and reads maps as rows of one table, where a header and its sections share a `headerKey`.
 * Writing checks names and sizes first, then replaces the old rows inside a transaction. Lookups
 * join each row to its header, so that a section reports the state and author of its map. Database
 * failures come back as service errors.
 */
#include "service/server/MapStore.h"

#include "platform/Cbor.h"
#include "service/server/Database.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace outland {
namespace {

// A key also names a store on the players' devices, beside the game's own.
constexpr QLatin1String kReservedPrefix{"QuellcrestOutland"};

// In the order of `MapIndex`.
constexpr const char* kIndexColumns[] = {"mapName", "state", "playerName", "mapID"};

QString textOf(const QCborMap& document, const char* property) {
    return document.value(QLatin1String(property)).toString(QLatin1String(""));
}

// Map key `Hill` with `iGrid` 2 and `jGrid` 3 gives `Hill_2_3`. A missing grid value counts as 0.
QString sectionKey(const QString& mapKey, const QCborMap& section) {
    return QStringLiteral("%1_%2_%3")
        .arg(mapKey)
        .arg(section.value(QLatin1String("iGrid")).toInteger())
        .arg(section.value(QLatin1String("jGrid")).toInteger());
}

bool isReserved(const QString& key) {
    return key == kNewMapKey || key == kImportMapKey || key.startsWith(kReservedPrefix, Qt::CaseInsensitive);
}

bool isOversized(const QCborMap& document) {
    return document.toCborValue().toCbor().size() > kMaxPayloadBytes;
}

// `column` becomes part of the statement, because a placeholder cannot stand for a column name. It
// must therefore be one of the fixed names in this file, while `value` is bound and may be any
// text.
ServiceResult<QList<MapStore::Entry>> entriesWhere(Database& database, const char* column, const QString& value) {
    const QByteArray statement = QByteArray("SELECT entry.key, header.key, header.state, header.playerName"
                                            " FROM maps entry JOIN maps header ON header.key = entry.headerKey"
                                            " WHERE entry.") +
                                 column + " = ? ORDER BY entry.key";
    const auto rows = database.run(statement.constData(), {value});
    if (!rows)
        return storageError();
    QList<MapStore::Entry> entries;
    for (const QVariantList& row : *rows)
        entries.append({row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString()});
    return entries;
}

} // namespace

ServiceResult<> MapStore::put(const QCborMap& header, const QList<QCborMap>& sections) {
    const QString name = textOf(header, "mapName");
    const QString key = lettersAndDigits(name);
    if (key.isEmpty())
        return badRequest(QStringLiteral("A map's name needs at least one letter or digit."));
    if (isReserved(key))
        return badRequest(QStringLiteral("The name \"%1\" is reserved.").arg(name));
    // The limit applies to each document as encoded, not to the map as a whole.
    if (isOversized(header) || std::ranges::any_of(sections, isOversized))
        return badRequest(QStringLiteral("A part of \"%1\" is too large to be sent to a player.").arg(name));

    // Stands unless the steps below find a clash, which puts its own message here.
    ServiceError failure = storageError();
    const bool isStored = database_.transaction([&] {
        // Case does not tell keys apart on every player's file system.
        const auto rivals =
            database_.run("SELECT mapName FROM maps WHERE key = ? COLLATE NOCASE AND mapName <> ?", {key, name});
        // A map of the very same name is no rival, so it can be stored again. The keys `Hill` and
        // `hill` do clash, since their names differ.
        if (rivals && !rivals->isEmpty()) {
            failure = badRequest(QStringLiteral("The name \"%1\" clashes with the map \"%2\".")
                                     .arg(name, rivals->first().first().toString()));
        }
        // Deleting first also clears sections that the new map no longer has. If an insert fails,
        // the steps return false and the transaction brings the old map back.
        return rivals && rivals->isEmpty() && database_.run("DELETE FROM maps WHERE headerKey = ?", {key}) &&
               insert(key, key, name, header) && std::ranges::all_of(sections, [&](const QCborMap& section) {
                   return insert(sectionKey(key, section), key, name, section);
               });
    });
    return isStored ? ServiceResult<>(Done{}) : failure;
}

// Sections get null in the columns for name, state and player, and null equals nothing in SQL, so
// a search by those finds headers alone. `mapID` is set on every row, so a search by it finds the
// sections too.
bool MapStore::insert(const QString& key, const QString& headerKey, const QString& mapID, const QCborMap& document) {
    const auto indexed = [&](const char* property) {
        return key == headerKey ? QVariant(textOf(document, property)) : QVariant();
    };
    return database_
        .run("INSERT INTO maps VALUES (?, ?, ?, ?, ?, ?, ?)",
             {key, headerKey, mapID, indexed("mapName"), indexed("state"), indexed("playerName"),
              document.toCborValue().toCbor()})
        .has_value();
}

ServiceResult<> MapStore::seedFrom(const QString& seedPath) {
    const auto originals = database_.run("SELECT 1 FROM maps WHERE state = ? LIMIT 1", {kOriginalState});
    if (originals && !originals->isEmpty())
        return Done{};
    // Immutable, because an installed seed lies where no lock file can be made.
    const QString uri = QUrl::fromLocalFile(QFileInfo(seedPath).absoluteFilePath()).toString(QUrl::FullyEncoded) +
                        QStringLiteral("?mode=ro&immutable=1");
    // The filter goes by `headerKey`, so a section is skipped along with its header when the map's
    // key is taken. Being one statement, the copy leaves no rows behind if it fails.
    const bool isCopied =
        database_.run("ATTACH ? AS seed", {uri}) &&
        database_.run(
            "INSERT INTO main.maps SELECT * FROM seed.maps WHERE headerKey NOT IN (SELECT key FROM main.maps)");
    // Runs after a failed copy too, or the name `seed` would stay taken on this connection.
    database_.run("DETACH seed");
    if (!isCopied)
        return ServiceError{ErrorCode::Unavailable, QStringLiteral("Cannot copy the original maps from ") + seedPath};
    return Done{};
}

ServiceResult<std::optional<QCborMap>> MapStore::load(const QString& key) {
    const auto rows = database_.run("SELECT document FROM maps WHERE key = ?", {key});
    if (!rows)
        return storageError();
    // An unknown key is a success without a value, which callers can tell from a database error.
    if (rows->isEmpty())
        return std::optional<QCborMap>();
    return std::optional(parseCbor(rows->first().first().toByteArray()).toMap());
}

ServiceResult<std::optional<MapStore::Entry>> MapStore::find(const QString& key) {
    const auto entries = entriesWhere(database_, "key", key);
    if (!entries)
        return entries.error();
    return entries->isEmpty() ? std::nullopt : std::optional(entries->first());
}

ServiceResult<QList<MapStore::Entry>> MapStore::findRange(MapIndex index, const QString& value) {
    return entriesWhere(database_, kIndexColumns[static_cast<int>(index)], value);
}

// Deleting by `headerKey` takes the sections along with each header. A failure at one key undoes
// the deletions before it, and an empty list removes nothing.
ServiceResult<> MapStore::remove(const QStringList& mapKeys) {
    const bool isRemoved = database_.transaction([&] {
        return std::ranges::all_of(mapKeys, [&](const QString& key) {
            return database_.run("DELETE FROM maps WHERE headerKey = ?", {key}).has_value();
        });
    });
    return isRemoved ? ServiceResult<>(Done{}) : storageError();
}

} // namespace outland
