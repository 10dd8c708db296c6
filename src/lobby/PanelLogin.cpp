/*
 * Runs the sign-in screen from the logo to the connection. addNews() fills the news and starts the
 * intro, which fades the logo out, switches to the forms in reveal() and fades them in. A
 * successful sign-in hides the screen and passes the player on to the connection.
 */
#include "lobby/PanelLogin.h"

#include "connections/MultiplayerConnection.h"
#include "lobby/LobbyContext.h"
#include "platform/Clock.h"

#include <QJsonArray>
#include <QJsonObject>

namespace outland {
namespace {

constexpr double kFadeSeconds = 1;
constexpr double kPauseSeconds = 0.5;
constexpr std::size_t kMaxNewsItems = 50;

} // namespace

PanelLogin::PanelLogin(const LobbyContext& context)
    : context_(context), forms_(context), intro_(context.clock.realTime()) {
    connect(&forms_, &SignInForms::connected, this, [this](const QString& playerName, bool isRegistered) {
        // The player may have chosen to play offline while the service was slow.
        if (!isShown())
            return;
        hide();
        context_.connection.handleConnect(playerName, isRegistered);
    });
}

void PanelLogin::addNews(const QJsonArray& messages, const QUrl& documentAddress) {
    for (const QJsonValue& entry : messages) {
        // Entries that are not objects are skipped, as are those after the fiftieth item.
        if (entry.isObject() && news_.size() < kMaxNewsItems)
            news_.push_back(std::make_unique<NewsItem>(context_, entry.toObject(), documentAddress));
    }
    emit newsChanged();
    loadIntro();
}

void PanelLogin::loadIntro() {
    intro_.tween({.duration = kFadeSeconds,
                  .onUpdate = [this](double share) { setOpacity(1 - share); },
                  .onComplete = [this] { reveal(); }});
}

QVariantList PanelLogin::newsForView() const {
    QVariantList items;
    // The view gets plain pointers; news_ keeps ownership.
    for (const auto& item : news_)
        items << QVariant::fromValue(item.get());
    return items;
}

void PanelLogin::reveal() {
    // The switch happens while the opacity is 0, so it is not seen. setOpacity() also announces
    // isRevealed_, as both share one signal.
    isRevealed_ = true;
    setOpacity(0);
    intro_.tween(
        {.duration = kFadeSeconds, .delay = kPauseSeconds, .onUpdate = [this](double share) { setOpacity(share); }});
}

void PanelLogin::setOpacity(double opacity) {
    opacity_ = opacity;
    emit introChanged();
}

} // namespace outland
