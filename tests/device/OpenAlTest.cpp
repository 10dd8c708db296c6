/*
 * Plays a generated tone through the sound library into a loopback device and judges the result by
 * what is heard: how long, how loud and at what pitch. The fixture moves the library's clock along
 * with the audio, and levels are compared as ratios to a single tone.
 */
#include "platform/device/OpenAlSoundLibrary.h"
#include "platform/device/OpenAlVoiceOutput.h"
#include "support/LoopbackAudio.h"

#include <gtest/gtest.h>

namespace outland {
namespace {

/// Two seconds of a 500 Hz square wave at an eighth of full scale; mono, 8000 samples a second.
QByteArray toneFile() {
    // Samples are little-endian, so 00 10 is 4096 of 32768; eight high and eight low make 16
    // samples, and 8000 / 16 is 500 Hz.
    const QByteArray cycle = QByteArray::fromHex("0010").repeated(8) + QByteArray::fromHex("00f0").repeated(8);
    return "RIFF" + QByteArray::fromHex("247d0000") + "WAVEfmt " +
           QByteArray::fromHex("10000000 0100 0100 401f0000 803e0000 0200 1000") + "data" +
           QByteArray::fromHex("007d0000") + cycle.repeated(1000);
}

struct OpenAlTest : testing::Test {
    OpenAlTest() {
        sounds.add("tone", toneFile);
        sounds.add("other", toneFile);
    }

    test::Heard listen(double seconds) {
        return audio.listen(seconds, [this](double step) { realTime.advance(step); });
    }

    /// The level once a change has settled.
    double level() {
        listen(0.1);
        return listen(0.05).peak;
    }

    // The library is built from the clock and the device, so both must be declared before it.
    Timeline realTime;
    test::LoopbackAudio audio;
    OpenAlSoundLibrary sounds{audio.device(), realTime};
};

TEST_F(OpenAlTest, PlaysFromAnOffsetAndFadesOut) {
    sounds.play("tone", {.startSeconds = 1.5});
    const test::Heard rest = listen(1);
    EXPECT_NEAR(rest.seconds, 0.5, 0.02);
    EXPECT_NEAR(rest.hertz, 500, 10);

    sounds.play("tone", {.fadeOutSeconds = 1});
    listen(0.5);
    EXPECT_NEAR(listen(0.05).peak / rest.peak, 0.5, 0.06);
    // About 0.45 s of the fade is left here, whereas an unfaded tone would go on for 1.45 s.
    EXPECT_LT(listen(1.5).seconds, 0.5);
}

TEST_F(OpenAlTest, VolumesAndStopsReachWhatIsPlaying) {
    sounds.play("tone", {});
    const double unit = level();
    sounds.play("other", {.volume = 1.4});
    sounds.stop("tone");
    EXPECT_NEAR(level() / unit, 1.4, 0.02);
    sounds.setMasterVolume(0);
    EXPECT_EQ(level(), 0);
    sounds.setMasterVolume(0.5);
    EXPECT_NEAR(level() / unit, 0.7, 0.02);
    sounds.stopAll();
    EXPECT_EQ(level(), 0);
}

TEST_F(OpenAlTest, OneSoundCannotTakeEveryChannelAndEndedOnesAreFreed) {
    sounds.play("tone", {});
    const double unit = level();
    for (int round = 0; round < 3; ++round) {
        // Longer than the two-second tone, so every channel of the round before has ended.
        listen(2.1);
        for (int i = 0; i < 100; ++i)
            sounds.play("tone", {});
        EXPECT_NEAR(level() / unit, OpenAlSoundLibrary::kMaxChannelsPerSound, 0.1);
    }
}

TEST_F(OpenAlTest, WhatCannotBePlayedIsSilent) {
    // Thirty bytes end inside the format chunk, before any samples.
    sounds.add("damaged", [] { return toneFile().left(30); });
    sounds.play("damaged", {});
    sounds.play("unknown", {});
    sounds.play("tone", {.startSeconds = 3});

    const AudioDevice none(nullptr, nullptr);
    OpenAlSoundLibrary deaf(none, realTime);
    deaf.add("tone", toneFile);
    deaf.play("tone", {});
    OpenAlVoiceOutput voice(none);
    voice.play(std::vector(kVoiceSampleRate, 0.5F));
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(listen(0.2).peak, 0);
}

} // namespace
} // namespace outland
