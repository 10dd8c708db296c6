/*
 * Fetches the map headers of one list from the service and files them in the device's cache, with
 * their keys in the list store. The constructor only sets a status and schedules the load that
 * belongs to the kind. A load sends range requests, and their answers pass through cache() on the
 * way to finish(), which clears the status and emits done. A failed request emits nothing and
 * leaves the status text standing.
 */
#include "lobby/MapListDownload.h"

#include "connections/MultiplayerConnection.h"
#include "core/Config.h"
#include "core/Kelvane.h"
#include "core/Room.h"
#include "lobby/LobbyContext.h"
#include "maps/MapCache.h"
#include "maps/MapKey.h"
#include "platform/Clock.h"

namespace outland {
namespace {

// Long enough for a new status to be drawn before the work begins.
constexpr double kPauseSeconds = 0.2;
constexpr int kMaxOriginalMaps = 100;
constexpr int kMaxPlayerMaps = 1000;
// What the list records of a map stored before versions existed. The cells keep the version of their own download.
constexpr int kUnversionedListed = 1;

} // namespace

MapList& listStoreOf(const LobbyContext& context, MapListKind kind) {
    if (kind == MapListKind::OriginalMaps)
        return context.kelvane.listOfOriginalMaps();
    return kind == MapListKind::MyMaps ? context.kelvane.listOfPersonalMaps() : context.kelvane.listOfPublicMaps();
}

MapListDownload::MapListDownload(const LobbyContext& context, MapListKind kind)
    : context_(context), kind_(kind), schedule_(context.clock.realTime()) {
    struct Source {
        const char* name;
        void (MapListDownload::*load)();
    };
    // In the order of `MapListKind`.
    constexpr Source kSources[] = {{"Original", &MapListDownload::loadOriginals},
                                   {"Custom", &MapListDownload::loadPersonal},
                                   {"Public", &MapListDownload::loadPublic}};
    // The kind serves as the index here, so a new enumerator needs a row at the same position.
    const Source source = kSources[static_cast<int>(kind)];
    status_ = QStringLiteral("Downloading list of %1 Maps from server..").arg(source.name);
    // The delay also gives the owner time to connect to the signals before a load runs.
    schedule_.after(kPauseSeconds, [this, source] { (this->*source.load)(); });
}

void MapListDownload::loadOriginals() {
    // The heading map is fetched alone and cached first, so its key is added before the others. If
    // the second answer holds it again, cache() skips it as already listed. A failure of the first
    // request means the second is not sent.
    loadRange(MapIndex::ByMapName, kFirstMapName, 1, [this](const Documents& first) {
        cache(first);
        loadRange(MapIndex::ByStateMap, kOriginalState, kMaxOriginalMaps, [this](const Documents& rest) {
            status_ = QStringLiteral("Download complete! Now saving map list to your device..");
            emit statusChanged();
            // The documents are captured by value, since the reference ends with the callback
            // while the saving waits for the pause.
            schedule_.after(kPauseSeconds, [this, rest] {
                cache(rest);
                finish();
            });
        });
    });
}

void MapListDownload::loadPersonal() {
    const QString me = context_.room.playerName();
    loadList(MapIndex::ByPlayerMap, me, [me](const MapHeader& map) { return map.playerName == me; });
}

void MapListDownload::loadPublic() {
    loadList(MapIndex::ByStateMap, kPublicState, [](const MapHeader& map) { return map.state != kOriginalState; });
    const QString me = context_.room.playerName();
    // Without the check for an empty name, a player without a name would match a configuration
    // that names nobody. The second request runs beside the first, and each ends in its own
    // finish().
    if (!me.isEmpty() && me == context_.config.privilegedPlayerName)
        loadList(MapIndex::ByStateMap, kPrivateState, [me](const MapHeader& map) { return map.playerName != me; });
}

void MapListDownload::loadRange(MapIndex index, const QString& value, int limit,
                                std::function<void(const Documents&)> loaded) {
    // A failure only sets hasFailed_, which makes isUnderWay() false and so lets MapShelf::fill()
    // past its early return.
    context_.connection.client().loadMapRange(
        index, value, limit, this, [this, loaded = std::move(loaded)](const ServiceResult<Documents>& documents) {
            if (documents)
                loaded(*documents);
            else
                hasFailed_ = true;
        });
}

void MapListDownload::loadList(MapIndex index, const QString& value, const Filter& filter) {
    loadRange(index, value, kMaxPlayerMaps, [this, filter](const Documents& documents) {
        cache(documents, filter);
        finish();
    });
}

void MapListDownload::cache(const Documents& documents, const Filter& filter) {
    MapList& list = listStoreOf(context_, kind_);
    for (const QCborMap& document : documents) {
        MapHeader header = MapHeader::fromDocument(document);
        const QString key = mapKey(header.mapName);
        // Listed maps are skipped whole, so their cached headers are not refreshed here.
        if ((filter && !filter(header)) || header.thumbnail.isEmpty() || list.maps().contains(key))
            continue;
        header.mapVersion = header.mapVersion.value_or(kUnversionedListed);
        // The header is stored before the key is listed, so that a listed key has a header to be
        // found.
        context_.cache.storeHeader(key, header);
        list.add(key);
    }
}

void MapListDownload::finish() {
    status_.clear();
    emit done();
}

} // namespace outland
