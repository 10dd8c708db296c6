#pragma once

#include "core/Sound.h"
#include "platform/SoundLibrary.h"
#include "units/GroundUnit.h"
#include "units/Paces.h"

#include <QRect>

namespace outland {

/// One way of working, chosen with a radio: NORMAL only moves, CUT leaves a fire line, SPRAY wets the ground.
struct CrewMode {
    struct Nozzle {
        double intensity = 0;
        double diameter = 0;
        double diameterAmongTrees = 0;
        double diameterUnset = 0; ///< Until the crew first sprays over the map, where the ground sets it.
    };

    UnitState state;
    const char* label;
    Paces paces;
    Nozzle nozzle;
    Sound orderSound;
    const char* arrival = nullptr;
    bool seldomComplains = false; ///< It mostly keeps quiet when fire stops it.
};

/// What is the same for all units of one class that works while it moves.
struct CrewRules {
    GroundRules ground;
    std::span<const CrewMode> modes; ///< In the order of their radios.
    Playback orderPlayback;
    bool complainsOfTrees = false;
    bool isOnFoot = true;          ///< It turns back at a cliff, where a vehicle stops and asks for a new order.
    const char* arrival = nullptr; ///< Said on arrival in any state, also while dying, unless the mode has its own.
};

/// A hand crew or the bulldozer: it cuts or sprays on every cell that it enters, or just hurries across.
class Crew : public GroundUnit {
public:
    std::vector<UnitCommand> ownCommands() override;

protected:
    Crew(UnitRegistry& registry, const UnitTraits& traits, const CrewRules& rules, UnitOrigin origin);

    void enterCell(const TerrainCell& cell) override;
    bool stopAtSlope() override;
    bool copiesJudgeSlopes() const override;
    void arrivedAtDestination() override;
    void playOrderSound() override;
    void readUpdate(const UnitUpdate& update) override;
    void afterUpdate(const UnitUpdate& update) override;
    void takeUpWorkIn(const TerrainCell& cell) override;

    /// Runs before the room is told of a new mode.
    virtual void onModeChanged() {}
    virtual void showMode();
    virtual void stopAtFire();

    /// The cells, by column and row, that the crew cuts where it stands.
    virtual QRect blade() const;

    void changeUnitState(UnitState state);
    UnitState selectedMode() const { return selectedMode_; }

private:
    /// Null in a state that is no mode, such as dead or aboard a plane.
    const CrewMode* mode() const;
    void spray(const CrewMode::Nozzle& nozzle);
    void complainOfTrees(const TerrainCell& cell);
    void cutFireLine();

    const CrewRules& rules_;
    UnitState selectedMode_;
    std::optional<double> sprayDiameter_; ///< As the last spray over the map set it.
    bool modeChangedByUpdate_ = false;
};

} // namespace outland
