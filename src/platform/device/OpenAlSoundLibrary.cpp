/*
 * Keeps sounds by name, decodes each into an OpenAL buffer the first time it is played, and gives
 * every playing a source of its own. A timer and each change of the master volume run `update`,
 * which drops the channels that have ended or faded out and sets the gain of the rest. Sources are
 * deleted only in `release`, together with their channels.
 */
#include "platform/device/OpenAlSoundLibrary.h"

#include "platform/Wav.h"
#include "platform/device/AudioDevice.h"

#include <AL/al.h>

#include <algorithm>

namespace outland {
namespace {

constexpr double kUpdateSeconds = 0.03;
constexpr float kMaxGain = 2; // Some sounds are asked for above their recorded volume.

} // namespace

OpenAlSoundLibrary::OpenAlSoundLibrary(const AudioDevice& device, Timeline& realTime)
    : device_(device), realTime_(realTime), updates_(realTime) {
    updates_.every(kUpdateSeconds, [this] { update(); });
}

OpenAlSoundLibrary::~OpenAlSoundLibrary() {
    if (!device_.use())
        return;
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still
    // holds.
    OpenAlSoundLibrary::stopAll();
    // A sound that was never loaded still has buffer 0, which OpenAL ignores here.
    for (const auto& [name, entry] : entries_)
        alDeleteBuffers(1, &entry.buffer);
}

void OpenAlSoundLibrary::add(const QString& name, std::function<QByteArray()> load) {
    // A name that is already there keeps its first loader.
    entries_.try_emplace(name, Entry{std::move(load)});
}

void OpenAlSoundLibrary::play(const QString& name, const Playback& playback) {
    const auto found = entries_.find(name);
    if (found == entries_.end() || !device_.use())
        return;
    Entry& entry = found->second;
    if (entry.load)
        load(entry);
    // A sound that failed to load lasts 0 seconds, so a start at 0 is turned away here, as is one
    // past the end of a good sound. Channels that ended since the last update still count towards
    // both limits.
    if (playback.startSeconds >= entry.seconds || channels_.size() >= kMaxChannels ||
        std::ranges::count(channels_, name, &Channel::name) >= kMaxChannelsPerSound)
        return;

    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(entry.buffer));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(playback.startSeconds));
    alSourcef(source, AL_MAX_GAIN, kMaxGain);
    channels_.push_back({name, playback, realTime_.now(), source});
    // The gain is set before the source starts, or it would sound at OpenAL's default until the
    // next update.
    applyVolume(channels_.back());
    alSourcePlay(source);
}

void OpenAlSoundLibrary::stop(const QString& name) {
    release([&](const Channel& channel) { return channel.name == name; });
}

void OpenAlSoundLibrary::stopAll() {
    release([](const Channel&) { return true; });
}

void OpenAlSoundLibrary::setMasterVolume(double volume) {
    masterVolume_ = volume;
    update();
}

void OpenAlSoundLibrary::load(Entry& entry) {
    // The loader is emptied before it runs, so a sound that cannot be parsed is not tried again at
    // each play.
    const std::optional<Wav> wav = Wav::parse(std::exchange(entry.load, nullptr)());
    if (!wav)
        return;
    alGenBuffers(1, &entry.buffer);
    alBufferData(entry.buffer, wav->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wav->samples.constData(),
                 static_cast<ALsizei>(wav->samples.size()), wav->sampleRate);
    entry.seconds = wav->seconds();
}

double OpenAlSoundLibrary::fadeOf(const Channel& channel) const {
    const double seconds = channel.playback.fadeOutSeconds;
    // With a fade of 2 seconds, a channel begun 0.5 seconds ago gets 0.75. From 2 seconds on the
    // result is 0 or less, and `update` releases the channel.
    return seconds > 0 ? 1 - (realTime_.now() - channel.startedAt) / seconds : 1;
}

void OpenAlSoundLibrary::applyVolume(const Channel& channel) const {
    alSourcef(channel.source, AL_GAIN, static_cast<float>(channel.playback.volume * fadeOf(channel) * masterVolume_));
}

void OpenAlSoundLibrary::update() {
    release([this](const Channel& channel) { return fadeOf(channel) <= 0 || !device_.isPlaying(channel.source); });
    for (const Channel& channel : channels_)
        applyVolume(channel);
}

void OpenAlSoundLibrary::release(const std::function<bool(const Channel&)>& isOver) {
    if (!device_.use())
        return;
    std::erase_if(channels_, [&](const Channel& channel) {
        if (!isOver(channel))
            return false;
        alDeleteSources(1, &channel.source);
        return true;
    });
}

} // namespace outland
