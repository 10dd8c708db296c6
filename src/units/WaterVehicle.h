#pragma once

#include "core/Sound.h"
#include "platform/SoundLibrary.h"
#include "units/GroundUnit.h"

#include <variant>

namespace outland {

/// One row of a vehicle's terrain table: the pace it has where some cell nearby is of these types or in this state.
struct PaceRule {
    std::variant<TerrainTypes, TerrainState> nearby;
    std::optional<double> pace; ///< None if such ground stops it.
    int spread = 2;
};

/// The sound with which a vehicle sets off.
struct MotorSound {
    Sound sound;
    Playback playback;
    int earliestStartMs = 0; ///< It starts somewhere between these, so that no two orders sound alike.
    int latestStartMs = 0;
    bool stopsOnArrival = true;
};

/// What is the same for all water vehicles of one class.
struct VehicleRules {
    GroundRules ground;
    std::span<const PaceRule> paces; ///< First match wins; where none does, the vehicle stops.
    double waterIntensity;
    double waterDiameter;
    MotorSound motor;
    const char* arrival = nullptr;
    const char* blocked;
    Closing blockedClosing = Closing::Fades;
};

/// A vehicle that sprays wherever it comes to a stand, and stops spraying when it drives on.
class WaterVehicle : public GroundUnit {
public:
    void onMouseDownUnit() override;

protected:
    WaterVehicle(UnitRegistry& registry, const UnitTraits& traits, const VehicleRules& rules, UnitOrigin origin);

    void enterCell(const TerrainCell& cell) override;
    void arrivedAtDestination() override;
    void playOrderSound() override;
    void writeUpdate(UnitUpdate& update) override;
    void afterUpdate(const UnitUpdate& update) override;

    virtual bool isStoppedByFire(const TerrainCell& cell) const { return isBurning(cell); }
    virtual Closing blockedClosing() const { return rules_.blockedClosing; }

    /// None where the vehicle cannot go.
    std::optional<double> paceHere() const;

private:
    const VehicleRules& rules_;
};

/// The brush truck's motor, which the firefighting tank shares.
inline constexpr MotorSound kOffRoadMotor{Sound::BrushTruck, {.volume = 0.7, .fadeOutSeconds = 10}, 500, 2000};

} // namespace outland
