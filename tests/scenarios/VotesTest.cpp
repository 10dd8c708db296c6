/*
 * Plays out votes on resetting the game and on kicking a player, in simulated rooms of one to five
 * members. A request goes out through the caller's panels, simulated time carries it to the
 * others, and answers come back through their vote panels or straight through the session when a
 * test needs a vote that no panel would offer. The outcome is read from what members see: chat
 * lines, notices, the roster and who commands. Requests and answers must be followed by running
 * the scenario, or the other members have not heard of them yet.
 */
#include "platform/Payload.h"
#include "service/RoomConnection.h"
#include "support/Scenario.h"
#include "support/TestMap.h"

#include <gmock/gmock.h>

namespace outland::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// A room of players "P0", who commands, "P1" and so on, all with accounts.
struct Assembly : Scenario {
    explicit Assembly(int size) : Scenario(flatGrid(20, 20)) {
        // The order of joining matters: the first to join commands, so index 0 is the commander
        // until a reset passes.
        for (int index = 0; index < size; ++index)
            players.push_back(&join("P" + QString::number(index), SignIn::Account));
    }

    Member& operator[](int index) { return *players.at(static_cast<std::size_t>(index)); }

    void callReset(int index) {
        (*this)[index].panels.hud()->press(Hud::ResetButton);
        run(0.3);
    }

    // The commander is the one who asks. The name must be in the panel's list, since indexOf gives
    // -1 for one that is not, and of two equal names the first is taken.
    void callKick(const QString& name) {
        KickPanel& panel = *players[0]->panels.kickPanel();
        players[0]->panels.hud()->press(Hud::KickButton);
        panel.select(static_cast<int>(panel.playerList().indexOf(name)));
        panel.onKickClicked();
        run(0.3);
    }

    // The half second lets the vote reach the room and its result come back, so callers can check
    // the outcome right after each answer.
    void answer(VotePanel* panel, bool isYes) {
        EXPECT_TRUE(panel->isShown());
        panel->answer(isYes);
        run(0.5);
    }

    std::vector<Member*> players;
};

// The smallest numbers of votes that decide a request in a room of the given size. One vote fewer
// must leave it open.
struct Threshold {
    int players;
    int yesToPass;
    int noToFail;
};

TEST(ResetVoteTest, ItTakesMoreThanHalfToPassAndHalfToFail) {
    // Shares are of the whole room, the requester included. With five players, 2 yes votes are 40%
    // and 3 are 60%, so 3 pass; with four, 2 no votes are 50% and already fail it. Only the first
    // element names its type, and the others take theirs from it.
    for (const auto [size, yesToPass, noToFail] : {Threshold{2, 2, 1}, {3, 2, 2}, {4, 3, 2}, {5, 3, 3}}) {
        SCOPED_TRACE(size);
        Assembly room(size);
        room.callReset(0);
        for (int voter = 0; voter < noToFail; ++voter)
            room.answer(room[voter].panels.resetVotePanel(), false);
        EXPECT_EQ(room[0].chatLines.count("[ Game will not be reset. ]"), 1);
        // The last player has not voted in any of the four sizes, so this shows that a failed
        // request also closes the panel of those who never answered.
        EXPECT_FALSE(room[size - 1].panels.resetVotePanel()->isShown());

        // The fire and the open editor give the reset something to undo.
        room[0].lightFire({5, 5}, {9, 5});
        room[0].panels.openMapEditor();
        // P1 asks this time, because P0 would still have to wait after its own failed request.
        room.callReset(1);
        for (int voter = 0; voter < yesToPass; ++voter) {
            // Checked before each yes, so a reset that passed one vote too early would be caught
            // here.
            EXPECT_TRUE(room[0].room.isGameMaster());
            room.answer(room[voter].panels.resetVotePanel(), true);
        }
        room.run(2);
        for (Member* player : room.players) {
            // The map is 20 by 20, so 400 normal cells mean that no trace of the fire is left on
            // any member's map.
            EXPECT_EQ(player->count(TerrainState::NORMAL), 400);
            // Command passes to the member who asked for the reset, and to nobody else.
            EXPECT_EQ(player->panels.hud()->isCommander(), player == &room[1]);
            EXPECT_FALSE(player->panels.resetVotePanel()->isShown());
        }
        EXPECT_EQ(room[0].panels.panelMapEditor()->page(), PanelMapEditor::Nothing);
    }
}

TEST(ResetVoteTest, AMemberCountsOnceHoweverOftenItVotes) {
    Assembly room(3);
    room.callReset(2);
    // The votes go through the session, since the panel is meant for a single answer. Counted
    // three times they would make 100% and pass; counted once they are 1 of 3, or 33%, and are
    // announced once.
    for (int again = 0; again < 3; ++again)
        room[2].session.resetVote().vote("P2", true);
    room.run(1);
    EXPECT_EQ(room[0].chatLines.filter("YES"), QStringList{"[ YES 33% | NO 0% ]"});
    EXPECT_TRUE(room[0].room.isGameMaster());
}

// Two requests, one after the other: the older one's votes and its failure are no part of the newer one.
TEST(ResetVoteTest, EachRequestIsDecidedOnItsOwnVotes) {
    Assembly room(3);
    room.callReset(0);
    room.callReset(1);
    ASSERT_TRUE(room[2].panels.resetVotePanel()->isShown());
    // Two no votes of three end P0's request. P2's panel already asks about P1's request by then,
    // so it has to stay open.
    for (int voter : {0, 2})
        room[voter].session.resetVote().vote("P0", false);
    room.run(1);
    EXPECT_EQ(room[0].chatLines.count("[ Game will not be reset. ]"), 1);
    EXPECT_TRUE(room[2].panels.resetVotePanel()->isShown());

    // Having said no to the older request, P2 still has its voice in the newer one.
    for (int voter : {1, 2})
        room[voter].session.resetVote().vote("P1", true);
    room.run(1);
    EXPECT_TRUE(room[1].room.isGameMaster());
    EXPECT_THAT(room[1].chatLines, Contains("[ P1 has reset the game and is now Incident Commander(IC). ]"));
}

// The room decides by the votes that it can read; a screen that counted others would announce resets that never come.
TEST(ResetVoteTest, AVoteThatTheRoomCannotReadCountsNowhere) {
    Assembly room(2);
    room.callReset(1);
    QString noise;
    // The letters follow no simple pattern, so that the record stays above the size limit even if
    // the encoding shortens repeats. Unsigned overflow wraps by definition, which gives the same
    // letters on each run. The assertion on the size below guards this.
    for (unsigned seed = 1; noise.size() < 8000; seed = seed * 1103515245 + 12345)
        noise += QChar('a' + (seed >> 16) % 26);
    // Three ways to be unreadable: too long, the same fields in another order, and encoded with a
    // different dictionary.
    const QByteArray padded = encodePayload(Record{{"action", 11}, {"requestedBy", "P1"}, {"padding", noise}});
    const QByteArray late = encodePayload(Record{{"requestedBy", "P1"}, {"action", 11}});
    const QByteArray otherDictionary = encodePayload(Record{{"action", 11}, {"requestedBy", "P1"}}, "requestedBy P1");
    ASSERT_GT(padded.size(), kMaxVoteRecordBytes);
    for (const QByteArray& bytes : {padded, late, otherDictionary})
        room[0].room.connection()->sendGameData(bytes);
    // P1's own yes is the only one to count, which makes 1 of 2. Had one of P0's records counted
    // as well, the share would not stand at 50%.
    room.answer(room[1].panels.resetVotePanel(), true);
    EXPECT_THAT(room[1].chatLines.filter("YES"), ElementsAre("[ YES 50% | NO 0% ]"));
    EXPECT_TRUE(room[0].room.isGameMaster());
}

TEST(ResetVoteTest, ASecondRequestWaitsAMinuteEvenInAPausedGame) {
    Assembly room(2);
    // With the game speed at 0 the game stands still, but the wait between requests must go on.
    room[0].session.gameSpeed().gameSpeedSlider().setValue(0);
    room.callReset(0);
    room.answer(room[1].panels.resetVotePanel(), false);
    // The two helpers have already run 0.3 and 0.5 seconds, so this brings the time since the
    // request to 30 seconds and leaves 30 of the minute.
    room.run(29.2);
    room.callReset(0);
    EXPECT_THAT(room[0].notices.alertMessage().toStdString(), testing::HasSubstr("Please wait 30 seconds"));
    EXPECT_FALSE(room[1].panels.resetVotePanel()->isShown());

    // Together with the 30 seconds before and the 0.3 of the refused request, this passes the
    // minute. It also shows that a refused request does not start the wait anew.
    room.run(31);
    room.callReset(0);
    EXPECT_TRUE(room[1].panels.resetVotePanel()->isShown());
    room[1].panels.panelMainMenu()->goToLobby();
    EXPECT_FALSE(room[1].panels.resetVotePanel()->isShown());
}

// With nobody else to ask, no vote is answered here: the reset must be done within the 0.3 seconds
// that callReset runs.
TEST(ResetVoteTest, ALonePlayerResetsAtOnceOnlineAndOffline) {
    Assembly room(1);
    Member& player = room[0];
    for (const bool isOffline : {false, true}) {
        if (isOffline) {
            player.panels.panelMainMenu()->goToLobby();
            player.session.connection().playOffline();
            player.session.mapLoader().loadMap("ProvingGround");
            room.run(1);
        }
        player.lightFire({5, 5}, {9, 5});
        room.run(1.5);
        // Without a burning cell the check after the reset would pass even if the reset did
        // nothing.
        ASSERT_GT(player.count(TerrainState::FIRE), 0);
        room.callReset(0);
        EXPECT_EQ(player.count(TerrainState::NORMAL), 400) << isOffline;
    }
}

// The player in question has no voice, so the shares are of everybody else, the commander included.
TEST(KickVoteTest, ItTakesMoreThanHalfOfTheOthersToKickAndHalfToKeep) {
    // One player less votes than the room holds. With four players there are three voices: 2 yes
    // votes are 67% and kick, while 1 no is 33% and decides nothing. With five there are four, so
    // 2 no votes are 50% and keep the player.
    for (const auto [size, yesToKick, noToKeep] : {Threshold{2, 1, 1}, {3, 2, 1}, {4, 2, 2}, {5, 3, 2}}) {
        SCOPED_TRACE(size);
        Assembly room(size);
        const QString target = "P" + QString::number(size - 1);
        room.callKick(target);
        for (int voter = 0; voter < noToKeep; ++voter)
            room.answer(room[voter].panels.kickVotePanel(), false);
        EXPECT_EQ(room[0].chatLines.count("[ " + target + " will not be kicked. ]"), 1);

        // A new request soon after the last one is denied, even about another player, so more than
        // a minute has to pass.
        room.run(61);
        room.callKick(target);
        for (int voter = 0; voter < yesToKick; ++voter) {
            // The roster must still be full before each yes, which catches a kick that comes one
            // vote early. The target has the last index and is never among these voters.
            EXPECT_EQ(room[0].room.roster().totalNumPlayers(), size);
            room.answer(room[voter].panels.kickVotePanel(), true);
        }
        room.run(1);
        EXPECT_EQ(room[0].room.roster().totalNumPlayers(), size - 1);
        EXPECT_EQ(room[size - 1].notices.alertTitle(), "Incident Commander removed you!");
    }
}

// Names come with each member's introduction, which may still be on its way; the commander's too.
TEST(KickVoteTest, TheListLeavesOutOnlyOneselfAndTheCommanderWhateverTheirNames) {
    Assembly room(4);
    Roster& roster = room[1].room.roster();
    // In P1's roster this blanks the commander P0 and P2. The list must then hold P2 without a
    // name, and still leave out the commander, who can only be told apart by the user ID.
    for (const QString& userID : roster.users()) {
        if (userID != room[1].room.myUserID() && userID != room[3].room.myUserID())
            roster.setName(userID, "", std::nullopt);
    }
    EXPECT_THAT(room[1].session.kickVote().candidates(), ElementsAre("", "P3"));
}

TEST(KickVoteTest, AMemberIsListedOnlyByTheNameThatItSignedInWith) {
    Assembly room(3);
    const QString impostorID = room[2].room.myUserID();
    // P2 introduces itself to the commander as P1 and as an admin. Both the kick list and the chat
    // must go on using the name from its sign-in.
    room[2].room.sendDataToServer(Username{"P1", impostorID, UserType::ADMIN, room[0].room.myUserID()});
    room[2].session.connection().chat().sendMessage("Let me command");
    room.run(1);
    EXPECT_THAT(room[0].session.kickVote().candidates(), ElementsAre("P1", "P2"));
    EXPECT_THAT(room[0].chatLines, Contains("P2: Let me command"));
}

TEST(KickVoteTest, AMajorityOfTheOthersRemovesAPlayerUntilTheNextDay) {
    Assembly room(5);
    room.callKick("P4");
    EXPECT_THAT(room[0].panels.kickPanel()->playerList(), ElementsAre("P1", "P2", "P3", "P4"));
    EXPECT_FALSE(room[4].panels.kickVotePanel()->isShown());

    // Neither the accused nor a vote on somebody else counts.
    room[4].session.kickVote().vote("P4", "P0", false);
    // P3 votes about P1, whom nobody has asked to kick. With this vote or the accused's counted,
    // the shares below would differ.
    room[3].session.kickVote().vote("P1", "P0", true);
    for (int voter = 0; voter < 3; ++voter)
        room.answer(room[voter].panels.kickVotePanel(), true);
    // Of five players four have a voice, so each yes adds 25%. At 50% the vote is still open, and
    // the third yes removes P4.
    EXPECT_THAT(room[1].chatLines.filter("YES"),
                ElementsAre("[ YES 25% | NO 0% ]", "[ YES 50% | NO 0% ]", "[ YES 75% | NO 0% ]"));
    EXPECT_EQ(room[4].notices.alertTitle(), "Incident Commander removed you!");
    EXPECT_EQ(room[0].room.roster().totalNumPlayers(), 4);
    const ContainerJoinGame& roomList = *room[4].game.entrance()->lobby()->joinGameContainer();
    ASSERT_EQ(roomList.rowCount(), 1);
    EXPECT_EQ(roomList.refusalOf(0), "Kicked");

    // The record is the account's, so another device knows of it too.
    const auto isBarred = [&] {
        return room.arrive("P4", Scenario::SignIn::Account).session.connection().account().wasKickedFrom(room.roomID());
    };
    EXPECT_TRUE(isBarred());
    room.members().clear();
    // Thirteen hours are enough, not a full 24: the bar ends with the day and not a day's length
    // after the kick.
    room.service.clock.realTime().advance(13 * 60 * 60);
    EXPECT_FALSE(isBarred());
}

TEST(KickVoteTest, ATieKeepsThePlayer) {
    Assembly room(3);
    room.callKick("P2");
    room.answer(room[0].panels.kickVotePanel(), true);
    room.answer(room[1].panels.kickVotePanel(), false);
    EXPECT_THAT(room[2].chatLines, testing::IsSupersetOf({"[ YES 50% | NO 50% ]", "[ P2 will not be kicked. ]"}));
    EXPECT_EQ(room[0].room.roster().totalNumPlayers(), 3);

    // The failed vote was about P2, yet asking about P1 right away is refused too, so the wait
    // belongs to the requester and not to the target.
    room.callKick("P1");
    EXPECT_EQ(room[0].notices.alertTitle(), "Vote Request Denied");
}

TEST(KickVoteTest, AGuestsKickIsKeptOnTheDeviceAndAnAdminStays) {
    Assembly room(1);
    // An account has to exist before its type can be set, so Root signs in once and leaves before
    // coming back as an admin.
    room.quit(room.arrive("Root", Scenario::SignIn::Account));
    ASSERT_TRUE(room.service.accounts.setUserType("Root", UserType::ADMIN));
    Member& admin = room.join("Root", Scenario::SignIn::Account);
    Member& guest = room.join("Gus");

    room.callKick("Root");
    // Both voters say yes, so the vote itself passes, and only the target's standing keeps it in
    // the room.
    room.answer(room[0].panels.kickVotePanel(), true);
    room.answer(guest.panels.kickVotePanel(), true);
    EXPECT_THAT(room[0].chatLines, Contains("[ Cannot remove Root from game, they are ADMIN. ]"));
    EXPECT_TRUE(admin.room.connection());

    room.run(61);
    room.callKick("Gus(guest)");
    room.answer(room[0].panels.kickVotePanel(), true);
    room.answer(admin.panels.kickVotePanel(), true);
    EXPECT_EQ(guest.notices.alertTitle(), "Incident Commander removed you!");
    // What quit returns is handed to the new arrival, so that Gus comes back on the same device. A
    // guest has no account that could carry the record.
    Member& returned = room.arrive("Gus", Scenario::SignIn::Guest, room.quit(guest));
    EXPECT_TRUE(returned.session.connection().account().wasKickedFrom(room.roomID()));
}

// What a modified client may send without a vote: its own reset, or the commander's order to leave.
TEST(KickVoteTest, NobodysWordAloneResetsTheGameOrRemovesAPlayer) {
    Assembly room(3);
    // P2 does not command and has asked for no vote. The commander's order below also lacks one,
    // so neither may change the roster or who commands.
    room[2].room.sendResetGame();
    room[0].room.sendDataToServer(KickPlayer{"P1"});
    room.run(1);
    for (Member* player : room.players) {
        EXPECT_TRUE(player->room.connection());
        EXPECT_EQ(player->room.gameMasterID(), room[0].room.myUserID());
        EXPECT_EQ(player->room.roster().totalNumPlayers(), 3);
    }
}

// A question about a player stays until it is answered or left behind, and one about a reset is not the kick's to end.
TEST(KickVoteTest, AKickVoteOutlastsAResetButNotLeavingTheGame) {
    Assembly room(4);
    room.callReset(1);
    // Both votes are open at once, so P2 has two panels, and deciding one must not touch the
    // other.
    room.callKick("P3");
    for (int voter = 0; voter < 2; ++voter)
        room.answer(room[voter].panels.kickVotePanel(), false);
    EXPECT_THAT(room[2].chatLines, Contains("[ P3 will not be kicked. ]"));
    EXPECT_TRUE(room[2].panels.resetVotePanel()->isShown());
    // P2 has not answered, and its kick panel stays even though the vote is decided. A failed
    // reset request, by contrast, closes the panel of those who have not answered.
    EXPECT_TRUE(room[2].panels.kickVotePanel()->isShown());

    for (int voter = 0; voter < 3; ++voter)
        room[voter].session.resetVote().vote("P1", true);
    room.run(1);
    ASSERT_TRUE(room[1].room.isGameMaster());
    EXPECT_TRUE(room[2].panels.kickVotePanel()->isShown());
    room[2].panels.panelMainMenu()->goToLobby();
    EXPECT_FALSE(room[2].panels.kickVotePanel()->isShown());
}

TEST(KickVoteTest, AVoteWithNobodyLeftToAskDecidesNothing) {
    Assembly room(2);
    room.callKick("P1");
    // With P1 gone the room holds P0 alone, and the others who could vote number zero. There is no
    // share to work out, so neither a percentage nor a kick may be announced.
    room.quit(room[1]);
    room.run(0.5);
    room.answer(room[0].panels.kickVotePanel(), true);
    EXPECT_THAT(room[0].chatLines, Not(Contains("[ P1 has been kicked. ]")));
    EXPECT_TRUE(room[0].chatLines.filter("YES").isEmpty());
}

} // namespace
} // namespace outland::test
