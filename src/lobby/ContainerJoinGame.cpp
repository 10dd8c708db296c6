/*
 * Lists the open rooms, tells why one does not admit the player, and joins one that does. A
 * refresh empties the list, then fills it when the service answers. `refusalOf` gives the view its
 * reason and also guards `join`, so both follow the same rules.
 */
#include "lobby/ContainerJoinGame.h"

#include "connections/MultiplayerConnection.h"
#include "core/Notices.h"
#include "core/Room.h"
#include "lobby/LobbyContext.h"

#include <QLocale>

namespace outland {
namespace {

constexpr int kMaxListedRooms = 50;

/// 0.716 reads "0.7.16", and 0.8 reads "0.8.0".
QString versionText(std::optional<double> version) {
    // Besides a missing version, this turns away NaN and anything with two digits before the
    // point, which would shift the positions read below.
    if (!version || !(*version >= 0 && *version < 10))
        return QStringLiteral("unknown");
    // The shortest form has no padding: "0.716" splits into 7 and 16, and "0.705" into 7 and 05,
    // which reads "0.7.5". Digits that are not there convert to 0.
    const QString digits = QString::number(*version, 'f', QLocale::FloatingPointShortest);
    return QStringLiteral("%1.%2.%3").arg(int(*version)).arg(digits.mid(2, 1).toInt()).arg(digits.mid(3, 2).toInt());
}

} // namespace

ContainerJoinGame::ContainerJoinGame(const LobbyContext& context) : context_(context) {
    refreshRoomList();
}

QString ContainerJoinGame::textOf(int row) const {
    const RoomInfo room = rooms_.value(row);
    return room.data.name + QStringLiteral(" [ $%1 - %2/%3 online ]")
                                .arg(room.data.maxUnits)
                                .arg(room.onlineUsers)
                                .arg(room.data.maxPlayers);
}

// The first reason that applies is the one shown. The version must match exactly, so a newer room
// is refused like an older one, and a room without a version reads "Version unknown".
QString ContainerJoinGame::refusalOf(int row) const {
    const RoomInfo room = rooms_.value(row);
    if (context_.connection.account().wasKickedFrom(room.data.name))
        return QStringLiteral("Kicked");
    if (room.data.minVersion != kVersion)
        return QStringLiteral("Version ") + versionText(room.data.minVersion);
    if (isTooBigFor(context_.osType, room.data.terrainWidth, room.data.terrainHeight))
        return QStringLiteral("Desktop only");
    if (room.onlineUsers >= room.data.maxPlayers)
        return QStringLiteral("Room Full");
    return {};
}

void ContainerJoinGame::refreshRoomList() {
    if (context_.room.isOfflineMode())
        return;
    // The old rows go at once. If the request fails, the list stays empty and `hasNoRooms_` keeps
    // its former value.
    setRooms({});
    context_.connection.client().listRooms(kMaxListedRooms, this, [this](ServiceResult<QList<RoomInfo>> rooms) {
        if (!rooms)
            return;
        // Set before `setRooms`, whose signal announces both properties.
        hasNoRooms_ = rooms->isEmpty();
        setRooms(std::move(*rooms));
    });
}

void ContainerJoinGame::join(int row) {
    if (!refusalOf(row).isEmpty())
        return;
    RoomInfo room = rooms_.value(row);
    // Only this copy is altered, and only after the check above, which needs the room's own name
    // and version.
    room.data.name = room.id;
    room.data.minVersion.reset();
    emit gameChosen();
    context_.notices.buildPanel(QStringLiteral("Joining game: ") + room.id);
    context_.connection.joinRoom(room.id, room.data);
}

// The view reads a row once, so rows are never replaced in place.
void ContainerJoinGame::setRooms(QList<RoomInfo> rooms) {
    // With ten rooms before and ten after, `rowCount` would look unchanged; the signal in between
    // lets it pass through 0.
    rooms_.clear();
    emit changed();
    rooms_ = std::move(rooms);
    emit changed();
}

} // namespace outland
