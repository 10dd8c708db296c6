#include "platform/device/OpenAlMicrophone.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace outland {
namespace {

constexpr int kBufferSeconds = 2;
constexpr float kGain = 0.6F; // Players speak close to the microphone.

} // namespace

void OpenAlMicrophone::Closer::operator()(ALCdevice* device) const {
    alcCaptureCloseDevice(device);
}

OpenAlMicrophone::Device OpenAlMicrophone::open() {
    return Device(
        alcCaptureOpenDevice(nullptr, kVoiceSampleRate, AL_FORMAT_MONO_FLOAT32, kBufferSeconds * kVoiceSampleRate));
}

bool OpenAlMicrophone::isPresent() const {
    // Some systems list a default microphone that is not there; only opening it tells.
    return device_ || open();
}

void OpenAlMicrophone::start() {
    stop();
    device_ = open();
    if (device_)
        alcCaptureStart(device_.get());
}

std::vector<float> OpenAlMicrophone::take() {
    ALCint count = 0;
    if (device_)
        alcGetIntegerv(device_.get(), ALC_CAPTURE_SAMPLES, 1, &count);
    std::vector<float> samples(count);
    if (count > 0)
        alcCaptureSamples(device_.get(), samples.data(), count);
    for (float& sample : samples)
        sample *= kGain;
    return samples;
}

} // namespace outland
