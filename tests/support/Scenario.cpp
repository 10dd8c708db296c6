/*
 * Runs a service and several whole games in one thread of virtual time. Nothing moves unless
 * `step` advances the clocks, so whatever needs an answer from the service must run frames until a
 * condition holds. `join` takes a member through `arrive` and `enter` and waits for the map's
 * state; `quit` removes the member and returns what the device keeps for a later `join`. The touch
 * methods act at once, within the current frame.
 */
#include "support/Scenario.h"

#include "maps/MapSection.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace outland::test {

// Throws, since GoogleTest's fatal assertions cannot be used in constructors or in functions that
// return a value. GoogleTest reports the exception as a failure of the test.
void require(bool holds, const char* what) {
    if (!holds)
        throw std::runtime_error(what);
}

// The service moves first in each frame, so its records come while the member's clock still reads the frame before,
// as they come between two frames of a window.
Member::Member(TestService& service, const MachineSetup& setup) : MemoryTransport(service), GameMachine(*this, setup) {
    // How far the service's clock was ahead when the member came. If that was 12 seconds and the
    // service moves on to 12.5 while the member still reads 0, the function below gives 0.5. Once
    // the member has caught up, it gives 0 again.
    const double startedAt = service.clock.realTime().now() - clock.realTime().now();
    clock.setSinceAdvance(
        [&service, this, startedAt] { return service.clock.realTime().now() - startedAt - clock.realTime().now(); });
    const RoomChat* chat = &session.connection().chat();
    QObject::connect(chat, &RoomChat::opened, &game, [this] { chatLines.clear(); });
    QObject::connect(chat, &RoomChat::lineAdded, &game, [this](const QString& text) { chatLines << text; });
}

// Points here and in the other touch methods are map pixels, turned into stage positions by the
// camera as it is at the call.
void Member::press(QPointF point) {
    map.input().touchDown(0, map.camera().toStage(point));
}

void Member::move(QPointF point) {
    map.input().touchMove(0, map.camera().toStage(point));
}

void Member::lift(QPointF point) {
    map.input().touchUp(0, map.camera().toStage(point));
}

void Member::drag(QPointF from, QPointF to) {
    // About one move for each cell crossed, and at least one, so a drag on the spot still moves
    // before it lifts.
    const int steps = std::max(1, roundToInt(distance(from, to) / kBlitSize));
    press(from);
    for (int step = 1; step <= steps; ++step)
        move(from + (to - from) * step / steps);
    lift(to);
}

// Takes cells, unlike `drag`, which takes pixels. The button must come first, so that the drag is
// the fire's.
void Member::lightFire(QPoint from, QPoint to) {
    panels.hud()->press(Hud::FireButton);
    drag(from * kBlitSize, to * kBlitSize);
}

void Member::choose(const QString& label) {
    const std::vector<UnitCommand>& commands = units.commandHolder().commands();
    const auto command = std::ranges::find(commands, label, &UnitCommand::label);
    // Without this check an unknown label would trigger the index just past the last command.
    require(command != commands.end(), "the command panel does not offer that command");
    panels.panelUnitMenu()->trigger(static_cast<int>(command - commands.begin()));
}

int Member::count(TerrainState state) const {
    return static_cast<int>(std::ranges::count(map.grid().cells(), state, &TerrainCell::state));
}

// Each member has `Unit` objects of its own, so the same unit is found by type and id, not by
// address.
Unit* Member::copyOf(const Unit& unit) const {
    return units.find(unit.type(), unit.id());
}

Scenario::Scenario(const StoredGrid& ground, double maxUnits, ServerRules rules) : service(std::move(rules)) {
    const int width = static_cast<int>(ground.columns.size());
    // Height is read from the first column, so the ground needs at least one column, and all of
    // them equally long.
    const int height = static_cast<int>(ground.columns.front().size());
    const MapHeader header{"Proving Ground", "Proving Ground", width, height, "original", 0, "Surveyor"};
    QList<QCborMap> sections;
    for (const QPoint position : header.sections())
        sections << MapSection::cutFrom(ground, position).toDocument(header);
    require(bool(service.maps.put(header.toDocument(), sections)), "the service refused the map");
    terms_ = {"Drill", "ProvingGround", maxUnits, kMaxRoomPlayers, width, height, kVersion};
}

Member& Scenario::arrive(const QString& name, SignIn how, std::optional<MachineSetup> setup) {
    setup = setup.value_or(MachineSetup{});
    // The caller's seed and time are overwritten: seeds count up, so members differ yet repeat
    // from run to run, and the date is the service's.
    setup->seed = ++lastSeed_;
    setup->now = service.clock.now();
    Member& member = members_.emplace_back(service, *setup);

    MultiplayerConnection& connection = member.session.connection();
    const QString playerName = how == SignIn::Guest ? name + kGuestSuffix : name;
    // A refused sign-in does nothing here; it shows when the wait below runs out.
    const auto signedIn = [&connection, playerName, how](const ServiceResult<>& result) {
        if (result)
            connection.handleConnect(playerName, how == SignIn::Account);
    };
    if (how == SignIn::Guest) {
        connection.client().connectAsGuest(playerName, &connection, signedIn);
    } else if (accounts_.contains(name)) {
        connection.client().logIn(name, "secret", &connection, signedIn);
    } else {
        accounts_ << name;
        connection.client().registerAccount({name, "secret"}, &connection, signedIn);
    }
    require(runUntil([&] { return connection.account().playerObject().has_value(); }, 30), "the sign-in failed");
    return member;
}

void Scenario::enter(Member& member) {
    member.session.connection().createRoom(terms_.name, terms_);
}

Member& Scenario::join(const QString& name, SignIn how, std::optional<MachineSetup> setup) {
    Member& member = arrive(name, how, std::move(setup));
    enter(member);
    require(runUntil([&] { return member.panels.hud()->isShown(); }, 30), "the member did not get into the room");
    run(0.5);
    // A visible HUD is not enough, as the map and units may still be on their way. The condition
    // is tested before any frame runs, so the half second above gives a status time to appear.
    require(runUntil([&] { return member.notices.status().isEmpty() && !member.units.isHearingOfUnits(); }),
            "the map's state did not arrive");
    run(0.3);
    return member;
}

MachineSetup Scenario::quit(Member& member) {
    // Copied before the removal, which destroys the member and leaves the caller's reference
    // dangling.
    MachineSetup machine{.osType = member.session.context().osType, .stores = member.stores};
    members_.remove_if([&](const Member& each) { return &each == &member; });
    return machine;
}

Unit& Scenario::place(Member& member, UnitType type, QPointF point) {
    // A reference to the live list, so the condition sees units that come while frames run.
    const std::vector<Unit*>& units = member.units.unitList();
    const auto isWaiting = [&](const Unit* unit) {
        // Units of the same type that are already placed, or are another player's, must not end
        // the wait.
        return unit->type() == type && unit->isMyUnit() && !unit->isPlaced();
    };
    member.panels.panelAddUnits()->add(type);
    require(runUntil([&] { return std::ranges::any_of(units, isWaiting); }, 10), "the unit did not come");

    Unit& unit = **std::ranges::find_if(units, isWaiting);
    member.drag(unit.position(), point);
    return unit;
}

void Scenario::step() {
    // `Member`'s constructor counts on the service going first.
    service.clock.advance(Clock::kFrameSeconds);
    for (Member& member : members_)
        member.clock.advance(Clock::kFrameSeconds);
}

void Scenario::run(double seconds) {
    // Rounded to whole frames, so less than half a frame runs nothing.
    for (int frame = roundToInt(seconds / Clock::kFrameSeconds); frame > 0; --frame)
        step();
}

bool Scenario::runUntil(const std::function<bool()>& condition, double maxSeconds) {
    // A condition that already holds costs no time, and one that comes true in the very last frame
    // still counts.
    for (int frame = roundToInt(maxSeconds / Clock::kFrameSeconds); frame > 0 && !condition(); --frame)
        step();
    return condition();
}

} // namespace outland::test
