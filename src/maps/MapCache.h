#pragma once

#include "maps/MapHeader.h"

namespace outland {

class LocalStores;
struct StoredGrid;

/// The maps on the device: one store for each header and one for each section.
///
/// The map browser refreshes headers while the sections stay, so the size and version at which the sections were
/// downloaded are kept apart from the header, and only while every section is of that one download.
class MapCache {
public:
    explicit MapCache(LocalStores& stores) : stores_(stores) {}

    std::optional<MapHeader> header(const QString& key) const;

    /// Leaves the cached sections, and what is known of them, as they are.
    void storeHeader(const QString& key, const MapHeader& header);

    /// Whether the map can be played offline.
    bool isComplete(const QString& key) const;

    /// Whether the cached cells will do for the map that the service describes so.
    bool isCurrent(const QString& key, const MapHeader& latest) const;

    /// Keeps a whole download: the payloads of `header.sections()`, in that order.
    void storeMap(const QString& key, const MapHeader& header, const std::vector<QByteArray>& payloads);

    /// None unless every section can be read. A map found damaged counts as incomplete from then on.
    std::optional<StoredGrid> loadLocalMap(const QString& key);

private:
    std::optional<MapHeader> downloadOf(const QString& key) const;
    bool flushHeaderStore(const QString& key, const MapHeader& header, const QCborValue& download = {});

    LocalStores& stores_;
};

} // namespace outland
