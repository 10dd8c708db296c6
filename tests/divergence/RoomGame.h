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
    Member* commander();
    QPointF spotFor(Member& member, const TerrainTypes& types);

    Terms terms_;
    Choices choices_;
    Scenario scenario_;
    std::list<Seat> seats_;
    LastingDifferences lasting_;
    std::vector<Checkpoint> checkpoints_;
    QStringList notes_;
    double gameSeconds_ = 0;
    double worstMedian_ = 0;
    int frames_ = 0;
};

} // namespace outland::test
