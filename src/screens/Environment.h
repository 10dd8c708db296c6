#pragma once

#include "core/Config.h"
#include "core/OsType.h"

#include <cstdint>

namespace outland {

class Assets;
class Clock;
class Credentials;
class FileDialogs;
class Links;
class LocalStores;
class Microphone;
class SoundLibrary;
class Transport;
class VoiceOutput;
class Web;

/// Everything that a game takes from the world outside it. All of it outlives the game.
struct Environment {
    Clock& clock;
    std::uint64_t seed;
    OsType osType;
    Config config;
    const Assets& assets;
    SoundLibrary& sounds;
    Microphone& microphone;
    VoiceOutput& voiceOutput;
    LocalStores& stores;
    Credentials& credentials;
    FileDialogs& dialogs;
    Web& web;
    Links& links;
    Transport& transport;
};

} // namespace outland
