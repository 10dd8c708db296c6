#pragma once

#include "platform/SoundLibrary.h"

namespace outland {

/// The sound library of a machine without a sound device.
class SilentSounds : public SoundLibrary {
public:
    void add(const QString&, std::function<QByteArray()>) override {}
    void play(const QString&, const Playback&) override {}
    void stop(const QString&) override {}
    void stopAll() override {}
    void setMasterVolume(double) override {}
};

} // namespace outland
