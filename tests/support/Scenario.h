#pragma once

#include "support/GameMachine.h"
#include "support/TestService.h"

#include <functional>
#include <list>

namespace outland {
class Unit;
}

namespace outland::test {

/// For what the rest of a test makes no sense without. It throws, and GoogleTest reports that as the failure.
void require(bool holds, const char* what);

/// One player of a scenario: a whole game, its line to the service, and a finger. Points are in map pixels.
struct Member : MemoryTransport, GameMachine {
    Member(TestService& service, const MachineSetup& setup);

    void press(QPointF point);
    void move(QPointF point);
    void lift(QPointF point);

    /// A stroke in no time.
    void drag(QPointF from, QPointF to);

    /// Presses the fire button and drags from cell to cell.
    void lightFire(QPoint from, QPoint to);

    /// Presses one of the commands that the command panel shows.
    void choose(const QString& label);

    TerrainCell& cell(int i, int j) { return *map.grid().cell(i, j); }
    int count(TerrainState state) const;

    /// This player's copy of somebody's unit; null if it has none.
    Unit* copyOf(const Unit& unit) const;

    /// What this player's chat has shown since it entered its room.
    QStringList chatLines;

    GameSession& session = game.session();
    GamePanels& panels = *game.panels();
    NoticeBoard& notices = *game.notices();
    RoomLink& room = session.room();
    Map& map = session.map();
    UnitRegistry& units = session.units();
};

/// Whole games and the real server in one process and in virtual time. All play one map in one room.
class Scenario {
public:
    enum class SignIn { Guest, Account };

    explicit Scenario(const StoredGrid& ground, double maxUnits = 100, ServerRules rules = {});

    /// Starts a game, signs in and waits in the lobby. An account is registered the first time that it is used.
    Member& arrive(const QString& name, SignIn how = SignIn::Guest, std::optional<MachineSetup> setup = {});

    /// Sets a member on its way into the room, which it opens if nobody is there. No time passes.
    void enter(Member& member);

    /// Arrives, enters, and waits until the member is in step with the room.
    Member& join(const QString& name, SignIn how = SignIn::Guest, std::optional<MachineSetup> setup = {});

    /// Ends a member's program, and returns its machine for a later run.
    MachineSetup quit(Member& member);

    /// Orders a unit from the unit menu and drags it to a point. Fails the test if the unit does not come.
    Unit& place(Member& member, UnitType type, QPointF point);

    void run(double seconds);

    /// False if the condition does not come about in time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double maxSeconds = 300);

    const QString& roomID() const { return terms_.name; }
    std::list<Member>& members() { return members_; }

    TestService service;

private:
    void step();

    RoomData terms_;
    QStringList accounts_;
    std::list<Member> members_;
    std::uint64_t lastSeed_ = 0;
};

} // namespace outland::test
