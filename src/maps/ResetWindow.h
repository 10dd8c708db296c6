#pragma once

#include "platform/Timeline.h"

namespace outland {

/// The few seconds after a reset in which news of the old game may still arrive and must not relight the new one.
class ResetWindow {
public:
    explicit ResetWindow(Timeline& tweenClock) : closing_(tweenClock) {}

    bool isRecentlyResetGame() const { return isOpen_; }

    void open() {
        isOpen_ = true;
        closing_.restart(kSeconds, [this] { close(); });
    }

    void close() { isOpen_ = false; }

private:
    static constexpr double kSeconds = 5;

    Schedule closing_;
    bool isOpen_ = false;
};

} // namespace outland
