/*
 * Runs one map load at a time, from the choice of a map to its drawn cells. Each load starts in
 * `begin`, which ends the one before it, and then gets a grid from the service, the device, a
 * generator or imported text. All routes meet in `mapDataLoaded`, which passes the grid to the map
 * and finishes in `finalPreparations`. `fail` and `cancel` end a load early, and the waiting
 * callback is then dropped unrun.
 */
#include "connections/MapLoader.h"

#include "core/Kelvane.h"
#include "core/Notices.h"
#include "core/Room.h"
#include "maps/GisText.h"
#include "maps/Map.h"
#include "maps/MapCache.h"
#include "maps/MapKey.h"
#include "maps/MapLimits.h"
#include "maps/MapSection.h"
#include "maps/NewMap.h"
#include "platform/Clock.h"
#include "service/ServiceClient.h"

namespace outland {
namespace {

const QString kUnnamed = QStringLiteral("New Map");
const QString kNotFound = QStringLiteral("Map not found.");
const QString kNotOnDevice = QStringLiteral("This map is not on this device. Play it online once to download it.");
const QString kSectionMissing = QStringLiteral("A part of this map is missing on the server.");
const QString kDamaged = QStringLiteral("This map's data is damaged.");
// %L1 and %L2 write the limits in the default locale, as it stands when this constant is built at
// startup.
const QString kUnfitSize = QStringLiteral("A map must have 1 to %L1 tiles a side, and no more than %L2 in all.")
                               .arg(kMaxCellsPerSide)
                               .arg(kMaxCellsPerMap);

} // namespace

MapLoader::MapLoader(const GameContext& context, Map& map, ServiceClient& client, MapCache& cache)
    : context_(context), map_(map), client_(client), cache_(cache), wait_(context.clock.realTime()) {
    // A cleared map has no use for a grid still on its way, so clearing ends the load.
    connect(&map, &Map::cleared, this, &MapLoader::cancel);
}

void MapLoader::loadMap(const QString& name, Callback callback) {
    // Clearing cancels loads, so it comes before this one begins.
    if (name == kImportMapKey)
        emit clearRequested();
    begin(name, std::move(callback));

    // An import stops here until `loadMapFromData` brings the text. The callback stays stored
    // meanwhile.
    if (name == kImportMapKey) {
        map_.mapFullName = kUnnamed;
        emit importRequested();
    } else if (context_.room.isOfflineMode()) {
        loadOffline(name);
    } else {
        context_.notices.buildPanel(QStringLiteral("Verifying map version online.."));
        // The Download must exist before the first request, which takes it as its context.
        download_ = std::make_unique<Download>();
        download_->key = name;
        request(name, &MapLoader::receiveHeader, kNotFound);
    }
}

void MapLoader::createNewMap(int width, int height, TerrainType type, Callback callback) {
    begin(kNewMapKey, std::move(callback));
    // Checked after `begin`, so a refused size has already ended the former load and dropped the
    // map's cells.
    if (!isWithinMapLimits(width, height))
        return fail(kUnfitSize);
    map_.mapFullName = kUnnamed;
    emit editorRequested();
    prepare(newMapGrid(width, height, type, context_.random));
}

// Continues the load that `loadMap` began. Calling `begin` here would throw away the callback that
// has waited for the file.
void MapLoader::loadMapFromData(QByteArrayView text) {
    auto outcome = readGisText(text, context_.random);
    if (auto* grid = std::get_if<StoredGrid>(&outcome))
        mapDataLoaded(std::move(*grid));
    else if (std::get<GisError>(outcome) == GisError::TooLarge)
        fail(kUnfitSize);
    else
        fail(QStringLiteral("Your data isn't formatted properly."), QStringLiteral("Invalid Data Format"));
}

void MapLoader::fail(const QString& message, const QString& title) {
    // The load is over before anyone hears of the failure, so a listener that clears the map finds
    // no callback or timer left.
    cancel();
    emit failed();
    context_.notices.createAlert(title, message);
}

void MapLoader::begin(const QString& name, Callback callback) {
    cancel();
    map_.dropCells();
    mapDatabaseObject_.reset();
    if (!name.isEmpty())
        map_.mapName = name;
    // Stored after `cancel`, which empties this field.
    loadMapCallback_ = std::move(callback);
    context_.kelvane.sounds().stopAll();
    emit loadStarted();
}

// Also runs when nothing is loading, since each new load passes through it. Listeners of
// `cancelled` must cope with that.
void MapLoader::cancel() {
    wait_.cancel();
    download_.reset();
    loadMapCallback_ = {};
    context_.notices.removePanel();
    emit cancelled();
}

void MapLoader::loadOffline(const QString& key) {
    auto grid = cache_.loadLocalMap(key);
    if (!grid)
        return fail(kNotOnDevice);
    map_.mapFullName = cache_.header(key).value_or(MapHeader()).mapName;
    prepare(std::move(*grid));
}

// Three answers are told apart: a service error, shown with its own text; no such document, shown
// with `whenMissing`; and a document, which goes to the given receiver.
void MapLoader::request(const QString& key, void (MapLoader::*receive)(const QCborMap&), const QString& whenMissing) {
    client_.loadMapDocument(key, download_.get(), [this, receive, whenMissing](const auto& answer) {
        if (!answer)
            fail(answer.error().text);
        else if (const std::optional<QCborMap>& document = *answer)
            (this->*receive)(*document);
        else
            fail(whenMissing);
    });
}

void MapLoader::receiveHeader(const QCborMap& document) {
    const MapHeader& header = download_->header = MapHeader::fromDocument(document);
    map_.mapFullName = header.mapName;
    // Cells inside the header document are the whole map, so no sections are fetched and the cache
    // is not touched.
    if (!header.ba.isEmpty()) {
        auto grid = readWholeGrid(header.ba);
        if (!grid)
            return fail(kDamaged);
        // Copied first, because `mapDataLoaded` frees the download and `header` with it.
        mapDatabaseObject_ = header;
        mapDataLoaded(std::move(*grid));
    } else if (!isWithinMapLimits(header.width, header.height)) {
        fail(kUnfitSize);
    } else if (auto grid = currentCachedGrid()) {
        // `mapDatabaseObject_` stays empty on this route, as these cells come from the device and
        // not from the service.
        prepare(std::move(*grid));
    } else {
        mapDatabaseObject_ = header;
        download_->grid = blankGrid(header);
        loadMapSection();
    }
}

std::optional<StoredGrid> MapLoader::currentCachedGrid() {
    // Authors always get their own map as it is now.
    const bool isOwn = download_->header.playerName == context_.room.playerName();
    // Without a value the caller downloads the sections, which is also what happens when the
    // cached cells cannot be loaded.
    if (isOwn || !cache_.isCurrent(download_->key, download_->header))
        return std::nullopt;
    return cache_.loadLocalMap(download_->key);
}

void MapLoader::loadMapSection() {
    // The number of payloads received doubles as the index of the next section, so sections are
    // fetched strictly one after another.
    const QPoint next = download_->header.sections()[download_->payloads.size()];
    request(sectionName(download_->key, next), &MapLoader::receiveSection, kSectionMissing);
}

void MapLoader::receiveSection(const QCborMap& document) {
    const MapHeader& header = download_->header;
    const std::vector<QPoint> positions = header.sections();
    std::vector<QByteArray>& payloads = download_->payloads;

    const auto section = MapSection::fromDocument(document);
    // A section must be the one asked for and must fit the grid. Its payload is kept only
    // afterwards, so payloads stay in the order of `sections()`.
    if (!section || section->position != positions[payloads.size()] || !section->copyInto(download_->grid, header))
        return fail(kDamaged);
    payloads.push_back(section->ba);

    // Rounds up: of three sections, the first shows (100 + 2) / 3 = 34%, the second 67% and the
    // third 100%.
    const std::size_t percent = (100 * payloads.size() + positions.size() - 1) / positions.size();
    context_.notices.buildPanel(QStringLiteral("Downloading %1: %2%").arg(header.mapName, QString::number(percent)));
    if (payloads.size() < positions.size())
        return loadMapSection();

    // Nothing is cached until now, so a download that breaks off leaves the version before it playable.
    cache_.storeMap(download_->key, header, payloads);
    prepare(std::move(download_->grid));
}

void MapLoader::prepare(StoredGrid grid) {
    context_.notices.buildPanel(QStringLiteral("Preparing map data.."));
    // The grid travels inside the timer's lambda, which is mutable so that it can be moved out
    // again. Cancelling `wait_` means it is not delivered.
    wait_.after(kStatusSeconds, [this, grid = std::move(grid)]() mutable { mapDataLoaded(std::move(grid)); });
}

void MapLoader::mapDataLoaded(StoredGrid grid) {
    download_.reset();
    map_.mapDataLoaded(std::move(grid), [this] { finalPreparations(); });
}

void MapLoader::finalPreparations() {
    // Taken out before it runs, so it runs once at most and may itself start another load without
    // destroying the function being executed.
    const Callback callback = std::exchange(loadMapCallback_, {});
    if (context_.room.isOfflineMode()) {
        map_.wind().randomWind();
        emit offlineMapReady();
    } else if (callback) {
        callback();
    }
}

} // namespace outland
