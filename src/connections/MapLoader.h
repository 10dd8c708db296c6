#pragma once

#include "core/GameContext.h"
#include "maps/MapHeader.h"
#include "maps/StoredGrid.h"
#include "platform/Timeline.h"

#include <QObject>

#include <functional>
#include <memory>

namespace outland {

class Map;
class MapCache;
class ServiceClient;

/// Takes a map choice to a drawn map: from the service, from the device, from GIS text or from nothing.
///
/// A load runs on real time. It ends in its callback, in `offlineMapReady` or in `failed`, unless another load starts
/// or the map is cleared first.
class MapLoader : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void()>;

    /// Long enough for a status to reach the screen before heavy work blocks it.
    static constexpr double kStatusSeconds = 0.1;

    MapLoader(const GameContext& context, Map& map, ServiceClient& client, MapCache& cache);

    /// `name` is a map key, or `kImportMapKey` to wait for `loadMapFromData`. `callback` runs only online.
    void loadMap(const QString& name = {}, Callback callback = {});

    void createNewMap(int width, int height, TerrainType type, Callback callback);

    /// Goes on with an import from the text of the player's file.
    void loadMapFromData(QByteArrayView text);

    /// Ends the present load with an alert.
    void fail(const QString& message, const QString& title = QStringLiteral("Could not load the map"));

    /// The header of the present map, if its cells came from the service.
    const std::optional<MapHeader>& mapDatabaseObject() const { return mapDatabaseObject_; }

signals:
    /// The lobby's background is to go.
    void loadStarted();

    /// Before an import, the game is to be cleared.
    void clearRequested();

    /// The import button is to show, until it is pressed or the load is `cancelled`.
    void importRequested();

    void editorRequested();

    /// Whatever load there was is over.
    void cancelled();

    /// The game is to go back to the lobby. An alert that says why follows.
    void failed();

    /// Offline play begins, so its buttons are to show.
    void offlineMapReady();

private:
    /// A map on its way from the service, and the context of its requests.
    struct Download : QObject {
        QString key;
        MapHeader header;
        StoredGrid grid;
        std::vector<QByteArray> payloads;
    };

    void begin(const QString& name, Callback callback);
    void cancel();
    void loadOffline(const QString& key);
    void request(const QString& key, void (MapLoader::*receive)(const QCborMap&), const QString& whenMissing);
    void receiveHeader(const QCborMap& document);
    std::optional<StoredGrid> currentCachedGrid();
    void loadMapSection();
    void receiveSection(const QCborMap& document);
    void prepare(StoredGrid grid);
    void mapDataLoaded(StoredGrid grid);
    void finalPreparations();

    GameContext context_;
    Map& map_;
    ServiceClient& client_;
    MapCache& cache_;
    Schedule wait_;
    Callback loadMapCallback_;
    std::unique_ptr<Download> download_;
    std::optional<MapHeader> mapDatabaseObject_;
};

} // namespace outland
