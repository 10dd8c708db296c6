#include "screens/FrameDriver.h"

#include "platform/Clock.h"

#include <QWindow>

namespace outland {
namespace {

constexpr int kFallbackMilliseconds = 30;

// A machine that wakes from sleep does not play the missed hours.
constexpr double kLongestStepSeconds = 1;

} // namespace

FrameDriver::FrameDriver(Clock& clock, QWindow& window) : clock_(clock) {
    sinceAdvance_.start();
    window.installEventFilter(this);
    connect(&fallback_, &QTimer::timeout, this, &FrameDriver::advance);
    fallback_.start(kFallbackMilliseconds);
    clock_.setSinceAdvance(
        [this] { return std::min(double(sinceAdvance_.nsecsElapsed()) / 1e9, kLongestStepSeconds); });
}

FrameDriver::~FrameDriver() {
    clock_.setSinceAdvance({});
}

bool FrameDriver::eventFilter(QObject*, QEvent* event) {
    // The request comes before layout, so whatever changes now is drawn complete in this very frame.
    if (event->type() == QEvent::UpdateRequest)
        advance();
    return false;
}

void FrameDriver::advance() {
    const double seconds = double(sinceAdvance_.nsecsElapsed()) / 1e9;
    sinceAdvance_.start();
    clock_.advance(std::min(seconds, kLongestStepSeconds));
    fallback_.start();
}

} // namespace outland
