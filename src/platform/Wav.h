#pragma once

#include <QByteArray>

#include <optional>

namespace outland {

/// A sound of 16-bit samples, one or two channels interleaved.
struct Wav {
    int channels = 1;
    int sampleRate = 0;
    QByteArray samples;

    /// Reads the plain form that the build bakes: a format chunk, then the samples.
    static std::optional<Wav> parse(const QByteArray& file);

    double seconds() const { return samples.size() / (2.0 * channels * sampleRate); }
};

} // namespace outland
