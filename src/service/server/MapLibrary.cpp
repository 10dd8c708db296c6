/*
 * Narrows the map store to what a player may see. Listing and deleting go by a map's state and
 * author, while loading a single entry also admits the map of an open room. Each request looks up
 * the entries first, and only then loads or removes anything.
 */
#include "service/server/MapLibrary.h"

#include "service/server/RoomDirectory.h"

#include <algorithm>

namespace outland {

ServiceResult<std::optional<QCborMap>> MapLibrary::load(const Identity& player, const QString& key) {
    const auto entry = store_.find(key);
    if (!entry)
        return entry.error();
    return *entry && mayLoad(player, **entry) ? store_.load(key) : std::optional<QCborMap>();
}

ServiceResult<bool> MapLibrary::mayLoad(const Identity& player, const QString& mapKey) {
    const auto entry = store_.find(mapKey);
    if (!entry)
        return entry.error();
    // A section's key gives false, and so does a key that is not there.
    return *entry && (*entry)->key == (*entry)->mapKey && mayLoad(player, **entry);
}

ServiceResult<MapLibrary::Page> MapLibrary::loadRange(const Identity& player, MapIndex index, const QString& value,
                                                      qint64 limit, const QString& afterKey) {
    const auto entries = store_.findRange(index, value);
    if (!entries)
        return entries.error();
    Page page;
    qsizetype bytes = 0;
    for (const MapStore::Entry& entry : *entries) {
        if (entry.key <= afterKey || !mayList(player, entry))
            continue;
        const auto document = store_.load(entry.key);
        if (!document)
            return document.error();
        if (!*document)
            continue;
        bytes += (*document)->toCborValue().toCbor().size();
        // With a limit of 10 and documents of 200 KiB, the third brings the sum to 600 KiB, over
        // the 512 allowed. The page then ends with two, and `lastKey` names the second.
        if (page.documents.size() >= limit || (bytes > kPageBytes && !page.documents.isEmpty()))
            return page;
        page.documents.append(**document);
        page.lastKey = entry.key;
    }
    page.lastKey.clear();
    return page;
}

ServiceResult<> MapLibrary::deleteRange(const Identity& player, MapIndex index, const QString& value) {
    const auto entries = store_.findRange(index, value);
    if (!entries)
        return entries.error();
    QStringList mapKeys;
    for (const MapStore::Entry& entry : *entries) {
        if (entry.key != entry.mapKey || !mayList(player, entry))
            continue;
        if (entry.state == kOriginalState)
            return ServiceError{ErrorCode::NotAllowed, QStringLiteral("An original map cannot be deleted.")};
        // The privileged player sees private maps but cannot delete them. Nothing is removed until
        // the loop has passed every map.
        if (!player.holdsAccountOf(entry.author))
            return ServiceError{ErrorCode::NotAllowed, QStringLiteral("Only its author can delete a map.")};
        mapKeys.append(entry.mapKey);
    }
    return store_.remove(mapKeys);
}

bool MapLibrary::mayList(const Identity& player, const MapStore::Entry& entry) const {
    return entry.state != kPrivateState || player.holdsAccountOf(entry.author) ||
           player.holdsAccountOf(privilegedPlayerName_);
}

// A player loads a room's map before joining, so the right cannot be tied to being a member.
bool MapLibrary::mayLoad(const Identity& player, const MapStore::Entry& entry) const {
    // An open room lends its map to everyone, but only if its opener may list that map. Opening a
    // room on a stranger's private map therefore reveals nothing.
    return mayList(player, entry) || std::ranges::any_of(rooms_.rooms(), [&](const OpenRoom& room) {
               return room.data().map == entry.mapKey && mayList(room.opener(), entry);
           });
}

} // namespace outland
