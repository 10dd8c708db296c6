#include "screens/GameWindow.h"

#include "core/Assets.h"
#include "screens/Game.h"
#include "theme/Theming.h"

#include <QIcon>
#include <QQmlEngine>
#include <QScreen>

namespace outland {
namespace {

constexpr QSize kWindowedSize(1280, 720);
constexpr QSize kMinimumSize(640, 320);
constexpr QColor kBackdrop(0x0f, 0x0d, 0x0c);

} // namespace

GameWindow::GameWindow(Game& game) : game_(game) {
    const Assets& assets = game.environment().assets;
    setTitle(QStringLiteral("Quellcrest Outland"));
    setIcon(QPixmap::fromImage(assets.getTexture(QStringLiteral("applicationIcon"))));
    setColor(kBackdrop);
    setMinimumSize(kMinimumSize);
    resize(kWindowedSize);
    setResizeMode(SizeRootObjectToView);

    installTheme(*engine(), assets);
    engine()->addImportPath(QStringLiteral("qrc:/qml"));
    setInitialProperties({{QStringLiteral("game"), QVariant::fromValue(&game)}});
    setSource(QUrl(QStringLiteral("qrc:/qml/Outland/Screens/GameView.qml")));

    // Only a change counts: where no window manager ever hands out the focus, the game stays active.
    connect(this, &QWindow::activeChanged, &game, [this] { game_.kelvane().setActive(isActive()); });
}

void GameWindow::open(bool isFullScreen) {
    // Without a window manager, nobody else sizes the window or gives it the keyboard.
    if (isFullScreen) {
        setGeometry(screen()->geometry());
        showFullScreen();
    } else {
        resize(kWindowedSize.boundedTo(screen()->availableSize()));
        show();
    }
    requestActivate();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (!game_.splash()->isShown() && !game_.notices()->panelExitGame()->handleKeys(event->key()))
        QQuickView::keyPressEvent(event);
}

} // namespace outland
