/*
 * Ends or restarts a game in a fixed order: game time is stopped and gameEnding sent, then the map
 * is changed, and only then do gameCleared or gameReset go out. A lost connection and an idle
 * player both end in clearGame(), after the room has been left.
 */
#include "connections/GameLifecycle.h"

#include "connections/RoomLink.h"
#include "core/Notices.h"
#include "maps/Map.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr double kIdleSeconds = 600;

} // namespace

GameLifecycle::GameLifecycle(const GameContext& context, RoomLink& room, Map& map)
    : context_(context), room_(room), map_(map), idleDisconnect_(context.clock.tweenClock()) {}

void GameLifecycle::stopPlay() {
    // The idle countdown runs on this clock too, so it ends here and starts again only with the
    // next resetIdle().
    context_.clock.tweenClock().cancelAll();
    // Whatever the status panel was waiting for will not happen now.
    context_.notices.removePanel();
    emit gameEnding();
}

void GameLifecycle::clearGame() {
    stopPlay();
    map_.clear();
    emit gameCleared();
}

void GameLifecycle::resetGame() {
    stopPlay();
    map_.reset();
    emit gameReset();
    showRole();
}

void GameLifecycle::showRole() {
    emit showMenu();
    if (room_.isGameMaster()) {
        context_.notices.callout("You are the Incident Commander (IC). \nClick this button to draw fire on the map.",
                                 HintAnchor::FireButton, HintDirection::Right);
    }
}

void GameLifecycle::hasDisconnectedFromServer(const QString& message) {
    room_.leave();
    context_.notices.createAlert("Lost connection!", message, false);
    clearGame();
}

void GameLifecycle::resetIdle() {
    if (map_.grid().isEmpty())
        return;
    // Editing is checked when the ten minutes are up, not when they begin. A countdown that runs
    // out during editing does nothing, and the next call starts another.
    idleDisconnect_.restart(kIdleSeconds, [this] {
        if (!isEditing_)
            hasDisconnectedFromServer("Are you afk? It's been 10min.");
    });
}

} // namespace outland
