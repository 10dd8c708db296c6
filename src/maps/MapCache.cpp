/*
 * Keeps maps in one local store space, a header under each map's key and every section under a
 * name made of key and position. The header's store carries a nested download record, which
 * decides whether the sections count. Storing a map drops that record first, writes the sections
 * and puts the record back last; loading drops it again when a section cannot be read. Refreshing
 * a header carries the record over unchanged.
 */
#include "maps/MapCache.h"

#include "maps/MapKey.h"
#include "maps/MapLimits.h"
#include "maps/MapSection.h"
#include "platform/LocalStores.h"

namespace outland {
namespace {

constexpr auto kSpace = StoreSpace::MapCache;
constexpr QLatin1String kDownload("download");

// Any other text, with an underscore in it, could pass for the name of another map's section.
bool isKey(const QString& key) {
    return key == mapKey(key);
}

} // namespace

std::optional<MapHeader> MapCache::header(const QString& key) const {
    const QCborMap store = isKey(key) ? stores_.load(kSpace, key) : QCborMap();
    return store.isEmpty() ? std::nullopt : std::optional(MapHeader::fromStore(store));
}

void MapCache::storeHeader(const QString& key, const MapHeader& header) {
    flushHeaderStore(key, header, stores_.load(kSpace, key).value(kDownload));
}

bool MapCache::isComplete(const QString& key) const {
    return downloadOf(key).has_value();
}

bool MapCache::isCurrent(const QString& key, const MapHeader& latest) const {
    const auto cached = downloadOf(key);
    // A map that was deleted and made anew counts its versions from 0 again, as does its namesake on another service.
    if (!cached || cached->width != latest.width || cached->height != latest.height ||
        cached->thumbnail != latest.thumbnail)
        return false;
    // Cells without a version pass on size and thumbnail alone. Otherwise cached version 3 fails
    // against latest 4 but passes against 3, or against a header that has no version.
    return !cached->mapVersion || *cached->mapVersion >= latest.mapVersion.value_or(0);
}

void MapCache::storeMap(const QString& key, const MapHeader& header, const std::vector<QByteArray>& payloads) {
    // From here to the last write the map is incomplete, whatever ends the run in between.
    if (!flushHeaderStore(key, header))
        return;
    // Advances in step with the sections, so a map of 300 by 200 cells, with 3 by 2 sections,
    // needs six payloads.
    auto payload = payloads.begin();
    for (const QPoint position : header.sections()) {
        const QCborMap section{
            {"microTerrain", *payload++}, {"iGrid", position.x()}, {"jGrid", position.y()}, {"mapID", header.mapID}};
        // A failed write leaves the header without its download record, so the sections written so
        // far do not count.
        if (!stores_.flush(kSpace, sectionName(key, position), section))
            return;
    }
    const MapHeader download{
        .width = header.width, .height = header.height, .mapVersion = header.mapVersion, .thumbnail = header.thumbnail};
    flushHeaderStore(key, header, download.toStore());
}

std::optional<StoredGrid> MapCache::loadLocalMap(const QString& key) {
    const auto download = downloadOf(key);
    if (!download)
        return std::nullopt;
    StoredGrid grid = blankGrid(*download);
    for (const QPoint position : download->sections()) {
        const QCborMap store = stores_.load(kSpace, sectionName(key, position));
        if (!MapSection{position, store.value("microTerrain").toByteArray()}.copyInto(grid, *download)) {
            // Writing the header without a download record is what marks the map incomplete; the
            // section stores stay where they are.
            flushHeaderStore(key, header(key).value_or(*download));
            return std::nullopt;
        }
    }
    return grid;
}

std::optional<MapHeader> MapCache::downloadOf(const QString& key) const {
    const MapHeader download = MapHeader::fromStore(stores_.load(kSpace, key).value(kDownload).toMap());
    // A missing record reads as 0 by 0 cells, and the limit check has to refuse that size. The key
    // needs no test here, because a section's store has no download entry.
    return isWithinMapLimits(download.width, download.height) ? std::optional(download) : std::nullopt;
}

bool MapCache::flushHeaderStore(const QString& key, const MapHeader& header, const QCborValue& download) {
    QCborMap store = header.toStore();
    // The store is built anew from the header, so leaving the entry out removes an earlier one.
    if (download.isMap())
        store.insert(kDownload, download);
    return isKey(key) && stores_.flush(kSpace, key, store);
}

} // namespace outland
