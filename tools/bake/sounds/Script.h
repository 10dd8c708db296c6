/*
 * Breaks a sound script into lines, lines into words and words into numbers, failing on a word
 * that is not one.
 */
#pragma once

#include "bake/Bake.h"

#include <QStringList>

namespace outland::bake {

/// The lines of a source file, without comments and blank lines.
inline QStringList linesOf(const QString& path) {
    QStringList lines;
    for (const QString& raw : QString::fromUtf8(readFile(path)).split('\n')) {
        // Only a leading # makes a comment, so notes such as F#4 survive.
        if (const QString line = raw.simplified(); !line.isEmpty() && !line.startsWith('#'))
            lines << line;
    }
    return lines;
}

inline QStringList wordsOf(const QString& text) {
    return text.split(' ', Qt::SkipEmptyParts);
}

inline double numberFrom(const QString& text) {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber)
        fail('"' + text + "\" is not a number");
    return number;
}

} // namespace outland::bake
