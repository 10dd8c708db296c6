#pragma once

#include "units/GroundUnit.h"

namespace outland {

/// Walks straight at civilians and firefighters and takes whoever it reaches, until fire or water stops it.
class Zombie : public GroundUnit {
public:
    Zombie(UnitRegistry& registry, UnitOrigin origin);

    void initializeUnit() override;
    void onMouseDownUnit() override { pace_ = 1; }
    void onMouseUpUnit() override;
    void onMouseDownTargetPoint() override {}

    /// Word of a unit has come to the commander, which the others may only now have heard of.
    void preyHeardOf(const Unit& unit);

protected:
    void advanceTime() override;
    bool speaksForUnit() const override;
    void enterCell(const TerrainCell& cell) override;
    void writeUpdate(UnitUpdate& update) override;
    void readUpdate(const UnitUpdate& update) override;
    void afterUpdate(const UnitUpdate& update) override;

private:
    using Key = std::pair<UnitType, QString>;

    /// Whether this copy chooses its prey and judges its catches.
    bool hunts() const { return speaksForUnit(); }
    /// Whom a zombie that stood there would go after, by the same rule on every screen.
    Unit* choosePrey(QPointF from, const std::optional<Key>& caught = {}) const;
    /// The prey that the owner's word named, while it is still to be had here, or else its own choice.
    Unit* copysPrey();
    void take(Unit& prey);
    void tellOfCatch();
    void screamIfCaught();
    void tellOfPrey();
    /// The prey to tell the others of: none while the choice flits.
    std::optional<Key> steadyPrey() const;
    void walkAsCopiesDo();
    void topple();

    std::optional<Key> prey_;     ///< Whom it goes after in this frame.
    std::optional<Key> named_;    ///< The prey that the last word named, on a copy's screen.
    std::optional<Key> toldPrey_; ///< The prey that the others' copies hunt by the last word.
    QPointF toldPlace_;           ///< Where the others' copies stand by the last word and their walk since.
    double toldPace_ = 1;
    const TerrainCell* toldCell_ = nullptr; ///< Where the others' copies last judged their pace by the last word.
    std::optional<Key> toldReached_; ///< The prey that the others' copies have come within reach of by the last word.
    std::optional<Key> reached_;     ///< On a copy's screen, the prey that it has come within reach of.
    int framesSinceTold_ = 0;
    int framesOnPrey_ = 0;
    QPointF lastSeenPrey_;
    std::optional<double> walkHeading_;   ///< In radians: toward the named prey's place, where this screen lacks it.
    const Unit* oldGroundUnit_ = nullptr; ///< Only ever compared: it may have left the game.
};

} // namespace outland
