/*
 * Checks how the wind turns speed and direction into a vector and a label, how it reaches other
 * players and how it shifts at random. The arrow can be set without touching the wind; sending
 * applies its values here and carries them to the room along with the fire sliders.
 */
#include "maps/Wind.h"

#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace outland::test {
namespace {

struct WindTest : testing::Test, TestContext {
    Wind wind{context};
};

TEST_F(WindTest, DerivesItsVectorFromSpeedAndDirection) {
    EXPECT_DOUBLE_EQ(wind.windPower(), 0.8);
    EXPECT_EQ(wind.arrowLabel(), "15km/h");
    // The label shows the speed times 1.5, rounded: 35 gives 52.5 and so 53. A direction of -450
    // equals 270 and points up, as y grows downwards.
    const struct {
        double speed;
        double direction;
        QPointF vector;
        const char* label;
    } cases[] = {{99, 0, {0.7, 0}, "149km/h"},
                 {99, 45, {0.497, 0.497}, "149km/h"},
                 {35, -450, {0, -0.245}, "53km/h"},
                 {0, 10, {}, "0km/h"}};
    for (const auto& [speed, direction, vector, label] : cases) {
        wind.updateWind(speed, direction);
        EXPECT_EQ(wind.windVector(), vector);
        EXPECT_EQ(wind.arrowLabel(), label);
    }
}

TEST_F(WindTest, TravelsWithTheSpreadChancesOnlyWhenSent) {
    TestContext other;
    Wind othersWind(other.context);
    room.echoes = false;
    wind.setArrow(50, 200);
    wind.minFireSlider.setValue(25);
    wind.baseFireSlider.setValue(70);
    EXPECT_EQ(wind.windSpeed(), 0);

    wind.sendWindInfo();
    other.room.deliver(room.sent.at(0), "chief");
    // Echoes are off, so sending itself has applied the arrow's values here.
    EXPECT_EQ(wind.windSpeed(), 50);
    EXPECT_EQ(othersWind.windVector(), wind.windVector());
    EXPECT_EQ(othersWind.arrowDirection(), 200);
    EXPECT_EQ(othersWind.minFireSlider.label(), "Minimum Fire Spread: 25%");
    EXPECT_EQ(othersWind.baseFireChance(), 0.5);
}

TEST_F(WindTest, ShiftsAtRandomWithinTheSliders) {
    wind.sliderMaxRandomSpeed.setValue(7);
    EXPECT_EQ(wind.sliderMaxRandomSpeed.label(), "Max Delta Speed: 10.5km/h");
    wind.updateWind(99, 0);
    wind.randomWind();
    // A random shift of at most 7 cannot lead from 99 to 35, so the speed was capped.
    EXPECT_EQ(wind.windSpeed(), 35);
    // A second start must replace the running chain. With shifts 90 seconds apart on average, two
    // chains would send about 400 updates.
    wind.randomWind();
    clock.tweenClock().advance(90 * 200);

    const auto updates = room.sentOf<WindUpdate>();
    EXPECT_NEAR(updates.size(), 200, 12) << "one chain of shifts, however often it was started";
    for (std::size_t index = 1; index < updates.size(); ++index) {
        EXPECT_LE(std::abs(updates[index].windDirection - updates[index - 1].windDirection), 30);
        EXPECT_LE(std::abs(updates[index].windSpeed - updates[index - 1].windSpeed), 7);
    }
    EXPECT_EQ(std::ranges::min(updates, {}, &WindUpdate::windSpeed).windSpeed, 0);
}

TEST_F(WindTest, ShiftsOncePerAdvanceWithoutADelay) {
    wind.sliderMinTimeDelay.setValue(0);
    wind.sliderMaxTimeDelay.setValue(0);
    wind.randomWind();
    // Even without a delay, one advance makes a single further shift; otherwise it would never
    // return.
    clock.tweenClock().advance(1);
    EXPECT_EQ(room.sent.size(), 2u);
}

} // namespace
} // namespace outland::test
