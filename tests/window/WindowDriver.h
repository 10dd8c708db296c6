#pragma once

#include "screens/GameWindow.h"
#include "support/Printers.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>

namespace outland::test {

/// Works a game's real window as a player would. The game's time passes only in `advance` and `waitUntil`.
///
/// Items are named by their `objectName`, their text or their prompt; "outer/inner" looks within another item.
class WindowDriver {
public:
    explicit WindowDriver(Game& game, QSize size = {1280, 720});

    GameWindow& window() { return window_; }
    void resize(QSize size);

    /// The front-most visible item of that name; null if there is none.
    QQuickItem* find(const QString& name);
    bool shows(const QString& name) { return find(name) != nullptr; }

    /// Where an item is in the window. Fails the test if it is not shown.
    QRectF rectOf(const QString& name);

    /// The texts and controls that reach out of the window or are shortened. What scrolls is left out.
    QStringList cutOff();

    void click(const QString& name);
    void click(QPointF point);
    void drag(QPointF from, QPointF to);

    /// Positive notches turn the wheel away from the player.
    void turnWheel(QPointF point, int notches);
    void type(const QString& text);
    void press(Qt::Key key);

    void advance(double seconds);

    /// Lets game time and real events, such as a socket's, run until the condition holds. False if it never does.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);
    [[nodiscard]] bool waitFor(const QString& name);

    /// Draws the window, and leaves the picture in build/screenshots for people to look at.
    QImage screenshot(const QString& name);

private:
    void settle();

    Game& game_;
    GameWindow window_;
};

/// For tests that run on a phone, a small screen and a large one.
inline auto windowSizes() {
    return testing::Values(QSize(900, 420), QSize(1280, 720), QSize(1920, 1080));
}

inline std::string nameOfSize(const testing::TestParamInfo<QSize>& info) {
    return std::to_string(info.param.width());
}

} // namespace outland::test
