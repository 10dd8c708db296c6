#pragma once

#include "support/Auditor.h"
#include "support/Copies.h"
#include "support/RandomPlayer.h"

#include <map>

namespace outland::test {

/// One room in which players come, go and play at random over bad lines. Whatever goes wrong is thrown.
class Soak {
public:
    struct Options {
        /// Otherwise copies that differ after a settle are told of rather than thrown.
        bool copiesMustAgree = true;
        /// Where the copies may differ, the cells' type, elevation and state must still agree: only the units, and the
        /// water that their copies put down, are told of.
        bool cellsMustAgree = true;
        /// At a settle with copies apart, list what differs on each member's screen and how that member came in.
        bool details = false;
    };

    Soak(std::uint64_t seed, int maxPlayers, Options options);

    /// The room fills, thins out and fills again, and is left to settle and examined every half minute.
    void play(double seconds);

    /// Nobody lights another fire, and all that burn must go out on every screen.
    void letFiresBurnOut();

    double now() { return scenario_.service.clock.realTime().now(); }

    /// How often each thing worth trying has happened, or to how many.
    const std::map<QString, int>& tally() const { return tally_; }

private:
    struct Seat {
        Seat(Member& member, Choices& choices) : member(member), player(member, choices), auditor(member) {}

        Member& member;
        RandomPlayer player;
        Auditor auditor;
        bool wasCut = false;
        bool isInLobby = false;
        bool wasVotedOut = false;
        /// How the player came into the game that it plays now, for the details of a settle.
        int arrival = 0;
        double arrivedAt = 0;
        int entries = 0;
        double enteredAt = 0;
        double commandedUntil = -1;
    };

    void playRound(int wantedPlayers);
    void playFrame();
    void admit();
    void enter(Seat& seat);
    void seeOff(Seat& seat);
    void quit(Seat& seat);
    void troubleLine(Seat& seat);
    void readAlerts(Seat& seat);
    void watch(Seat& seat);
    void settle();
    void checkCommand();
    void checkCopies();
    void tellDifferences(const Member& chief, const Seat& seat);
    QString historyOf(const Seat& seat);
    Member& commander();
    Seat& seatOf(const Member& member);

    Choices choices_;
    int maxPlayers_;
    Options options_;
    int arrivals_ = 0;
    Scenario scenario_;
    std::list<Seat> seats_;
    std::map<QString, int> tally_;
};

} // namespace outland::test
