#pragma once

#include <QQuickView>

namespace outland {

class Game;

/// Shows a game and feeds it the player's input.
class GameWindow : public QQuickView {
public:
    explicit GameWindow(Game& game);

    void open(bool isFullScreen);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Game& game_;
};

} // namespace outland
