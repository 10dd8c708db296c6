/*
 * Holds the signal processing that effects and music share, up to the finished WAV bytes. master
 * measures the loudness, scales every channel by the same gain, cuts rumble, limits and fades each
 * sample, and writes the channels interleaved. Filter carries state from sample to sample, so each
 * channel needs its own.
 */
#include "bake/sounds/Signal.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace outland::bake {
namespace {

constexpr double kKnee = 0.5;
constexpr double kCeiling = 0.89;
constexpr double kFadeInSeconds = 0.004;
constexpr double kFadeOutSeconds = 0.15;

/// Leaves a sample alone up to the knee, and from there bends it toward the ceiling.
double limited(double sample) {
    // A sample of 1 becomes 0.5 + 0.39 * tanh(0.5 / 0.39), about 0.83; none gets past 0.89.
    const double clean = std::clamp(sample, -kKnee, kKnee);
    return clean + (kCeiling - kKnee) * std::tanh((sample - clean) / (kCeiling - kKnee));
}

void writeWavHeader(QDataStream& out, quint16 channels, quint32 frames) {
    const quint16 frameBytes = channels * sizeof(qint16);
    out.writeRawData("RIFF", 4);
    // The size counts what follows these first 8 bytes: 36 of header and the samples.
    out << 36 + frames * frameBytes;
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << channels << quint32(kSampleRate) << quint32(kSampleRate * frameBytes)
        << frameBytes << quint16(16);
    out.writeRawData("data", 4);
    out << frames * frameBytes;
}

} // namespace

Filter::Outputs Filter::step(double input, double hertz, double quality) {
    // `hertz` must stay below half the sample rate, where the tangent shoots up.
    const double g = std::tan(std::numbers::pi * hertz / kSampleRate);
    const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / quality));
    const double low = low_ + g * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    // The three outputs add up to the input.
    return {low, band / quality, input - band / quality - low};
}

void mixInto(Signal& target, const Signal& source, std::size_t start, double gain) {
    for (std::size_t i = 0; i < source.size() && start + i < target.size(); ++i)
        target[start + i] += source[i] * gain;
}

double loudnessOf(const Signal& signal) {
    const std::size_t window = samplesIn(1.0 / 3);
    Filter weighting;
    // Running totals, so a window's energy is one subtraction. A signal under 10,666 samples holds
    // no full window and gives 0.
    Signal energyUpTo{0};
    for (const double sample : signal)
        energyUpTo.push_back(energyUpTo.back() + std::pow(weighting.step(sample, 120, 0.5).high, 2));
    double loudest = 0;
    for (std::size_t i = window; i < energyUpTo.size(); ++i)
        loudest = std::max(loudest, energyUpTo[i] - energyUpTo[i - window]);
    return std::sqrt(loudest / window);
}

void reverberate(Signal& signal, double seconds, double share, double size) {
    Signal wet(signal.size());
    for (const double delay : {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619, 0.0713, 0.0797}) {
        const std::size_t length = samplesIn(delay * size);
        // Leaves a thousandth, or -60 dB, after `seconds`: over 2.2 seconds the 0.0297 delay keeps
        // about 0.91 each time round.
        const double feedback = std::pow(0.001, delay * size / seconds);
        Signal echo(signal.size());
        double dulled = 0;
        for (std::size_t i = length; i < echo.size(); ++i) {
            dulled += 0.55 * (signal[i - length] + feedback * echo[i - length] - dulled);
            echo[i] = dulled;
        }
        mixInto(wet, echo, 0, 0.2);
    }
    // All-pass stages smear the single echoes into a wash.
    for (const double delay : {0.0126, 0.0051, 0.0017}) {
        const std::size_t length = samplesIn(delay * size);
        // A copy, since the loop overwrites `wet` and still needs its old values `length` samples
        // back.
        const Signal input = wet;
        for (std::size_t i = length; i < wet.size(); ++i)
            wet[i] = input[i - length] + 0.6 * (wet[i - length] - input[i]);
    }
    mixInto(signal, wet, 0, share);
}

QByteArray master(const std::vector<Signal>& channels, double loudness) {
    const std::size_t frames = channels.front().size();
    // One gain from the first channel for all keeps the stereo balance. The other channels must be
    // as long as the first.
    const double gain = loudness / loudnessOf(channels.front());
    std::vector<Filter> rumble(channels.size());

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    writeWavHeader(out, channels.size(), frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Exactly 0 at the first and last frame, and applied after the limiter so that it stays
        // so.
        const double fade = std::min({1.0, timeOf(i) / kFadeInSeconds, timeOf(frames - 1 - i) / kFadeOutSeconds});
        for (std::size_t channel = 0; channel < channels.size(); ++channel) {
            const double sample = rumble[channel].step(channels[channel][i], 30).high * gain;
            out << static_cast<qint16>(limited(sample) * fade * INT16_MAX);
        }
    }
    return bytes;
}

} // namespace outland::bake
