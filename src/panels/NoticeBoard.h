#pragma once

#include "core/Notices.h"
#include "panels/HintBubble.h"
#include "panels/PanelExitGame.h"
#include "panels/PanelGameOver.h"

#include <deque>

namespace outland {

/// Everything that the game is telling the player just now.
class NoticeBoard : public QObject, public Notices {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasAlert READ hasAlert NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)
    Q_PROPERTY(QString alertButton READ alertButton NOTIFY alertChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(outland::PanelGameOver* panelGameOver READ panelGameOver CONSTANT)
    Q_PROPERTY(outland::PanelExitGame* panelExitGame READ panelExitGame CONSTANT)
    Q_PROPERTY(outland::HintBubble* hintBubble READ hintBubble CONSTANT)

public:
    NoticeBoard();

    /// Alerts are shown one at a time, in the order in which they came.
    void showAlert(Alert alert) override;
    void buildPanel(const QString& status) override;
    void removePanel() override { buildPanel({}); }
    void gameOverPanel(const QString& title, const QString& message) override;
    void callout(const QString& message, HintAnchor anchor, HintDirection direction) override;
    void exitGame() override { emit exitRequested(); }

    bool hasAlert() const { return !alerts_.empty(); }
    QString alertTitle() const { return hasAlert() ? alerts_.front().title : QString(); }
    QString alertMessage() const { return hasAlert() ? alerts_.front().message : QString(); }
    QString alertButton() const { return hasAlert() ? alerts_.front().button : QString(); }
    Q_INVOKABLE void pressAlertButton();

    /// Empty while there is no status panel.
    const QString& status() const { return status_; }

    PanelGameOver* panelGameOver() { return &panelGameOver_; }
    PanelExitGame* panelExitGame() { return &panelExitGame_; }
    HintBubble* hintBubble() { return &hintBubble_; }

    /// Closes the message panel and the exit confirmation, as a touch on the map or leaving a game does.
    void dismissPanels();

signals:
    void alertChanged();
    void statusChanged();
    void exitRequested();

    /// After `gameOverPanel` has put up the message panel.
    void gameOverShown();

private:
    std::deque<Alert> alerts_;
    QString status_;
    PanelGameOver panelGameOver_;
    PanelExitGame panelExitGame_;
    HintBubble hintBubble_;
};

} // namespace outland
