#pragma once

#include <QString>
#include <QUrl>

namespace outland {

/// What the command line asks for.
struct Options {
    bool isWindowed = false;
    QString dataFolder;
    QUrl service; ///< Empty when the game is to run a service of its own.
    QString privilegedPlayerName;

    /// Needs no display. Ends the process after `--help`, `--version` or a mistake.
    static Options parse(int argc, char** argv);
};

} // namespace outland
