#pragma once

#include <QString>
#include <QUrl>

namespace outland {

/// What a publisher of the game sets for its own edition.
struct Config {
    /// The news. Phones and tablets fetch them from the web; a desktop reads the file that came with the game.
    QUrl messageOfTheDayEndpoint{QStringLiteral("https://outland.example/messageOfTheDay.json")};
    QUrl messageOfTheDayFile;

    /// Where an outdated build sends the player.
    QUrl androidStorePage{QStringLiteral("https://outland.example/android")};
    QUrl iOSStorePage{QStringLiteral("https://outland.example/ios")};

    /// Where a map that is too big for a phone can be played.
    QString webPage = QStringLiteral("https://outland.example");

    /// The player whose Public list also asks for the others' private maps; nobody when empty.
    QString privilegedPlayerName;

    /// The service that the game plays on; empty for its own.
    QUrl service;
};

} // namespace outland
