/*
 * Declares the menu as a set of QML properties over a `GameSession`, with hardly any state of its
 * own. The properties that can change share the one signal `changed`, so emitting it makes QML
 * read them all again. The sliders are `CONSTANT` because the pointers stay the same while the
 * values behind them move.
 */
#pragma once

#include "maps/SliderParam.h"
#include "panels/Showable.h"
#include "platform/Timeline.h"

namespace outland {

class GameSession;

/// The in-game menu of settings, and of the commander's game-wide commands.
class PanelMainMenu : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool multiCore READ isMultiCore WRITE setMultiCore NOTIFY changed)
    Q_PROPERTY(bool night READ isNight WRITE setNight NOTIFY changed)
    Q_PROPERTY(bool hasOverlayOptions READ hasOverlayOptions NOTIFY changed)
    Q_PROPERTY(bool showElevationLines READ showElevationLines WRITE setShowElevationLines NOTIFY changed)
    Q_PROPERTY(bool showImpassableTerrain READ showImpassableTerrain WRITE setShowImpassableTerrain NOTIFY changed)
    Q_PROPERTY(bool hasScreenshotButton READ hasScreenshotButton CONSTANT)
    Q_PROPERTY(outland::SliderParam* soundFXSlider READ soundFXSlider CONSTANT)
    Q_PROPERTY(outland::SliderParam* soundMusicSlider READ soundMusicSlider CONSTANT)
    Q_PROPERTY(outland::SliderParam* gameSpeedSlider READ gameSpeedSlider CONSTANT)

public:
    explicit PanelMainMenu(GameSession& session);

    bool isMultiCore() const;
    // Switching on also raises an alert that explains the risks; switching off is silent.
    void setMultiCore(bool isOn);

    bool isNight() const;
    void setNight(bool isOn);

    /// The overlay options are kept in the player object, and offline there is none.
    bool hasOverlayOptions() const;
    bool showElevationLines() const;
    void setShowElevationLines(bool isShown);
    bool showImpassableTerrain() const;
    void setShowImpassableTerrain(bool isShown);

    SliderParam* soundFXSlider() { return &soundFXSlider_; }
    SliderParam* soundMusicSlider() { return &soundMusicSlider_; }
    // Belongs to the session's game speed, unlike the two volume sliders, which are members here.
    SliderParam* gameSpeedSlider();

    bool hasScreenshotButton() const;
    Q_INVOKABLE void takeScreenshot();

    Q_INVOKABLE void goToLobby();

signals:
    void changed();

private:
    // Held by reference, so the session must outlive the menu.
    GameSession& session_;
    SliderParam soundFXSlider_;
    SliderParam soundMusicSlider_;
    // Runs the delay between the notice and the writing of the picture.
    Schedule screenshot_;
};

} // namespace outland
