#pragma once

#include "support/Copies.h"
#include "support/RandomPlayer.h"
#include "units/UnitTraits.h"

namespace outland::test {

/// One room played at random from a seed, with a late joiner, a reset that cuts a newcomer's way in, a fire lit
/// just after it, and a burn-out at top speed. Every member's copy is compared with the commander's as it goes.
class RoomGame {
public:
    struct Terms {
        std::uint64_t seed = 1;
        int players = 2; ///< Who play from the start; the late joiner and the newcomer come on top.
        bool isShort = false;
        bool talliesRecords = false; ///< Whether to count what each kind of record costs, which takes a while.
    };

    /// What the members received of one kind of record, each copy as it would be sent.
    struct Tally {
        int records = 0;
        qint64 bytes = 0;
    };

    /// What differed at one moment, summed over the members.
    struct Checkpoint {
        QString label;
        double gameSeconds = 0;
        int members = 0;
        Divergence divergence;
        QStringList details; ///< What differed on each member's screen, one line each.
    };

    explicit RoomGame(Terms terms);

    /// Throws if the game cannot be played as planned.
    void play();

    const std::vector<Checkpoint>& checkpoints() const { return checkpoints_; }
    const Checkpoint& end() const { return checkpoints_.back(); }
    const LastingDifferences& lasting() const { return lasting_; }

    /// The highest median gap between two copies of a unit at any checkpoint during play.
    double worstMedian() const { return worstMedian_; }

    /// All the bytes that the members and the service sent each other.
    qint64 trafficBytes() const;

    /// The bytes of the traffic by phase of the game, in the order played. Only the timed phases last the same game
    /// time from one build to the next; how long the rest takes depends on what the players did.
    const std::vector<std::pair<QString, qint64>>& trafficByPhase() const { return trafficByPhase_; }

    /// By action, and members' cuts apart from the commander's cells, if the terms asked for it.
    const std::map<QString, Tally>& records() const { return records_; }

    /// How the plan went, for the reader to judge whether the game tried what it should.
    const QStringList& notes() const { return notes_; }

private:
    struct Seat {
        Seat(Member& member, Choices& choices) : member(member), player(member, choices) {}

        Member& member;
        RandomPlayer player;
        bool isInLobby = false;
    };

    Seat& seat(const QString& name);
    void waitUntilInStep(Member& member);
    void placeEveryUnit();
    void playFor(double seconds, const QString& phase);
    void resetDuringPush();
    void burnOut();
    void frame(bool isActing);
    void readAlerts();
    void sample();
    void checkpoint(const QString& label, bool isDuringPlay = true);
    void endPhase(const QString& phase);
    Member* commander();
    QPointF spotFor(Member& member, const TerrainTypes& types);

    Terms terms_;
    Choices choices_;
    Scenario scenario_;
    std::list<Seat> seats_;
    LastingDifferences lasting_;
    std::vector<Checkpoint> checkpoints_;
    QStringList notes_;
    std::vector<std::pair<QString, qint64>> trafficByPhase_;
    qint64 trafficSoFar_ = 0;
    std::map<QString, Tally> records_;
    double gameSeconds_ = 0;
    double worstMedian_ = 0;
    int frames_ = 0;
};

} // namespace outland::test
