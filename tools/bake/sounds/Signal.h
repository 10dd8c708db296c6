#pragma once

#include <QByteArray>

#include <numbers>
#include <vector>

namespace outland::bake {

constexpr int kSampleRate = 32'000;
constexpr double kTau = 2 * std::numbers::pi;

/// One channel of sound.
using Signal = std::vector<double>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

inline double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

/// A two-pole filter that stays stable while its frequency moves.
class Filter {
public:
    struct Outputs {
        double low;
        double band;
        double high;
    };

    Outputs step(double input, double hertz, double quality = 0.707);

private:
    double band_ = 0;
    double low_ = 0;
};

/// Adds `source` to `target` from the sample `start` on, as far as it fits.
void mixInto(Signal& target, const Signal& source, std::size_t start = 0, double gain = 1);

/// The power of the loudest third of a second, leaving out the bass that the ear and small speakers miss.
double loudnessOf(const Signal& signal);

/// Adds reflections that die away over `seconds`. Rooms of different `size` (about 1) give a stereo pair.
void reverberate(Signal& signal, double seconds, double share, double size = 1);

/// A 16-bit WAV file at that loudness, with rounded peaks and silence at both ends.
QByteArray master(const std::vector<Signal>& channels, double loudness);

} // namespace outland::bake
