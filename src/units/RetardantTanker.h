#pragma once

#include "units/Tanker.h"

namespace outland {

/// A tanker that, while it is activated, lays retardant along the end of every path, fire or no fire.
class RetardantTanker : public Tanker {
public:
    std::vector<UnitCommand> ownCommands() override;

protected:
    using Tanker::Tanker;

    void updatePointTypeByTerrain() override {}
    void writeUpdate(UnitUpdate& update) override;
    void readUpdate(const UnitUpdate& update) override;
    bool foreseesDrop() const override { return isActivated(); }
    bool wantsToDrop() const override { return isActivated(); }
    void endDrop() override { state_ = prevState_; }

private:
    /// The marker's opacity is the mode, on the screen and on the wire.
    bool isActivated() const { return targetPoint_.alpha == 1; }
    void changeUnitState(bool activates);

    UnitState prevState_ = UnitState::NORMAL; ///< As of the last change of mode.
};

inline constexpr const char* kRetardantFullText = "Retardant\nBomber\nFULL!";
inline constexpr Placement kRetardantTankerPlacement{.ready = "I can only fill up OFF SCREEN. \nFire retardant is best "
                                                              "dropped \nin front of a fire as a \nliquid fire-line."};

} // namespace outland
