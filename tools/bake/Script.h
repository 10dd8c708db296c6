#pragma once

#include <QColor>
#include <QStringList>

#include <vector>

namespace outland::bake {

/// One line of a source file, split at its spaces.
struct Line {
    QStringList words;
    QString place; ///< "file:line", for messages.

    [[noreturn]] void reject(const QString& reason) const;

    /// A colour written "rrggbb" or "rrggbbaa".
    QColor colour(const QString& word) const;
};

/// The lines of a file, without the empty ones and the comments, which begin with '#'.
std::vector<Line> readScript(const QString& path);

} // namespace outland::bake
