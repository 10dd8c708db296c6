#pragma once

#include "support/IsNear.h"
#include "support/TestMap.h"
#include "units/GroundUnit.h"
#include "units/UnitRegistry.h"
#include "units/UnitTouches.h"

#include <gmock/gmock.h>

#include <deque>

namespace outland::test {

/// One player's map of 80 by 60 cells of grass, with a road along rows 9 to 11, and a finger to command units with.
struct Player : TestMap {
    static constexpr QPointF kOnRoad{100, 82};

    Player() : TestMap(80, 60, TerrainType::GRASS) { paint({0, 9, 80, 3}, TerrainType::ROAD); }

    template <typename Change>
    void forCells(QRect cells, Change change) {
        for (TerrainCell& each : map.grid().cells()) {
            if (cells.contains(each.position()))
                change(each);
        }
    }
    void paint(QRect cells, TerrainType type) {
        forCells(cells, [&](TerrainCell& each) { each.type = type; });
    }
    void paint(QRect cells, TerrainState state) {
        forCells(cells, [&](TerrainCell& each) { map.fire().setState(each, state); });
    }
    void tilt(QRect cells, std::uint8_t slopeClass) {
        forCells(cells, [&](TerrainCell& each) { each.impassableTerrainType = slopeClass; });
    }
    int wetCells() const {
        return static_cast<int>(
            std::ranges::count_if(map.grid().cells(), [](const TerrainCell& each) { return each.waterCount > 0; }));
    }

    /// As the unit menu does it. The unit then waits in the middle of the view.
    Unit& add(UnitType type) {
        const QString id = room.myUserID() + u'-' + QString::number(unitCounter++);
        room.sendDataToServer(
            AddUnit{.userID = room.myUserID(), .playerName = room.playerName(), .type = type, .unitID = id});
        return *units.find(type, id);
    }

    void press(QPointF mapPoint) { map.input().touchDown(0, map.camera().toStage(mapPoint)); }
    void move(QPointF mapPoint) { map.input().touchMove(0, map.camera().toStage(mapPoint)); }
    void lift(QPointF mapPoint) { map.input().touchUp(0, map.camera().toStage(mapPoint)); }

    /// A stroke in no time.
    void drag(QPointF from, QPointF to) {
        press(from);
        move(to);
        lift(to);
    }

    Unit& place(UnitType type, QPointF at = kOnRoad) {
        Unit& unit = add(type);
        drag(unit.position(), at);
        return unit;
    }

    /// Places a unit whatever the ground, by laying some that suits it for a moment.
    Unit& placeAnywhere(UnitType type, QPointF at) {
        TerrainCell& ground = *map.grid().cell(floorCellPosition(at));
        const auto suitable = type == UnitType::FIRE_BOAT ? TerrainType::WATER_DEEP : TerrainType::ROAD;
        const TerrainType before = std::exchange(ground.type, suitable);
        Unit& unit = place(type, at);
        ground.type = before;
        return unit;
    }

    void order(Unit& unit, QPointF to) { drag(unit.position(), to); }

    /// Taps the unit and presses one of its commands.
    void command(Unit& unit, const char* label) {
        order(unit, unit.position());
        choose(label);
    }

    /// Presses one of the commands that are on show.
    void choose(const char* label) {
        const auto& commands = units.commandHolder().commands();
        const auto found = std::ranges::find(commands, QString(label), &UnitCommand::label);
        ASSERT_NE(found, commands.end()) << label;
        units.commandHolder().trigger(static_cast<int>(found - commands.begin()));
    }

    void frames(int count) {
        while (count-- > 0)
            clock.advance(Clock::kFrameSeconds);
    }
    void seconds(double count) { frames(roundToInt(count * 30)); }

    /// Fails if the condition does not come about in five minutes.
    template <typename Condition>
    void runUntil(Condition condition) {
        for (int frame = 0; frame < 9000 && !condition(); ++frame)
            frames(1);
        ASSERT_TRUE(condition());
    }
    void finish(const Unit& unit) {
        runUntil([&] { return unit.route().path().length() == 0; });
    }

    UnitRegistry units{context, map};
    UnitTouches touches{units, assets.getAtlas()};
    int unitCounter = 0;
};

/// Players "1", "2"... in one room, which "1" commands and which relays at once.
class Table {
public:
    Player& join() {
        Player& player = players_.emplace_back();
        const QString id = QString::number(players_.size());
        player.room.goOnline(id, QStringLiteral("1"));
        player.room.membership().playerName = "Player" + id;
        QObject::connect(&player.room, &Room::received,
                         [this, &player, id](const GameData& record, const QString& sender) {
                             for (Player& other : players_) {
                                 if (sender == id && &other != &player)
                                     other.room.deliver(record, sender);
                             }
                         });
        player.room.sendDataToServer(RequestUnitList{});
        return player;
    }

    void seconds(double count) {
        for (int frame = roundToInt(count * 30); frame > 0; --frame) {
            for (Player& player : players_)
                player.frames(1);
        }
    }

private:
    std::deque<Player> players_;
};

inline double paceOf(const Unit& unit) {
    return dynamic_cast<const GroundUnit&>(unit).speedVariantBasedOnTerrain();
}

} // namespace outland::test
