/*
 * Drives a SoundRecorder through whole conversations: recording, sending through a fake room,
 * queueing what arrives and playing it back. Time passes when a test advances the clock, so
 * captions, volume and the played samples can be checked at chosen moments. One test plays through
 * the real OpenAL output into a loopback device and measures the tone that comes out.
 */
#include "connections/SoundRecorder.h"

#include "core/GameDataCodec.h"
#include "platform/device/OpenAlVoiceOutput.h"
#include "service/Protocol.h"
#include "support/FakeVoice.h"
#include "support/LoopbackAudio.h"
#include "support/TestContext.h"

#include <gmock/gmock.h>

namespace outland {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A sample takes four bytes, a big-endian 32-bit float.
constexpr int kBytesPerSecond = 4 * kVoiceSampleRate;

// The context base is built first and the members in their declared order, so the clock exists
// before the fakes that run on it, and both fakes before the recorder that is given them.
struct SoundRecorderTest : testing::Test, test::TestContext {
    void wait(double seconds) {
        // Small steps let timers that start other timers fire in their order. Rounding keeps a
        // product such as 1.2 * 100 from losing a step.
        for (int i = 0; i < std::lround(seconds * 100); ++i)
            clock.advance(0.01);
    }

    // Returns the bytes of the latest message sent. The first 0.2 seconds are not recorded, so
    // talkFor(1.2) gives one second of sound.
    QByteArray talkFor(double seconds) {
        recorder.startRecord();
        wait(seconds);
        recorder.stopRecord();
        return room.sentOf<WalkieTalkie>().back().recordedBytes;
    }

    void receive(const QString& user, const QByteArray& bytes = QByteArray(kBytesPerSecond, 0)) {
        room.deliver(WalkieTalkie{bytes, user}, user);
    }

    test::FakeMicrophone microphone{clock.realTime()};
    test::FakeVoiceOutput output{clock.realTime()};
    SoundRecorder recorder{context, microphone, output};
};

TEST_F(SoundRecorderTest, RecordsOnRealTimeWithTheGameMutedAndHearsItself) {
    clock.tweenClock().setGlobalTimeScale(0);
    recorder.startRecord();
    clock.tweenClock().cancelAll();
    wait(1.2);
    EXPECT_EQ(recorder.caption(), "Ranger is recording message..");
    EXPECT_EQ(sounds.masterVolume, 0);

    // Without the echo, playback starts when the test delivers the message itself, and "sending.."
    // can be seen until then.
    room.echoes = false;
    recorder.stopRecord();
    EXPECT_EQ(recorder.caption(), "sending..");
    EXPECT_EQ(sounds.masterVolume, 1);
    EXPECT_FALSE(microphone.isOpen);
    EXPECT_EQ(room.sentOf<WalkieTalkie>().at(0).recordedBytes.size(), kBytesPerSecond);

    room.deliver(room.sent.back(), {});
    wait(0.9);
    EXPECT_EQ(recorder.caption(), "Ranger is speaking..");
    EXPECT_EQ(sounds.masterVolume, 0);
    wait(0.2);
    EXPECT_EQ(recorder.caption(), "");
    EXPECT_EQ(sounds.masterVolume, 1);
}

TEST_F(SoundRecorderTest, AToneComesOutOfAnotherPlayersSpeakerAtItsPitchAndLength) {
    test::TestContext listener;
    test::LoopbackAudio audio;
    test::FakeMicrophone unused(listener.clock.realTime());
    OpenAlVoiceOutput speaker(audio.device());
    const SoundRecorder theirs(listener.context, unused, speaker);

    // The shorter second message shows that nothing of the first is left over in the speaker. Both
    // pass through the codec, as they would between two clients.
    for (const double spoken : {1.0, 0.5}) {
        talkFor(0.2 + spoken);
        listener.room.deliver(decodeGameData(encodeGameData(room.sent.back())).value(), "ranger");
        EXPECT_EQ(theirs.caption(), "Ranger is speaking..");

        const test::Heard heard = audio.listen(1.5, [&](double step) { listener.clock.advance(step); });
        EXPECT_NEAR(heard.hertz, test::FakeMicrophone::kHertz, 3);
        // Playback leaves out the last 255 samples of a message, so the tone is that much shorter
        // than what was spoken.
        EXPECT_NEAR(heard.seconds, spoken - 255.0 / kVoiceSampleRate, 0.005);
        EXPECT_EQ(theirs.caption(), "");
    }
}

TEST_F(SoundRecorderTest, ALongSpeechStillFitsAMessageAndATapNeverOpensTheMicrophone) {
    const qsizetype longest = talkFor(120).size();
    EXPECT_GT(longest, 60 * kBytesPerSecond);
    EXPECT_LT(longest, kMaxPayloadBytes);

    // Released before the 0.2 seconds are over, the recorder still sends a message, but an empty
    // one. The wait afterwards shows that no pending timer opens the microphone later.
    EXPECT_EQ(talkFor(0.1).size(), 0);
    wait(1);
    EXPECT_FALSE(microphone.isOpen);
}

TEST_F(SoundRecorderTest, WithoutAMicrophoneItOnlyListensAndInTheBackgroundNotEvenThat) {
    microphone.isPluggedIn = false;
    recorder.startRecord();
    recorder.stopRecord();
    EXPECT_THAT(room.sent, IsEmpty());

    kelvane.setActive(false);
    receive("Ann");
    kelvane.setActive(true);
    receive("Bob");
    wait(3);
    // Ann's message came in the background and is dropped, not kept for later, so Bob's is the one
    // played.
    EXPECT_THAT(output.played, SizeIs(1));
}

TEST_F(SoundRecorderTest, MessagesWaitForTheRecordingAndThenForEachOther) {
    recorder.startRecord();
    receive("Ann");
    receive("Bob", QByteArray(4 * 1000, 0));
    EXPECT_EQ(recorder.caption(), "Bob is speaking..");
    EXPECT_THAT(output.played, IsEmpty());

    recorder.stopRecord();
    wait(0.9);
    EXPECT_THAT(output.played, SizeIs(1));
    wait(0.13);
    EXPECT_EQ(recorder.caption(), "Bob is speaking..");
    wait(1);
    // Ann's full second loses 255 samples and Bob's 1000 become 745. The empty third is the
    // player's own recording, stopped at once and echoed by the room.
    EXPECT_THAT(output.played, ElementsAre(SizeIs(kVoiceSampleRate - 255), SizeIs(745), IsEmpty()));
}

TEST_F(SoundRecorderTest, WhatStillWaitsIsNotHeardOutsideItsRoom) {
    receive("Ann");
    receive("Bob");
    recorder.leaveRoom();
    wait(3);
    EXPECT_THAT(output.played, SizeIs(1));
    EXPECT_EQ(sounds.masterVolume, 1);
}

TEST_F(SoundRecorderTest, HostileSamplesAreTamedAndAFloodIsDropped) {
    // A half, NaN, infinity and -1000; then silence that ends in a broken sample.
    const QByteArray hostile = QByteArray::fromHex("3f000000 7fc00000 7f800000 c47a0000") + QByteArray(4 * 255 + 3, 0);
    for (int i = 0; i < 100; ++i)
        receive("Eve", hostile);
    wait(10);
    ASSERT_THAT(output.played, SizeIs(SoundRecorder::kMaxQueuedMessages));
    // Of 4 + 255 whole samples the last 255 are left out, which leaves the four hostile ones: NaN
    // and infinity become silence and -1000 is clamped to -1.
    EXPECT_THAT(output.played.front(), ElementsAre(0.5, 0, 0, -1));
}

} // namespace
} // namespace outland
