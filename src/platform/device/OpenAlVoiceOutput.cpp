/*
 * Plays voice by refilling a single buffer on a single source, so new samples cut off whatever is
 * still sounding.
 */
#include "platform/device/OpenAlVoiceOutput.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace outland {

OpenAlVoiceOutput::OpenAlVoiceOutput(const AudioDevice& device) : device_(device) {
    if (!device_.use())
        return;
    alGenSources(1, &source_);
    alGenBuffers(1, &buffer_);
}

OpenAlVoiceOutput::~OpenAlVoiceOutput() {
    if (!device_.use())
        return;
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
}

void OpenAlVoiceOutput::play(std::span<const float> samples) {
    if (!device_.use())
        return;
    // A buffer cannot be refilled while a source holds it.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, AL_NONE);
    // Playing nothing is thus a way to fall silent.
    if (samples.empty())
        return;
    // OpenAL wants the length in bytes: 480 samples of 4 bytes make 1920.
    alBufferData(buffer_, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 kVoiceSampleRate);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    alSourcePlay(source_);
}

} // namespace outland
