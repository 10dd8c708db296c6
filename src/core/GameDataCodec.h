#pragma once

#include "core/GameData.h"

// The one place where game data turns into the bytes that the room relays, and back. Safe on any thread.

namespace outland {

QByteArray encodeGameData(const GameData& record);

/// None unless the bytes hold a known action whose every field has the right type and lies in its range.
std::optional<GameData> decodeGameData(const QByteArray& bytes);

/// One cell of the room's "blit" and "allBlits" messages.
struct CellBlit {
    int i = 0;
    int j = 0;
    TerrainState state = TerrainState::NORMAL;
    int waterCount = 0;
};

std::optional<std::vector<CellBlit>> decodeAllBlits(const QByteArray& bytes);

} // namespace outland
