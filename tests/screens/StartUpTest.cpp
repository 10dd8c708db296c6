/*
 * Checks the random choices made at start-up by building the objects from many fixed seeds and
 * counting what each one picks, then follows the map screen's fade on a clock that the test moves
 * by hand.
 */
#include "platform/Clock.h"
#include "platform/Random.h"
#include "screens/MapScreen.h"
#include "screens/Splash.h"

#include <gmock/gmock.h>

#include <map>

namespace outland {
namespace {

TEST(StartUp, EachOfTheThirteenHintsIsAsLikelyAsAnother) {
    const QStringList hints{
        "Cut Teams are slow cutting trees, focus on grass and bushes.",
        "Bombers can fill up with water from nearby lakes or offscreen.",
        "Retardant bombers generally drop their load in front of the fire as a liquid fire line.",
        "Brush Trucks can drive off road, unlike Engines.",
        "Yellow bordered terrain indicates the slope is too steep for vehicles.",
        "Red bordered terrain indicates the slope is too steep for any ground units.",
        "Fire burns faster uphill than downhill.",
        "Trees burn the slowest and are most resistant to water.",
        "Grass burns the fastest and is easy to extinguish with water.",
        "A ground unit's movement speed is dependent on the terrain type it's moving on.",
        "Aircrafts can crash into one another, so be careful!",
        "Any ground unit caught within an Explosion's blast radius will die.",
        "Offscreen zone is used to fill up bombers, retardant bombers and helicopters.",
    };
    // 2600 starts over 13 hints make 200 each on average. The tolerance of 60 is more than four
    // standard deviations of about 14.
    constexpr int kStarts = 2600;
    std::map<QString, int> shown;
    for (int seed = 0; seed < kStarts; ++seed) {
        Random random(seed);
        ++shown[Splash(random).hint()];
    }
    // The size has to be checked before the lookups, because operator[] adds an entry of zero for
    // a hint that was never shown. A hint with other wording fails below, as 0 is not near 200.
    ASSERT_EQ(shown.size(), std::size_t(hints.size()));
    for (const QString& hint : hints)
        EXPECT_NEAR(shown["HINT: " + hint], double(kStarts) / double(hints.size()), 60) << hint.toStdString();
}

TEST(StartUp, TheLandscapeIsOneOfElevenAndFadesInOverTwoSeconds) {
    Clock clock;
    std::map<QString, int> backgrounds;
    for (int seed = 0; seed < 1100; ++seed) {
        Random random(seed);
        ++backgrounds[MapScreen(clock, random).background()];
    }
    // 1100 seeds over 11 backgrounds make about 100 each.
    ASSERT_EQ(backgrounds.size(), 11u);
    for (int number = 1; number <= 11; ++number)
        EXPECT_NEAR(backgrounds["bg" + QString::number(number)], 100, 40) << number;

    Random random(1);
    MapScreen screen(clock, random);
    EXPECT_FALSE(screen.isShown());
    screen.fadeIn();
    EXPECT_TRUE(screen.isShown());
    // The screen counts as shown from the start of the fade, while it is still fully transparent.
    EXPECT_EQ(screen.opacity(), 0);
    clock.tweenClock().setGlobalTimeScale(0); // Not even a paused game holds it.
    clock.advance(1);
    // Halfway through, the wide bounds only ask that the fade is under way and leave its curve
    // free.
    EXPECT_GT(screen.opacity(), 0.1);
    EXPECT_LT(screen.opacity(), 0.9);
    clock.advance(1);
    EXPECT_EQ(screen.opacity(), 1);
}

} // namespace
} // namespace outland
