/*
 * Plays a written score on a few synthetic instruments and returns a left and a right channel.
 * perform sizes both from the number of bar lines and hands the score to Band line by line; chord
 * and band lines only change what Band remembers, so they must stand before the bars that rely on
 * them. playBar works out the notes, sound renders each one, and play mixes it into both channels.
 * Reverb comes last, over the finished mix.
 */
#include "bake/sounds/Music.h"

#include "bake/sounds/Script.h"

#include <QMap>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>

namespace outland::bake {
namespace {

constexpr double kBeatSeconds = 0.38;
constexpr int kBeatsPerBar = 6;
constexpr double kBarSeconds = kBeatSeconds * kBeatsPerBar;
// Room for the last notes and the reverb to ring out; mixInto drops what runs past it.
constexpr double kTailSeconds = 3;
constexpr std::array<int, kBeatsPerBar> kPicking{0, 1, 2, 3, 2, 1}; // Which of the chord's notes, beat by beat.

/// A sum of harmonics, of which the higher die away sooner.
struct Instrument {
    std::vector<double> harmonics;
    double attackSeconds;
    double decayPerSecond;
    double releaseSeconds;
    double vibrato; ///< Share of the pitch.
    double volume;
    double pan; ///< 0 is left, 1 right.
};

const Instrument kGuitar{{1, 0.62, 0.4, 0.2, 0.07, 0.1, 0.08, 0.04, 0.02}, 0.004, 1.5, 0.5, 0, 0.5, 0.35};
const Instrument kStrings{{1, 0.45, 0.28, 0.14, 0.08, 0.04}, 0.9, 0, 1.1, 0.002, 0.075, 0.62};
const Instrument kBass{{1, 0.4, 0.12}, 0.015, 0.7, 0.25, 0, 0.42, 0.5};
const QMap<QString, Instrument> kLeads{
    {"flute", {{1, 0.28, 0.11, 0.03, 0.015}, 0.07, 0.12, 0.16, 0.0045, 0.42, 0.56}},
    {"chimes", {{1, 0.12, 0.02, 0.2, 0, 0.04}, 0.003, 1.3, 1.2, 0, 0.55, 0.65}},
};

/// Of a note such as "F#4".
double hertzOf(const QString& note) {
    // A letter's index is its semitones above C, the gaps standing for sharps. F#4 is 5 + 1 + 48 =
    // 54, three below A4 at 57, so about 370 Hz.
    const auto step = QString("C D EF G A B").indexOf(note.front());
    if (step < 0)
        fail(note + " is not a note");
    const double semitones = step + note.count('#') + 12 * numberFrom(note.right(1));
    return 440 * std::exp2((semitones - 57) / 12);
}

Signal sound(const Instrument& instrument, double hertz, double seconds) {
    Signal note(samplesIn(seconds + instrument.releaseSeconds));
    double phase = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double t = timeOf(i);
        const double vibrato = instrument.vibrato * std::min(1.0, t / 0.7) * std::sin(kTau * (4.6 + hertz / 900) * t);
        phase += kTau * hertz * (1 + vibrato) / kSampleRate;
        // Stays at 1 until `seconds` have passed, then falls to 0 over the release, which the
        // note's length allows for.
        const double release = std::min(1.0, 1 - (t - seconds) / instrument.releaseSeconds);
        // Half the decay, because `weight` takes it once here and once more for each harmonic: the
        // guitar's first fades at 1.5 a second, its second at 2.25, its third at 3.
        const double dulling = std::exp(-t * instrument.decayPerSecond / 2);
        double weight = std::min(1.0, t / instrument.attackSeconds) * release * release * dulling;

        // Each harmonic's sine follows from the two below it.
        const double twiceCosine = 2 * std::cos(phase);
        double below = 0;
        double sine = std::sin(phase);
        for (const double harmonic : instrument.harmonics) {
            weight *= dulling;
            note[i] += harmonic * weight * sine;
            sine = twiceCosine * sine - std::exchange(below, sine);
        }
    }
    return note;
}

/// The players, and what they have played so far.
class Band {
public:
    explicit Band(double seconds) : channels_(2, Signal(samplesIn(seconds))) {}

    // In a bar line such as "Am | E4:2 C4:4" the first word names the chord, and the last mid(1)
    // drops the '|'.
    void follow(const QString& line) {
        QStringList words = wordsOf(line);
        const QString first = words.takeFirst();
        if (first == "chord")
            chords_[words.value(0)] = words.mid(1);
        else if (first == "band")
            players_ = words;
        else
            playBar(first, words.mid(1));
    }

    const std::vector<Signal>& channels() const { return channels_; }

private:
    void playBar(const QString& chordName, const QStringList& melody) {
        const QStringList chord = chords_.value(chordName);
        // The picking pattern reaches index 3, so a shorter chord would be read past its end.
        if (chord.size() != 4)
            fail("no chord of four notes is called " + chordName);
        for (int beat = 0; beat < kBeatsPerBar && players_.contains("guitar"); ++beat)
            play(kGuitar, hertzOf(chord[kPicking[beat]]), beat, kBeatsPerBar - beat, beat % 3 == 0 ? 1 : 0.7);
        for (int i = 0; i < chord.size() && players_.contains("strum"); ++i)
            play(kGuitar, hertzOf(chord[i]), i * 0.2, 2 * kBeatsPerBar, 0.8);
        for (int i = 1; i < chord.size() && players_.contains("strings"); ++i)
            play(kStrings, hertzOf(chord[i]), 0, kBeatsPerBar);
        if (players_.contains("bass"))
            play(kBass, hertzOf(chord[0]) / 2, 0, kBeatsPerBar);
        for (const auto& [name, lead] : kLeads.asKeyValueRange()) {
            if (players_.contains(name))
                playMelody(lead, melody);
        }
        // Last, as play reckons every start from the current bar.
        ++bar_;
    }

    void playMelody(const Instrument& lead, const QStringList& melody) {
        double beat = 0;
        for (const QString& word : melody) {
            // "E4:2" lasts two beats, "E4" one, and "-:3" rests for three. The lengths must add up
            // to exactly 6.
            const double beats = word.contains(':') ? numberFrom(word.section(':', 1)) : 1;
            if (!word.startsWith('-'))
                play(lead, hertzOf(word.section(':', 0, 0)), beat, beats - 0.1);
            beat += beats;
        }
        if (beat != kBeatsPerBar)
            fail(melody.join(' ') + " does not fill a bar");
    }

    /// A little late and a little uneven, as a person would.
    void play(const Instrument& instrument, double hertz, double beat, double beats, double accent = 1) {
        const Signal note = sound(instrument, hertz, beats * kBeatSeconds);
        const std::size_t start = samplesIn(bar_ * kBarSeconds + beat * kBeatSeconds + dice_.bounded(0.014));
        const double gain = instrument.volume * accent * (0.88 + dice_.bounded(0.24));
        // Square roots keep the combined power the same wherever the instrument sits: pan 0.35
        // gives gains of 0.81 and 0.59.
        mixInto(channels_[0], note, start, gain * std::sqrt(1 - instrument.pan));
        mixInto(channels_[1], note, start, gain * std::sqrt(instrument.pan));
    }

    std::vector<Signal> channels_;
    QMap<QString, QStringList> chords_;
    QStringList players_;
    QRandomGenerator dice_{1};
    int bar_ = 0;
};

} // namespace

std::vector<Signal> perform(const QStringList& score) {
    Band band(score.filter("|").size() * kBarSeconds + kTailSeconds);
    for (const QString& line : score)
        band.follow(line);
    std::vector<Signal> channels = band.channels();
    reverberate(channels[0], 2.2, 0.3);
    // A different size for the right channel shifts its reflections, which makes the room sound
    // wide.
    reverberate(channels[1], 2.2, 0.3, 1.09);
    return channels;
}

} // namespace outland::bake
