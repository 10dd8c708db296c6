#pragma once

#include <QString>

#include <functional>

namespace outland {

/// A modal message with one button, which closes it.
struct Alert {
    QString title;
    QString message;
    QString button = QStringLiteral("OK");
    std::function<void()> onPressed;
};

/// The controls at which a hint bubble can point.
enum class HintAnchor { FireButton, GameSpeed };

enum class HintDirection { Any, Up, Down, Left, Right };

/// The rules' door to the player: alerts, the status panel, the message panel and the hint bubble.
class Notices {
public:
    virtual ~Notices() = default;

    virtual void showAlert(Alert alert) = 0;

    /// An alert whose button is "OK", or else "Exit Game", which quits.
    void createAlert(const QString& title, const QString& message, bool isOK = true) {
        if (isOK)
            showAlert({title, message});
        else
            showAlert({title, message, QStringLiteral("Exit Game"), [this] { exitGame(); }});
    }

    /// Shows the one status panel of long work, in place of the last.
    virtual void buildPanel(const QString& status) = 0;
    virtual void removePanel() = 0;

    /// Shows the message panel, which the next touch on the map closes.
    virtual void gameOverPanel(const QString& title, const QString& message) = 0;

    /// Shows the one hint bubble, in place of the last. Nothing happens while the anchor is off the screen.
    virtual void callout(const QString& message, HintAnchor anchor, HintDirection direction) = 0;

    virtual void exitGame() = 0;
};

} // namespace outland
