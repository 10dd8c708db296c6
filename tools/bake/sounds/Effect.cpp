/*
 * Synthesises an effect by running text layers through chains of stages. synthesise splits a layer
 * at each '|', and applyStage looks the stage up in kOperations, turns its arguments into one
 * curve each and lets the operation rewrite the sound in place. The first stage of a new layer
 * starts from silence, and later ones shape what it made. One generator, seeded alike for every
 * effect, serves the stages in order, so an extra draw changes what comes after it.
 */
#include "bake/sounds/Effect.h"

#include "bake/sounds/Script.h"

#include <QPointF>
#include <QRandomGenerator>

#include <cmath>
#include <map>

namespace outland::bake {
namespace {

/// One stage of a layer at work: the sound so far, and each argument's value at every sample.
struct Stage {
    Signal& sound;
    std::vector<Signal> arguments;
    QRandomGenerator& dice;

    double noise() const { return dice.bounded(2.0) - 1; }

    /// Replaces each sample by `next(sample, argumentAt)`, in order.
    template <typename Next>
    void each(Next next) const {
        for (std::size_t i = 0; i < sound.size(); ++i)
            sound[i] = next(sound[i], [&](int argument) { return arguments[argument][i]; });
    }
};

/// Runs from 0 to 1 once in each period.
struct Phase {
    double value = 0;

    // Adding up steps, rather than multiplying time by pitch, keeps the wave unbroken while the
    // pitch glides. 320 Hz moves it 0.01 a sample.
    double step(double hertz) { return value = std::fmod(value + hertz / kSampleRate, 1); }
};

/// Smooth noise between -1 and 1 that takes `hertz` new values a second.
class Wander {
public:
    explicit Wander(QRandomGenerator& dice) : dice_(dice) {}

    double step(double hertz) {
        const double before = phase_.value;
        // A value lower than before means a period has ended, so the next target is due. Both ends
        // begin at 0, so the first period is flat.
        if (phase_.step(hertz) < before)
            from_ = std::exchange(to_, dice_.bounded(2.0) - 1);
        return std::lerp(from_, to_, (1 - std::cos(std::numbers::pi * phase_.value)) / 2);
    }

private:
    QRandomGenerator& dice_;
    Phase phase_;
    double from_ = 0;
    double to_ = 0;
};

/// "440", or "0:440,2:220" for a glide; "~0.05" after either makes it waver by that share.
Signal curveFrom(const QString& text, std::size_t length, QRandomGenerator& dice) {
    std::vector<QPointF> points;
    for (const QString& point : text.section('~', 0, 0).split(','))
        points.emplace_back(point.contains(':') ? numberFrom(point.section(':', 0, 0)) : 0,
                            numberFrom(point.section(':', -1)));
    // The extra point holds the last value to the end and stops the search below. In a 3 second
    // sound "0:440,2:220" gains a third point, 220 at 3, and passes 330 at 1 second.
    points.emplace_back(timeOf(length), points.back().y());
    const double waver = text.contains('~') ? numberFrom(text.section('~', 1)) : 0;

    Signal curve(length);
    Wander wander(dice);
    auto from = points.begin();
    for (std::size_t i = 0; i < length; ++i) {
        while (from[1].x() <= timeOf(i))
            ++from;
        const double share = std::max(0.0, timeOf(i) - from->x()) / (from[1].x() - from->x());
        // The wander steps even when waver is 0, so adding one leaves later random draws
        // unchanged.
        curve[i] = std::lerp(from->y(), from[1].y(), share) * (1 + waver * wander.step(22));
    }
    return curve;
}

void noise(const Stage& stage) {
    stage.each([&](double, auto) { return stage.noise(); });
}

void sine(const Stage& stage) {
    Phase phase;
    stage.each([&](double, auto at) { return std::sin(kTau * phase.step(at(0))); });
}

void saw(const Stage& stage) {
    Phase phase;
    stage.each([&](double, auto at) {
        // Rounding the jump over a sample on each side keeps it from aliasing.
        const double now = phase.step(at(0));
        // At 320 Hz the stride is 0.01: a `now` of 0.005 gives -0.99 + 0.25 = -0.74, and 0.995
        // gives 0.74. The pitch must be above zero.
        const double stride = at(0) / kSampleRate;
        const double after = std::max(0.0, 1 - now / stride);
        const double before = std::max(0.0, 1 - (1 - now) / stride);
        return 2 * now - 1 + after * after - before * before;
    });
}

void crackle(const Stage& stage) {
    double burst = 0;
    stage.each([&](double, auto at) {
        // The chance per sample that makes at(0) crackles a second on average; at(1) is the time
        // in seconds in which a burst fades to 1/e.
        if (stage.dice.generateDouble() < at(0) / kSampleRate)
            burst += 0.1 + std::pow(stage.dice.generateDouble(), 3);
        burst *= std::exp(-1 / (at(1) * kSampleRate));
        return burst * stage.noise();
    });
}

/// A bubble rings briefly, and rises in pitch as it nears the surface.
void bubbles(const Stage& stage) {
    for (std::size_t start = 0; start < stage.sound.size(); ++start) {
        if (stage.dice.generateDouble() >= stage.arguments[0][start] / kSampleRate)
            continue;
        const double hertz = stage.arguments[1][start] * std::exp2(stage.noise());
        // Lasts 45 cycles, after which exp(-45 / 8) has left under 0.4% of it. The pitch can lie
        // up to an octave either side of the argument.
        Signal bubble(samplesIn(45 / hertz));
        for (std::size_t i = 0; i < bubble.size(); ++i) {
            const double cycles = hertz * timeOf(i);
            bubble[i] = std::sin(kTau * cycles * (1 + cycles / 70)) * std::exp(-cycles / 8) * std::min(1.0, cycles);
        }
        mixInto(stage.sound, bubble, start, stage.dice.generateDouble());
    }
}

template <double Filter::Outputs::*output>
void filter(const Stage& stage) {
    Filter state;
    stage.each([&](double sample, auto at) { return state.step(sample, at(0), at(1)).*output; });
}

void throb(const Stage& stage) {
    Phase phase;
    stage.each([&](double sample, auto at) {
        const double now = phase.step(at(0));
        return sample * std::min(1.0, now * 40) * std::exp(-now * at(1));
    });
}

void flutter(const Stage& stage) {
    Wander wander(stage.dice);
    stage.each([&](double sample, auto at) { return sample * (1 + at(1) * wander.step(at(0))); });
}

void drive(const Stage& stage) {
    // Measured before any sample changes, so the result does not depend on how loud the sound came
    // in. The sound must not be silent, as this divides.
    const double loudness = loudnessOf(stage.sound);
    stage.each([&](double sample, auto at) { return std::tanh(sample / loudness * at(0)); });
}

void level(const Stage& stage) {
    const double loudness = loudnessOf(stage.sound);
    stage.each([&](double sample, auto at) { return sample / loudness * at(0); });
}

void echo(const Stage& stage) {
    // Only the first value of each curve counts here, so a glide has no effect.
    reverberate(stage.sound, stage.arguments[0][0], stage.arguments[1][0]);
}

struct Operation {
    int argumentCount;
    void (*apply)(const Stage&);
};

const std::map<QString, Operation> kOperations{
    {"noise", {0, noise}},
    {"sine", {1, sine}},
    {"saw", {1, saw}},
    {"crackle", {2, crackle}},
    {"bubbles", {2, bubbles}},
    {"low", {2, filter<&Filter::Outputs::low>}},
    {"band", {2, filter<&Filter::Outputs::band>}},
    {"high", {2, filter<&Filter::Outputs::high>}},
    {"throb", {2, throb}},
    {"flutter", {2, flutter}},
    {"drive", {1, drive}},
    {"level", {1, level}},
    {"echo", {2, echo}},
};

void applyStage(QStringList words, Signal& sound, QRandomGenerator& dice) {
    const auto operation = kOperations.find(words.value(0));
    // This count is what lets the operations index their arguments unchecked.
    if (operation == kOperations.end() || operation->second.argumentCount != words.size() - 1)
        fail("cannot make sense of \"" + words.join(' ') + '"');
    Stage stage{sound, {}, dice};
    for (const QString& argument : words.mid(1))
        stage.arguments.push_back(curveFrom(argument, sound.size(), dice));
    operation->second.apply(stage);
}

} // namespace

Signal synthesise(double seconds, const QStringList& layers) {
    QRandomGenerator dice(1);
    Signal mix(samplesIn(seconds));
    for (const QString& layer : layers) {
        Signal sound(mix.size());
        // The layer takes over all that has been mixed so far and leaves silence behind, so "|
        // echo 1 0.3" reverberates the earlier layers together.
        if (layer.startsWith('|'))
            std::swap(sound, mix);
        for (const QString& stage : layer.split('|', Qt::SkipEmptyParts))
            applyStage(wordsOf(stage), sound, dice);
        mixInto(mix, sound);
    }
    return mix;
}

} // namespace outland::bake
