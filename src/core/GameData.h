#pragma once

#include "core/GameDataType.h"
#include "core/TerrainState.h"
#include "core/TerrainType.h"
#include "core/UnitState.h"
#include "core/UnitType.h"
#include "service/UserType.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// Everything that members of a room tell each other, one struct for each action. Field names are the wire's.
// The room relays a record to every member, so a sender applies its own records when they come back.

namespace outland {

/// The `targetUser` of a record meant for everybody.
inline const QString kAllUsers = QStringLiteral("allUsers");

/// The most cells that one record's `listOfUpdatedTrees` carries.
inline constexpr std::size_t kMaxCellsPerRecord = 1000;

/// The most water hits of one cell whose drying a newcomer is told of.
inline constexpr std::size_t kMaxDryingHitsPerCell = 1000;

/// How fire, water and retardant stand on one cell.
struct CellStatus {
    int i = 0;
    int j = 0;
    TerrainState state = TerrainState::NORMAL;
    int waterCount = 0;
    bool hasRetardant = false;
    int layerID = 0;
    double burnTime1 = 0;
    double burnTime2 = 0;
    // Only for a newcomer, so that its fires and water go on from where the commander's are.
    std::optional<double> spreadsIn;                 ///< Game seconds until a burning cell spreads.
    std::optional<double> burnsOutIn;                ///< Game seconds until a burning cell burns out.
    std::optional<std::vector<double>> waterDriesIn; ///< Game seconds until each of some hits dries, soonest first.
};

/// One cell as the map editor left it.
struct CellEdit {
    int i = 0;
    int j = 0;
    std::optional<TerrainState> state; ///< Sent with a stroke, not to a newcomer.
    double elevation = 0;
    TerrainType type = TerrainType::TREE;
    int layerID = 0;
};

/// The commander's ignitions of the last second.
struct TerrainNewBlits {
    static constexpr auto action = GameDataType::TERRAIN_NEWBLITS;
    QString targetUser = kAllUsers;
    std::vector<CellStatus> listOfUpdatedTrees;
};

/// A unit's whole path and motion, from which every member goes on simulating it. Which of the optional fields are
/// there depends on the unit's class.
struct UnitUpdate {
    static constexpr auto action = GameDataType::UNIT_NEWLINEPATHPOINTS;
    QString userID;
    QString playerName;
    QString id;
    UnitType type = UnitType::BOMBER;
    std::vector<QPointF> points;
    double speed = 0;
    std::optional<double> speedOnPath; ///< Only checked: receivers compute it anew, so the game sends none.
    double progress = 0;
    double oldLength = 0;
    double oldProgress = 0;
    double x = 0;
    double y = 0;
    double rotation = 0;
    double targetPointRotation = 0;
    QString pointName;
    std::optional<UnitState> state;
    std::optional<double> speedVariantBasedOnTerrain;
    std::optional<bool> isSmokejumperBacker;
    std::optional<double> bucketScaleX;
    std::optional<double> alphaTargetPoint;
    std::optional<bool> isClearPumpZoneEnabled;
    std::optional<bool> isNewLinepath;
    std::optional<double> sprayX; ///< The middle of the disc that a water vehicle keeps wet; none while it is off.
    std::optional<double> sprayY;
    std::optional<bool> isOnHelicopter; ///< Aboard a helicopter or a tank: for a newcomer, who cannot know it.
    /// The crew or civilian that a carrier has marked for pickup, once the drawing that marked it has ended.
    std::optional<UnitType> pickupType;
    std::optional<QString> pickupID;
    std::optional<int> lag; ///< Milliseconds that the sender's records take to reach the room, by its own measure.
    std::optional<bool> isSamePath; ///< The path is the last update's, and `points` is left empty.
    /// The path begins with this many points of the last update's, and `points` holds only those that follow them.
    std::optional<int> keptPoints;
    /// Where a falling smokejumper comes down, as the wind on its owner's screen took it.
    std::optional<double> landingX;
    std::optional<double> landingY;
};

struct WindUpdate {
    static constexpr auto action = GameDataType::WIND_UPDATE;
    double windSpeed = 0;
    double windDirection = 0;  ///< Degrees.
    double minFireChance = 0;  ///< Percent.
    double baseFireChance = 0; ///< Percent.
};

/// Has every member load another map.
struct MapName {
    static constexpr auto action = GameDataType::MAP_NAME;
    QString targetUser = kAllUsers;
    QString mapName;
};

/// A voice message: big-endian 32-bit float samples at 11,025 Hz.
struct WalkieTalkie {
    static constexpr auto action = GameDataType::WALKIE_TALKIE;
    QByteArray recordedBytes;
    QString user;
};

/// Somebody began to record a voice message.
struct WalkieTalkieLock {
    static constexpr auto action = GameDataType::WALKIE_TALKIE_LOCK;
    QString user;
};

/// The launch of an ember.
struct FireJump {
    static constexpr auto action = GameDataType::FIRE_JUMP;
    int fromTerrain_i = 0;
    int fromTerrain_j = 0;
    int toTerrain_i = 0;
    int toTerrain_j = 0;
};

/// A newcomer asks every owner to send its units again.
struct RequestUnitList {
    static constexpr auto action = GameDataType::REQUEST_UNIT_LIST;
};

struct VoteGameReset {
    static constexpr auto action = GameDataType::VOTE_GAME_RESET;
    QString playerName;
};

struct VoteYesGameReset {
    static constexpr auto action = GameDataType::VOTE_YES_GAME_RESET;
    QString requestedBy;
};

struct VoteNoGameReset {
    static constexpr auto action = GameDataType::VOTE_NO_GAME_RESET;
    QString requestedBy;
};

/// The sender has reset its game. What it sent before belongs to the game that was reset; what follows, to the new.
struct ResetGame {
    static constexpr auto action = GameDataType::RESET_GAME;
};

/// A vote failed; the reset vote's panel closes.
struct CancelResetGame {
    static constexpr auto action = GameDataType::CANCEL_RESET_GAME;
    QString gameMasterID; ///< The sender's id, whoever commands. Nobody reads it.
};

/// All of a player's units, or with a type and an id the one that its owner has dismissed.
struct ResetUnitsByUserID {
    static constexpr auto action = GameDataType::RESET_UNITS_BY_USERID;
    QString userID;
    std::optional<UnitType> type;
    std::optional<QString> unitID;
};

/// Cells of one editor stroke, or of all the strokes so far for a newcomer.
struct DrawTerrain {
    static constexpr auto action = GameDataType::DRAW_TERRAIN;
    std::optional<QString> userID; ///< Only with a stroke.
    QString targetUser = kAllUsers;
    std::vector<CellEdit> listOfUpdatedTrees;
    bool isLastChunk = false;
};

/// A newcomer asks everybody's name.
struct RequestUsername {
    static constexpr auto action = GameDataType::REQUEST_USERNAME;
    QString requestedUserID; ///< The asker.
};

struct Username {
    static constexpr auto action = GameDataType::USERNAME;
    QString playerName;
    QString userID;
    std::optional<UserType> userType; ///< Guests have none.
    QString requestedUserID;
};

/// A newcomer asks the commander how the game stands.
struct RequestMapData {
    static constexpr auto action = GameDataType::REQUEST_MAP_DATA;
    QString userID;
};

/// Announced but never applied: night falls on the commander's screen alone.
struct NightMode {
    static constexpr auto action = GameDataType::NIGHT_MODE;
    QString userID;
    bool isNight = false;
};

/// The cells changed since the map was loaded, for a newcomer.
struct TerrainNewUser {
    static constexpr auto action = GameDataType::TERRAIN_NEW_USER;
    QString targetUser = kAllUsers;
    std::vector<CellStatus> listOfUpdatedTrees;
    bool lastChunk = false;
};

/// The line tool's dots. A colour that is absent stays as it is.
struct DrawPoints {
    static constexpr auto action = GameDataType::DRAW_POINTS;
    QString targetUser = kAllUsers;
    QString userID;
    std::optional<std::vector<QPointF>> drawYellowPoints;
    std::optional<std::vector<QPointF>> drawBluePoints;
    std::optional<std::vector<QPointF>> drawPurplePoints;
};

struct AddUnit {
    static constexpr auto action = GameDataType::ADD_UNIT;
    QString userID;
    QString playerName;
    double xPlacement = 0; ///< Map pixels; 0 stands for the middle of the receiver's view.
    double yPlacement = 0;
    UnitType type = UnitType::BOMBER;
    QString unitID;
    std::optional<bool> isSmokejumperBacker;
};

struct GameSpeed {
    static constexpr auto action = GameDataType::GAME_SPEED;
    double gameSpeed = 100; ///< Percent.
    QString userID;
    std::optional<int> lag; ///< As of a unit's update.
};

struct VoteKickPlayer {
    static constexpr auto action = GameDataType::VOTE_KICK_PLAYER;
    QString kickPlayerName;
    QString playerName;
};

struct VoteYesKickPlayer {
    static constexpr auto action = GameDataType::VOTE_YES_KICK_PLAYER;
    QString kickPlayerName;
    QString requestedBy;
};

struct VoteNoKickPlayer {
    static constexpr auto action = GameDataType::VOTE_NO_KICK_PLAYER;
    QString kickPlayerName;
    QString requestedBy;
};

struct KickPlayer {
    static constexpr auto action = GameDataType::KICK_PLAYER;
    QString kickPlayerName;
};

/// The sender takes over from a commander who left.
struct NewIC {
    static constexpr auto action = GameDataType::NEW_IC;
    QString userID;
};

/// An action that has a code, but that nobody sends and nobody acts on.
template <GameDataType Code>
struct Reserved {
    static constexpr auto action = Code;
};

/// One record of any action. The index of each alternative is its action code.
using GameData =
    std::variant<TerrainNewBlits, UnitUpdate, WindUpdate, MapName, Reserved<GameDataType::GLOBAL_TIME_SCALE>,
                 WalkieTalkie, WalkieTalkieLock, Reserved<GameDataType::WALKIE_TALKIE_UNLOCK>, FireJump,
                 RequestUnitList, VoteGameReset, VoteYesGameReset, VoteNoGameReset, ResetGame, CancelResetGame,
                 ResetUnitsByUserID, DrawTerrain, RequestUsername, Username, RequestMapData, NightMode, TerrainNewUser,
                 Reserved<GameDataType::DONE_SENDING_NEW_TERRAIN>, DrawPoints, AddUnit, GameSpeed, VoteKickPlayer,
                 VoteYesKickPlayer, VoteNoKickPlayer, KickPlayer, NewIC>;

inline GameDataType actionOf(const GameData& record) {
    return static_cast<GameDataType>(record.index());
}

} // namespace outland
