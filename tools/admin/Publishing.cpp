/*
 * Checks a map draft, makes its grid rectangular, and stores it as a header with a thumbnail and a
 * list of sections. The draft is checked and the stored map loaded before the grid is changed, and
 * the single put comes last, so an earlier error leaves the store as it was.
 */
#include "admin/Publishing.h"

#include "admin/Thumbnail.h"
#include "maps/MapKey.h"
#include "maps/MapLimits.h"
#include "maps/MapPicture.h"
#include "maps/MapSection.h"
#include "platform/Random.h"
#include "service/server/MapStore.h"

namespace outland {
namespace {

/// A stored map is a rectangle as high as its first column, with every variant decided.
void squareUp(StoredGrid& grid) {
    Random random(0);
    grid.fillGaps(random);
    // The first column sets the height. If it has 3 cells, a column of 5 loses 2 and a column of 2
    // gains one with background 0.
    for (auto& column : grid.columns)
        column.resize(grid.columns.front().size(), StoredCell{.bgID = 0});
}

} // namespace

ServiceResult<MapHeader> publishMap(MapStore& store, MapDraft draft) {
    if (!QStringList{kOriginalState, kPublicState, kPrivateState}.contains(draft.state))
        return badRequest("A map's state is original, public or private.");
    const auto& columns = draft.grid.columns;
    // Emptiness is tested first, since front() needs a column to exist.
    if (columns.empty() || !isWithinMapLimits(std::ssize(columns), std::ssize(columns.front())))
        return badRequest("The map is empty or too large.");
    const auto stored = store.load(mapKey(draft.name));
    if (!stored)
        return stored.error();

    squareUp(draft.grid);
    MapHeader header{.mapName = draft.name,
                     .mapID = draft.name,
                     .width = static_cast<int>(columns.size()),
                     .height = static_cast<int>(columns.front().size()),
                     .state = draft.state,
                     .mapVersion = 0,
                     .playerName = draft.author,
                     .thumbnail = encodeJpeg(paintThumbnail(draft.grid))};
    if (*stored) {
        // Only the version, rating and votes build on the stored map; author, state and size come
        // from the draft. A new map has version 0, and its first replacement 1.
        const MapHeader previous = MapHeader::fromDocument(**stored);
        header.mapVersion = previous.mapVersion.value_or(0) + 1;
        header.rating = previous.rating;
        header.votes = previous.votes;
    }

    // The section documents are made from the header too, so its version must be settled by now.
    QList<QCborMap> sections;
    for (const QPoint position : header.sections())
        sections.append(MapSection::cutFrom(draft.grid, position).toDocument(header));
    if (const auto put = store.put(header.toDocument(), sections); !put)
        return put.error();
    return header;
}

} // namespace outland
