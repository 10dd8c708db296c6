#include "support/TestContext.h"

#include <gmock/gmock.h>

namespace outland {
namespace {

TEST(KelvaneTest, TheBackgroundIsSilent) {
    test::TestContext game;
    game.kelvane.setActive(false);
    game.kelvane.playEffect(Sound::Crash);
    game.kelvane.playMusic();
    EXPECT_EQ(game.sounds.stopAllCount, 1);
    EXPECT_TRUE(game.sounds.played.isEmpty());

    game.kelvane.setActive(true);
    game.kelvane.playEffect(Sound::Fire2, {.volume = 0.35});
    EXPECT_EQ(game.sounds.played, QStringList{"Fire2"});
    EXPECT_DOUBLE_EQ(game.sounds.lastPlayback.volume, 0.175);
}

} // namespace
} // namespace outland
