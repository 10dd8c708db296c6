#pragma once

#include "support/LobbyMaps.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace outland::test {

/// A player on the way from the start of the game into a room.
struct Visitor : TestGame {
    using TestGame::TestGame;

    void pass(double seconds = 1) {
        for (; seconds > 0; seconds -= Clock::kFrameSeconds)
            clock.advance(Clock::kFrameSeconds);
    }

    /// Starts the game with this message of the day, or with one that cannot be loaded, and sits through the intro.
    void start(const std::optional<QByteArray>& document = "{}") {
        game.start();
        pass(2.1);
        if (document)
            web.documents[web.requested.value(0)] = *document;
        web.deliver();
        pass(2.6);
    }

    void logIn(const QString& name, const QString& password = {}) {
        forms.userName = name;
        forms.password = password;
        forms.logIn();
        pass();
    }

    void signUp(const QString& name) {
        forms.setForm(SignInForms::Register);
        forms.userName = name;
        forms.password = "secret";
        forms.registerAccount();
        pass();
    }

    PanelLobby& lobby() { return *entrance.lobby(); }
    ContainerJoinGame& rooms() { return *lobby().joinGameContainer(); }
    ContainerCreateGame& browser() { return *lobby().createGameContainer(); }

    Entrance& entrance = *game.entrance();
    PanelLogin& login = *entrance.loginPanel();
    SignInForms& forms = *login.forms();
    NoticeBoard& notices = *game.notices();
    Settings& settings = game.kelvane().settings();
    const Room& room = game.session().room();
};

} // namespace outland::test
