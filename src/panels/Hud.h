#pragma once

#include "panels/Showable.h"

namespace outland {

class GameSession;

/// The buttons that float over the map: which are there, and which this player may use.
class Hud : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool commander READ isCommander NOTIFY changed)
    Q_PROPERTY(bool showsCommanderButtons READ showsCommanderButtons NOTIFY changed)
    Q_PROPERTY(bool showsResetButtons READ showsResetButtons NOTIFY changed)
    Q_PROPERTY(bool showsTalkButton READ showsTalkButton NOTIFY changed)
    Q_PROPERTY(bool showsZoomSlider READ showsZoomSlider CONSTANT)
    Q_PROPERTY(bool fireSelected READ isFireSelected NOTIFY changed)
    Q_PROPERTY(bool recording READ isRecording NOTIFY changed)
    Q_PROPERTY(QString voiceCaption READ voiceCaption NOTIFY changed)
    Q_PROPERTY(double zoomPercent READ zoomPercent WRITE setZoomPercent NOTIFY zoomChanged)
    Q_PROPERTY(double minZoomPercent READ minZoomPercent NOTIFY zoomChanged)
    Q_PROPERTY(double maxZoomPercent READ maxZoomPercent CONSTANT)

public:
    enum Control { MainMenuButton, AddUnitButton, ResetUnitsButton, ResetButton, FireButton, KickButton };
    Q_ENUM(Control)

    explicit Hud(GameSession& session);

    /// Whether the controls that only the commander may use are enabled.
    bool isCommander() const { return isCommander_; }

    /// The fire toggle and the kick button. Other players see them, disabled, along with the main menu.
    bool showsCommanderButtons() const { return showsCommanderButtons_; }
    bool showsResetButtons() const { return showsResetButtons_; }
    bool showsTalkButton() const;
    bool showsZoomSlider() const;
    bool isFireSelected() const;

    bool isRecording() const;
    QString voiceCaption() const;
    Q_INVOKABLE void setTalking(bool isHeld);

    double zoomPercent() const;
    double minZoomPercent() const;
    double maxZoomPercent() const;
    void setZoomPercent(double percent);

    Q_INVOKABLE void press(outland::Hud::Control control);

signals:
    void changed();
    void zoomChanged();

    /// For the panels that open or close with a button.
    void pressed(outland::Hud::Control control);

private:
    void showMenu();
    void hideMenu();
    void tidy();

    GameSession& session_;
    bool isCommander_ = false;
    bool showsCommanderButtons_ = false;
    bool showsResetButtons_ = false;
};

} // namespace outland
