/*
 * Binds the controls of the menu to state that lives elsewhere: the settings, the player's
 * account, the night switch and the game speed. Setters write straight through to the owner, and
 * getters read from it again whenever `changed` is emitted. The two volume sliders are the
 * exception, as they hold their own position, which is read from the settings once and written
 * back on each change.
 */
#include "panels/PanelMainMenu.h"

#include "connections/GameSession.h"
#include "core/Geometry.h"
#include "core/Kelvane.h"
#include "core/Notices.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr int kVolumeSteps = 20;

// Turns a volume, as a share of 1, into whole steps. A volume of 0.5 becomes step 10 of 20, and
// the last value, 100 / 20 = 5, is what makes a step into the percentage for the label: 10 * 5 =
// 50.
SliderParam volumeSlider(const QString& label, double volume) {
    return {label,
            {.minimum = 0, .maximum = kVolumeSteps, .step = 1},
            roundToInt(volume * kVolumeSteps),
            100.0 / kVolumeSteps};
}

// The inverse of `volumeSlider`: step 10 gives 0.5. Without the cast the division would be between
// integers and give 0 for each step below the top.
double volumeOf(const SliderParam& slider) {
    return double(slider.value()) / kVolumeSteps;
}

} // namespace

PanelMainMenu::PanelMainMenu(GameSession& session)
    : session_(session),
      soundFXSlider_(volumeSlider("Sound FX Volume: %1%", session.context().kelvane.soundFXVolume())),
      soundMusicSlider_(volumeSlider("Music Volume: %1%", session.context().kelvane.musicVolume())),
      screenshot_(session.context().clock.tweenClock()) {
    Settings& settings = session.context().kelvane.settings();
    connect(&soundFXSlider_, &SliderParam::valueChanged, this,
            [this, &settings] { settings.setSoundFXVolume(volumeOf(soundFXSlider_)); });
    connect(&soundMusicSlider_, &SliderParam::valueChanged, this,
            [this, &settings] { settings.setMusicVolume(volumeOf(soundMusicSlider_)); });
    connect(&session.connection().account(), &PlayerAccount::optionsChanged, this, &PanelMainMenu::changed);
    // The menu closes on a change of the switch itself, so it does so whether the change came from
    // `setNight` or from elsewhere.
    connect(&session.nightSwitch(), &NightSwitch::selectedChanged, this, [this] {
        hide();
        emit changed();
    });
}

bool PanelMainMenu::isMultiCore() const {
    return session_.context().kelvane.enableMultiCore();
}

void PanelMainMenu::setMultiCore(bool isOn) {
    session_.context().kelvane.settings().setEnableMultiCore(isOn);
    emit changed();
    if (!isOn)
        return;
    session_.context().notices.createAlert(
        "Enabling MultiCore Processing!",
        "Enabling multicore processing only works for newer phones/tablets with multicore CPUs. \n\n"
        "It can significantly improve performance by dividing the processing load over multiple cores. "
        "It's most noticable when using the 'Walkie-Talkie' feature. \n\n"
        "However, on some phones, it appears that it can make the game unresponsive. "
        "In that case, just turn this back off.");
}

bool PanelMainMenu::isNight() const {
    return session_.nightSwitch().isSelected();
}

// Emits nothing here; the switch's `selectedChanged`, connected in the constructor, closes the
// menu and emits `changed`.
void PanelMainMenu::setNight(bool isOn) {
    session_.nightSwitch().setSelected(isOn);
}

bool PanelMainMenu::hasOverlayOptions() const {
    return session_.connection().account().playerObject().has_value();
}

bool PanelMainMenu::showElevationLines() const {
    return session_.connection().account().showElevationLines();
}

// As with the night switch, QML learns of the new value through a signal of the owner, here the
// account's `optionsChanged`.
void PanelMainMenu::setShowElevationLines(bool isShown) {
    session_.connection().account().setShowElevationLines(isShown);
}

bool PanelMainMenu::showImpassableTerrain() const {
    return session_.connection().account().showImpassableTerrain();
}

void PanelMainMenu::setShowImpassableTerrain(bool isShown) {
    session_.connection().account().setShowImpassableTerrain(isShown);
}

SliderParam* PanelMainMenu::gameSpeedSlider() {
    return &session_.gameSpeed().gameSpeedSlider();
}

bool PanelMainMenu::hasScreenshotButton() const {
    return session_.context().osType != OsType::iOS;
}

void PanelMainMenu::takeScreenshot() {
    hide();
    session_.context().notices.buildPanel("Creating jpg of map: " + session_.map().mapFullName +
                                          "\nThis may take a couple minutes to process..");
    // The save waits for `kStatusSeconds` after the notice instead of starting in the same call,
    // since the message has to be drawn before lengthy work begins.
    screenshot_.restart(MapLoader::kStatusSeconds, [this] { session_.mapFiles().saveMapAsJPG(); });
}

void PanelMainMenu::goToLobby() {
    session_.connection().leaveGame();
}

} // namespace outland
