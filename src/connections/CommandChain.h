#pragma once

#include "core/GameContext.h"

#include <QObject>

namespace outland {

class GameLifecycle;
class Map;
class RoomChat;
class RoomLink;
struct NewIC;

/// Sees to it that a room has one Incident Commander, and that a newcomer hears from that one how the game stands.
class CommandChain : public QObject {
    Q_OBJECT

public:
    CommandChain(const GameContext& context, RoomLink& room, RoomChat& chat, Map& map, GameLifecycle& lifecycle);

    /// This player has entered a room: claims it if it has no commander, and otherwise asks for the game's state.
    void takeSeat(const QString& gameMasterID);

    /// The room has announced its commander.
    void confirm(const QString& gameMasterID);

    /// A member has reset the game and commands from now on.
    void resetBy(const QString& gameMasterID);

    /// A member has left; hands the role over if the commander is no longer there.
    void handOverAfter(const QString& leaverName);

    /// Whether this player has asked the commander how the game stands, and the answer has not all come.
    bool awaitsMapData() const { return awaitsMapData_; }

signals:
    /// The newcomer waits no more: the game's state has come, or the command has passed to this player.
    void mapDataSettled();
    /// This player has asked the commander how the game stands, and knows nothing of it until the answer has come.
    void mapDataRequested();
    /// The command has passed to this player, whose predecessor has left.
    void commandTaken();

private:
    void requestMapData();
    void appoint(const NewIC& successor);

    GameContext context_;
    RoomLink& room_;
    RoomChat& chat_;
    Map& map_;
    GameLifecycle& lifecycle_;
    bool hasClaimed_ = false;
    bool awaitsMapData_ = false;
};

} // namespace outland
