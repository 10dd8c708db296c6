/*
 * Covers the Kelvane object with its sound rules, settings and map lists, and the small helpers
 * for random numbers, directions and texts. Fakes from the test context stand in for the sound
 * player, the stores and the credentials, so a second run can be imitated by building another
 * object over the same stores. The helper tests need no context and concentrate on limits,
 * negative zero and NaN.
 */
#include "core/Format.h"
#include "core/Geometry.h"
#include "platform/Random.h"
#include "support/TestContext.h"

#include <gmock/gmock.h>

#include <map>

namespace outland {
namespace {

TEST(KelvaneTest, TheBackgroundIsSilent) {
    test::TestContext game;
    game.kelvane.setActive(false);
    game.kelvane.playEffect(Sound::Crash);
    game.kelvane.playMusic();
    // Going to the background stops what is playing, once; the two calls after it reach no player.
    EXPECT_EQ(game.sounds.stopAllCount, 1);
    EXPECT_TRUE(game.sounds.played.isEmpty());
    game.kelvane.playEffectInAnyCase(Sound::Scream, {.volume = 0.5});
    EXPECT_EQ(game.sounds.played, QStringList{"Scream"});
    // The requested 0.5 is multiplied by the effects volume, which starts at 0.5. In the same way
    // 0.35 becomes 0.175 below.
    EXPECT_DOUBLE_EQ(game.sounds.lastPlayback.volume, 0.25);
    game.sounds.played.clear();

    game.kelvane.setActive(true);
    game.kelvane.playEffect(Sound::Fire2, {.volume = 0.35});
    EXPECT_EQ(game.sounds.played, QStringList{"Fire2"});
    EXPECT_DOUBLE_EQ(game.sounds.lastPlayback.volume, 0.175);
}

TEST(KelvaneTest, SettingsAndMapListsOutliveTheRunButHintsDoNot) {
    test::TestContext game;
    Settings& settings = game.kelvane.settings();
    EXPECT_FALSE(settings.newsletter());
    settings.setNewsletter(false);
    settings.setMusicVolume(0);
    settings.setCalloutBomberPumpZone(true);
    settings.setKickRecord({{"room 1", "room 2"}, "Mon Jul 1 2024", 2});
    settings.setCrashRecord({3, "some time"});
    // B is added twice but must be listed once.
    for (const char* key : {"B", "A", "B"})
        game.kelvane.listOfPublicMaps().add(key);

    // The first Kelvane is still alive here, so this passes only if each setting is stored when it
    // is set and not when the object is destroyed.
    Kelvane nextRun(game.sounds, game.stores, game.credentials);
    EXPECT_EQ(nextRun.settings().newsletter(), false);
    // A stored volume of 0 must be read as silence and not be taken for a missing value, which
    // would give the default.
    EXPECT_EQ(nextRun.musicVolume(), 0);
    EXPECT_EQ(nextRun.soundFXVolume(), 0.5);
    EXPECT_FALSE(nextRun.settings().calloutBomberPumpZone());
    EXPECT_EQ(nextRun.settings().kickRecord().kickArray, QStringList({"room 1", "room 2"}));
    EXPECT_EQ(nextRun.settings().crashRecord().crashCount, 3);
    EXPECT_EQ(nextRun.listOfPublicMaps().maps(), QStringList({"B", "A"}));
    EXPECT_TRUE(nextRun.listOfOriginalMaps().maps().isEmpty());
}

TEST(KelvaneTest, APasswordLeftByAnEarlierVersionMovesToTheKeychain) {
    // An empty old password must not overwrite the one already kept in the keychain.
    for (const QString password : {"secret", ""}) {
        test::TestContext game;
        game.credentials.remember("Bob", "kept");
        game.stores.flush(StoreSpace::Application, "QuellcrestOutland",
                          {{"playerName", "Bob"}, {"password", password}});

        // Constructing Settings does the move. In both cases the password must be gone from the
        // store afterwards.
        const Settings settings(game.stores, game.credentials);
        EXPECT_EQ(game.credentials.playerName, "Bob");
        EXPECT_EQ(game.credentials.password, password.isEmpty() ? "kept" : password);
        EXPECT_FALSE(game.stores.load(StoreSpace::Application, "QuellcrestOutland").contains(QString("password")));
    }
}

TEST(KelvaneTest, RandomNumbersIncludeBothBoundsAndNothingElse) {
    Random random(7);
    std::map<double, int> counts;
    for (int draw = 0; draw < 11'000; ++draw) {
        EXPECT_EQ(random.randomizeNumber(5.0, 5.0), 5);
        ++counts[random.randomizeNumber(1.0, 11.0)];
    }
    // The keys are doubles, so a result that is not a whole number would add an entry and fail
    // here.
    ASSERT_EQ(counts.size(), 11u);
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 11);
    for (const auto& [number, count] : counts)
        EXPECT_NEAR(count, 1000, 150) << number;
    EXPECT_EQ(Random(7).randomizeNumber(0.5, 0.5), 0.5) << "a fractional bound shifts the result";
}

TEST(KelvaneTest, DirectionsTurnClockwiseFromEast) {
    EXPECT_DOUBLE_EQ(point_direction({0, 0}, {0, 10}), 90);
    EXPECT_DOUBLE_EQ(point_direction({0, 0}, {-1, 0}), 180);
    EXPECT_DOUBLE_EQ(point_direction({0, -0.0}, {-1, 0}), 180);
    // With a difference of -0.0 in y, plain atan2 gives -180 here. The last case is similar: -0.0
    // in x would turn 0 into 180.
    EXPECT_DOUBLE_EQ(point_direction({0, 0}, {-1, -0.0}), 180);
    EXPECT_DOUBLE_EQ(point_direction({0, 0}, {0, -3}), -90);
    EXPECT_DOUBLE_EQ(point_direction({3, 4}, {3, 4}), 0);
    EXPECT_DOUBLE_EQ(point_direction({0, 0}, {-0.0, 0}), 0);
}

TEST(FormatTest, TimesAndNumbers) {
    // Fractions of a second are cut off, and negative times and NaN count as zero. Times stop at
    // 4294967295 seconds, the largest unsigned 32-bit number, which is 1193046 hours, 28 minutes
    // and 15 seconds.
    const std::pair<double, const char*> times[] = {
        {0, "0:00:00"},         {59.9, "0:00:59"}, {90, "0:01:30"},  {3725, "1:02:05"},
        {36000, "10:00:00"},    {-1, "0:00:00"},   {NAN, "0:00:00"}, {4294967295.5, "1193046:28:15"},
        {1e12, "1193046:28:15"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(formatTime(seconds), text);
    EXPECT_EQ(formatNumber(2.9), "2");
    EXPECT_EQ(formatNumber(-2.9), "-2");
    EXPECT_EQ(formatNumber(1048576, QLocale::c()), "1,048,576");
    EXPECT_EQ(formatNumber(1048576, QLocale::German), "1.048.576");
    EXPECT_EQ(formatNumber(2'000'000'000.5, QLocale::c()), "2,000,000,000");
    // Numbers are cut toward zero and stop at the largest signed 32-bit value.
    EXPECT_EQ(formatNumber(1e300, QLocale::c()), "2,147,483,647");
    EXPECT_EQ(formatNumber(NAN), "0");
}

TEST(FormatTest, DateTextsNameTheirMomentInAnyTimeZone) {
    // The offset is 3 hours 30 minutes west, or -12,600 seconds, which the text shows as GMT-0330.
    const QDateTime moment(QDate(2024, 7, 1), QTime(23, 5, 9), Qt::OffsetFromUTC, -(3 * 60 + 30) * 60);
    EXPECT_EQ(dateTimeText(moment), "Mon Jul 1 23:05:09 GMT-0330 2024");
    // QDateTime compares moments, so this holds whatever time zone the parsed value is given in.
    EXPECT_EQ(parseDateText(dateTimeText(moment)), moment);
    EXPECT_EQ(dateText(moment.date()), "Mon Jul 1 2024");
    EXPECT_EQ(parseDateText("Mon Jul 1 2024"), moment.date().startOfDay());
    // The last text has six words, as a full date and time has, so counting words is not enough to
    // accept it.
    for (const char* text : {"", "soon", "a b c d e f"})
        EXPECT_FALSE(parseDateText(text).isValid()) << text;
}

} // namespace
} // namespace outland
