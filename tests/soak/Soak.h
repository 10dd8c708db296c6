#pragma once

#include "support/Auditor.h"
#include "support/Copies.h"
#include "support/RandomPlayer.h"

#include <map>

namespace outland::test {

/// One room in which players come, go and play at random over bad lines. Whatever goes wrong is thrown.
class Soak {
public:
    /// Unless `copiesMustAgree`, copies that differ after a settle are told of rather than thrown.
    Soak(std::uint64_t seed, int maxPlayers, bool copiesMustAgree = true);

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
    };

    void playRound(int wantedPlayers);
    void playFrame();
    void admit();
    void seeOff(Seat& seat);
    void quit(Seat& seat);
    void troubleLine(Seat& seat);
    void readAlerts(Seat& seat);
    void watch(Seat& seat);
    void settle();
    void checkCommand();
    void checkCopies();
    Member& commander();

    Choices choices_;
    int maxPlayers_;
    bool copiesMustAgree_;
    int arrivals_ = 0;
    Scenario scenario_;
    std::list<Seat> seats_;
    std::map<QString, int> tally_;
};

} // namespace outland::test
