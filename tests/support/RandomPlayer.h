#pragma once

#include "support/Choices.h"
#include "support/Scenario.h"

#include <deque>

namespace outland::test {

/// A square of ground with something for every unit: all kinds of fuel, a lake, a road, houses and a steep hill.
StoredGrid variedGround(int side);

/// Plays a member's game without a plan, using only what the screen offers.
class RandomPlayer {
public:
    RandomPlayer(Member& member, Choices& choices) : member_(member), choices_(choices) {}

    /// Does one thing, or begins a stroke. Nothing happens outside a game or while the finger is busy.
    void act();

    /// Takes the stroke under way one point further.
    void moveFinger();

    /// Takes the stroke under way to its end at once.
    void finishStroke();

    void answerVotes();

    /// From now on votes no on every kick: a player voted out may not come back for hours, and the room would shrink.
    void keepEverybodyIn() { votesOthersOut_ = false; }

private:
    // Anybody's deeds.
    void buyUnit();
    void handleUnit();
    void giveCommand();
    void dismissAllUnits();
    void lookAround();
    void chat();
    void talk();
    void changeOptions();
    void callResetVote();

    // The commander's.
    void lightFire();
    void editTerrain();
    void drawLine();
    void changeWind();
    void changeSpeed();
    void callKickVote();

    QPointF somewhere();
    QPointF somewhereFor(const Unit& unit);
    void stroke(QPointF from, QPointF to);
    void putToolsAway();

    Member& member_;
    Choices& choices_;
    std::deque<QPointF> stroke_; ///< The points that the finger has yet to reach; it lifts at the last.
    bool votesOthersOut_ = true;
};

} // namespace outland::test
