#pragma once

#include "service/Protocol.h"

#include <QCborMap>

#include <optional>

namespace outland {

class Database;

/// The table "maps" as its operator sees it, with no regard for any player's rights.
class MapStore {
public:
    /// A header or a section, with what its header says of the whole map.
    struct Entry {
        QString key;
        QString mapKey;
        QString state;
        QString author;
    };

    explicit MapStore(Database& database) : database_(database) {}

    /// Adds a map, or replaces it with all of its sections, in one step. The keys follow from the header's `mapName`
    /// and each section's `iGrid` and `jGrid`. A key that is empty, reserved or held by another name is refused.
    ServiceResult<> put(const QCborMap& header, const QList<QCborMap>& sections);

    /// Unless there are original maps already, copies every map whose key is free from the database file `seedPath`.
    ServiceResult<> seedFrom(const QString& seedPath);

    ServiceResult<std::optional<QCborMap>> load(const QString& key);
    ServiceResult<std::optional<Entry>> find(const QString& key);

    /// What stands under one value of an index, in the order of the keys.
    ServiceResult<QList<Entry>> findRange(MapIndex index, const QString& value);

    /// Removes whole maps in one step.
    ServiceResult<> remove(const QStringList& mapKeys);

private:
    bool insert(const QString& key, const QString& headerKey, const QString& mapID, const QCborMap& document);

    Database& database_;
};

} // namespace outland
