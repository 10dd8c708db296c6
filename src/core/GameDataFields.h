#pragma once

#include "core/GameDataCodec.h"

#include <limits>
#include <string_view>
#include <tuple>

// Every field of every game-data record, in the order written. The codec reads and writes by these tables alone.

namespace outland::wire {

/// The numbers that a field may hold, both ends included.
struct Range {
    double min;
    double max;
};

// The ranges keep a peer from breaking arithmetic or stalling a loop. They are wider than anything the game sends.
inline constexpr Range kOrdinary{-1e9, 1e9};
inline constexpr Range kAnything{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
inline constexpr Range kCellIndex{0, 1 << 16};
inline constexpr Range kCount{0, 1e6};
inline constexpr Range kElevation{-1e10, 1e10};
inline constexpr Range kFactor{-100, 100};
inline constexpr Range kMapPixels{-1e7, 1e7};
inline constexpr Range kPercent{0, 100};
inline constexpr Range kSeconds{-1e6, 1e6};
inline constexpr Range kWait{0, 1e6};

enum class Presence {
    /// Must be there, unless the member is a std::optional: that is left out when it is empty.
    Plain,
    /// Always written, if need be as undefined. Where it is unset the member keeps its default.
    MayBeUnset,
    /// A flag that is written only when it is true.
    OnlyWhenTrue,
};

template <typename Owner, typename T>
struct Member {
    std::string_view name;
    T Owner::*pointer;
    Range range = kOrdinary;
    Presence presence = Presence::Plain;
    std::string_view otherName = {}; ///< Read where `name` is unset.

    constexpr Member within(Range numbers) const { return {name, pointer, numbers, presence}; }
    constexpr Member mayBeUnset() const { return {name, pointer, range, Presence::MayBeUnset}; }
    constexpr Member onlyWhenTrue() const { return {name, pointer, range, Presence::OnlyWhenTrue}; }
    constexpr Member orNamed(std::string_view other) const { return {name, pointer, range, presence, other}; }
};

/// The members of a record; an action that is not listed has none.
template <typename Record>
inline constexpr std::tuple<> kMembers{};

// A member's name is its name on the wire.
#define FIELD(member) (Member<R, decltype(R::member)>{#member, &R::member})
#define FIELDS(Record, ...)                                                                                            \
    template <>                                                                                                        \
    inline constexpr auto kMembers<Record> = [] {                                                                      \
        using R = Record;                                                                                              \
        return std::tuple{__VA_ARGS__};                                                                                \
    }()

FIELDS(CellBlit, FIELD(i).within(kCellIndex), FIELD(j).within(kCellIndex), FIELD(state),
       FIELD(waterCount).within(kCount).mayBeUnset());

// A cell that never burnt has no burn times.
FIELDS(CellStatus, FIELD(i).within(kCellIndex), FIELD(j).within(kCellIndex), FIELD(state),
       FIELD(waterCount).within(kCount), FIELD(hasRetardant), FIELD(layerID),
       FIELD(burnTime1).within(kSeconds).mayBeUnset(), FIELD(burnTime2).within(kSeconds).mayBeUnset(),
       FIELD(spreadsIn).within(kWait), FIELD(burnsOutIn).within(kWait), FIELD(waterDriesIn).within(kWait));

FIELDS(CellEdit, FIELD(i).within(kCellIndex), FIELD(j).within(kCellIndex), FIELD(state),
       FIELD(elevation).within(kElevation), FIELD(type), FIELD(layerID));

FIELDS(TerrainNewBlits, FIELD(targetUser), FIELD(listOfUpdatedTrees));

FIELDS(UnitUpdate, FIELD(userID), FIELD(points).within(kMapPixels), FIELD(speed).within(kFactor),
       FIELD(speedOnPath).within(kAnything), FIELD(progress), FIELD(state),
       FIELD(speedVariantBasedOnTerrain).within(kFactor), FIELD(id), FIELD(isSmokejumperBacker), FIELD(type),
       FIELD(oldLength).mayBeUnset(), FIELD(oldProgress).mayBeUnset(), FIELD(x).within(kMapPixels),
       FIELD(y).within(kMapPixels), FIELD(rotation), FIELD(targetPointRotation), FIELD(pointName).mayBeUnset(),
       FIELD(playerName), FIELD(bucketScaleX).within(kFactor), FIELD(alphaTargetPoint).within({0, 1}),
       FIELD(isClearPumpZoneEnabled), FIELD(isNewLinepath), FIELD(sprayX).within(kMapPixels),
       FIELD(sprayY).within(kMapPixels), FIELD(isOnHelicopter), FIELD(lag).within({0, 60'000}), FIELD(isSamePath),
       FIELD(keptPoints).within({1, 1'000}), FIELD(landingX).within(kMapPixels), FIELD(landingY).within(kMapPixels),
       FIELD(pickupType), FIELD(pickupID));

FIELDS(WindUpdate, FIELD(windSpeed).within({0, 99}), FIELD(windDirection), FIELD(minFireChance).within(kPercent),
       FIELD(baseFireChance).within(kPercent));

FIELDS(MapName, FIELD(targetUser).mayBeUnset(), FIELD(mapName));
FIELDS(WalkieTalkie, FIELD(recordedBytes), FIELD(user));
FIELDS(WalkieTalkieLock, FIELD(user));

FIELDS(FireJump, FIELD(fromTerrain_i).within(kCellIndex), FIELD(fromTerrain_j).within(kCellIndex),
       FIELD(toTerrain_i).within(kCellIndex), FIELD(toTerrain_j).within(kCellIndex));

FIELDS(VoteGameReset, FIELD(playerName));
FIELDS(VoteYesGameReset, FIELD(requestedBy));
FIELDS(VoteNoGameReset, FIELD(requestedBy));
FIELDS(CancelResetGame, FIELD(gameMasterID).mayBeUnset());
FIELDS(ResetUnitsByUserID, FIELD(userID), FIELD(type), FIELD(unitID));
FIELDS(DrawTerrain, FIELD(userID), FIELD(targetUser), FIELD(listOfUpdatedTrees), FIELD(isLastChunk).onlyWhenTrue());
FIELDS(RequestUsername, FIELD(requestedUserID));
FIELDS(Username, FIELD(playerName), FIELD(userID), FIELD(userType).mayBeUnset(), FIELD(requestedUserID));
FIELDS(RequestMapData, FIELD(userID));
FIELDS(NightMode, FIELD(userID), FIELD(isNight));
FIELDS(TerrainNewUser, FIELD(targetUser), FIELD(listOfUpdatedTrees), FIELD(lastChunk).onlyWhenTrue());

FIELDS(DrawPoints, FIELD(targetUser), FIELD(userID), FIELD(drawYellowPoints).within(kMapPixels),
       FIELD(drawBluePoints).within(kMapPixels), FIELD(drawPurplePoints).within(kMapPixels));

// The room's own records, which bring zombies, may be sparser than a player's.
FIELDS(AddUnit, FIELD(userID), FIELD(playerName).mayBeUnset(), FIELD(xPlacement).within(kMapPixels).mayBeUnset(),
       FIELD(yPlacement).within(kMapPixels).mayBeUnset(), FIELD(type), FIELD(unitID).orNamed("id"),
       FIELD(isSmokejumperBacker));

FIELDS(GameSpeed, FIELD(gameSpeed).within({0, 1000}), FIELD(userID), FIELD(lag).within({0, 60'000}));
FIELDS(VoteKickPlayer, FIELD(kickPlayerName), FIELD(playerName));
FIELDS(VoteYesKickPlayer, FIELD(kickPlayerName), FIELD(requestedBy));
FIELDS(VoteNoKickPlayer, FIELD(kickPlayerName), FIELD(requestedBy));
FIELDS(KickPlayer, FIELD(kickPlayerName));
FIELDS(NewIC, FIELD(userID));

#undef FIELDS
#undef FIELD

} // namespace outland::wire
