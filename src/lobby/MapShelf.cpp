/*
 * Turns a stored list of map keys into a model of cards, a page at a time. fill() and reload()
 * start a download or go straight to rebuild(), which copies the keys into entries_;
 * loadMapThumbs() then reads headers from the cache until the page is full. nextEntry_ and
 * pageEnd_ count keys and not cards, because some keys earn no card. The texts for loading and for
 * more are worked out from this state, so changes to it are followed by the changed signal.
 */
#include "lobby/MapShelf.h"

#include "core/Config.h"
#include "core/MapList.h"
#include "core/Room.h"
#include "lobby/ForeignPicture.h"
#include "lobby/LobbyContext.h"
#include "maps/MapCache.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr int kFirstPageEntries = 10;
constexpr int kNextPageEntries = 20;

// In the order of `MapListKind`.
constexpr const char* kMoreTexts[] = {"Load more original maps", "Load more personal maps", "Load more public maps"};

// A picture of 300x200 gives its left 200x200 cells of pixels; a null picture stays null.
QImage topLeftSquare(const QImage& picture) {
    const int side = std::min(picture.width(), picture.height());
    return picture.copy(0, 0, side, side);
}

} // namespace

MapShelf::MapShelf(const LobbyContext& context, MapListKind kind)
    : context_(context), kind_(kind), schedule_(context.clock.realTime()), pageEnd_(kFirstPageEntries) {
    if (context.room.isOfflineMode())
        return;
    // The personal list depends on the player as well as on the service, so its source carries
    // both. Offline, the recorded source is left as it was.
    const QString author = kind == MapListKind::MyMaps ? u' ' + context.room.playerName() : QString();
    listStoreOf(context, kind).setSource(context.config.service.toString() + author);
}

bool MapShelf::isDeletable(const MapHeader& map) const {
    return kind_ == MapListKind::MyMaps && map.state != kOriginalState;
}

QString MapShelf::loadingText() const {
    if (isLoadingMore_)
        return QStringLiteral("Loading..  ");
    // A finished download has an empty status, while a failed one keeps its text on show.
    return download_ ? download_->status() : QString();
}

QString MapShelf::moreText() const {
    return nextEntry_ < entries_.size() && !isLoadingMore_ ? kMoreTexts[static_cast<int>(kind_)] : QString();
}

bool MapShelf::isBare() const {
    return cards_.isEmpty() && loadingText().isEmpty() && moreText().isEmpty();
}

void MapShelf::fill() {
    if (download_ && download_->isUnderWay())
        return;
    if (!context_.room.isOfflineMode() && listStoreOf(context_, kind_).maps().isEmpty()) {
        // An empty list store leads to a download; otherwise the cache is enough. A shelf that
        // already has two or more cards is left as it is, with the pages loaded so far.
        download();
    } else if (cards_.size() < 2) {
        // Dropping a failed download also removes its leftover text from loadingText().
        download_.reset();
        rebuild();
    }
}

void MapShelf::reload() {
    // Offline, a list that was thrown away could not be fetched again.
    if (context_.room.isOfflineMode())
        return;
    listStoreOf(context_, kind_).clear();
    download();
}

void MapShelf::loadMore() {
    // moreText() is also empty while a page is loading, so a second press does not move the page
    // end twice.
    if (moreText().isEmpty())
        return;
    // The end goes from 10 to 30, then 50. clear() does not set it back, so a rebuilt list shows
    // as many entries as before.
    pageEnd_ += kNextPageEntries;
    isLoadingMore_ = true;
    emit changed();
    // The work is put off so that the loading text can be shown first.
    schedule_.after(0, [this] { loadMapThumbs(); });
}

void MapShelf::removeCard(const QString& mapName) {
    const auto card = std::ranges::find(cards_, mapName, &MapHeader::mapName);
    // A name without a card is ignored. The key stays in entries_, but nextEntry_ has passed it,
    // so it does not come back with the next page.
    if (card == cards_.end())
        return;
    const int row = int(card - cards_.begin());
    beginRemoveRows({}, row, row);
    cards_.removeAt(row);
    endRemoveRows();
    emit changed();
}

void MapShelf::download() {
    clear();
    // Replacing an earlier download destroys it, and its late answers with it.
    download_ = std::make_unique<MapListDownload>(context_, kind_);
    connect(download_.get(), &MapListDownload::statusChanged, this, &MapShelf::changed);
    connect(download_.get(), &MapListDownload::done, this, &MapShelf::rebuild);
    emit changed();
}

// This also runs as a slot of the download's done signal, so it must not destroy download_, which
// is still emitting and may have a second answer to come.
void MapShelf::rebuild() {
    clear();
    entries_ = listStoreOf(context_, kind_).maps();
    if (context_.room.isOfflineMode())
        entries_.removeIf([this](const QString& key) { return !context_.cache.isComplete(key); });
    loadMapThumbs();
}

void MapShelf::clear() {
    // A page still waiting to load must not run on the new entries. As its call would have reset
    // isLoadingMore_, that is done here instead.
    schedule_.cancel();
    isLoadingMore_ = false;
    entries_.clear();
    nextEntry_ = 0;
    beginResetModel();
    cards_.clear();
    endResetModel();
}

void MapShelf::loadMapThumbs() {
    for (; nextEntry_ < std::min(pageEnd_, entries_.size()); ++nextEntry_) {
        std::optional<MapHeader> map = context_.cache.header(entries_[nextEntry_]);
        if (!map || !deservesCard(*map))
            continue;
        // The model must announce the row before the card is added; rowCount() is then still the
        // index of the new row.
        beginInsertRows({}, rowCount(), rowCount());
        cards_ << std::move(*map);
        endInsertRows();
    }
    isLoadingMore_ = false;
    emit changed();
}

bool MapShelf::deservesCard(const MapHeader& map) const {
    // The heading map gets a card only as the first one; further down it is left out.
    const bool isOutOfPlace = kind_ == MapListKind::OriginalMaps && map.mapName == kFirstMapName && !cards_.isEmpty();
    return !isOutOfPlace && isAcceptablePicture(map.thumbnail);
}

QString MapShelf::detailOf(const MapHeader& map) const {
    if (kind_ == MapListKind::OriginalMaps)
        return {};
    return kind_ == MapListKind::MyMaps ? map.state : map.playerName;
}

int MapShelf::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(cards_.size());
}

QVariant MapShelf::data(const QModelIndex& index, int role) const {
    // value() gives a default header for a row out of range, where at() would not allow it.
    const MapHeader map = cards_.value(index.row());
    switch (role) {
    case MapNameRole:
        return map.mapName;
    case SizeRole:
        return QStringLiteral("[%1x%2]").arg(map.width).arg(map.height);
    case DetailRole:
        return detailOf(map);
    case PictureRole: // Decoded only for the few cards that are in sight.
        return topLeftSquare(decodePicture(map.thumbnail));
    case DeletableRole:
        return isDeletable(map);
    default:
        return {};
    }
}

QHash<int, QByteArray> MapShelf::roleNames() const {
    return {{MapNameRole, "mapName"},
            {SizeRole, "sizeText"},
            {DetailRole, "detail"},
            {PictureRole, "picture"},
            {DeletableRole, "deletable"}};
}

} // namespace outland
