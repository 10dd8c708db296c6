/*
 * Plays two clients, joined by a table that relays what one sends to the other at once, and checks
 * that their unit lists stay alike and that each refuses records it should not accept. Units are
 * placed by simulated touches, which send records through the owner's room; a test then reads
 * those records back, looks for the copy on the guest's screen, or delivers an altered record
 * straight into one room. Clocks move only when a test runs frames, so a dying unit or a
 * half-drawn path holds still between steps. Many tests clear the sent records first, so that
 * their counts cover just the step in question.
 */
#include "service/Protocol.h"
#include "units/Admission.h"
#include "units/Player.h"

namespace outland::test {
namespace {

using enum UnitType;

struct Registry : testing::Test {
    /// What the owner last said of its unit, as the guest would forge it.
    UnitUpdate forgedUpdate() const {
        // Needs at least one update in the owner's sent records, so a test must have placed a unit
        // first; `back()` on an empty list is undefined.
        UnitUpdate update = owner.room.sentOf<UnitUpdate>().back();
        // Only the user changes: the id is still that of the owner's unit, so a caller that wants
        // a separate unit must set its own.
        update.userID = "2";
        update.x = 300;
        update.points = {};
        return update;
    }

    // Must be declared before the two references, as members are initialised in order and `join()`
    // works on the table.
    Table table;
    // Joins first and so gets ID "1", the commander; the guest gets "2", the ID that forged
    // updates carry. Both references outlast later joins, because a deque does not move its
    // elements when it grows at the end.
    Player& owner = table.join();
    Player& guest = table.join();
};

TEST_F(Registry, ACopyShowsOncePlacedAndHearsOfADrawingEveryTenthFrame) {
    Unit& crew = owner.add(CUT_TEAM);
    const Unit& copy = *guest.units.find(CUT_TEAM, crew.id());
    EXPECT_FALSE(copy.look().isVisible);
    owner.drag(crew.position(), Player::kOnRoad);
    EXPECT_TRUE(copy.look().isVisible);

    owner.room.sent.clear();
    owner.press(Player::kOnRoad);
    owner.move({300, 82});
    owner.frames(1);
    EXPECT_EQ(owner.room.sent.size(), 1U) << "the first word of a new path goes at once";
    // Frame 1 sent the first word and frames 2 to 10 send none. The next ten frames bring the
    // second, and the lift sends the third without waiting for a tenth frame.
    owner.frames(9);
    EXPECT_EQ(owner.room.sent.size(), 1U);
    owner.frames(10);
    owner.lift({300, 82});
    EXPECT_EQ(owner.room.sent.size(), 3U);
    EXPECT_EQ(guest.sounds.played, QStringList{"CutTeam"}) << "once for the whole drawing";

    table.seconds(2);
    EXPECT_NEAR(copy.dotAlpha(0), 0.4, 1e-9);
    EXPECT_EQ(crew.dotAlpha(0), 1);
    EXPECT_EQ(copy.bubble().kind(), SpeechBubble::Kind::None);
}

TEST_F(Registry, APlayersResetSparesCiviliansAndLateUpdatesBringNothingBack) {
    owner.place(CIVILIAN);
    guest.place(ENGINE, {300, 82});
    owner.place(HOSE_TEAM, {200, 82});
    // Kept from before the reset and delivered after it, like a record that was overtaken on its
    // way.
    const UnitUpdate late = owner.room.sentOf<UnitUpdate>().back();
    table.seconds(0.1);
    owner.room.sendDataToServer(ResetUnitsByUserID{"1"});
    guest.room.deliver(late, "1");
    for (const Player* player : {&owner, &guest}) {
        EXPECT_THAT(player->units.unitList(), testing::ElementsAre(testing::Property(&Unit::type, CIVILIAN),
                                                                   testing::Property(&Unit::type, ENGINE)));
        // The hose team's water has to go with it, on both screens.
        EXPECT_EQ(player->wetCells(), 0);
    }

    // Loading a map empties the registry and also forgets which units were removed, so the very
    // update that was refused above is now accepted.
    guest.load(flatGrid(80, 60));
    EXPECT_TRUE(guest.units.unitList().empty());
    guest.room.deliver(late, "1");
    EXPECT_NE(guest.units.find(HOSE_TEAM, late.id), nullptr) << "whoever comes back takes the room's units anew";
}

// A change of mode on the way leaves the path out, and every copy goes on along the one that it last heard of; a
// newcomer, who has heard of none, is told the path whatever it is.
TEST_F(Registry, AnUpdateOnTheSamePathLeavesItOutAndCopiesKeepTheirs) {
    Unit& crew = owner.place(CUT_TEAM);
    owner.drag(crew.position(), {400, 82});
    table.seconds(0.5);
    const Unit& copy = *guest.units.find(CUT_TEAM, crew.id());
    // Guards the comparisons below, which would prove little on a path of one or two points.
    ASSERT_GT(crew.route().path().points().size(), 2U);

    owner.room.sent.clear();
    owner.choose("Run");
    const UnitUpdate changed = owner.room.sentOf<UnitUpdate>().back();
    EXPECT_TRUE(changed.points.empty());
    EXPECT_EQ(changed.isSamePath, true);
    table.seconds(0.5);
    EXPECT_EQ(copy.route().path().points(), crew.route().path().points());
    EXPECT_EQ(copy.state(), crew.state());

    owner.room.sent.clear();
    owner.room.sendDataToServer(RequestUnitList{});
    const UnitUpdate introduced = owner.room.sentOf<UnitUpdate>().back();
    EXPECT_EQ(introduced.points, crew.route().path().points());
    EXPECT_FALSE(introduced.isSamePath);

    owner.drag(crew.position(), {200, 82});
    EXPECT_FALSE(owner.room.sentOf<UnitUpdate>().back().points.empty()) << "a new path";
}

// While the finger draws on, a word brings only the points that follow the path of the last one. A client that holds
// less of that path, such as one that has not heard of the unit, cannot make the path up from it.
TEST_F(Registry, AWordOfAPathDrawnOnBringsOnlyTheNewPoints) {
    Unit& crew = owner.place(CUT_TEAM);
    owner.press(crew.position());
    owner.move(crew.position() + QPointF(100, 0));
    owner.frames(1);
    // The frame just run sent the first word, so this is the number of points that the guest holds
    // by now.
    const std::size_t toldBefore = crew.route().path().points().size();
    owner.move(crew.position() + QPointF(300, 0));
    owner.frames(10);
    owner.lift(crew.position() + QPointF(300, 0));

    const std::vector<UnitUpdate> sent = owner.room.sentOf<UnitUpdate>();
    // The last word is the lift's, so the one before it is the word sent during the ten frames.
    const UnitUpdate& drawnOn = sent[sent.size() - 2];
    EXPECT_EQ(drawnOn.keptPoints, static_cast<int>(toldBefore));
    EXPECT_EQ(drawnOn.points.size() + toldBefore, crew.route().path().points().size() - 1) << "all but the lift's";
    EXPECT_EQ(sent.back().points, crew.route().path().points()) << "the lift's word brings it whole";
    const Unit& copy = *guest.units.find(CUT_TEAM, crew.id());
    EXPECT_EQ(copy.route().path().points(), crew.route().path().points());

    // A second table is a separate room, so nothing of the crew has reached this player before the
    // partial word does.
    Table elsewhere;
    Player& stranger = elsewhere.join();
    stranger.room.deliver(drawnOn, "1");
    EXPECT_EQ(stranger.units.find(CUT_TEAM, crew.id()), nullptr);
}

// Word by word, a forged drawing could grow a path without end on every other screen.
TEST_F(Registry, AWordDrawingOnPastWhatAFingerCanDrawIsDropped) {
    Unit& crew = owner.place(CUT_TEAM);
    owner.drag(crew.position(), crew.position() + QPointF(100, 0));
    const Unit& copy = *guest.units.find(CUT_TEAM, crew.id());
    const std::vector<QPointF> told = copy.route().path().points();
    ASSERT_EQ(told, crew.route().path().points());

    UnitUpdate drawnOn = owner.room.sentOf<UnitUpdate>().back();
    drawnOn.keptPoints = static_cast<int>(told.size());
    // Kept and new points together come to kAirDots + 2, one more than allowed. If 6 points were
    // told, kAirDots - 4 new ones are added. The word is refused whole, not cut short, and with
    // one point fewer it lands exactly on the limit.
    drawnOn.points.assign(Unit::kAirDots + 1 - told.size() + 1, told.back() + QPointF(0, 10));
    guest.room.deliver(drawnOn, "1");
    EXPECT_EQ(copy.route().path().points(), told) << "a point past the longest path";
    drawnOn.points.pop_back();
    guest.room.deliver(drawnOn, "1");
    EXPECT_EQ(std::ssize(copy.route().path().points()), Unit::kAirDots + 1) << "the longest path";
}

// Every owner resends type by type, so that newcomers stack the units alike.
TEST_F(Registry, ANewcomerHearsOfThePlacedUnitsTypeByType) {
    // Placed in the reverse of the expected order, so resending in order of placement would fail
    // the test.
    owner.place(ENGINE, {300, 82});
    owner.place(CIVILIAN, {200, 82});
    owner.place(HOSE_TEAM);
    owner.room.sent.clear();
    owner.room.sendDataToServer(RequestUnitList{});

    std::vector<UnitType> resent;
    for (const UnitUpdate& update : owner.room.sentOf<UnitUpdate>())
        resent.push_back(update.type);
    EXPECT_THAT(resent, testing::ElementsAre(HOSE_TEAM, CIVILIAN, ENGINE));
}

TEST_F(Registry, AUnitAddedAgainIsChargedOnceAndOutlivesItsEarlierDeath) {
    Unit& crew = owner.place(CUT_TEAM);
    const QString id = crew.id();
    owner.choose("Run");
    crew.die();
    // Nine frames leave the death under way when the same unit is added again; the 3 s that follow
    // give that death time to finish, and it must not take the new unit along.
    table.seconds(0.3);
    owner.room.sendDataToServer(owner.room.sentOf<AddUnit>().front());
    table.seconds(3);

    // Looked up anew, because the earlier reference belongs to the unit that died.
    const Unit* again = owner.units.find(CUT_TEAM, id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->state(), UnitState::CUT);
    EXPECT_EQ(again->look().scale, 1);
    // One cut team costs 4; charged twice, it would come to 8.
    EXPECT_EQ(owner.units.numUnits(), 4);
}

// A newcomer hears of the zombies on the map from the commander.
TEST_F(Registry, OnlyTheCommanderBringsExplosivesAndOnlyTheRoomZombiesThatTheCommanderTellsOf) {
    // Gives `forgedUpdate()` a sent update to start from.
    owner.place(ENGINE);
    Player& witness = table.join();
    const auto arrives = [&](UnitType type, const QString& sender, bool byUpdate) {
        UnitUpdate update = forgedUpdate();
        update.type = type;
        update.userID = sender == kRoomSenderID ? "1" : sender;
        // A fresh id for each try, so that no result depends on a unit that came or was refused
        // before.
        update.id = QString::number(witness.unitCounter++);
        const AddUnit add{.userID = update.userID, .type = type, .unitID = update.id};
        witness.room.deliver(byUpdate ? GameData(update) : add, sender);
        return witness.units.find(type, update.id) != nullptr;
    };
    // Each sender is tried with an AddUnit first and an update second. The commander's zombie is
    // the one case where the two differ: it comes by update only, while a new one has to be added
    // by the room itself.
    for (const bool byUpdate : {false, true}) {
        EXPECT_TRUE(arrives(EXPLOSIVE, "1", byUpdate));
        EXPECT_FALSE(arrives(EXPLOSIVE, "2", byUpdate));
        EXPECT_EQ(arrives(ZOMBIE, "1", byUpdate), byUpdate);
        EXPECT_FALSE(arrives(ZOMBIE, "2", byUpdate));
        EXPECT_FALSE(arrives(POLICE, "1", byUpdate));
    }
    EXPECT_TRUE(arrives(ZOMBIE, kRoomSenderID, false));
}

// The budget bounds the units that cost; free ones, such as smokejumper planes, are bounded by count.
TEST_F(Registry, APeerCannotMakeThisClientHoldMoreAndMore) {
    owner.place(ENGINE);
    UnitUpdate update = forgedUpdate();
    update.type = SMOKEJUMPER_PLANE;
    const auto send = [&](const QString& id) {
        update.id = id;
        owner.room.deliver(update, "2");
    };
    // One character too long, with an empty path, so the id alone can be the reason for refusal.
    // The next record has a short id and one point too many.
    send(QString(Admission::kMaxTextLength + 1, u'x'));
    update.points.resize(Unit::kAirDots + 2);
    send("long path");
    EXPECT_EQ(owner.units.unitList().size(), 1U);

    update.points.clear();
    // Ten more than one player may have; the engine is the owner's and does not count towards the
    // guest's limit, hence the 1 in the sum.
    for (int n = 0; n < Admission::kMaxUnitsPerPlayer + 10; ++n)
        send(QString::number(n));
    EXPECT_EQ(owner.units.unitList().size(), 1U + Admission::kMaxUnitsPerPlayer);

    owner.room.deliver(ResetUnitsByUserID{"2"}, "2");
    send("next");
    // An update for a removed unit is normally ignored, but the memory of removed units is
    // limited, and "0" was the first of a great many.
    send("0");
    EXPECT_NE(owner.units.find(SMOKEJUMPER_PLANE, "0"), nullptr) << "so many removed units are not remembered";
}

// What another screen counts against a player: its units there, each once, and none that is on its way out.
TEST_F(Registry, AScreenCountsEachOwnersUnitsOnceAndNotThoseThatAreDying) {
    // Both screens need the same limit, since each works out for itself whether a unit still fits.
    for (Player* player : {&owner, &guest})
        player->room.membership().maxUnits = 28;
    Unit& hotshots = owner.place(HOTSHOTS);
    const auto arrives = [&](UnitType type, const QString& id) {
        // Sent through the guest's own room, so that the guest judges it as sender and the owner
        // as receiver.
        guest.room.sendDataToServer(AddUnit{.userID = "2", .type = type, .unitID = id});
        const bool comes = owner.units.find(type, id) != nullptr;
        EXPECT_EQ(guest.units.find(type, id) != nullptr, comes) << "the two screens disagree";
        return comes;
    };
    EXPECT_TRUE(arrives(BOMBER, "b")) << "the owner's hotshots are no charge to another";
    EXPECT_TRUE(arrives(BOMBER, "b")) << "the same unit anew is charged once";
    EXPECT_TRUE(arrives(HOSE_TEAM, "h"));
    // A cut team costs 4, so the bomber and the hose team must already take up more than 24 of the
    // 28.
    EXPECT_FALSE(arrives(CUT_TEAM, "c"));
    EXPECT_FALSE(arrives(HOTSHOTS, "elite"));

    // Each unit is put to death on both screens, so that their counts still agree. No frame runs
    // after this, so the dead stay in the list.
    owner.units.find(BOMBER, "b")->die();
    guest.units.find(BOMBER, "b")->die();
    hotshots.die();
    guest.units.find(HOTSHOTS, hotshots.id())->die();
    EXPECT_TRUE(arrives(HOTSHOTS, "elite")) << "nor do the dying count, though they are still on show";
    // The dying hotshots and bomber, the hose team, and the new hotshots.
    EXPECT_EQ(owner.units.unitList().size(), 4U);
}

TEST_F(Registry, NightChangesThePicturesOfUnitsPresentAndToCome) {
    const Unit& engine = owner.place(ENGINE);
    owner.map.painter().setNight(true);
    EXPECT_EQ(engine.look().icon.name, "EngineNight");
    // This unit is created after nightfall and never placed, so it must get its night picture on
    // being added.
    EXPECT_EQ(owner.add(CUT_TEAM).look().icon.name, "CutTeamNight");
}

} // namespace
} // namespace outland::test
