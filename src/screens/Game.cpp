/*
 * Puts one whole game together from an `Environment` and takes the player from the splash to the
 * login screen. `start()` shows the splash and schedules `startMultiplayer()`, which swaps it for
 * the background and builds the login screen. After that, signals from the session hide the
 * background or bring it back.
 */
#include "screens/Game.h"

#include "core/Assets.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr double kSplashSeconds = 2;

} // namespace

// Members are built in the order the header declares them, so `session_` can take the ones before
// it, and `entrance_` and `mapScene_` can take parts of `session_`.
Game::Game(Environment environment)
    : environment_(std::move(environment)), random_(environment_.seed),
      kelvane_(environment_.sounds, environment_.stores, environment_.credentials),
      session_({environment_.clock, random_, kelvane_, notices_, environment_.osType, environment_.assets,
                environment_.transport, environment_.microphone, environment_.voiceOutput, environment_.stores,
                environment_.dialogs}),
      entrance_({session_.context(), environment_.config, session_.connection(), session_.mapCache(),
                 environment_.credentials, environment_.web, environment_.links}),
      splash_(random_), mapScreen_(environment_.clock, random_),
      mapScene_(session_.context(), session_.map(), session_.units(), environment_.assets.getAtlas()),
      schedule_(environment_.clock.realTime()) {
    connect(&session_.mapLoader(), &MapLoader::loadStarted, &mapScreen_, &MapScreen::hide);
    connect(&session_.connection(), &MultiplayerConnection::showGameLobby, this, [this] { mapScreen_.setShown(true); });
    session_.mapFiles().setRenderer([this](QSize size) { return mapScene_.picture(size); });
    // The loader holds its own copy of `sound`, because the loop's reference ends with each turn.
    for (const SoundEntry& sound : kSounds)
        environment_.sounds.add(sound.name,
                                [&assets = environment_.assets, sound] { return assets.getSound(sound.asset); });
}

void Game::start() {
    splash_.setShown(true);
    schedule_.after(kSplashSeconds, [this] { startMultiplayer(); });
}

void Game::startMultiplayer() {
    splash_.hide();
    mapScreen_.fadeIn();
    entrance_.buildLoginScreen();
}

} // namespace outland
