#pragma once

#include "core/GameContext.h"

#include <QtGlobal>

namespace outland {

class Credentials;
class Links;
class MapCache;
class MultiplayerConnection;
class Web;
struct Config;

/// What the screens before a game are given from outside. All of it outlives them.
struct LobbyContext : GameContext {
    const Config& config;
    MultiplayerConnection& connection;
    MapCache& cache;
    Credentials& credentials;
    Web& web;
    Links& links;
};

/// Phones and tablets play maps of up to 300,000 cells.
inline bool isTooBigFor(OsType osType, qint64 width, qint64 height) {
    return osType != OsType::Desktop && width * height > 300'000;
}

} // namespace outland
