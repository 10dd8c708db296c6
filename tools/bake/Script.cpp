/*
 * Splits a text file into words line by line, and ties each error to the file and line it came
 * from.
 */
#include "bake/Script.h"

#include "bake/Bake.h"

namespace outland::bake {

void Line::reject(const QString& reason) const {
    fail(place + ": " + reason);
}

QColor Line::colour(const QString& word) const {
    // QColor reads "#aarrggbb", so a trailing alpha moves to the front: "ff8000c0" becomes
    // "#c0ff8000".
    const QColor colour('#' + word.mid(6) + word.left(6));
    if (!colour.isValid())
        reject("not a colour: " + word);
    return colour;
}

std::vector<Line> readScript(const QString& path) {
    std::vector<Line> lines;
    int number = 0;
    for (const QString& text : QString::fromUtf8(readFile(path)).split('\n')) {
        ++number;
        const QStringList words = text.split(' ', Qt::SkipEmptyParts);
        if (!words.isEmpty() && !words.first().startsWith('#'))
            lines.push_back({words, path + ':' + QString::number(number)});
    }
    return lines;
}

} // namespace outland::bake
