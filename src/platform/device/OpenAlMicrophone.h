#pragma once

#include "platform/Voice.h"

#include <AL/alc.h>

#include <memory>

namespace outland {

/// The system's default microphone, which is open only between `start` and `stop`.
class OpenAlMicrophone : public Microphone {
public:
    bool isPresent() const override;
    void start() override;
    std::vector<float> take() override;
    void stop() override { device_.reset(); }

private:
    struct Closer {
        void operator()(ALCdevice* device) const;
    };
    using Device = std::unique_ptr<ALCdevice, Closer>;

    static Device open();

    Device device_;
};

} // namespace outland
