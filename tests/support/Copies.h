#pragma once

#include "support/Scenario.h"

#include <map>

namespace outland::test {

/// How far members' copies of the game are from the commander's, field by field. Sums add members and games up.
struct Divergence {
    /// A unit that is farther than this from the commander's copy differs.
    static constexpr double kFarPixels = 8;

    /// Cells whose water counts differ, of all members together, where the copies are to agree.
    static constexpr int kMostCellsOfOtherWater = 50;

    Divergence& operator+=(const Divergence& other);

    /// The cells that differ in any of the five fields below.
    int cells = 0;
    int byType = 0;
    int byElevation = 0;
    int byState = 0;
    int byWater = 0;
    int byRetardant = 0;

    /// The units on both screens that differ in place, state or load; a passenger is part of the load.
    int unitPairs = 0;
    int byPlace = 0;
    int byUnitState = 0;
    int byLoad = 0;
    int missing = 0; ///< On the commander's screen only.
    int extra = 0;   ///< On the member's screen only.
    double farthest = 0;
    std::vector<double> gaps; ///< Pixels between the two copies, one for each unit on both screens.
};

/// Where copies that are meant to agree do not, once nothing is under way: no cell may differ in type, elevation or
/// state, few in water, and every unit must be on every screen and close to the commander's copy. Empty if none.
QStringList breachesOfAgreement(const Divergence& divergence);

/// What differs, as a name that stays the same while it does, and what it is now.
using Differing = std::map<QString, QString>;

/// Compares a member's copy of the map and the units with the commander's. Units count once placed.
Divergence compareCopies(const Member& commander, const Member& member, Differing* differing = nullptr);

/// The middle of the gaps, 0 if there are none.
double medianGap(std::vector<double> gaps);

/// How long each thing has differed on each member's screen, without a break, in seconds of game time.
class LastingDifferences {
public:
    /// One thing that differed on one screen from `from` to `to`, with what it was at its start and at its end.
    struct Span {
        QString member;
        QString name;
        double from = 0;
        double to = 0;
        QString first;
        QString last;
    };

    /// Spans that last longer than this are kept, to be listed.
    explicit LastingDifferences(double keptSeconds = 5) : keptSeconds_(keptSeconds) {}

    void note(const Member& member, const Differing& differing, double gameSeconds);

    /// The member is not in the game, or not yet in step with it; what it shows now says nothing.
    void forget(const Member& member);

    double longestSeconds() const { return longestSeconds_; }
    const QString& longest() const { return longest_; }

    /// Every span longer than the kept length, ended or not, in the order they began.
    std::vector<Span> spans() const;

private:
    void end(const Span& span);

    double keptSeconds_;
    std::map<const Member*, std::map<QString, Span>> since_;
    std::vector<Span> ended_;
    double longestSeconds_ = 0;
    QString longest_;
};

/// Whether a member plays the room's game with everything that it was sent: in the room, with no status shown.
bool isInStep(const Member& member);

} // namespace outland::test
