#pragma once

#include <span>
#include <vector>

namespace outland {

/// Voice is mono, as samples from -1 to 1, this many a second.
inline constexpr int kVoiceSampleRate = 11'025;

/// The device's microphone.
class Microphone {
public:
    virtual ~Microphone() = default;

    virtual bool isPresent() const = 0;
    virtual void start() = 0;

    /// What was heard since `start` or the last call. To lose nothing, call it several times a second.
    virtual std::vector<float> take() = 0;

    virtual void stop() = 0;
};

/// Plays voice beside the sound library, whose master volume does not touch it.
class VoiceOutput {
public:
    virtual ~VoiceOutput() = default;

    /// Replaces whatever is playing. Without a sound device it is over at once.
    virtual void play(std::span<const float> samples) = 0;

    virtual bool isPlaying() const = 0;
};

} // namespace outland
