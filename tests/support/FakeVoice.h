/*
 * Stands in for the microphone and the speaker, with both driven by a timeline instead of a
 * device. Sound exists only as time advances: the microphone makes the samples that have come due,
 * and the output works out when its last ones would end.
 */
#pragma once

#include "platform/Timeline.h"
#include "platform/Voice.h"

#include <cmath>
#include <numbers>

namespace outland::test {

/// A microphone that hears a steady tone.
class FakeMicrophone : public Microphone {
public:
    static constexpr double kHertz = 440;

    explicit FakeMicrophone(const Timeline& realTime) : realTime_(realTime) {}

    bool isPresent() const override { return isPluggedIn; }
    void start() override {
        isOpen = true;
        next_ = sampleNow();
    }
    // Hands over the samples due since the last call, none if closed. The phase comes from the
    // running sample number, so the tone goes on without a jump from one call to the next.
    std::vector<float> take() override {
        std::vector<float> samples;
        for (; isOpen && next_ < sampleNow(); ++next_)
            samples.push_back(0.5F * std::sin(2 * std::numbers::pi * kHertz * next_ / kVoiceSampleRate));
        return samples;
    }
    void stop() override { isOpen = false; }

    bool isPluggedIn = true;
    bool isOpen = false;

private:
    long sampleNow() const { return std::lround(realTime_.now() * kVoiceSampleRate); }

    // Held by reference, so the timeline must outlive the microphone.
    const Timeline& realTime_;
    long next_ = 0;
};

/// Notes what it is given, and is busy for as long as that would play.
class FakeVoiceOutput : public VoiceOutput {
public:
    explicit FakeVoiceOutput(const Timeline& realTime) : realTime_(realTime) {}

    void play(std::span<const float> samples) override {
        played.emplace_back(samples.begin(), samples.end());
        endsAt_ = realTime_.now() + static_cast<double>(samples.size()) / kVoiceSampleRate;
    }
    bool isPlaying() const override { return realTime_.now() < endsAt_; }

    std::vector<std::vector<float>> played;

private:
    const Timeline& realTime_;
    double endsAt_ = 0;
};

} // namespace outland::test
