#include "platform/WallClockTicker.h"

#include "platform/Timeline.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gmock/gmock.h>

namespace outland {
namespace {

using namespace std::chrono_literals;

// The loop is busy, and each 1 ms tick comes 0.7 ms late: a clock that counted whole milliseconds would lose 0.7 of
// every 1.7. A stall of 12 s is passed on in steps of at most 5 s.
TEST(WallClockTickerTest, ALoadedLoopsTimersKeepTime) {
    std::chrono::nanoseconds now = 3ms;
    int tickCount = 0;
    const auto lateTicks = [&] { return now += ++tickCount == 500 ? 12s : 1700us; };
    Timeline timeline;
    int callCount = 0;
    timeline.every(0.01, [&] { ++callCount; });
    std::vector<double> steps;
    const WallClockTicker ticker(
        [&](double seconds) {
            timeline.advance(seconds);
            steps.push_back(seconds);
        },
        1ms, 5, 1ms, lateTicks);
    QTimer load;
    load.callOnTimeout([] {
        QElapsedTimer busy;
        for (busy.start(); busy.nsecsElapsed() < 200'000;) {
        }
    });
    load.start(0);
    while (steps.size() < 503)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    const auto near = [](double seconds) { return testing::DoubleNear(seconds, 1e-12); };
    EXPECT_THAT(std::vector(steps.begin() + 497, steps.end()),
                testing::ElementsAre(near(0.0017), near(0.0017), 5, 5, near(2.0034), near(0.0017)));
    EXPECT_NEAR(timeline.now(), 12 + 502 * 0.0017 + 0.002, 1e-9);
    EXPECT_EQ(callCount, 1285);
}

} // namespace
} // namespace outland
