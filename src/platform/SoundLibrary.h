#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace outland {

/// How one sound is played.
struct Playback {
    double volume = 1;
    double startSeconds = 0;   ///< Where in the sound to begin.
    double fadeOutSeconds = 0; ///< Above 0, the sound fades to silence over this long.
};

/// Named sounds. Without a sound device every operation does nothing.
class SoundLibrary {
public:
    virtual ~SoundLibrary() = default;

    /// Registers a sound; `load` yields its WAV file and is called when the sound is first played.
    virtual void add(const QString& name, std::function<QByteArray()> load) = 0;

    virtual void play(const QString& name, const Playback& playback) = 0;
    virtual void stop(const QString& name) = 0;
    virtual void stopAll() = 0;
    virtual void setMasterVolume(double volume) = 0;
};

} // namespace outland
