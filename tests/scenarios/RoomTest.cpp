/*
 * Runs several simulated players in one room and checks who commands it, what a newcomer is told,
 * and which records the others accept. The first to join commands, and when that player leaves,
 * the command passes on to one who stays. A test brings a player in with join, or with arrive and
 * then enter where something has to be set up in between. Delayed, stalled or cut lines fix which
 * message arrives first, while run and runUntil let them travel. Outcomes are read from each
 * member's own copy of the map, units and roster, because those copies have to agree.
 */
#include "core/GameDataCodec.h"
#include "platform/Payload.h"
#include "service/RoomConnection.h"
#include "support/Scenario.h"
#include "support/TestMap.h"
#include "units/Unit.h"

#include <gmock/gmock.h>

#include <limits>

namespace outland::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

struct RoomTest : testing::Test {
    // Counts the members that take themselves for the commander, so two who both claim the command
    // give 2, whatever the others believe.
    static int commandersAmong(Scenario& scenario) {
        return static_cast<int>(
            std::ranges::count_if(scenario.members(), [](const Member& each) { return each.room.isGameMaster(); }));
    }

    /// Has `owner` place a civilian and leave the room, where the civilian outlasts it; gives the civilian's id.
    QString civilianLeftBehindBy(Member& owner) {
        // The id is copied while the owner's game still runs. The second before leaving lets the
        // others get the civilian, and the two seconds after it let them hear that the owner is
        // gone.
        const QString id = scenario.place(owner, UnitType::CIVILIAN, {204, 204}).id();
        scenario.run(1);
        scenario.quit(owner);
        scenario.run(2);
        return id;
    }

    Scenario scenario{flatGrid(60, 60)};
};

TEST_F(RoomTest, TheFirstToEnterCommandsAndEverybodyIsIntroduced) {
    Member& ann = scenario.join("Ann", Scenario::SignIn::Account);
    Member& bob = scenario.join("Bob");
    bob.panels.chat()->send("<b>hello</b>");
    scenario.run(1);

    EXPECT_TRUE(ann.panels.hud()->isCommander());
    EXPECT_FALSE(bob.panels.hud()->isCommander());
    EXPECT_EQ(bob.room.maxUnits(), 100);
    EXPECT_THAT(ann.chatLines, IsSupersetOf({"[ Initializing you as the new Incident Commander (IC) ]",
                                             "[ Sending new player map state.. ] ", "Bob(guest): <b>hello</b>"}));
    // Taking the welcome off the list leaves the rest to be matched exactly and in order. Only the
    // first digit of the 3600 cells is compared, so the way the rest of the number is written does
    // not matter.
    EXPECT_TRUE(bob.chatLines.takeFirst().startsWith("[ Welcome to Proving Ground ]\n[Size: 60x60 = 3"));
    EXPECT_THAT(bob.chatLines, ElementsAre("[ Ann is the Incident Commander (IC) ]", "[ Bob(guest) has joined chat. ]",
                                           "Bob(guest): <b>hello</b>"));
}

TEST_F(RoomTest, ANewcomerToABurningEditedMapEndsWithTheCommandersCells) {
    Member& ann = scenario.join("Ann");
    ann.session.editor().settings = {.tool = TerrainEditor::Tool::Brush, .type = TerrainType::GRASS, .brushSize = 20};
    ann.drag({100, 100}, {300, 300});
    ann.session.editor().settings.tool = TerrainEditor::Tool::Elevation;
    ann.drag({300, 100}, {340, 200});
    ann.session.editor().settings.tool = TerrainEditor::Tool::None;
    ann.session.lineTool().toggle(LineDots::Blue);
    ann.drag({10, 10}, {200, 10});
    ann.session.lineTool().switchOff();
    ann.lightFire({10, 20}, {30, 20});
    scenario.run(20);
    ASSERT_GT(ann.count(TerrainState::FIRE), 0);
    ASSERT_GT(ann.count(TerrainState::DEAD), 0);

    Member& bob = scenario.join("Bob");
    EXPECT_GT(bob.count(TerrainState::FIRE), 0);
    EXPECT_EQ(bob.map.wind().windVector(), ann.map.wind().windVector());
    const auto dotsOf = [](Member& member) {
        return std::ranges::count(member.map.lineDots().rings[LineDots::Blue], true, &LineDots::Dot::isShown);
    };
    // Guards the comparison below, which would also hold if neither map showed a dot.
    EXPECT_GT(dotsOf(bob), 15);
    EXPECT_EQ(dotsOf(bob), dotsOf(ann));

    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    ann.session.lifecycle().setEditing(true);
    // While cells still burn, Bob's copy may trail Ann's by the time a message takes, so the cells
    // are compared once no fire is left on either map. The slider at 1000% makes the game run ten
    // times as fast.
    ASSERT_TRUE(scenario.runUntil([&] { return ann.count(TerrainState::FIRE) + bob.count(TerrainState::FIRE) == 0; }));
    scenario.run(20);
    for (const TerrainCell& cell : ann.map.grid().cells()) {
        const TerrainCell& copy = bob.cell(cell.i, cell.j);
        // Compares the four fields as one tuple and stops at the first cell that differs, instead
        // of reporting up to 3600 of them. Water is not compared.
        ASSERT_EQ(std::tie(copy.type, copy.elevation, copy.layerID, copy.state),
                  std::tie(cell.type, cell.elevation, cell.layerID, cell.state))
            << cell.i << ", " << cell.j;
    }
}

TEST_F(RoomTest, TheFireGoesOnWhenTheCommanderLeaves) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    Member& cat = scenario.join("Cat");
    scenario.place(ann, UnitType::CUT_TEAM, {400, 400});
    ann.lightFire({20, 30}, {40, 30});
    scenario.run(2);
    const int lit = cat.count(TerrainState::FIRE);
    ASSERT_GT(lit, 0);

    scenario.quit(ann);
    scenario.run(40);
    EXPECT_TRUE(bob.panels.hud()->isCommander());
    EXPECT_EQ(bob.notices.alertTitle(), "You are the new IC!");
    EXPECT_EQ(cat.room.gameMasterID(), bob.room.myUserID());
    EXPECT_THAT(cat.chatLines, Contains("[ Bob(guest) is the new Incident Commander. ]"));
    // The fire must go on spreading without Ann: if 20 cells were alight at the first count, more
    // than 40 must be burning or burnt now. Her cut team goes with her, unlike a civilian, which
    // would stay.
    EXPECT_GT(cat.count(TerrainState::FIRE) + cat.count(TerrainState::DEAD), 2 * lit);
    EXPECT_TRUE(cat.units.unitList().empty());
}

// Cat has not heard Bob's name yet when Ann leaves: Cat's line names Bob by the id.
TEST_F(RoomTest, ASuccessorWhoseNameHasNotArrivedIsNamedByTheId) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    Member& cat = scenario.join("Cat");
    scenario.run(1);
    // Blanks the name on Cat's roster only. Cat then reports Bob twice, first by the id and again
    // by name once it has arrived, but never with an empty name.
    cat.room.roster().setName(bob.room.myUserID(), "", std::nullopt);
    scenario.quit(ann);
    scenario.run(5);
    EXPECT_THAT(cat.chatLines, Contains("[ Player " + bob.room.myUserID() + " is the new Incident Commander. ]"));
    EXPECT_THAT(cat.chatLines, Contains("[ Bob(guest) is the new Incident Commander. ]"));
    EXPECT_THAT(cat.chatLines, Not(Contains("[  is the new Incident Commander. ]")));
}

TEST_F(RoomTest, ARoomWhoseSuccessorAlsoLeavesStillGetsACommander) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    Member& cat = scenario.join("Cat");
    Member& dan = scenario.join("Dan");
    bob.line().delaySeconds = 1;
    scenario.quit(ann);
    // Bob's line takes 1 s, so after 0.5 s he is cut off before word of Ann's leaving can reach
    // him. The command has to pass on to Cat without his doing anything.
    scenario.run(0.5);
    bob.cut();
    scenario.run(3);

    EXPECT_EQ(bob.notices.alertTitle(), "Lost connection!");
    EXPECT_TRUE(cat.panels.hud()->isCommander());
    EXPECT_EQ(dan.room.gameMasterID(), cat.room.myUserID());
    EXPECT_EQ(commandersAmong(scenario), 1);
}

TEST_F(RoomTest, ANewcomerGetsTheMapFromWhoeverCommandsInTheEnd) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    ann.lightFire({20, 30}, {40, 30});
    scenario.run(2);

    ann.line().isStalled = true;
    Member& cat = scenario.arrive("Cat");
    scenario.enter(cat);
    ASSERT_TRUE(scenario.runUntil([&] { return cat.panels.hud()->isShown(); }, 30));
    scenario.run(1);
    ASSERT_EQ(cat.count(TerrainState::FIRE), 0);
    // What Cat shows is the map as it was stored, and she is told so.
    EXPECT_EQ(cat.notices.status(), kRetrievingMapStatus);
    // The cut comes before the stall ends, so that nothing held back on Ann's line can still reach
    // Cat. What she learns of the fire must then come from Bob.
    ann.cut();
    ann.line().isStalled = false;
    scenario.quit(ann);
    scenario.run(3);
    EXPECT_TRUE(bob.room.isGameMaster());
    for (int i = 22; i < 38; ++i)
        EXPECT_THAT(cat.cell(i, 30).state, testing::AnyOf(TerrainState::FIRE, TerrainState::DEAD));
    EXPECT_EQ(cat.notices.status(), "");
}

TEST_F(RoomTest, TwoWhoEnterAnEmptyRoomTogetherAgreeOnOneCommander) {
    Member& ann = scenario.arrive("Ann");
    Member& bob = scenario.arrive("Bob");
    // With 0.3 s on both lines, each enters before it can hear of the other, and both may take the
    // room for empty.
    ann.line().delaySeconds = bob.line().delaySeconds = 0.3;
    scenario.enter(ann);
    scenario.enter(bob);
    scenario.run(200);

    EXPECT_EQ(commandersAmong(scenario), 1);
    EXPECT_EQ(ann.room.gameMasterID(), bob.room.gameMasterID());
    EXPECT_TRUE(ann.panels.hud()->isShown() && bob.panels.hud()->isShown());
    EXPECT_EQ(ann.map.wind().windVector(), bob.map.wind().windVector());
}

TEST_F(RoomTest, ForgedRecordsAreNotLetIn) {
    Member& ann = scenario.join("Ann");
    Member& eve = scenario.join("Eve");
    const QString annID = ann.room.myUserID();
    const QString eveID = eve.room.myUserID();
    const CellStatus burning{.i = 5, .j = 5, .state = TerrainState::FIRE, .burnTime1 = 1, .burnTime2 = 1};
    // Eve does not command. Some of these records do what is the commander's to do, some name Ann
    // as their sender, and the last two ask in Eve's own name for units that she may not have.
    // None may come out of Ann's room as received.
    const GameData forgeries[] = {
        TerrainNewBlits{.listOfUpdatedTrees = {burning}},
        TerrainNewUser{.listOfUpdatedTrees = {burning}, .lastChunk = true},
        DrawTerrain{.userID = eveID, .listOfUpdatedTrees = {{.type = TerrainType::SAND}}, .isLastChunk = true},
        WindUpdate{50, 90, 15, 30},
        MapName{.mapName = "Elsewhere"},
        FireJump{1, 1, 5, 5},
        DrawPoints{.userID = eveID},
        GameSpeed{0, eveID},
        VoteKickPlayer{"Ann(guest)", "Eve(guest)"},
        KickPlayer{"Ann(guest)"},
        NewIC{eveID},
        UnitUpdate{.userID = annID, .id = "x"},
        ResetUnitsByUserID{annID},
        Username{"Eve", annID, UserType::ADMIN, eveID},
        VoteGameReset{"Ann(guest)"},
        RequestMapData{annID},
        AddUnit{.userID = annID, .type = UnitType::CUT_TEAM, .unitID = "x"},
        AddUnit{.userID = eveID, .type = UnitType::EXPLOSIVE, .unitID = "x"},
        AddUnit{.userID = eveID, .type = UnitType::ZOMBIE, .unitID = "x"},
    };
    std::vector<GameDataType> accepted;
    const QObject listener;
    QObject::connect(&ann.room, &Room::received, &listener,
                     [&](const GameData& record) { accepted.push_back(actionOf(record)); });

    for (const GameData& forgery : forgeries) {
        // Each record survives encoding and decoding, so a refusal below is due to what it says or
        // who sends it and not to a broken form.
        ASSERT_TRUE(decodeGameData(encodeGameData(forgery))) << "malformed: " << forgery.index();
        eve.room.sendDataToServer(forgery);
    }
    eve.room.connection()->sendGameData("not a record");
    eve.room.sendGameMasterID();
    // A record that Eve may send. Its arrival shows that her line works and that the silence about
    // the others is a refusal.
    eve.room.sendDataToServer(WalkieTalkieLock{"Eve"});
    scenario.run(1);

    EXPECT_THAT(accepted, ElementsAre(GameDataType::WALKIE_TALKIE_LOCK));
    EXPECT_TRUE(ann.room.isGameMaster());
}

// Bob takes his units off just as Cat asks for them. The room relays his word before his answer, and Cat must not
// keep what every other screen has taken off: Bob would also be over his budget there, and his next units refused.
TEST_F(RoomTest, UnitsTakenOffAsANewcomerAsksForThemStayOffItsScreen) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    scenario.place(bob, UnitType::HELICOPTER, {200, 200});
    scenario.place(bob, UnitType::RETARDANT_BOMBER, {300, 300});
    scenario.run(1);
    // Slowed only after the units have arrived. Cat's request then reaches Ann first, and the
    // listener below makes Bob press the button before the same request has come down his own
    // line.
    bob.line().delaySeconds = 0.3;
    Member& cat = scenario.arrive("Cat");
    bool isPressed = false;
    QObject::connect(&ann.room, &Room::received, &ann.game, [&](const GameData& record) {
        // The exchange returns the old flag and sets it, so the press happens at the first request
        // only. The type is tested first, so other records leave the flag alone.
        if (std::holds_alternative<RequestUnitList>(record) && !std::exchange(isPressed, true))
            bob.panels.hud()->press(Hud::ResetUnitsButton);
    });
    scenario.enter(cat);
    ASSERT_TRUE(scenario.runUntil([&] { return cat.panels.hud()->isShown(); }, 30));
    scenario.run(3);
    ASSERT_TRUE(isPressed);
    EXPECT_TRUE(ann.units.unitList().empty());
    EXPECT_TRUE(cat.units.unitList().empty());
}

// Cat leads Bob's civilian just as Dan comes, and Dan hears of it first from her word, before Bob's answer. It is still
// Bob's, whose screen judges whether it burns, and Dan's copy must die at his word.
TEST_F(RoomTest, ANewcomerWhoFirstHearsOfACivilianFromItsLeaderTakesItsOwnersWordOfItsDeath) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    Member& cat = scenario.join("Cat");
    const Unit& civilian = scenario.place(bob, UnitType::CIVILIAN, {204, 204});
    scenario.run(1);
    bob.line().delaySeconds = 0.5;
    Member& dan = scenario.arrive("Dan");
    bool isLed = false;
    QObject::connect(&ann.room, &Room::received, &ann.game, [&](const GameData& record) {
        if (!std::holds_alternative<RequestUnitList>(record) || std::exchange(isLed, true))
            return;
        const QPointF at = civilian.position();
        // Carries Cat's id as the sender's and the id of Bob's civilian, so Dan must not take the
        // sender for the owner.
        cat.room.sendDataToServer(UnitUpdate{.userID = cat.room.myUserID(),
                                             .playerName = cat.room.playerName(),
                                             .id = civilian.id(),
                                             .type = UnitType::CIVILIAN,
                                             .points = {at},
                                             .x = at.x(),
                                             .y = at.y()});
    });
    scenario.enter(dan);
    ASSERT_TRUE(scenario.runUntil([&] { return dan.panels.hud()->isShown(); }, 30));
    scenario.run(3);
    ASSERT_TRUE(isLed);
    // Without a copy here, the last check would prove nothing, since it lets a missing unit count
    // as dead.
    ASSERT_NE(dan.copyOf(civilian), nullptr);

    // A cell is 8 wide, so the civilian at 204 stands in cell 25 (204 / 8 = 25.5), in the middle
    // of the line from 22 to 28.
    ann.lightFire({22, 22}, {28, 28});
    ASSERT_TRUE(scenario.runUntil([&] { return civilian.state() == UnitState::DEAD; }, 30));
    scenario.run(2);
    const Unit* copy = dan.copyOf(civilian);
    EXPECT_TRUE(!copy || copy->state() == UnitState::DEAD);
}

// Bob's civilian outlasts him, and Ann, who commands, tells Cat of it. Once Ann has gone too, Cat commands and must
// know that Bob has left, to speak for his civilian in turn: Dan, who comes after, hears of it from her.
TEST_F(RoomTest, ACommanderTellsOfTheCiviliansOfPlayersWhoLeftBeforeItCame) {
    Member& ann = scenario.join("Ann");
    const QString civilianID = civilianLeftBehindBy(scenario.join("Bob"));
    Member& cat = scenario.join("Cat");
    scenario.run(3);
    ASSERT_NE(cat.units.find(UnitType::CIVILIAN, civilianID), nullptr);
    scenario.quit(ann);
    ASSERT_TRUE(scenario.runUntil([&] { return cat.room.isGameMaster(); }, 30));

    // Dan comes only once Cat commands, so he can have heard of the civilian from nobody but her,
    // and she herself never met Bob.
    Member& dan = scenario.join("Dan");
    scenario.run(3);
    EXPECT_NE(dan.units.find(UnitType::CIVILIAN, civilianID), nullptr);
}

// Ann, who commands, leaves just as Dan asks for the units, and never answers him. Cat, who has answered only for
// her own units, takes over while Dan still hears of them: she tells him of Bob's civilian, which nobody else would.
TEST_F(RoomTest, WhoeverTakesOverWhileANewcomerHearsOfTheUnitsTellsItOfTheCiviliansOfPlayersWhoLeft) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    Member& cat = scenario.join("Cat");
    const QString civilianID = civilianLeftBehindBy(bob);

    Member& dan = scenario.arrive("Dan");
    dan.line().delaySeconds = 0.2;
    scenario.enter(dan);
    // The empty status shows that Dan is no longer waiting for the map. Only now is Ann slowed to
    // 1 s, and she quits after 0.5 s, so that no answer of hers to his request for the units gets
    // out.
    ASSERT_TRUE(scenario.runUntil([&] { return dan.panels.hud()->isShown() && dan.notices.status().isEmpty(); }, 30));
    ann.line().delaySeconds = 1;
    scenario.run(0.5);
    scenario.quit(ann);
    ASSERT_TRUE(scenario.runUntil([&] { return cat.room.isGameMaster(); }, 30));
    scenario.run(3);
    EXPECT_NE(dan.units.find(UnitType::CIVILIAN, civilianID), nullptr);
}

// Records that name their sender truly may still reach for a unit that somebody else owns.
TEST_F(RoomTest, NobodyTakesOverOrMovesAnothersUnitButCiviliansAreEverybodys) {
    Member& ann = scenario.join("Ann");
    Member& eve = scenario.join("Eve");
    // Gives both units a road to stand on, on each member's own grid, because a direct change to a
    // cell is not sent to anybody. At 8 to a cell, 201 falls in cell 25 and 297 in cell 37.
    for (Member* member : {&ann, &eve})
        member->cell(25, 25).type = member->cell(37, 37).type = TerrainType::ROAD;
    const Unit& crew = scenario.place(ann, UnitType::CUT_TEAM, {201, 201});
    const Unit& civilian = scenario.place(ann, UnitType::CIVILIAN, {297, 297});
    scenario.run(1);
    ASSERT_TRUE(crew.isPlaced() && civilian.isPlaced());
    const QPointF standing = crew.position();
    const QString crewID = crew.id();
    const QString eveID = eve.room.myUserID();
    const auto moveOf = [&](const Unit& unit) {
        return UnitUpdate{
            .userID = eveID, .id = unit.id(), .type = unit.type(), .points = {{40, 40}}, .x = 40, .y = 40};
    };

    eve.room.sendDataToServer(AddUnit{.userID = eveID, .type = UnitType::CUT_TEAM, .unitID = crewID});
    eve.room.sendDataToServer(moveOf(crew));
    eve.room.sendDataToServer(moveOf(civilian));
    scenario.run(1);

    for (Member* member : {&ann, &eve}) {
        const Unit* copy = member->units.find(UnitType::CUT_TEAM, crewID);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->userID(), ann.room.myUserID());
        EXPECT_EQ(copy->position(), standing);
    }
    // The same object must still be there, moved rather than replaced. It started about 363 from
    // the target, so being within 20 shows that Eve's order was carried out.
    EXPECT_EQ(ann.copyOf(civilian), &civilian);
    EXPECT_LT(QLineF(civilian.position(), {40, 40}).length(), 20);
}

// The server of this game never sends these three, but the protocol lets another do so.
TEST_F(RoomTest, TheRoomItselfMaySetCellsAndAskForAReload) {
    Member& ann = scenario.join("Ann");
    RoomConnection& room = *ann.room.connection();
    const auto allBlits = [](int i, int state) {
        return encodePayload(Record{{"cell", Record{{"i", i}, {"j", 0}, {"state", state}, {"waterCount", 2}}}});
    };

    // Emitted on Ann's own connection as if the server had spoken, and handled at once, so no time
    // needs to run. The first lights cell 0 and its repeat adds nothing. The others are passed
    // over: one is for user "9", 77 is no cell state, and column 60 lies past the last, which is
    // 59. With cell 3 lit below, two cells burn.
    for (const Blit& blit : {Blit{0, 0, 1, 0, kAllUsers}, Blit{0, 0, 1, 0, kAllUsers}, Blit{1, 0, 1, 0, "9"},
                             Blit{2, 0, 77, 0, kAllUsers}, Blit{60, 0, 1, 0, kAllUsers}})
        emit room.blit(blit);
    emit room.allBlits(allBlits(3, 1), ann.room.myUserID());
    emit room.allBlits(allBlits(4, 1), "9");
    emit room.allBlits("not a payload", kAllUsers);
    EXPECT_EQ(ann.count(TerrainState::NORMAL), 60 * 60 - 2);
    EXPECT_EQ(ann.map.fire().treesOnFire().size(), 2u);
    EXPECT_EQ(ann.cell(3, 0).waterCount, 2);
    emit room.allBlits(allBlits(0, 2), kAllUsers);
    EXPECT_EQ(ann.map.fire().treesOnFire().size(), 1u);

    // A reload marked with Ann's own id leaves her map as it is. One with another id starts a
    // load, and when that finds no map she is put out of the room.
    emit room.loadMap(ann.room.myUserID());
    EXPECT_FALSE(ann.map.grid().isEmpty());
    // The message names no map, so there is none to be found.
    emit room.loadMap("9");
    scenario.run(1);
    EXPECT_EQ(ann.notices.alertMessage(), "Map not found.");
    EXPECT_FALSE(ann.room.connection() || ann.panels.hud()->isShown());
}

// However wet the room makes a cell, the commander can still tell a newcomer of it, and water it once more.
TEST_F(RoomTest, CellsThatTheRoomSoaksStillReachANewcomer) {
    Member& ann = scenario.join("Ann");
    RoomConnection& room = *ann.room.connection();
    // This is the largest int, so one more drop would overflow a count kept as it came. A wrapped
    // count would be negative, and the checks below ask for more than 0 on both screens.
    emit room.blit({0, 0, 1, std::numeric_limits<int>::max(), kAllUsers});
    emit room.allBlits(
        encodePayload(Record{{"cell", Record{{"i", 1}, {"j", 0}, {"state", 1}, {"waterCount", 1'000'000}}}}),
        kAllUsers);
    for (const int i : {0, 1})
        ann.map.drops().spray(ann.cell(i, 0), 1);

    Member& bob = scenario.join("Bob");
    for (const int i : {0, 1}) {
        EXPECT_GT(ann.cell(i, 0).waterCount, 0);
        EXPECT_GT(bob.cell(i, 0).waterCount, 0) << "the newcomer heard nothing of the cell";
    }
}

TEST_F(RoomTest, TheCommanderMayHaveEverybodyLoadAMapInMidFight) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    ann.lightFire({20, 30}, {40, 30});
    ann.cell(10, 10).type = bob.cell(10, 10).type = TerrainType::ROAD;
    ASSERT_TRUE(scenario.place(bob, UnitType::HOSE_TEAM, {81, 81}).isPlaced());
    bob.drag({81, 81}, {160, 81});
    const auto isWet = [](const TerrainCell& cell) { return cell.waterCount > 0; };
    ASSERT_TRUE(scenario.runUntil([&] { return std::ranges::any_of(ann.map.grid().cells(), isWet); }, 20));

    // Ann may send this because she commands; the same kind of record from Eve is refused in the
    // test of forged records. All 3600 cells must then be normal again and both players still
    // connected.
    ann.room.sendDataToServer(MapName{.mapName = "ProvingGround"});
    scenario.run(30);
    for (Member* member : {&ann, &bob}) {
        EXPECT_EQ(member->count(TerrainState::NORMAL), 60 * 60);
        EXPECT_TRUE(member->room.connection() && member->notices.status().isEmpty());
    }
}

TEST_F(RoomTest, NothingOfALeftGameReachesTheNextRoom) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    ann.game.kelvane().settings().setEnableMultiCore(true);
    ann.session.editor().settings = {.tool = TerrainEditor::Tool::Fill, .type = TerrainType::SAND};
    ann.drag({100, 100}, {100, 100});
    // With multi-core on, the fill is still with the worker when Ann leaves. Nothing of it may
    // turn up in the room that she enters next, so Bob's corner must stay a tree, and once he
    // listens he may hear only the three later names.
    ann.room.sendDataToServer(WalkieTalkieLock{"Ann"});

    // No time passes, so the worker's reply is still waiting when Ann leaves.
    ann.panels.panelMainMenu()->goToLobby();
    ann.game.kelvane().settings().setEnableMultiCore(false);
    EXPECT_FALSE(ann.panels.hud()->isShown());
    EXPECT_TRUE(ann.map.grid().isEmpty());
    scenario.enter(ann);
    scenario.run(3);
    ASSERT_EQ(ann.room.roster().totalNumPlayers(), 2);

    ann.game.kelvane().settings().setEnableMultiCore(true);
    QStringList speakers;
    const QObject listener;
    bob.room.on<WalkieTalkieLock>(&listener, [&](const WalkieTalkieLock& lock) { speakers << lock.user; });
    for (const char* name : {"first", "second", "third"})
        ann.room.sendDataToServer(WalkieTalkieLock{name});
    while (speakers.size() < 3) {
        scenario.run(0.1);
        ASSERT_TRUE(ann.room.connection());
    }
    EXPECT_THAT(speakers, ElementsAre("first", "second", "third"));
    EXPECT_EQ(bob.cell(0, 0).type, TerrainType::TREE);
}

TEST_F(RoomTest, AnIdlePlayerIsDroppedUnlessEditing) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    ann.panels.openMapEditor();
    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    scenario.run(1);
    // Both touch the screen at the same moment, which starts their idle time together. At ten
    // times the speed, 59 s are 9 min 50 s of game time, and 2 s more make 10 min 10 s, past the
    // limit of 10 min. Ann is spared because her editor is open.
    ann.drag({9, 9}, {9, 9});
    bob.drag({9, 9}, {9, 9});
    scenario.run(59);
    EXPECT_FALSE(bob.notices.hasAlert());
    scenario.run(2);

    EXPECT_EQ(bob.notices.alertMessage(), "Are you afk? It's been 10min.");
    EXPECT_EQ(bob.notices.alertButton(), "Exit Game");
    EXPECT_TRUE(bob.map.grid().isEmpty());
    EXPECT_FALSE(ann.notices.hasAlert());
    EXPECT_EQ(ann.room.roster().totalNumPlayers(), 1);
}

TEST_F(RoomTest, TheGameSpeedReachesEverybodyButTheNightStaysWithTheCommander) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    ann.panels.panelMainMenu()->setNight(true);
    ann.panels.panelMainMenu()->gameSpeedSlider()->setValue(300);
    Member& cat = scenario.join("Cat");
    for (Member* member : {&ann, &bob, &cat}) {
        EXPECT_EQ(member->clock.gameSpeed(), 3);
        EXPECT_EQ(member->panels.panelMainMenu()->gameSpeedSlider()->label(), "Game Speed at 300%");
        EXPECT_EQ(member->map.painter().isNight(), member == &ann);
    }

    // A game left at a standstill must not hold up the next.
    ann.panels.panelMainMenu()->gameSpeedSlider()->setValue(0);
    ann.panels.panelMainMenu()->goToLobby();
    scenario.enter(ann);
    EXPECT_TRUE(scenario.runUntil([&] { return ann.panels.hud()->isShown(); }, 5));
    EXPECT_FALSE(ann.map.painter().isNight());
    EXPECT_FALSE(ann.panels.panelMainMenu()->isNight());
}

TEST_F(RoomTest, AVoiceMessageIsPlayedByEverybody) {
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    ann.panels.hud()->setTalking(true);
    scenario.run(1.2);
    EXPECT_EQ(bob.panels.hud()->voiceCaption(), "Ann(guest) is recording message..");
    ann.panels.hud()->setTalking(false);
    scenario.run(0.3);

    EXPECT_EQ(bob.panels.hud()->voiceCaption(), "Ann(guest) is speaking..");
    ASSERT_EQ(bob.voiceOutput.played.size(), 1u);
    // The 1.2 s of talking must give about one second's worth of samples, within 600. Ann hears
    // her own message as Bob does.
    EXPECT_NEAR(double(bob.voiceOutput.played[0].size()), kVoiceSampleRate, 600);
    EXPECT_EQ(ann.voiceOutput.played, bob.voiceOutput.played);
}

} // namespace
} // namespace outland::test
