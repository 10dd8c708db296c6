/*
 * Connects the panels to the session's signals and to one another. A button press comes from `Hud`
 * through `pressed` to `onMainMenuClicked`, which clears the shared place and then opens at most
 * one panel. A touch on the map leads to `closeMenus`, the loss of command to
 * `closeCommanderTools`, and the clearing of a game to `closeAll`, which runs both. Votes arrive
 * as signals too, and the player's answer goes back to the session through a callback.
 */
#include "panels/GamePanels.h"

#include "connections/GameSession.h"
#include "platform/Clock.h"

namespace outland {

GamePanels::GamePanels(GameSession& session, NoticeBoard& notices)
    : session_(session), notices_(notices), hud_(session), windArrow_(session.context(), session.map()),
      panelAddUnits_(session), panelUnitMenu_(session.units().commandHolder()), panelMainMenu_(session),
      panelMapEditor_(session), panelDrawTool_(session.lineTool()),
      chat_(session.connection().chat(), session.context().clock.tweenClock()), kickPanel_(session.kickVote()) {
    connect(&hud_, &Hud::pressed, this, &GamePanels::onMainMenuClicked);
    connect(&windArrow_, &WindArrow::opened, this, [this] {
        closeMenus();
        kickPanel_.hide();
    });
    // `openMapEditor` relies on this to close the main menu, whereas `openLineTool` hides it
    // itself.
    connect(&panelMapEditor_, &PanelMapEditor::opened, &panelMainMenu_, &Showable::hide);
    // The map editor, the draw tool and the kick panel stay as they are, so touching the map does
    // not take a commander's tool away.
    connect(&session.map().input(), &MapInput::touchedDown, this, [this] {
        closeMenus();
        chat_.fadeOut();
    });

    // The panel tells of the end of a game, and the map behind it is kept whole, off-screen tiles included.
    connect(&notices, &NoticeBoard::gameOverShown, &session.map(),
            [&tiles = session.map().tiles()] { tiles.showWholeGrid(); });

    const GameLifecycle* lifecycle = &session.lifecycle();
    connect(lifecycle, &GameLifecycle::showMenu, this, &GamePanels::followRole);
    connect(lifecycle, &GameLifecycle::gameCleared, this, &GamePanels::closeAll);
    // A reset removes only the message panel, while `gameCleared` closes the menus, the tools and
    // the chat as well.
    connect(lifecycle, &GameLifecycle::gameReset, notices.panelGameOver(), &Showable::hide);
    connectVotes();
}

void GamePanels::connectVotes() {
    connect(&session_.resetVote(), &ResetVote::asked, this, [this](const QString& requestedBy) {
        // The callback holds its own copy of the name, because the answer comes after the signal's
        // argument is gone.
        resetVotePanel_.ask("Vote on Game Reset", requestedBy + " requests a game reset.",
                            [this, requestedBy](bool isYes) { session_.resetVote().vote(requestedBy, isYes); });
    });
    connect(&session_.resetVote(), &ResetVote::closed, &resetVotePanel_, &Showable::hide);

    connect(&session_.kickVote(), &KickVote::asked, this, [this](const QString& name, const QString& requestedBy) {
        kickVotePanel_.ask(
            "Vote kick: " + name, "Is " + name + " causing shenanigans? \nYou can vote kick that player out.",
            [this, name, requestedBy](bool isYes) { session_.kickVote().vote(name, requestedBy, isYes); });
    });
}

// The wind control and the three panels that the buttons open stand in the same place, so each closes the others.
void GamePanels::onMainMenuClicked(Hud::Control control) {
    notices_.hintBubble()->hide();
    windArrow_.hide();
    // Pressing the main menu button again leaves the menu open; any other button closes it.
    panelMainMenu_.setShown(control == Hud::MainMenuButton);
    panelAddUnits_.hide();
    kickPanel_.hide();

    // Offline, the kick button merely closes the other panels, as there is no room to vote. The
    // fire button clears the editor before `Hud` toggles the fire selection, since `pressed` is
    // emitted first.
    if (control == Hud::AddUnitButton)
        panelAddUnits_.show();
    else if (control == Hud::KickButton && !session_.room().isOfflineMode())
        kickPanel_.show();
    else if (control == Hud::FireButton)
        panelMapEditor_.clearAll();
}

void GamePanels::openMapEditor() {
    panelMapEditor_.show();
}

void GamePanels::openLineTool() {
    panelMainMenu_.hide();
    panelDrawTool_.setShown(true);
}

void GamePanels::followRole() {
    chat_.setShown(!session_.room().isOfflineMode());
    // Nobody would accept a former commander's strokes, so that player's map would drift from everybody else's.
    if (!session_.room().isGameMaster())
        closeCommanderTools();
}

void GamePanels::closeMenus() {
    panelAddUnits_.hide();
    panelMainMenu_.hide();
    notices_.dismissPanels();
    // The unit menu belongs to the session's command holder, so it is closed there and not through
    // `panelUnitMenu_`.
    session_.units().commandHolder().hide();
}

void GamePanels::closeCommanderTools() {
    panelMapEditor_.hide();
    panelDrawTool_.hide();
    kickPanel_.hide();
}

void GamePanels::closeAll() {
    closeMenus();
    closeCommanderTools();
    kickVotePanel_.hide();
    chat_.hide();
}

} // namespace outland
