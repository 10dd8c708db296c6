/*
 * Checks the timeline by moving its time by hand, so no test waits for real seconds. Most tests
 * schedule callbacks from note(), which append their marks to the shared `ran`, then call
 * advance() and compare the marks with the expected order. A call that must not run shows up as an
 * extra mark, often 0. The clock test at the end does the same through a Clock, stepping it at
 * several display rates and counting what ran.
 */
#include "platform/Timeline.h"

#include "platform/Clock.h"

#include <gmock/gmock.h>

namespace outland {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TimelineTest : testing::Test {
    Timeline::Callback note(int mark) {
        return [this, mark] { ran.push_back(mark); };
    }

    Timeline timeline;
    std::vector<int> ran;
};

TEST_F(TimelineTest, CallsRunByDueTimeThenInTheOrderScheduled) {
    timeline.after(2, note(3));
    timeline.after(1, note(1));
    timeline.after(1, note(2));
    // Due at 1.5, it schedules mark 4 a second after its own due time, so at 2.5. Counted from the
    // end of the first advance it would be due at 3.4, and the step from 2.4 to 2.5 would not
    // reach it.
    timeline.after(1.5, [&] { timeline.after(1, note(4)); });
    timeline.advance(2.4);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    timeline.advance(0.1);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
}

// A call added with no delay during an advance waits for the next one. Otherwise advance() would
// never return here.
TEST_F(TimelineTest, ACallThatReschedulesItselfWithoutDelayRunsOnceAnAdvance) {
    int runs = 0;
    Timeline::Callback again = [&] {
        ++runs;
        timeline.after(0, again);
    };
    timeline.after(0, again);
    timeline.advance(10);
    timeline.advance(10);
    EXPECT_EQ(runs, 2);
}

TEST_F(TimelineTest, AnOldHandleNeverTouchesTheCallThatTookItsSlot) {
    const auto old = timeline.after(1, note(1));
    timeline.cancel(old);
    // Takes the slot that the cancelled call left, so a handle compared by slot alone would now
    // cancel mark 2.
    timeline.after(1, note(2));
    timeline.cancel(old);
    timeline.cancel({});
    timeline.advance(1);
    EXPECT_THAT(ran, ElementsAre(2));
}

TEST_F(TimelineTest, AScheduleTakesOnlyItsOwnCallsWithIt) {
    Schedule staying(timeline);
    {
        Schedule leaving(timeline);
        leaving.after(3, note(0));
        leaving.after(1, note(1));
        staying.after(2, note(2));
        leaving.every(2, note(0));
        timeline.advance(1);
    }
    // Of the calls made through `leaving`, only mark 1 came due before its scope ended. The one at
    // 3 and the repeating one went with it, while mark 2 belongs to `staying` and still runs.
    timeline.advance(10);
    EXPECT_THAT(ran, ElementsAre(1, 2));
    EXPECT_EQ(timeline.pendingCount(), 0u);
}

TEST_F(TimelineTest, ACallbackMayCancelEverythingAndStartAfresh) {
    // Scheduled before note(1) for the same moment, so it runs first and cancels that call, the
    // tween and its own repetition. Mark 2 then comes at 2, once.
    timeline.every(1, [&] {
        timeline.cancelAll();
        timeline.after(1, note(2));
    });
    timeline.after(1, note(1));
    timeline.tween({.duration = 9, .onUpdate = [&](double) { ran.push_back(1); }});
    timeline.advance(5);
    EXPECT_THAT(ran, ElementsAre(2));
}

TEST_F(TimelineTest, WhatCancellingAllSchedulesStillRuns) {
    // Destroyed with the call that it was captured by, as a unit's state may be.
    struct Farewell {
        Timeline& timeline;
        Timeline::Callback note;
        ~Farewell() { timeline.after(1, note); }
    };
    std::shared_ptr<Farewell> farewell(new Farewell{timeline, note(2)});
    timeline.after(5, [farewell] {});
    timeline.after(5, note(1));
    // Leaves the scheduled lambda as the last owner, so the destructor runs inside cancelAll() and
    // schedules a call from there. That new call is the one left pending.
    farewell.reset();

    timeline.cancelAll();
    EXPECT_EQ(timeline.pendingCount(), 1u);
    timeline.advance(1);
    EXPECT_THAT(ran, ElementsAre(2));
    EXPECT_EQ(timeline.pendingCount(), 0u);
}

TEST_F(TimelineTest, TheNamedEasingsBeginAndEndInPlace) {
    const std::pair<Easing, double> halfway[] = {{Easing::Linear, 0.5},
                                                 {Easing::QuadIn, 0.25},
                                                 {Easing::QuadOut, 0.75},
                                                 {Easing::QuadInOut, 0.5},
                                                 {Easing::SineInOut, 0.5}};
    for (const auto& [easing, expected] : halfway) {
        EXPECT_DOUBLE_EQ(ease(easing, 0), 0);
        EXPECT_DOUBLE_EQ(ease(easing, 0.5), expected);
        EXPECT_DOUBLE_EQ(ease(easing, 1), 1);
    }
    // Halfway, both InOut curves give 0.5 just as the linear one does, so only a quarter point
    // tells them apart.
    EXPECT_DOUBLE_EQ(ease(Easing::SineInOut, 0.25), (1 - std::sqrt(0.5)) / 2);
    EXPECT_DOUBLE_EQ(ease(Easing::QuadInOut, 0.25), 0.125);
}

TEST_F(TimelineTest, TimeScalesApplyToWhatIsLeftOfTheWait) {
    // Of the 10 s, 4 pass at normal speed and 3 during one second at triple speed, which leaves 3.
    // The global scale of 0 holds them, and at 2 they take 1.5 s: 1.49 leaves 0.02 to go.
    const auto call = timeline.after(10, note(1));
    timeline.advance(4);
    timeline.setTimeScale(call, 3);
    timeline.advance(1);
    timeline.setTimeScale(call, 1);
    timeline.setGlobalTimeScale(0);
    timeline.advance(100);
    timeline.setGlobalTimeScale(2);
    timeline.advance(1.49);
    EXPECT_THAT(ran, IsEmpty());
    timeline.advance(0.01);
    EXPECT_THAT(ran, ElementsAre(1));
}

TEST_F(TimelineTest, ATweenWaitsEasesTurnsBackAndEndsExactly) {
    double value = 10;
    // The duration is that of one pass, so the whole takes 1 + 2 + 2 s. Midway through a pass the
    // value is 16, three quarters of the way from 10 to 18, as QuadOut gives.
    timeline.tween({.duration = 2, .delay = 1, .passes = 2, .onUpdate = toward(value, 18.0), .onComplete = note(1)});
    for (const double expected : {10.0, 16.0, 18.0, 16.0, 10.0}) {
        EXPECT_THAT(ran, IsEmpty());
        timeline.advance(1);
        EXPECT_DOUBLE_EQ(value, expected);
    }
    EXPECT_THAT(ran, ElementsAre(1));
}

TEST_F(TimelineTest, OrderSurvivesMassCancelling) {
    constexpr int kCalls = 100'000;
    for (int index = kCalls; index > 0; --index) {
        timeline.after(index, note(index));
        for (int extra = 0; extra < 3; ++extra)
            timeline.cancel(timeline.after(index / 2.0, note(0)));
    }
    // The cancelled calls were due in among the kept ones. One that still ran would add a 0, and
    // the count would exceed kCalls.
    timeline.advance(kCalls);
    EXPECT_EQ(ran.size(), std::size_t{kCalls});
    EXPECT_TRUE(std::ranges::is_sorted(ran));
}

TEST(ClockTest, FramesAndRealTimeIgnoreTheDisplayRateAndTheGameSpeed) {
    for (const int hertz : {1, 25, 60, 144}) {
        const QDateTime start(QDate(2024, 7, 1), QTime(12, 0));
        Clock clock(start);
        clock.tweenClock().setGlobalTimeScale(0);
        int frames = 0;
        int ticks = 0;
        QObject::connect(&clock, &Clock::frame, [&] { ++frames; });
        clock.realTime().every(1, [&] { ++ticks; });
        clock.tweenClock().after(0, [] { ADD_FAILURE() << "the game is paused"; });
        // Ten seconds in steps of one shown frame. At 1 Hz each step must yield 30 frames, at 144
        // Hz most yield none, and the total is 300 either way.
        for (int shown = 0; shown < 10 * hertz; ++shown)
            clock.advance(1.0 / hertz);
        EXPECT_EQ(frames, 300) << hertz;
        EXPECT_EQ(ticks, 10) << hertz;
        EXPECT_EQ(clock.now(), start.addSecs(10));
    }
}

} // namespace
} // namespace outland
