/*
 * Holds the parts of one player's game as plain members and hands out references to them, so they
 * live and die with the session. What comes from outside arrives once, through the constructor.
 * Room, context, map, units and lifecycle stand first, and the connection, file exchange, votes
 * and tools follow them. The map loader belongs to the connection and is reached through it.
 */
#pragma once

#include "connections/GameLifecycle.h"
#include "connections/GameSpeedControl.h"
#include "connections/KickVote.h"
#include "connections/MapFiles.h"
#include "connections/MultiplayerConnection.h"
#include "connections/NightSwitch.h"
#include "connections/ResetVote.h"
#include "connections/RoomLink.h"
#include "connections/SoundRecorder.h"
#include "maps/LineTool.h"
#include "maps/Map.h"
#include "maps/MapCache.h"
#include "maps/TerrainEditor.h"
#include "units/UnitRegistry.h"
#include "units/UnitTouches.h"

namespace outland {

/// All the rules of one player's game, wired to each other. It lasts for the whole run and knows of no panel.
class GameSession : public QObject {
    Q_OBJECT

public:
    /// What the rules need from outside. All of it outlives them.
    struct Surroundings {
        Clock& clock;
        Random& random;
        Kelvane& kelvane;
        Notices& notices;
        // The one plain value here. The rest are references, so a copy of this struct still leads
        // to the same clock, random source and stores.
        OsType osType;
        const Assets& assets;
        Transport& transport;
        Microphone& microphone;
        VoiceOutput& voiceOutput;
        LocalStores& stores;
        FileDialogs& dialogs;
    };

    explicit GameSession(const Surroundings& outside);

    const GameContext& context() const { return context_; }
    RoomLink& room() { return room_; }
    Map& map() { return map_; }
    UnitRegistry& units() { return units_; }
    GameLifecycle& lifecycle() { return lifecycle_; }
    MultiplayerConnection& connection() { return connection_; }
    MapCache& mapCache() { return mapCache_; }
    MapLoader& mapLoader() { return connection_.mapLoader(); }
    MapFiles& mapFiles() { return mapFiles_; }
    ResetVote& resetVote() { return resetVote_; }
    KickVote& kickVote() { return kickVote_; }
    GameSpeedControl& gameSpeed() { return gameSpeed_; }
    NightSwitch& nightSwitch() { return nightSwitch_; }
    LineTool& lineTool() { return lineTool_; }
    TerrainEditor& editor() { return editor_; }
    SoundRecorder& soundRecorder() { return soundRecorder_; }

private:
    void sendUpdatedTerrainToNewUser(const QString& userID);

    // C++ builds members in this order and destroys them in reverse, so whatever a constructor is
    // handed must stand above it. MultiplayerConnection, for one, takes the room, map, cache and
    // lifecycle.
    RoomLink room_;
    GameContext context_;
    Map map_;
    UnitRegistry units_;
    UnitTouches unitTouches_;
    GameLifecycle lifecycle_;
    MapCache mapCache_;
    MultiplayerConnection connection_;
    MapFiles mapFiles_;
    ResetVote resetVote_;
    KickVote kickVote_;
    GameSpeedControl gameSpeed_;
    NightSwitch nightSwitch_;
    LineTool lineTool_;
    TerrainEditor editor_;
    SoundRecorder soundRecorder_;
};

} // namespace outland
