/*
 * Lights cells on a test map, lets its clock run and checks the flames and smoke that the map's
 * particle system then holds.
 */
#include "maps/Particles.h"

#include "support/TestMap.h"

#include <gtest/gtest.h>

namespace outland {
namespace {

TEST(Particles, RiseFromBurningCellsAndTurnWithTheWindAtOnce) {
    test::TestMap game(20, 20);
    const Particles& particles = game.map.particles();
    game.clock.advance(1);
    EXPECT_TRUE(particles.fire().empty());

    for (int i = 0; i < 20; ++i)
        game.ignite(i, 5);
    game.clock.advance(3);
    game.map.wind().updateWind(40, 90);
    ASSERT_FALSE(particles.fire().empty());
    ASSERT_FALSE(particles.smoke().empty());
    // Cells are 8 wide here: row 5 starts at y = 40 and its 20 cells span 160.
    for (const Particle& flame : particles.fire())
        EXPECT_TRUE(QRectF(0, 40, 160, 8).contains(flame.origin));
    // No time passes after updateWind, so puffs already in the air must have turned too.
    for (const Particle& puff : particles.smoke())
        EXPECT_GT(puff.velocity.y(), 2 * std::abs(puff.velocity.x()));
}

TEST(Particles, DieAwayWhenStoppedAndLeaveTheGamesDiceAlone) {
    test::TestMap game(20, 20);
    game.ignite(5, 5);
    // A copy taken before the fire draws the same next number only if the particles drew none from
    // the game's generator.
    Random untouched = game.random;
    game.clock.advance(2);
    EXPECT_FALSE(game.map.particles().fire().empty());
    EXPECT_EQ(game.random.uniform(), untouched.uniform());

    game.map.particles().stop();
    game.clock.advance(10);
    EXPECT_TRUE(game.map.particles().fire().empty());
    EXPECT_TRUE(game.map.particles().smoke().empty());
}

} // namespace
} // namespace outland
