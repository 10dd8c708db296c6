#pragma once

#include "platform/Timeline.h"
#include "service/Protocol.h"

#include <QCborMap>
#include <QObject>

namespace outland {

class MapList;
struct LobbyContext;
struct MapHeader;

enum class MapListKind { OriginalMaps, MyMaps, PublicMaps };

/// The device's record of which maps are in that list.
MapList& listStoreOf(const LobbyContext& context, MapListKind kind);

/// One download of a list's map headers into the device's cache. Destroying it drops the answers still to come.
class MapListDownload : public QObject {
    Q_OBJECT

public:
    MapListDownload(const LobbyContext& context, MapListKind kind);

    /// What the list says meanwhile, and after a failure. Empty once the download is done.
    const QString& status() const { return status_; }
    bool isUnderWay() const { return !status_.isEmpty() && !hasFailed_; }

signals:
    void statusChanged();

    /// Twice for the privileged player, whose Public list has two sources.
    void done();

private:
    using Documents = QList<QCborMap>;
    using Filter = std::function<bool(const MapHeader&)>;

    void loadOriginals();
    void loadPersonal();
    void loadPublic();
    void loadRange(MapIndex index, const QString& value, int limit, std::function<void(const Documents&)> loaded);
    void loadList(MapIndex index, const QString& value, const Filter& filter);
    void cache(const Documents& documents, const Filter& filter = {});
    void finish();

    const LobbyContext& context_;
    MapListKind kind_;
    Schedule schedule_;
    QString status_;
    bool hasFailed_ = false;
};

/// The map that heads the Original list.
inline const QString kFirstMapName = QStringLiteral("Stanley Park");

} // namespace outland
