/*
 * Declares a voice output that owns one OpenAL source and one buffer, and borrows the device they
 * belong to.
 */
#pragma once

#include "platform/Voice.h"
#include "platform/device/AudioDevice.h"

namespace outland {

/// Plays voice on a source of its own.
class OpenAlVoiceOutput : public VoiceOutput {
public:
    explicit OpenAlVoiceOutput(const AudioDevice& device);
    ~OpenAlVoiceOutput() override;
    Q_DISABLE_COPY_MOVE(OpenAlVoiceOutput)

    void play(std::span<const float> samples) override;
    bool isPlaying() const override { return device_.isPlaying(source_); }

private:
    // The destructor still calls the device, so it must be alive then.
    const AudioDevice& device_;
    unsigned source_ = 0;
    unsigned buffer_ = 0;
};

} // namespace outland
