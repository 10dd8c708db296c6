#pragma once

#include "platform/SoundLibrary.h"
#include "platform/Timeline.h"

#include <map>

namespace outland {

class AudioDevice;

/// The sound library on an OpenAL device. When too much is playing already, a further sound is left out.
class OpenAlSoundLibrary : public SoundLibrary {
public:
    static constexpr std::size_t kMaxChannels = 32;
    static constexpr int kMaxChannelsPerSound = 4; ///< So that a big fire's crackle leaves room for the rest.

    OpenAlSoundLibrary(const AudioDevice& device, Timeline& realTime);
    ~OpenAlSoundLibrary() override;

    void add(const QString& name, std::function<QByteArray()> load) override;
    void play(const QString& name, const Playback& playback) override;
    void stop(const QString& name) override;
    void stopAll() override;
    void setMasterVolume(double volume) override;

private:
    struct Entry {
        std::function<QByteArray()> load; ///< Empty once it was called.
        unsigned buffer = 0;
        double seconds = 0;
    };

    /// One sound that is playing.
    struct Channel {
        QString name;
        Playback playback;
        double startedAt;
        unsigned source;
    };

    static void load(Entry& entry);
    double fadeOf(const Channel& channel) const;
    void applyVolume(const Channel& channel) const;
    void update();
    void release(const std::function<bool(const Channel&)>& isOver);

    const AudioDevice& device_;
    const Timeline& realTime_;
    std::map<QString, Entry> entries_;
    std::vector<Channel> channels_;
    double masterVolume_ = 1;
    Schedule updates_;
};

} // namespace outland
