/*
 * Bakes each sound in effects.txt into a WAV file of its own and the score in music.txt into
 * SoundMusic.wav.
 */
#include "bake/sounds/Effect.h"
#include "bake/sounds/Music.h"
#include "bake/sounds/Script.h"

namespace outland::bake {
namespace {

constexpr double kEffectLoudness = 0.12;
constexpr double kMusicLoudness = 0.11;

} // namespace

void run(const QDir& sources, const Output& output) {
    const QStringList lines = linesOf(sources.filePath("effects.txt"));
    for (auto line = lines.begin(); line != lines.end();) {
        const QStringList heading = wordsOf(*line++);
        QStringList layers;
        // An effect's layers run up to the next line starting with "Sound", whose first words are
        // its name and its length in seconds.
        while (line != lines.end() && !line->startsWith("Sound"))
            layers << *line++;
        const Signal effect = synthesise(numberFrom(heading.value(1)), layers);
        output.write(heading[0] + ".wav", master({effect}, kEffectLoudness));
    }
    output.write("SoundMusic.wav", master(perform(linesOf(sources.filePath("music.txt"))), kMusicLoudness));
}

} // namespace outland::bake
