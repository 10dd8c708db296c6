#pragma once

#include <QtGlobal>

#include <AL/alc.h>

namespace outland {

/// An OpenAL output device and its context. It must outlive whatever plays on it.
class AudioDevice {
public:
    /// The system's default output, if there is one.
    AudioDevice();

    /// Takes over an open device, which may be null. `attributes` are those of `alcCreateContext`.
    AudioDevice(ALCdevice* device, const ALCint* attributes);

    ~AudioDevice();
    Q_DISABLE_COPY_MOVE(AudioDevice)

    /// Directs the OpenAL calls that follow to this device. False if there is no device, and then none may follow.
    bool use() const;

    bool isPlaying(unsigned source) const;

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

} // namespace outland
