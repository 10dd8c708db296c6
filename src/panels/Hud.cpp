/*
 * Decides which buttons float over the map and turns a press into an action. `showMenu` takes the
 * player's role from the room, and `press` checks against that stored role. Fire selection,
 * recording and zoom are not stored here but read from the session on each call, so the
 * constructor passes on the signals that tell of their changes.
 */
#include "panels/Hud.h"

#include "connections/GameSession.h"

namespace outland {

Hud::Hud(GameSession& session) : session_(session) {
    connect(&session.lifecycle(), &GameLifecycle::showMenu, this, &Hud::showMenu);
    connect(&session.lifecycle(), &GameLifecycle::gameCleared, this, &Hud::hideMenu);
    connect(&session.map().input(), &MapInput::touchedDown, this, &Hud::tidy);
    connect(&session.map().input(), &MapInput::fireSelectedChanged, this, &Hud::changed);
    // Zoom has its own signal, so a moving camera does not make QML read every button's state
    // again.
    connect(&session.map().camera(), &Camera::moved, this, &Hud::zoomChanged);
    connect(&session.soundRecorder(), &SoundRecorder::changed, this, &Hud::changed);
}

void Hud::showMenu() {
    isCommander_ = session_.room().isGameMaster();
    // Other players get these buttons only after pressing the main menu button, and lose them at
    // the next `tidy`.
    if (isCommander_)
        showsCommanderButtons_ = true;
    else
        session_.map().input().setFireSelected(false);
    session_.soundRecorder().enable();
    emit changed();
    setShown(true);
}

void Hud::hideMenu() {
    // The role must go first, because `tidy` copies it into the visibility of the commander's
    // buttons.
    isCommander_ = false;
    tidy();
    hide();
}

void Hud::tidy() {
    showsResetButtons_ = false;
    showsCommanderButtons_ = isCommander_;
    emit changed();
}

void Hud::press(Control control) {
    if (!isCommander_ && (control == FireButton || control == KickButton))
        return;
    // Panels hear of the press before its effect here, and also of buttons such as `AddUnitButton`
    // that have no effect of their own in the switch.
    emit pressed(control);

    switch (control) {
    case MainMenuButton:
        showsResetButtons_ = showsCommanderButtons_ = true;
        emit changed();
        break;
    case ResetUnitsButton:
        session_.units().resetMyUnits();
        break;
    case ResetButton:
        session_.resetVote().voteGameReset();
        break;
    case FireButton:
        // A commander who wants a fire right after a reset need not wait.
        session_.map().resetWindow().close();
        session_.map().input().setFireSelected(!isFireSelected());
        break;
    case AddUnitButton:
    case KickButton:
        break;
    }
}

bool Hud::showsTalkButton() const {
    return !session_.room().isOfflineMode();
}

bool Hud::showsZoomSlider() const {
    return session_.context().osType == OsType::Desktop;
}

bool Hud::isFireSelected() const {
    return session_.map().input().isFireSelected();
}

bool Hud::isRecording() const {
    return session_.soundRecorder().isRecording();
}

QString Hud::voiceCaption() const {
    return session_.soundRecorder().caption();
}

void Hud::setTalking(bool isHeld) {
    if (isHeld)
        session_.soundRecorder().startRecord();
    else
        session_.soundRecorder().stopRecord();
}

double Hud::zoomPercent() const {
    return session_.map().camera().zoomPercent();
}

double Hud::minZoomPercent() const {
    return session_.map().camera().minZoomPercent();
}

double Hud::maxZoomPercent() const {
    return session_.map().camera().maxZoomPercent();
}

void Hud::setZoomPercent(double percent) {
    session_.map().camera().setZoomPercent(percent);
}

} // namespace outland
