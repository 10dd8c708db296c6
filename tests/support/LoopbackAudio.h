#pragma once

#include "platform/device/AudioDevice.h"

#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace outland::test {

/// What came out of a speaker.
struct Heard {
    double peak = 0;
    double seconds = 0; ///< From the first audible sample to the last.
    double hertz = 0;
};

/// A real OpenAL device that mixes into memory, as fast as it is asked to.
class LoopbackAudio {
public:
    static constexpr int kSampleRate = 44'100;

    /// Lets that much time pass for the device, and calls `advance` with each step of it.
    Heard listen(double seconds, const std::function<void(double)>& advance) {
        constexpr int kStep = kSampleRate / 100;
        std::vector<float> mix(std::lround(seconds * 100) * kStep);
        for (std::size_t i = 0; i < mix.size(); i += kStep) {
            function<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(handle_, &mix[i], kStep);
            advance(0.01);
        }
        return measure(mix);
    }

    const AudioDevice& device() const { return device_; }

private:
    static constexpr std::array<ALCint, 7> kFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};

    template <typename Function>
    static Function function(const char* name) {
        return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
    }

    static Heard measure(const std::vector<float>& mix) {
        const auto isAudible = [](float sample) { return std::abs(sample) > 0.01F; };
        const auto first = std::find_if(mix.begin(), mix.end(), isAudible);
        const auto end = std::find_if(mix.rbegin(), mix.rend(), isAudible).base();
        if (first >= end)
            return {};
        int cycles = 0;
        for (auto sample = first + 1; sample != end; ++sample)
            cycles += sample[-1] < 0 && sample[0] >= 0;
        const double seconds = static_cast<double>(end - first) / kSampleRate;
        return {*std::max_element(first, end), seconds, cycles / seconds};
    }

    ALCdevice* handle_ = function<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr);
    AudioDevice device_{handle_, kFormat.data()};
};

} // namespace outland::test
