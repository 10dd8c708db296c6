#pragma once

#include "service/server/Identity.h"
#include "service/server/MapStore.h"

#include <QCborArray>

namespace outland {

class RoomDirectory;

/// The table "maps" as a player may use it. What one may not see seems not to exist.
class MapLibrary {
public:
    /// A page holds at least one document, and more only while they fit into this.
    static constexpr qsizetype kPageBytes = 512 << 10;

    struct Page {
        QCborArray documents;
        QString lastKey; ///< Where to go on; empty when nothing is left.
    };

    MapLibrary(Database& database, const RoomDirectory& rooms, QString privilegedPlayerName)
        : store_(database), rooms_(rooms), privilegedPlayerName_(std::move(privilegedPlayerName)) {}

    ServiceResult<std::optional<QCborMap>> load(const Identity& player, const QString& key);

    /// Whether the key names a map's header that the player may load.
    ServiceResult<bool> mayLoad(const Identity& player, const QString& mapKey);
    ServiceResult<Page> loadRange(const Identity& player, MapIndex index, const QString& value, qint64 limit,
                                  const QString& afterKey);

    /// Deletes every map in the range that the player can see, or none if one of them is not the player's to delete.
    ServiceResult<> deleteRange(const Identity& player, MapIndex index, const QString& value);

private:
    bool mayList(const Identity& player, const MapStore::Entry& entry) const;
    bool mayLoad(const Identity& player, const MapStore::Entry& entry) const;

    MapStore store_;
    const RoomDirectory& rooms_;
    QString privilegedPlayerName_;
};

} // namespace outland
