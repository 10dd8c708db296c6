#pragma once

#include "core/GameContext.h"

namespace outland {

/// The sound of the fire: the faster it spreads, the more often it crackles.
class Crackle {
public:
    explicit Crackle(const GameContext& context) : context_(context) {}

    /// Counts one cell's spreading, which can be heard only if that cell is on display.
    void countSpread(bool isOnDisplay);

private:
    GameContext context_;
    int fireCrackleCount_ = 0;
    bool isSecondSoundNext_ = false;
};

} // namespace outland
