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
///
/// Its owner alone judges where it stands to spray, and tells the room each time the water goes on or off. Every
/// screen wets the ground, the owner's too, as the room brings that word, so that all of them wet and dry each disc in
/// the same order, a moment apart at most.
class WaterVehicle : public GroundUnit {
public:
    void onMouseDownUnit() override;
    void hearOwnWord(const UnitUpdate& update) override;

protected:
    WaterVehicle(UnitRegistry& registry, const UnitTraits& traits, const VehicleRules& rules, UnitOrigin origin);

    void advanceTime() override;
    bool goesOnPastWord() override;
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
    /// Turns the water on around a point, or off. The owner's copy shows it at once, and tells the others.
    void aimNozzle(std::optional<QPointF> centre);

    /// Wets the disc that a word tells of, or dries the one that is wet, as the room brings the word.
    void wetAsTold(const UnitUpdate& update);

    const VehicleRules& rules_;
    /// Around which point the vehicle sprays: as the owner's copy judged it, or as a copy last heard.
    std::optional<QPointF> nozzle_;
    bool isNozzleToTell_ = false; ///< It has changed since the owner's last word.
};

/// The brush truck's motor, which the firefighting tank shares.
inline constexpr MotorSound kOffRoadMotor{Sound::BrushTruck, {.volume = 0.7, .fadeOutSeconds = 10}, 500, 2000};

} // namespace outland
