/*
 * Joins the room list and the new-game form under one set of tabs, and hides itself when either
 * reports that a game was chosen.
 */
#include "lobby/PanelLobby.h"

namespace outland {

PanelLobby::PanelLobby(const LobbyContext& context) : joinGameContainer_(context), createGameContainer_(context) {
    connect(&joinGameContainer_, &ContainerJoinGame::gameChosen, this, &PanelLobby::hide);
    connect(&createGameContainer_, &ContainerCreateGame::gameChosen, this, &PanelLobby::hide);
    setShown(true);
}

QStringList PanelLobby::tabs() const {
    return createGameContainer_.isOnline() ? QStringList{"Join Game", "New Game"} : QStringList{"Offline Mode"};
}

QString PanelLobby::title() const {
    if (!createGameContainer_.isOnline())
        return QStringLiteral("Offline Mode");
    return showsRooms() ? QStringLiteral("Join a Game") : QStringLiteral("Start a New Game");
}

void PanelLobby::selectTab(int tab) {
    tab_ = tab;
    emit tabChanged();
    // Offline, showsRooms() is false whatever the tab, so selecting the only tab still shows the
    // form.
    if (!showsRooms())
        createGameContainer_.show();
}

} // namespace outland
