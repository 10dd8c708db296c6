#pragma once

#include "core/GameContext.h"
#include "platform/Timeline.h"

#include <QObject>

namespace outland {

class Map;
class RoomLink;

/// The turning points of a game: it is reset, left, lost with the connection, or abandoned by an idle player.
class GameLifecycle : public QObject {
    Q_OBJECT

public:
    GameLifecycle(const GameContext& context, RoomLink& room, Map& map);

    /// Stops everything on game time and drops the map with all that stands on it. The room is the caller's to leave.
    void clearGame();

    /// Starts afresh on the same map.
    void resetGame();

    /// Puts the in-game buttons up as the player's role allows, and points the commander to the fire button.
    void showRole();

    /// Ends the game behind an alert whose only button quits.
    void hasDisconnectedFromServer(const QString& message);

    /// Restarts the countdown that ends an idle player's game.
    void resetIdle();

    /// Nobody counts as idle while editing: unsaved work would be lost.
    void setEditing(bool isEditing) { isEditing_ = isEditing; }

signals:
    /// The game is about to be reset or cleared; the tween clock is already empty and the grid is still there.
    void gameEnding();
    void gameCleared();
    void gameReset();

    /// The in-game buttons are wanted, or the player's role has changed.
    void showMenu();

private:
    void stopPlay();

    GameContext context_;
    RoomLink& room_;
    Map& map_;
    Schedule idleDisconnect_;
    bool isEditing_ = false;
};

} // namespace outland
