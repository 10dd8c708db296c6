/*
 * Turns a held button into one voice message and incoming voice messages into a queue played one
 * at a time. Recording waits briefly, polls the microphone into a buffer, and on release encodes
 * and sends it. Playback keeps the current message at the head of the queue until the output falls
 * silent, then pops it and starts the next. Both sides share the caption and the game's master
 * volume, and a message that arrives during a recording waits in the queue.
 */
#include "connections/SoundRecorder.h"

#include "core/Kelvane.h"
#include "core/Room.h"
#include "platform/Clock.h"
#include "service/Protocol.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace outland {
namespace {

constexpr double kMicrophoneDelaySeconds = 0.2;
constexpr double kPollSeconds = 0.05;
// At 11,025 Hz this is about 23 ms.
constexpr std::size_t kUnplayedTailSamples = 255; // The click of the button's release.

// Ninety seconds at 11,025 Hz make 992,250 samples, or 3,969,000 bytes.
constexpr std::size_t kMaxRecordedSamples = 90 * kVoiceSampleRate;
static_assert(kMaxRecordedSamples * sizeof(float) < kMaxPayloadBytes * 0.99, "must fit even if it does not compress");

QByteArray encode(const std::vector<float>& samples) {
    QByteArray bytes(static_cast<qsizetype>(samples.size() * sizeof(float)), Qt::Uninitialized);
    qToBigEndian<float>(samples.data(), std::ssize(samples), bytes.data());
    return bytes;
}

/// Another player's bytes can be any floats at all, so they are made safe for ears and speakers.
std::vector<float> playableSamplesOf(const QByteArray& bytes) {
    const std::size_t count = bytes.size() / sizeof(float);
    // The sizes are unsigned, so the count is raised to 255 before the subtraction: 300 samples
    // leave 45, and 100 leave none instead of wrapping round to a huge number.
    std::vector<float> samples(std::max(count, kUnplayedTailSamples) - kUnplayedTailSamples);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto sample = qFromBigEndian<float>(bytes.constData() + i * sizeof(float));
        // Finiteness is tested first because clamping a NaN would return the NaN.
        samples[i] = std::isfinite(sample) ? std::clamp(sample, -1.0F, 1.0F) : 0;
    }
    return samples;
}

} // namespace

SoundRecorder::SoundRecorder(const GameContext& context, Microphone& microphone, VoiceOutput& output)
    : context_(context), microphone_(microphone), output_(output), recording_(context.clock.realTime()),
      playback_(context.clock.realTime()) {
    context.room.on<WalkieTalkieLock>(
        this, [this](const WalkieTalkieLock& lock) { setCaption(lock.user + " is recording message.."); });
    context.room.on<WalkieTalkie>(this, [this](const WalkieTalkie& voice) {
        playSound({voice.recordedBytes, voice.user + " is speaking.."});
    });
}

SoundRecorder::~SoundRecorder() {
    microphone_.stop();
}

void SoundRecorder::startRecord() {
    if (isRecording_ || !microphone_.isPresent())
        return;
    isRecording_ = true;
    enable();
    muteGame(true);
    recording_.after(kMicrophoneDelaySeconds, [this] {
        microphone_.start();
        recording_.every(kPollSeconds, [this] { takeSamples(); });
    });
    context_.room.sendDataToServer(WalkieTalkieLock{context_.room.playerName()});
}

void SoundRecorder::stopRecord() {
    if (!isRecording_)
        return;
    recording_.cancel();
    // The last poll may be up to 50 ms old, so what was heard since is fetched before the
    // microphone stops.
    takeSamples();
    microphone_.stop();
    isRecording_ = false;
    muteGame(false);
    setCaption("sending..");
    context_.room.sendDataToServer(WalkieTalkie{encode(std::exchange(recorded_, {})), context_.room.playerName()});
}

void SoundRecorder::leaveRoom() {
    stopRecord();
    // The message being played must stay, because finishHead() will still pop it.
    voiceMessageArray_.resize(isPlaying_ ? 1 : 0);
}

void SoundRecorder::setCaption(const QString& caption) {
    caption_ = caption;
    emit changed();
}

void SoundRecorder::muteGame(bool isMuted) {
    context_.kelvane.sounds().setMasterVolume(isMuted ? 0 : Kelvane::masterVolume);
}

void SoundRecorder::takeSamples() {
    const std::vector<float> heard = microphone_.take();
    // The buffer never grows past the limit, so this difference cannot wrap; what exceeds it is
    // discarded.
    std::copy_n(heard.begin(), std::min(heard.size(), kMaxRecordedSamples - recorded_.size()),
                std::back_inserter(recorded_));
}

void SoundRecorder::playSound(Message message) {
    if (!context_.kelvane.isActive())
        return;
    // The message being played is still in the queue and counts toward the limit.
    if (voiceMessageArray_.size() < kMaxQueuedMessages) {
        setCaption(message.caption);
        voiceMessageArray_.push_back(std::move(message));
    }
    if (!isRecording_ && !isPlaying_)
        playHead();
}

void SoundRecorder::playHead() {
    isPlaying_ = true;
    muteGame(true);
    output_.play(playableSamplesOf(voiceMessageArray_.front().sound));
    playback_.every(kPollSeconds, [this] {
        if (!output_.isPlaying())
            finishHead();
    });
}

void SoundRecorder::finishHead() {
    playback_.cancel();
    isPlaying_ = false;
    muteGame(false);
    voiceMessageArray_.pop_front();
    if (voiceMessageArray_.empty()) {
        enable();
    } else {
        // Messages that arrived meanwhile have overwritten the caption, so it is set again for the
        // one that now plays.
        setCaption(voiceMessageArray_.front().caption);
        playHead();
    }
}

} // namespace outland
