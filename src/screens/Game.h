/*
 * Holds the parts of a running game by value and hands out pointers to them as QML properties. The
 * parts live exactly as long as the game, so the pointers do not change and the properties can be
 * constant. The order of the private members matters, because later ones are built from earlier
 * ones.
 */
#pragma once

#include "connections/GameSession.h"
#include "core/Kelvane.h"
#include "lobby/Entrance.h"
#include "panels/GamePanels.h"
#include "panels/ImportButton.h"
#include "panels/NoticeBoard.h"
#include "platform/Random.h"
#include "screens/Environment.h"
#include "screens/MapScene.h"
#include "screens/MapScreen.h"
#include "screens/Splash.h"

namespace outland {

/// One whole game, rules and panels, put together. It needs no window; a `GameWindow` shows it.
class Game : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(outland::NoticeBoard* notices READ notices CONSTANT)
    Q_PROPERTY(outland::GamePanels* panels READ panels CONSTANT)
    Q_PROPERTY(outland::ImportButton* importButton READ importButton CONSTANT)
    Q_PROPERTY(outland::Entrance* entrance READ entrance CONSTANT)
    Q_PROPERTY(outland::Splash* splash READ splash CONSTANT)
    Q_PROPERTY(outland::MapScreen* mapScreen READ mapScreen CONSTANT)
    Q_PROPERTY(outland::MapScene* mapScene READ mapScene CONSTANT)

public:
    explicit Game(Environment environment);

    /// Shows the logo and a hint for a moment, and goes on to the sign-in screen.
    void start();

    const Environment& environment() const { return environment_; }
    Kelvane& kelvane() { return kelvane_; }
    GameSession& session() { return session_; }

    NoticeBoard* notices() { return &notices_; }
    GamePanels* panels() { return &panels_; }
    ImportButton* importButton() { return &importButton_; }
    Entrance* entrance() { return &entrance_; }
    Splash* splash() { return &splash_; }
    MapScreen* mapScreen() { return &mapScreen_; }
    MapScene* mapScene() { return &mapScene_; }

private:
    void startMultiplayer();

    // Comes first because the constructor moves its argument in here, and the members below are
    // built from this copy, not from the emptied argument.
    Environment environment_;
    Random random_;
    Kelvane kelvane_;
    NoticeBoard notices_;
    // Takes `random_`, `kelvane_` and `notices_`, so it stands below them; the panels, the import
    // button, the entrance and the map scene are built from it, so they stand after it and are
    // destroyed before it.
    GameSession session_;
    GamePanels panels_{session_, notices_};
    ImportButton importButton_{session_.mapLoader(), session_.mapFiles()};
    Entrance entrance_;
    Splash splash_;
    MapScreen mapScreen_;
    MapScene mapScene_;
    Schedule schedule_;
};

} // namespace outland
