#pragma once

#include <algorithm>

namespace outland {

/// So much a second, with what goes unused saved up to a limit.
class Allowance {
public:
    explicit Allowance(double burst) : burst_(burst), balance_(burst) {}

    /// False once more was spent than earned.
    bool spend(double amount, double earnedPerSecond, double now) {
        balance_ = std::min(burst_, balance_ + (now - lastSpent_) * earnedPerSecond) - amount;
        lastSpent_ = now;
        return balance_ >= 0;
    }

private:
    double burst_;
    double balance_;
    double lastSpent_ = 0;
};

} // namespace outland
