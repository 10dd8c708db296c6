/*
 * Owns the panels of a running game and hands them to QML as constant pointers. The panels are
 * plain members, so those pointers hold exactly as long as this object does. The session and the
 * notice board are only referred to and must outlive it. After construction nearly everything is
 * driven by signals; QML itself calls only the two methods that open the main menu's tools.
 */
#pragma once

#include "panels/Hud.h"
#include "panels/KickPanel.h"
#include "panels/NoticeBoard.h"
#include "panels/PanelAddUnits.h"
#include "panels/PanelChat.h"
#include "panels/PanelDrawTool.h"
#include "panels/PanelMainMenu.h"
#include "panels/PanelMapEditor.h"
#include "panels/PanelUnitMenu.h"
#include "panels/VotePanel.h"
#include "panels/WindArrow.h"

namespace outland {

/// The controls of a running game, and what makes each of them open and close.
class GamePanels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(outland::Hud* hud READ hud CONSTANT)
    Q_PROPERTY(outland::WindArrow* windArrow READ windArrow CONSTANT)
    Q_PROPERTY(outland::PanelAddUnits* panelAddUnits READ panelAddUnits CONSTANT)
    Q_PROPERTY(outland::PanelUnitMenu* panelUnitMenu READ panelUnitMenu CONSTANT)
    Q_PROPERTY(outland::PanelMainMenu* panelMainMenu READ panelMainMenu CONSTANT)
    Q_PROPERTY(outland::PanelMapEditor* panelMapEditor READ panelMapEditor CONSTANT)
    Q_PROPERTY(outland::PanelDrawTool* panelDrawTool READ panelDrawTool CONSTANT)
    Q_PROPERTY(outland::PanelChat* chat READ chat CONSTANT)
    Q_PROPERTY(outland::KickPanel* kickPanel READ kickPanel CONSTANT)
    Q_PROPERTY(outland::VotePanel* resetVotePanel READ resetVotePanel CONSTANT)
    Q_PROPERTY(outland::VotePanel* kickVotePanel READ kickVotePanel CONSTANT)

public:
    GamePanels(GameSession& session, NoticeBoard& notices);

    Hud* hud() { return &hud_; }
    WindArrow* windArrow() { return &windArrow_; }
    PanelAddUnits* panelAddUnits() { return &panelAddUnits_; }
    PanelUnitMenu* panelUnitMenu() { return &panelUnitMenu_; }
    PanelMainMenu* panelMainMenu() { return &panelMainMenu_; }
    PanelMapEditor* panelMapEditor() { return &panelMapEditor_; }
    PanelDrawTool* panelDrawTool() { return &panelDrawTool_; }
    PanelChat* chat() { return &chat_; }
    KickPanel* kickPanel() { return &kickPanel_; }
    VotePanel* resetVotePanel() { return &resetVotePanel_; }
    VotePanel* kickVotePanel() { return &kickVotePanel_; }

    // The main menu's two tools.
    Q_INVOKABLE void openMapEditor();
    Q_INVOKABLE void openLineTool();

private:
    void connectVotes();
    void onMainMenuClicked(Hud::Control control);
    // Runs whenever the lifecycle announces the menu, so it has to bear repetition: it sets the
    // chat's visibility afresh and closes tools only for a player without command.
    void followRole();
    void closeMenus();
    // Includes the kick panel, since `Hud` lets only the commander press its button.
    void closeCommanderTools();
    void closeAll();

    GameSession& session_;
    NoticeBoard& notices_;
    Hud hud_;
    WindArrow windArrow_;
    PanelAddUnits panelAddUnits_;
    PanelUnitMenu panelUnitMenu_;
    PanelMainMenu panelMainMenu_;
    PanelMapEditor panelMapEditor_;
    PanelDrawTool panelDrawTool_;
    PanelChat chat_;
    KickPanel kickPanel_;
    // The two votes have separate panels, so a question about a reset does not replace one about a
    // kick.
    VotePanel resetVotePanel_;
    VotePanel kickVotePanel_;
};

} // namespace outland
