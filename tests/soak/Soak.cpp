/*
 * Random players come, go and play in one simulated room, and the first broken rule ends the run
 * as an exception. A round adds and drops seats, troubles lines and plays frames; a settle then
 * gives each line its default quality, waits for calm and compares every seat with the
 * commander's. Decisions come one after another from a single seeded source, so a draw added or
 * removed changes all that follow it for the same seed. Signal callbacks merely mark a seat or the
 * tally, and readAlerts acts on those marks between frames. Burning out comes after play, because
 * it needs a commander and a fire already tallied.
 */
#include "soak/Soak.h"

#include "units/Unit.h"

#include <iostream>

namespace outland::test {
namespace {

constexpr int kGroundSide = 96;
constexpr double kBudget = 50;
constexpr int kFramesPerSecond = 30;
constexpr int kRoundSeconds = 30;
// The three calm seconds must fit within this limit too, since the clock is read before each
// one-second step.
constexpr double kMaxSettleSeconds = 30;
constexpr double kMaxBurnOutSeconds = 600;
// With the game paused, a member's cuts still wait for their turn, which comes every third second.
constexpr double kPausedSeconds = 4;

// Of the most players, in quarters, round after round.
constexpr int kAttendance[] = {2, 4, 4, 3, 1, 0, 1, 1, 2, 2};

} // namespace

// The seed goes to the choices and to the scenario separately, so building the scenario takes no
// draw from choices_. As seats_ is declared after scenario_, the seats are destroyed first, and
// their auditors' connections end while the scenario still exists.
Soak::Soak(std::uint64_t seed, int maxPlayers, Options options)
    : choices_(seed), maxPlayers_(maxPlayers), options_(options),
      scenario_(variedGround(kGroundSide), kBudget, {.zombieSeed = seed}) {}

// Time is looked at between rounds alone, so a round once begun is played and settled in full,
// even past the requested end.
void Soak::play(double seconds) {
    for (std::size_t round = 0; now() < seconds; ++round) {
        // With 8 players at most, the rounds want 4, 8, 8, 6, 2, then 0 raised to 1, then 2, 2, 4
        // and 4 before the pattern repeats. The floor of 1 also covers small rooms, where 1 * 2 /
        // 4 gives 0.
        playRound(std::max(1, maxPlayers_ * kAttendance[round % std::size(kAttendance)] / 4));
        settle();
        std::clog << roundToInt(now()) << " s, " << seats_.size() << " players\n";
    }
}

void Soak::playRound(int wantedPlayers) {
    for (int second = 0; second < kRoundSeconds; ++second) {
        for (int turn = 0; turn < 2; ++turn) {
            // Below the wanted number a turn always admits. At that number one turn in ten sees
            // somebody off, for the next turns to replace. Since at least one player is wanted,
            // seats_ cannot be empty when somebody is picked to leave. A quarter of the departures
            // fall on the longest seated.
            if (std::ssize(seats_) < wantedPlayers)
                admit();
            else if (std::ssize(seats_) > wantedPlayers || choices_.oneIn(10))
                seeOff(choices_.oneIn(4) ? seats_.front() : choices_.among(seats_));
        }
        for (Seat& seat : seats_)
            troubleLine(seat);
        for (int frame = 0; frame < kFramesPerSecond; ++frame)
            playFrame();
        // readAlerts may remove the very seat it is given, so the iterator moves on before the
        // call; erasing from a list leaves the other iterators valid.
        for (auto seat = seats_.begin(); seat != seats_.end();) {
            watch(*seat);
            readAlerts(*seat++);
        }
    }
}

void Soak::playFrame() {
    // Each player is slower in a crowd, which keeps the room's traffic within what a sanitized build can replay.
    const int framesPerDeed = 10 + 3 * static_cast<int>(seats_.size());
    for (Seat& seat : seats_) {
        seat.player.moveFinger();
        // With 4 seats an ordinary player acts on one frame in 22 on average, with 8 seats on one
        // in 34. The commander keeps to one in 30 however full the room is.
        if (choices_.oneIn(seat.member.room.isGameMaster() ? kFramesPerSecond : framesPerDeed))
            seat.player.act();
        if (choices_.oneIn(2 * kFramesPerSecond))
            seat.player.answerVotes();
    }
    // Time advances once per frame, after everybody has had a turn, and not once per player.
    scenario_.run(Clock::kFrameSeconds);
}

void Soak::admit() {
    const QString name = "Player" + QString::number(++arrivals_);
    const auto how = choices_.oneIn(4) ? Scenario::SignIn::Account : Scenario::SignIn::Guest;
    const OsType osType = choices_.oneOf({OsType::Desktop, OsType::Android, OsType::iOS});
    // The callbacks below keep references to the seat, which works because a list never moves its
    // elements. Each connection has the seat's auditor as its context and so ends with the seat.
    Seat& seat = seats_.emplace_back(scenario_.arrive(name, how, MachineSetup{.osType = osType}), choices_);

    seat.arrival = arrivals_;
    seat.arrivedAt = now();
    Member& member = seat.member;
    QObject::connect(&member.session.connection(), &MultiplayerConnection::showGameLobby, &seat.auditor,
                     [&seat] { seat.isInLobby = true; });
    QObject::connect(&member.session.connection(), &MultiplayerConnection::joinFailed, &seat.auditor,
                     [&seat](const QString& why) {
                         // A failed join counts as being back in the lobby, so readAlerts tries
                         // again unless the room's reason says that the player was voted out. That
                         // is recognized by the wording alone: if the message changes, this text
                         // must follow.
                         seat.isInLobby = true;
                         seat.wasVotedOut = why.contains("voted you out");
                     });
    // Each member's reset arrives here, but the comparison adds 1 for the commander and 0 for the
    // others, so a reset of the whole room is not multiplied by its players.
    QObject::connect(&member.session.lifecycle(), &GameLifecycle::gameReset, &seat.auditor,
                     [this, &member] { tally_["resets"] += member.room.isGameMaster(); });
    // Entering comes after the connections are made, so that no signal on the way in is missed.
    enter(seat);
    ++tally_["arrivals"];
    tally_["most players"] = std::max(tally_["most players"], static_cast<int>(seats_.size()));
}

// The count and the time serve historyOf, which tells a first entry from a return.
void Soak::enter(Seat& seat) {
    ++seat.entries;
    seat.enteredAt = now();
    scenario_.enter(seat.member);
}

// With the HUD shown, going to the lobby, being cut and quitting each have a chance of one in
// three; without it, the last two share the chances evenly. Quitting alone removes the seat at
// once. The other two leave it in the list until readAlerts deals with it.
void Soak::seeOff(Seat& seat) {
    if (seat.member.panels.hud()->isShown() && choices_.oneIn(3)) {
        seat.member.panels.panelMainMenu()->goToLobby();
    } else if (choices_.oneIn(2)) {
        // The mark tells readAlerts that a lost connection or a failed load is expected here, and
        // that this player is to leave rather than come back.
        seat.wasCut = true;
        seat.member.cut();
    } else {
        quit(seat);
    }
}

// The seat is destroyed in here, so a caller must not touch it afterwards; that is why readAlerts
// returns straight away with this call. The member is taken out of the seat first, as it is still
// needed at the end.
void Soak::quit(Seat& seat) {
    Member& member = seat.member;
    member.line().isStalled = false; // It is the sockets that time out, and a line in memory never would.
    // Seats are told apart by address. Removing this one destroys its auditor, so nothing that the
    // member signals while quitting reaches a seat that is gone.
    seats_.remove_if([&seat](const Seat& each) { return &each == &seat; });
    scenario_.quit(member);
}

void Soak::troubleLine(Seat& seat) {
    LineQuality& line = seat.member.line();
    // Called once for each second of a round, this starts a stall with a chance of 1 in 30 and
    // prolongs it with 1 in 3, so a stall lasts 1.5 seconds on average. A delay, once drawn, stays
    // until another is drawn or a settle resets the line.
    line.isStalled = choices_.oneIn(line.isStalled ? 3 : 30);
    if (choices_.oneIn(10))
        line.delaySeconds = choices_.oneOf({0.001, 0.01, 0.05, 0.2, 0.6});
}

// One who is back in the lobby, by choice or not, comes straight back; one without a line, or voted out, gives up.
void Soak::readAlerts(Seat& seat) {
    NoticeBoard& notices = seat.member.notices;
    // The button is pressed in the loop's last part, which brings up the next alert; an alert that
    // makes the player quit is left unpressed.
    for (; notices.hasAlert(); notices.pressAlertButton()) {
        ++tally_["alert: " + notices.alertTitle()];
        require(seat.wasCut || notices.alertTitle() != "Could not load the map", "a load failed on a working line");
        if (notices.alertTitle() == "Lost connection!") {
            // Apart from a cut of the test's own making, idleness is the one accepted reason for
            // losing the connection.
            require(seat.wasCut || notices.alertMessage().contains("afk"), "an honest player was dropped");
            return quit(seat);
        }
        // The room keeps a player whom it voted out from taking a seat again, so one who kept trying would be
        // stuck on the way in for good.
        if (notices.alertTitle() == "Incident Commander removed you!")
            return quit(seat);
    }
    // Nor is there an alert for one whom the vote passed on just as it went back to the lobby: the room tells it so
    // when it knocks again.
    if (seat.wasCut || seat.wasVotedOut)
        return quit(seat);
    // The mark is cleared before entering, so a failure reported during the entry sets it afresh
    // and is not wiped out.
    if (std::exchange(seat.isInLobby, false))
        enter(seat);
}

// Every seat is audited, but the tally is taken from the commander's game alone, or each unit
// would count once per screen. One call per second makes the sums unit-seconds: three units aboard
// over two calls add 6.
void Soak::watch(Seat& seat) {
    seat.auditor.check();
    if (!seat.member.room.isGameMaster())
        return;
    seat.commandedUntil = now();
    tally_["seconds with fire"] += !seat.member.map.fire().treesOnFire().isEmpty();
    for (const Unit* unit : seat.member.units.unitList()) {
        // Adding a false still creates the entry, so a type of unit that was never placed shows up
        // in the tally with 0.
        tally_[QString("seconds of unit: ") + unit->traits().dayPicture] += unit->isPlaced();
        tally_["seconds aboard"] += unit->isAboard();
        tally_["seconds doomed"] += unit->isDoomed();
    }
}

void Soak::settle() {
    if (seats_.empty())
        admit();
    const auto isPlaying = [](const Seat& seat) {
        // A newcomer's last step runs on game time.
        const bool isPaused = seat.member.clock.gameSpeed() == 0;
        return seat.member.panels.hud()->isShown() && (isPaused || seat.member.notices.status().isEmpty());
    };
    const double deadline = now() + kMaxSettleSeconds;
    // The calm must last three steps in a row; one departure or one player not yet in the game
    // starts the count again.
    for (int calmSeconds = 0; calmSeconds < 3;) {
        if (now() >= deadline) {
            QStringList stuck;
            for (const Seat& seat : seats_) {
                if (!isPlaying(seat))
                    stuck << historyOf(seat) + ": \"" + seat.member.notices.status() + '"';
            }
            throw std::runtime_error("somebody is stuck on the way into the game: " + stuck.join("; ").toStdString());
        }
        // Repeated in each pass, because somebody may have been admitted in the one before.
        for (Seat& seat : seats_)
            seat.member.line() = {};
        scenario_.run(1);
        const std::size_t before = seats_.size();
        for (auto seat = seats_.begin(); seat != seats_.end();)
            readAlerts(*seat++);
        // The sizes are compared because the players who remain may all be playing although
        // somebody has just left. An emptied room also fails here, where all_of alone would be
        // true.
        calmSeconds = seats_.size() == before && std::ranges::all_of(seats_, isPlaying) ? calmSeconds + 1 : 0;
        if (seats_.empty())
            admit();
    }
    checkCommand();
    checkCopies();
}

// Comparing each seat with one chief is enough to show that they agree among themselves. The HUD
// must show command on the chief's screen and on no other, so a second commander fails as well.
void Soak::checkCommand() {
    const Member& chief = commander();
    require(chief.room.roster().totalNumPlayers() == std::ssize(seats_), "the roster is not who is in the room");
    for (const Seat& seat : seats_) {
        const Member& member = seat.member;
        require(member.room.gameMasterID() == chief.room.myUserID(), "the players do not agree on one commander");
        require(member.panels.hud()->isCommander() == (&member == &chief), "the buttons do not follow the role");
        require(member.room.roster().users() == chief.room.roster().users(), "the rosters differ");
        require(chief.room.roster().getUserNameByID(member.room.myUserID()) == member.room.playerName(),
                "a player is not known by name");
    }
}

// With the game paused a moment, so that nothing is on its way, every screen must show the commander's game.
void Soak::checkCopies() {
    Member& chief = commander();
    SliderParam& speed = *chief.panels.panelMainMenu()->gameSpeedSlider();
    const int wasSpeed = speed.value();
    speed.setValue(0);
    scenario_.run(kPausedSeconds);
    Divergence apart;
    // Settling accepts a paused player whose status still shows a message; isInStep leaves such a
    // one out of the comparison.
    for (const Seat& seat : seats_) {
        if (&seat.member != &chief && isInStep(seat.member))
            apart += compareCopies(chief, seat.member);
    }
    // The differences are summed over the members before they are judged, so the allowance for
    // water is shared by the whole room: 3 cells on each of 4 screens count as 12.
    const QStringList breaches = breachesOfAgreement(apart);
    if (!breaches.isEmpty() && options_.details) {
        std::clog << roundToInt(now()) << " s, paused from " << wasSpeed << " %, " << chief.count(TerrainState::FIRE)
                  << " cells burning: the commander is " << qPrintable(historyOf(seatOf(chief))) << '\n';
        // This must come before the speed is restored: the copies are compared a second time here,
        // and no time has passed since the first.
        for (const Seat& seat : seats_) {
            if (&seat.member != &chief && isInStep(seat.member))
                tellDifferences(chief, seat);
        }
    }
    speed.setValue(wasSpeed);
    if (breaches.isEmpty())
        return;
    ++tally_["settles with copies apart"];
    const QString what = "the copies differ from the commander's: " + breaches.join("; ");
    const bool cellsDiffer = apart.byType + apart.byElevation + apart.byState > 0;
    if (options_.copiesMustAgree || (options_.cellsMustAgree && cellsDiffer))
        throw std::runtime_error(what.toStdString());
    std::clog << qPrintable(what) << '\n';
}

// Each member's differences with its story, so that one can tell a newcomer's from one who came back after a cut.
void Soak::tellDifferences(const Member& chief, const Seat& seat) {
    // The comparison is made anew, for checkCopies keeps the sum over the members and not each
    // one's share.
    Differing differing;
    const Divergence apart = compareCopies(chief, seat.member, &differing);
    std::clog << "  " << qPrintable(historyOf(seat)) << ": " << apart.cells << " cells ("
              << apart.byType + apart.byElevation + apart.byState << " in type, elevation or state), "
              << apart.unitPairs << " unit pairs, " << apart.missing + apart.extra << " missing or extra\n";
    for (const auto& [name, what] : differing)
        std::clog << "    " << qPrintable(name) << ": " << qPrintable(what) << '\n';
}

QString Soak::historyOf(const Seat& seat) {
    const Member& member = seat.member;
    QString story = QString("%1 (%2), arrived at %3 s")
                        .arg(member.room.playerName(), member.room.myUserID())
                        .arg(roundToInt(seat.arrivedAt));
    if (seat.entries > 1)
        story += QString(", entered %1 times, last at %2 s").arg(seat.entries).arg(roundToInt(seat.enteredAt));
    else
        story += QString(", entered at %1 s").arg(roundToInt(seat.enteredAt));
    // The starting value of -1 means that the player was never seen in command. Whoever commands
    // now is left out, as the time would merely be that of the last look.
    if (seat.commandedUntil >= 0 && !member.room.isGameMaster())
        story += QString(", commanded until %1 s").arg(roundToInt(seat.commandedUntil));
    // A screen that takes its records to be older than they are takes up a new speed, a pause too, before the others.
    story += QString(", believes its line %1 ms long").arg(roundToInt(member.room.legSeconds() * 1000));
    return story;
}

// The member must belong to a seat still in the list, as the result is dereferenced without a
// check.
Soak::Seat& Soak::seatOf(const Member& member) {
    return *std::ranges::find_if(seats_, [&member](const Seat& seat) { return &seat.member == &member; });
}

// The first seat that claims command is taken; that there is no second is for checkCommand to
// establish.
Member& Soak::commander() {
    const auto chief = std::ranges::find_if(seats_, [](const Seat& seat) { return seat.member.room.isGameMaster(); });
    require(chief != seats_.end(), "the room has no commander");
    return chief->member;
}

void Soak::letFiresBurnOut() {
    require(tally_["seconds with fire"] > 0, "nothing ever burned, so little was tried");
    SliderParam& speed = *commander().panels.panelMainMenu()->gameSpeedSlider();
    // Going by way of 0 makes the next line a change of value even if the slider already stood at
    // its maximum.
    speed.setValue(0);
    speed.setValue(speed.maximum());

    const auto burns = [](const Seat& seat) { return seat.member.count(TerrainState::FIRE) > 0; };
    const double deadline = now() + kMaxBurnOutSeconds;
    // Each screen's own copy of the fire counts, not just the commander's. At 5 seconds a step,
    // the limit allows about 120 steps.
    do {
        if (now() >= deadline) {
            QStringList burning;
            const Member& chief = commander();
            for (const Seat& seat : seats_) {
                for (const TerrainCell& cell : seat.member.map.grid().cells()) {
                    // Ten cells are listed at most, over all the seats together, to keep the
                    // message readable.
                    if (isOnFire(cell) && burning.size() < 10)
                        burning << QString("%1 at %2,%3 (the commander's is in state %4)")
                                       .arg(historyOf(seat))
                                       .arg(cell.i)
                                       .arg(cell.j)
                                       .arg(int(chief.map.grid().cell(cell.i, cell.j)->state));
                }
            }
            throw std::runtime_error("a fire never went out: " + burning.join("; ").toStdString());
        }
        // No player acts during this wait, since playFrame is not called, so the idle time is
        // reset before each step.
        for (Seat& seat : seats_)
            seat.member.session.lifecycle().resetIdle();
        scenario_.run(5);
        for (const Seat& seat : seats_)
            seat.auditor.check();
    } while (std::ranges::any_of(seats_, burns));
    checkCommand();
}

} // namespace outland::test
