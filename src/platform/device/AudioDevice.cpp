/*
 * Opens an output with one context and makes that context current on demand. A device or context
 * that cannot be had stays null, and `use` then returns false.
 */
#include "platform/device/AudioDevice.h"

#include <AL/al.h>

namespace outland {

AudioDevice::AudioDevice() : AudioDevice(alcOpenDevice(nullptr), nullptr) {}

AudioDevice::AudioDevice(ALCdevice* device, const ALCint* attributes)
    : device_(device), context_(device ? alcCreateContext(device, attributes) : nullptr) {}

AudioDevice::~AudioDevice() {
    if (context_) {
        // A context may not be current while it is destroyed, and its device is closed only after
        // it.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_)
        alcCloseDevice(device_);
}

bool AudioDevice::use() const {
    return context_ && (alcGetCurrentContext() == context_ || alcMakeContextCurrent(context_));
}

bool AudioDevice::isPlaying(unsigned source) const {
    ALint state = AL_STOPPED;
    if (use())
        alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace outland
