/*
 * Reads each input as a CBOR map header, as the compressed cells of a section and as a compressed
 * whole grid, then plays the grids that could be read. The corpus starts from one grid and one
 * header.
 */
#include "fuzz/FuzzTarget.h"
#include "fuzz/PlayGrid.h"
#include "maps/MapLimits.h"
#include "maps/MapSection.h"
#include "platform/Cbor.h"
#include "platform/Zlib.h"

namespace outland::fuzz {

std::vector<QByteArray> corpus() {
    const Value cell = Record{{"type", 1}, {"elevation", 250.5}, {"stateID", 19}, {"bgID", 2}};
    return {
        amf3Of(Record{{"microTerrain", List{List{cell, {}}, {}, List{cell}}}}),
        MapHeader{.mapName = "Hill", .width = 130, .height = 2, .mapVersion = 1}.toDocument().toCborValue().toCbor()};
}

// The input stands in turn for a header, for the cells of a section and for a whole grid.
void run(const QByteArray& input) {
    const MapHeader header = MapHeader::fromDocument(parseCbor(input).toMap());
    check(MapHeader::fromStore(header.toStore()).mapVersion == header.mapVersion);
    if (isWithinMapLimits(header.width, header.height))
        check(!header.sections().empty());

    // Compressing here lets any input get past the inflating step and reach the readers of cells.
    const QByteArray payload = zlibCompress(input);
    // An absent version and version 0 are different values of the optional, so both are tried.
    for (const std::optional<int> version : {std::optional<int>(), std::optional(0)}) {
        const MapHeader small{.width = 3, .height = 2, .mapVersion = version};
        StoredGrid grid = blankGrid(small);
        if (MapSection{{0, 0}, payload}.copyInto(grid, small))
            playGrid(std::move(grid));
    }
    if (auto grid = readWholeGrid(payload))
        playGrid(std::move(*grid));
}

} // namespace outland::fuzz
