#pragma once

#include "lobby/NewsItem.h"
#include "lobby/SignInForms.h"
#include "panels/Showable.h"
#include "platform/Timeline.h"

namespace outland {

/// The sign-in screen: at first only the large logo, and after the intro the news and the forms.
class PanelLogin : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(outland::SignInForms* forms READ forms CONSTANT)
    Q_PROPERTY(QVariantList news READ newsForView NOTIFY newsChanged)
    Q_PROPERTY(bool revealed READ isRevealed NOTIFY introChanged)
    Q_PROPERTY(double opacity READ opacity NOTIFY introChanged)

public:
    explicit PanelLogin(const LobbyContext& context);

    SignInForms* forms() { return &forms_; }
    const std::vector<std::unique_ptr<NewsItem>>& news() const { return news_; }

    /// Whether the large logo has given way to the news and the forms.
    bool isRevealed() const { return isRevealed_; }
    double opacity() const { return opacity_; }

    /// Takes the entries of the message of the day, and runs the intro.
    void addNews(const QJsonArray& messages, const QUrl& documentAddress);
    void loadIntro();

signals:
    void newsChanged();
    void introChanged();

private:
    QVariantList newsForView() const;
    void reveal();
    void setOpacity(double opacity);

    const LobbyContext& context_;
    SignInForms forms_;
    std::vector<std::unique_ptr<NewsItem>> news_;
    Schedule intro_;
    bool isRevealed_ = false;
    double opacity_ = 1;
};

} // namespace outland
