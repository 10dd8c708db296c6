#pragma once

#include "maps/MapHeader.h"
#include "maps/StoredGrid.h"
#include "service/ServiceResult.h"

namespace outland {

class MapStore;

/// A map that is to go on a server.
struct MapDraft {
    QString name;
    QString author;
    QString state; ///< "original", "public" or "private".
    StoredGrid grid;
};

/// Stores the map with its sections and thumbnail, and returns its header. A map of the same name is replaced by the
/// next version, so that players' devices fetch it again.
ServiceResult<MapHeader> publishMap(MapStore& store, MapDraft draft);

} // namespace outland
