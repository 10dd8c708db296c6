/*
 * Numbers the kinds of game-data records as they travel on the wire. The codec uses a received
 * number as an index into readers ordered like the `GameData` variant, so the values must run from
 * 0 without gaps, and a new kind goes at the end of both.
 */
#pragma once

namespace outland {

/// The `action` code of a game-data record.
enum class GameDataType {
    TERRAIN_NEWBLITS = 0,
    UNIT_NEWLINEPATHPOINTS = 1,
    WIND_UPDATE = 2,
    MAP_NAME = 3,
    GLOBAL_TIME_SCALE = 4,
    WALKIE_TALKIE = 5,
    WALKIE_TALKIE_LOCK = 6,
    WALKIE_TALKIE_UNLOCK = 7,
    FIRE_JUMP = 8,
    REQUEST_UNIT_LIST = 9,
    VOTE_GAME_RESET = 10,
    VOTE_YES_GAME_RESET = 11,
    VOTE_NO_GAME_RESET = 12,
    RESET_GAME = 13,
    CANCEL_RESET_GAME = 14,
    RESET_UNITS_BY_USERID = 15,
    DRAW_TERRAIN = 16,
    REQUEST_USERNAME = 17,
    USERNAME = 18,
    REQUEST_MAP_DATA = 19,
    NIGHT_MODE = 20,
    TERRAIN_NEW_USER = 21,
    DONE_SENDING_NEW_TERRAIN = 22,
    DRAW_POINTS = 23,
    ADD_UNIT = 24,
    GAME_SPEED = 25,
    VOTE_KICK_PLAYER = 26,
    VOTE_YES_KICK_PLAYER = 27,
    VOTE_NO_KICK_PLAYER = 28,
    KICK_PLAYER = 29,
    NEW_IC = 30,
};

} // namespace outland
