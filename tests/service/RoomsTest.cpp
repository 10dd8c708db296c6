/*
 * Runs clients against a service in one process, on a clock that the tests move with pass(), and
 * checks what rooms relay, list, refuse and put to the vote. A Player notes what it hears as short
 * strings in order of arrival, so a test acts, lets time pass and compares `heard` or takeHeard()
 * with the exact list. Members are numbered as they join, and these numbers stand in the strings.
 * A test that must send what a Player would not opens a bare Channel or Link; the last test turns
 * this round and scripts the server's side.
 */
#include "Player.h"
#include "platform/Payload.h"
#include "service/server/GameRoom.h"

#include <QRegularExpression>

namespace outland::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using RoomsTest = InMemory;

TEST_F(RoomsTest, MembersAreAnnouncedAndHearEverythingInOneOrder) {
    Player& ann = account("Ann Lee");
    Player& bob = guest("Bob");
    EXPECT_SUCCESS(ann.open());
    EXPECT_SUCCESS(bob.join());
    const QString bobJoins = "join 2=Bob(guest) ic=1 $50 /10";
    EXPECT_THAT(ann.takeHeard(), ElementsAre("init 1 1=Ann Lee", "join 1=Ann Lee ic= $50 /10", bobJoins));
    EXPECT_THAT(bob.takeHeard(), ElementsAre("init 2 1=Ann Lee 2=Bob(guest)", bobJoins));

    // Only Ann's line is slow, so Bob's "c" reaches the room first though it is sent last. Ann
    // hears her own messages in the room's order too, after "chat 2 c", and not at the moment of
    // sending.
    transports[0].line().delaySeconds = 0.2;
    ann.room->sendGameData("a");
    ann.room->sendChatGlobalMessage("b");
    bob.room->sendChatMessage("c");
    pass(1);
    EXPECT_THAT(ann.heard, ElementsAre("chat 2 c", "data 1 a", "global 1 b"));
    EXPECT_EQ(bob.heard, ann.heard);
}

TEST_F(RoomsTest, TheListFollowsTheRoomsAndTheLimitHolds) {
    const RoomData pair = roomOn(kNewMapKey, 2);
    Player &ann = guest("Ann"), &bob = guest("Bob"), &cy = guest("Cy");
    EXPECT_FAILURE(ann.join(), UnknownRoom);
    EXPECT_FAILURE(ann.open(roomOn(kNewMapKey, 0)), BadRequest);
    EXPECT_FAILURE(ann.open(roomOn(kNewMapKey, kMaxRoomPlayers + 1)), BadRequest);
    EXPECT_SUCCESS(ann.open(pair));
    EXPECT_FAILURE(bob.open(roomOn("Desert")), UnknownRoom);
    // Opening a room that already stands takes a seat in it: the list below still shows Ann's
    // terms, now with two players, and Cy finds the room full whether joining or opening.
    EXPECT_SUCCESS(bob.open());
    EXPECT_FAILURE(cy.join(), RoomFull);
    EXPECT_FAILURE(cy.open(), RoomFull);
    const RoomInfo listed = cy.rooms()->first();
    EXPECT_EQ(std::tie(listed.id, listed.data, listed.onlineUsers), std::tuple("Camp", pair, 2));

    // A member who leaves and returns gets a new number, 3 and not the freed 2. Leaving by choice
    // is not heard as "disconnected", the word for a lost line.
    bob.room->leave();
    EXPECT_TRUE(ann.hears("left 2"));
    EXPECT_SUCCESS(bob.join());
    EXPECT_TRUE(bob.hears("init 3 1=Ann(guest) 3=Bob(guest)"));
    EXPECT_THAT(bob.heard, Not(Contains("disconnected")));

    RoomData other = pair;
    other.name = "Other";
    EXPECT_SUCCESS(cy.open(other));
    EXPECT_EQ(cy.rooms(1)->size(), 1);
    // Once Ann and Bob have both given up their seats, Camp is off the list and Other comes first.
    ann.room.reset();
    bob.room.reset();
    EXPECT_EQ(bob.rooms()->first().id, "Other");
}

// Terms that the game could not have set would reach every other player's room list.
TEST_F(RoomsTest, AGameOpensOnlyWithTermsThatTheGameCanSetAndOnAMapThatItsOpenerMayLoad) {
    ASSERT_TRUE(service.maps.put(mapHeader("Hidden Vale", "private", "Ann"), {}));
    ASSERT_TRUE(service.maps.put(mapHeader("Open Range", "public", "Ann"), {}));
    // A bare channel stands in for a Player, so that the terms can be altered value by value on
    // their way to the server.
    MemoryTransport& line = transports.emplace_back(service);
    Channel channel(line.open(), service.clock.realTime());
    QList<QCborArray> answers;
    QObject::connect(&channel, &Channel::received,
                     [&](const QString&, const QCborArray& message) { answers << message; });
    channel.send({"guest", 1, "Rogue(guest)"});
    pass(0.5);
    const auto open = [&](const QCborMap& data) {
        // Clearing first makes value(0) the answer to this very request. If none comes, value()
        // gives an empty array, and the checks for "error" or "reply" fail instead of reading past
        // the end.
        answers.clear();
        channel.send({"createJoinRoom", 2, "Camp", data, kRoomType});
        pass(0.5);
        return answers.value(0);
    };
    const QCborMap usual = roomOn("OpenRange").toCbor();
    // Changes one key of the usual terms. An undefined value takes the key out, which is how the
    // table below leaves out "minVersion" or "map".
    const auto with = [&](const char* key, const QCborValue& value) {
        QCborMap data = usual;
        if (value.isUndefined())
            data.remove(QString(key));
        else
            data.insert(QString(key), value);
        return data;
    };
    // Each row spoils a single term, so a refusal can only be due to that one. The width of 1e9
    // comes both as a float and as an integer, since CBOR keeps the two apart. Ann's private map
    // is refused to this guest just as a map that does not exist.
    const std::pair<const char*, QCborValue> refused[] = {
        {"maxUnits", std::nan("")},
        {"maxUnits", 0},
        {"maxUnits", 1001},
        {"maxUnits", 2.5},
        {"maxUnits", "50"},
        {"maxPlayers", 46},
        {"maxPlayers", 4.5},
        {"terrainWidth", 1e9},
        {"terrainWidth", qint64(1e9)},
        {"terrainWidth", -1},
        {"terrainHeight", 4097},
        {"minVersion", "0.716"},
        {"minVersion", INFINITY},
        {"minVersion", QCborValue()},
        {"map", QCborValue()},
        {"map", ""},
        {"map", "Nowhere"},
        {"map", "HiddenVale"},
        {"map", "OpenRange_0_0"},
        {"map", QString(1000, u'a')},
        {"name", QString(401, u'a')},
        {"name", 7},
    };
    for (const auto& [key, value] : refused) {
        const QCborArray answer = open(with(key, value));
        EXPECT_EQ(answer.at(0).toString(), "error") << key << " " << value.toDiagnosticNotation().toStdString();
        EXPECT_EQ(answer.at(2).toInteger(), 1) << key << " " << value.toDiagnosticNotation().toStdString();
    }
    // The sides are also judged together: 4096 passes neither for width nor height alone as the
    // fault here, but 4096 * 4096 makes 16,777,216 cells.
    QCborMap vast = with("terrainWidth", 4096);
    vast.insert(QString("terrainHeight"), 4096);
    EXPECT_EQ(open(vast).at(0).toString(), "error") << "4096 by 4096 cells are too many";

    // None of the refusals may have left a room behind.
    Player& ann = guest("Ann");
    EXPECT_TRUE(ann.rooms()->isEmpty());
    EXPECT_EQ(open(with("maxUnits", 50.0)).at(0).toString(), "reply") << "a whole number may come as a float";
    EXPECT_EQ(ann.rooms()->first().data, roomOn("OpenRange"));
    // The two editor keys are accepted though no map was stored under them. Each room gets a name
    // of its own, because opening a name in use would mean joining that room.
    for (const QString& editor : {kNewMapKey, kImportMapKey}) {
        RoomData data = roomOn(editor);
        data.name = editor + " room";
        EXPECT_SUCCESS(guest(editor).open(data)) << editor.toStdString();
    }
}

// Builds the payload of a vote: action 10 asks for a reset and 11 says yes to it, 26 asks to close
// a seat and 27 says yes to that. Members are given by their shown names, such as "Cy(guest)", not
// by their numbers.
QByteArray voteRecord(int action, std::initializer_list<std::pair<const char*, QString>> names) {
    Record record{{"action", action}};
    for (const auto& [key, name] : names)
        record.push_back({key, name});
    return encodePayload(record);
}

// Votes travel as ordinary game data, so the room hears them as "data" lines. The lookahead keeps
// the lines that do not begin that way.
QStringList withoutData(const QStringList& heard) {
    return heard.filter(QRegularExpression("^(?!data )"));
}

TEST_F(RoomsTest, TheCommandPassesOnlyByAResetThatTheRoomVotedForOrByLeaving) {
    Player &ann = member("Ann"), &bob = member("Bob"), &cy = member("Cy");
    // Bob is not in command, so his three messages come to nothing, and Ann, who is, cannot hand
    // the command to Bob either. Naming herself is relayed as "ic 1", while Cy's reset before any
    // vote is ignored.
    bob.room->sendGameMasterID("2");
    bob.room->sendGameMasterID("1");
    bob.room->sendResetGame("3");
    ann.room->sendGameMasterID("2");
    pass(1);
    ann.room->sendGameMasterID("1");
    cy.room->sendResetGame("3");
    pass(1);

    // Cy asks; its own yes is one of three, Bob's makes more than half. A yes for the wrong name or a second voice
    // from one member is no vote, and a win makes one reset.
    cy.room->sendGameData(voteRecord(10, {{"playerName", "Cy(guest)"}}));
    cy.room->sendGameData(voteRecord(11, {{"requestedBy", "Cy(guest)"}}));
    cy.room->sendGameData(voteRecord(11, {{"requestedBy", "Cy(guest)"}}));
    ann.room->sendGameData(voteRecord(11, {{"requestedBy", "Bob(guest)"}}));
    pass(1);
    // One yes of three is too few, so this reset is not relayed. After Bob's yes it is two of
    // three, and the first of the two resets below goes through.
    cy.room->sendResetGame("3");
    pass(1);
    bob.room->sendGameData(voteRecord(11, {{"requestedBy", "Cy(guest)"}}));
    pass(1);
    for (int again = 0; again < 2; ++again)
        cy.room->sendResetGame("3");
    pass(1);
    // The reset has given the command to member 3, so the same claim that was relayed as "ic 1"
    // before now goes unheard.
    ann.room->sendGameMasterID("1");
    pass(1);
    EXPECT_THAT(withoutData(bob.takeHeard()), ElementsAre("ic 1", "reset 3"));

    // When Cy leaves, the command returns to Ann: Di's join already says ic=1, and Di's attempt to
    // take it is ignored.
    cy.room.reset();
    Player& di = guest("Di");
    EXPECT_SUCCESS(di.join());
    di.room->sendGameMasterID("4");
    ann.room->sendGameMasterID("1");
    pass(1);
    EXPECT_THAT(bob.heard, ElementsAre("left 3", "join 4=Di(guest) ic=1 $50 /10", "ic 1"));
}

// Alone, a player resets at once. A request that follows the same member's own within seconds starts no fresh count.
TEST_F(RoomsTest, ALonePlayerResetsAtOnceAndARequestRepeatedAtOnceIsNone) {
    Player& ann = member("Ann");
    const auto ask = [&] { ann.room->sendGameData(voteRecord(10, {{"playerName", "Ann(guest)"}})); };
    const auto yes = [&](Player& voter) { voter.room->sendGameData(voteRecord(11, {{"requestedBy", "Ann(guest)"}})); };
    const auto reset = [&] {
        pass(0.5);
        ann.room->sendResetGame("1");
        pass(0.5);
    };
    // Alone, Ann needs no yes after asking. The second reset finds the win used up, hence a single
    // "reset 1".
    ask();
    reset();
    reset();
    EXPECT_THAT(withoutData(ann.takeHeard()), ElementsAre("reset 1"));

    Player& bob = member("Bob");
    // Bob's yes is one of two. If the repeated request began a new count, Ann's yes would be one
    // of two again and the reset would fail; since it does not, the two voices add up.
    ask();
    yes(bob);
    pass(1);
    ask();
    yes(ann);
    reset();
    EXPECT_THAT(withoutData(bob.takeHeard()), ElementsAre("reset 1"));
    // Bob says nothing this time, so Ann has one voice of two at best, which is not more than
    // half.
    ask();
    yes(ann);
    reset();
    EXPECT_THAT(withoutData(bob.takeHeard()), IsEmpty());
}

TEST_F(RoomsTest, OnlyTheOthersVotesCloseTheSeatOfAPlayerAndAnAdministratorKeepsIt) {
    Player& ann = member("Ann");
    Player& root = account("Root");
    ASSERT_TRUE(service.accounts.setUserType("Root", UserType::ADMIN));
    EXPECT_SUCCESS(root.join());
    Player &bob = member("Bob"), &cy = member("Cy");
    // Ann, who is in command, calls the vote, then the listed players say yes in turn; a player
    // listed twice votes twice.
    const auto kick = [&](const QString& name, std::initializer_list<Player*> yes) {
        ann.room->sendGameData(voteRecord(26, {{"kickPlayerName", name}, {"playerName", "Ann(guest)"}}));
        for (Player* voter : yes)
            voter->room->sendGameData(voteRecord(27, {{"kickPlayerName", name}, {"requestedBy", "Ann(guest)"}}));
        pass(1);
    };

    // Of the four others, Cy's own vote, a member's second voice and a vote on somebody else do not count, and only
    // the commander calls a kick vote.
    bob.room->sendGameData(voteRecord(26, {{"kickPlayerName", "Ann(guest)"}, {"playerName", "Bob(guest)"}}));
    cy.room->sendGameData(voteRecord(27, {{"kickPlayerName", "Ann(guest)"}, {"requestedBy", "Bob(guest)"}}));
    kick("Cy(guest)", {&cy, &ann, &ann});
    root.room->sendGameData(voteRecord(27, {{"kickPlayerName", "Bob(guest)"}, {"requestedBy", "Ann(guest)"}}));
    pass(1);
    EXPECT_THAT(withoutData(bob.takeHeard()), IsEmpty());
    // Bob's yes joins Ann's, which makes two of the three members other than Cy, and the seat
    // closes. Cy is told "left 4" like the rest and not "disconnected".
    bob.room->sendGameData(voteRecord(27, {{"kickPlayerName", "Cy(guest)"}, {"requestedBy", "Ann(guest)"}}));
    pass(1);
    EXPECT_THAT(withoutData(bob.takeHeard()), ElementsAre("left 4"));
    EXPECT_THAT(withoutData(cy.takeHeard()), ElementsAre("left 4"));

    // Cy hears nothing more of the room, nor the room of Cy, until it takes a seat again.
    cy.room->sendChatMessage("still here");
    ann.room->sendChatMessage("gone");
    pass(1);
    EXPECT_THAT(withoutData(cy.heard), IsEmpty());
    EXPECT_EQ(ann.rooms()->front().onlineUsers, 3);
    // The bar goes by name and not by connection: another guest called Cy is refused as well,
    // until kBarredSeconds have passed.
    EXPECT_FAILURE(cy.join(), NotAllowed);
    Player& otherCy = guest("Cy");
    EXPECT_FAILURE(otherCy.join(), NotAllowed);
    pass(GameRoom::kBarredSeconds);
    EXPECT_SUCCESS(otherCy.join());
    otherCy.room.reset();
    pass(1);

    // Ann's last call must be old enough for a new one to count, or Root would stay merely because
    // no vote was open. Here both other members say yes, and the administrator still keeps the
    // seat.
    pass(RoomVotes::kMinRequestSeconds);
    root.heard.clear();
    kick("Root", {&ann, &bob});
    EXPECT_THAT(withoutData(root.heard), IsEmpty());
    EXPECT_TRUE(root.room->isConnected());
}

// A lane that falls behind takes no new seats, and those who play on it lose nothing.
TEST_F(RoomsTest, AServerThatCannotKeepUpRefusesSeatsButKeepsItsPlayers) {
    Player &ann = member("Ann"), &bob = member("Bob"), &cy = guest("Cy");
    service.lane.setOverloaded(true);
    const auto refusal = cy.join();
    EXPECT_FAILURE(refusal, Unavailable);
    EXPECT_THAT(refusal.error().text.toStdString(), testing::HasSubstr("server is full"));
    // A room of another name shows that opening is refused too, and not just a further seat in
    // Camp.
    RoomData elsewhere = roomOn(kNewMapKey);
    elsewhere.name = "Elsewhere";
    EXPECT_FAILURE(cy.open(elsewhere), Unavailable);

    ann.room->sendGameData("still");
    bob.room->leave();
    EXPECT_TRUE(ann.hears("left 2"));
    EXPECT_THAT(ann.heard, ElementsAre("data 1 still", "left 2"));
    EXPECT_EQ(cy.rooms()->first().onlineUsers, 1);

    service.lane.setOverloaded(false);
    // Cy becomes member 3, the next after Bob: the refused attempts used up no number.
    EXPECT_SUCCESS(cy.join());
    EXPECT_TRUE(ann.hears("join 3=Cy(guest) ic=1 $50 /10"));
}

TEST_F(RoomsTest, AnIdlePlayerStaysButADeadLineIsNoticedAtBothEnds) {
    Player &ann = member("Ann"), &bob = member("Bob"), &idler = guest("Idler");
    // An hour in which no player does anything costs nobody the connection, in a room or outside
    // one.
    pass(3600);
    EXPECT_SUCCESS(idler.rooms());
    EXPECT_THAT(ann.heard, IsEmpty());

    // The server last heard Bob's request; the limit counts from there, whenever its pings fall.
    EXPECT_SUCCESS(bob.rooms());
    // The stalled line, Bob's, is not closed, so either end can tell only by the silence. Half a
    // second before the limit nothing has happened; half a second after it both ends have given
    // up.
    transports[1].line().isStalled = true;
    pass(Channel::kSilenceLimitSeconds - 0.5);
    EXPECT_THAT(ann.heard, IsEmpty());
    pass(1);
    EXPECT_THAT(ann.heard, ElementsAre("left 2"));
    EXPECT_THAT(bob.heard, ElementsAre("disconnected"));
    EXPECT_FALSE(bob.room->isConnected());
}

TEST_F(RoomsTest, EveryRequestEndsOnceWhateverBecomesOfTheLine) {
    Player& ann = visitor();
    // A failed attempt must not spoil the client: the same one signs in once the server can be
    // reached.
    transports[0].isReachable = false;
    EXPECT_FAILURE(ann.guest("Ann"), Unavailable);
    transports[0].isReachable = true;
    EXPECT_SUCCESS(ann.guest("Ann"));

    // The weights keep the outcomes apart: 1 for a failure, 10 for a list, 100 for a call made
    // although its context is gone. A sum of 1 means one failure and nothing else.
    int answers = 0;
    auto context = std::make_unique<QObject>();
    ann.client.listRooms(1, &ann, [&](const auto& rooms) { answers += rooms ? 10 : 1; });
    ann.client.listRooms(1, context.get(), [&](const auto&) { answers += 100; });
    context.reset();
    transports[0].cut();
    // Waiting past the timeout as well would reveal a second answer after the one that the cut
    // brought.
    pass(2 * ServiceClient::kTimeoutSeconds);
    EXPECT_EQ(answers, 1);
}

TEST_F(RoomsTest, ASeatThatNobodyTakesIsGivenUp) {
    Player &ann = member("Ann"), &late = guest("Late"), &fickle = guest("Fickle");
    // 0.6 of the limit there and 0.6 back make 1.2: the server seats Late as member 2, but the
    // reply comes after the client has stopped waiting. The seat must then be freed, which Ann
    // hears as "left 2".
    transports[1].line().delaySeconds = 0.6 * ServiceClient::kTimeoutSeconds;
    EXPECT_FAILURE(late.join(), Unavailable);
    EXPECT_TRUE(ann.hears("left 2"));

    // Giving up the first seat must not cost the second.
    fickle.client.joinRoom("Camp", roomOn(kNewMapKey), nullptr, {});
    EXPECT_SUCCESS(fickle.join());
    fickle.room->sendChatMessage("here");
    EXPECT_TRUE(ann.hears("chat 4 here"));
}

TEST_F(RoomsTest, ASeatMayBeGivenUpFromItsOwnSignal) {
    Player &ann = member("Ann"), &bob = member("Bob");
    // The handler destroys the connection while that is still emitting the signal. "kick" has been
    // noted by then, "more" must not arrive, and the room sees an ordinary leave.
    QObject::connect(bob.room.get(), &RoomConnection::gameData, [&] { bob.room.reset(); });
    ann.room->sendGameData("kick");
    ann.room->sendGameData("more");
    EXPECT_TRUE(ann.hears("left 2"));
    EXPECT_THAT(bob.heard, ElementsAre("data 1 kick"));
}

TEST_F(RoomsTest, TheHeaviestHonestPlayTripsNoLimit) {
    Player &commander = member("Ann"), &talker = member("Bob");
    const QByteArray chunk(12'000, 'c');
    const QByteArray longestVoice(kMaxPayloadBytes, 'v');
    // Five steps a second for 20 seconds, each with one large chunk for every possible newcomer
    // and 200 tiny messages.
    for (int step = 0; step < 5 * 20; ++step) {
        for (int newcomer = 0; newcomer < kMaxRoomPlayers; ++newcomer)
            commander.room->sendGameData(chunk);
        for (int ember = 0; ember < 200; ++ember)
            commander.room->sendGameData("ember");
        // Halfway through, both send a payload of the greatest size allowed. The one that is 2000
        // bytes longer is not passed on, yet Bob goes on hearing the rest: hence + 2 below and not
        // + 3.
        if (step == 50) {
            commander.room->sendGameData(longestVoice);
            talker.room->sendGameData(longestVoice);
            talker.room->sendGameData(longestVoice + QByteArray(2000, '!'));
        }
        pass(0.2);
    }
    EXPECT_EQ(talker.heard.size(), 100 * (kMaxRoomPlayers + 200) + 2);
    EXPECT_EQ(commander.heard, talker.heard);
}

TEST_F(RoomsTest, AFlooderIsDroppedBeforeAnyoneElse) {
    Player& ann = member("Ann");
    // One flood is of number, 20,000 messages of one byte, the other of size, 40 messages of 1
    // MiB. Ann must have heard fewer than 12,000 and 24 lines respectively when the sender is
    // dropped.
    const std::pair<int, int> floods[] = {{20'000, 1}, {40, 1 << 20}};
    for (const auto& [count, bytes] : floods) {
        Player& flooder = member("Flooder");
        for (int sent = 0; sent < count; ++sent)
            flooder.room->sendGameData(QByteArray(bytes, 'f'));
        EXPECT_TRUE(flooder.hears("disconnected"));
        EXPECT_LT(ann.heard.size(), count * 0.6);
    }
    // Requests count as game data does: after 2000 lists asked for at once, the next request
    // fails, while Ann keeps her seat.
    Player& asker = guest("Asker");
    for (int sent = 0; sent < 2000; ++sent)
        asker.client.listRooms(1, nullptr, {});
    EXPECT_FAILURE(asker.rooms(), Unavailable);
    EXPECT_TRUE(ann.room->isConnected());
}

TEST_F(RoomsTest, SmallMessagesThatAreCostlyToDecodeAreAFloodToo) {
    // The number 1 takes a single byte in CBOR, so the cost lies in the count of values and not in
    // the size. One message with kMaxValues numbers besides its name is enough; the second row
    // stays smaller and sends up to 400 * 1000 values.
    const std::pair<int, int> floods[] = {{1, Channel::kMaxValues}, {400, 1000}};
    for (const auto& [count, values] : floods) {
        MemoryTransport transport(service);
        const auto link = transport.open();
        bool isDropped = false;
        QObject::connect(link.get(), &Link::closed, [&] { isDropped = true; });
        link->send(Channel::encode({"guest", 1, "Raw(guest)"}));
        const QByteArray bytes = Channel::encode({"x", QCborArray::fromVariantList(QVariantList(values, 1))});
        for (int sent = 0; sent < count; ++sent)
            link->send(bytes);
        pass(1);
        EXPECT_TRUE(isDropped) << count;
    }
}

TEST_F(RoomsTest, MalformedMessagesAreAnsweredOrIgnoredButNeverRelayed) {
    Player& ann = member("Ann");
    MemoryTransport transport(service);
    Channel raw(transport.open(), service.clock.realTime());
    QList<qint64> refused, replied;
    // Sorts the answers by request number. An error that carries no whole number is noted as -1,
    // as for the three "loadPlayer" messages.
    QObject::connect(&raw, &Channel::received, [&](const QString& name, const QCborArray& message) {
        if (name == "error")
            refused << (message.at(1).isInteger() ? message.at(1).toInteger() : -1);
        if (name == "reply")
            replied << message.at(1).toInteger();
    });
    // Only requests 1, 3 and 14 are good. The first "gameData" comes before any seat is taken; the
    // seat messages near the end are wrong in type, length or name and get no answer. The closing
    // "done" proves that the connection outlived them all.
    const QCborArray messages[] = {
        {"gameData", QByteArray("outside")},
        {"guest", 1, "Raw(guest)"},
        {"createJoinRoom", 2, "Other", roomOn(kNewMapKey).toCbor(), "OtherRoomType"},
        {"joinRoom", 3, "Camp", roomOn(kNewMapKey).toCbor()},
        {"load", 4, "accounts", "ann"},
        {"loadRange", 5, "maps", "key = key OR key", "", 10, ""},
        {"deleteRange", 6},
        {"savePlayer", 7, 42},
        {"recover", 8, QString(Session::kMaxRequestBytes, 'a')},
        {"listRooms", 9, kRoomType, 0},
        {"listRooms", 10, kRoomType, -1},
        {"listRooms", 11, kRoomType, Session::kMaxListedRooms + 1},
        {"listRooms", 12, kRoomType, 2.0},
        {"listRooms", 13, "OtherRoomType", 5},
        {"listRooms", 14, kRoomType, Session::kMaxListedRooms},
        {"loadPlayer", 15.5},
        {"loadPlayer", "16"},
        {"loadPlayer"},
        {"gameData", "text"},
        {"ChatMessage", 42},
        {"ChatMessage", QString(kMaxMessageBytes - 18, 'a')},
        {"ChatLeft", "1"},
        {"loadMap", "2"},
        {"resetGame"},
        {"ChatMessage", "done"},
    };
    for (const QCborArray& message : messages)
        raw.send(message);
    pass(1);
    EXPECT_THAT(refused, ElementsAre(2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -1, -1, -1));
    EXPECT_THAT(replied, ElementsAre(1, 3, 14));
    EXPECT_THAT(ann.heard, ElementsAre("join 2=Raw(guest) ic=1 $50 /10", "chat 2 done"));
}

TEST_F(RoomsTest, BytesAfterTheArrayEndTheConnection) {
    const QByteArray request = Channel::encode({"guest", 1, "Raw(guest)"});
    // The trailers are nothing, a stray byte and a whole second message. With either of the last
    // two even the good request in front goes unanswered, so the pair is (0, true) instead of (1,
    // false).
    for (const QByteArray& trailer : {QByteArray(), QByteArray(1, '\0'), Channel::encode({"guest", 2, "Two(guest)"})}) {
        MemoryTransport transport(service);
        Channel raw(transport.open(), service.clock.realTime());
        int answers = 0;
        bool isClosed = false;
        QObject::connect(&raw, &Channel::received, [&] { ++answers; });
        QObject::connect(&raw, &Channel::closed, [&] { isClosed = true; });
        raw.sendEncoded(request + trailer);
        pass(1);
        EXPECT_EQ(std::pair(answers, isClosed), std::pair(trailer.isEmpty() ? 1 : 0, !trailer.isEmpty()))
            << trailer.toHex().toStdString();
    }
}

TEST_F(RoomsTest, ThereAreNoZombiesUnlessAskedFor) {
    Player& ann = member("Ann");
    pass(2 * ZombieSpawner::kLongestPauseSeconds);
    EXPECT_THAT(ann.heard, IsEmpty());
}

// The seed is what brings zombies into the rooms; the plain fixture gives none and its rooms stay
// quiet.
struct ZombiesTest : InMemory {
    ZombiesTest() : InMemory({.zombieSeed = 7}) {
        EXPECT_TRUE(service.maps.put(mapHeader("Park", "original", ""), {}));
    }
};

TEST_F(ZombiesTest, TheRoomItselfSendsEachZombieOntoTheMap) {
    Player& ann = guest("Ann");
    EXPECT_SUCCESS(ann.open(roomOn("Park")));
    pass(0.1);
    // Cleared just before the counting starts, so that `heard` and `unitIDs` cover the same
    // messages. Equal sizes at the end then mean that no unitID came twice and that nothing else
    // was heard.
    ann.heard.clear();
    QSet<QString> unitIDs;
    QObject::connect(ann.room.get(), &RoomConnection::gameData, [&](const QString& sender, const QByteArray& bytes) {
        const Value record = decodePayload(bytes).value();
        EXPECT_EQ(sender, kRoomSenderID);
        EXPECT_EQ(record["action"].integer(), 24);
        EXPECT_EQ(record["type"].integer(), 14);
        EXPECT_EQ(*record["userID"].text(), "1");
        EXPECT_THAT(*record["xPlacement"].number(), testing::AllOf(testing::Gt(0), testing::Lt(1600)));
        EXPECT_THAT(*record["yPlacement"].number(), testing::AllOf(testing::Gt(0), testing::Lt(800)));
        unitIDs << *record["unitID"].text();
    });
    // Ten times the longest pause leaves room for at least ten zombies, however long the single
    // pauses turn out.
    pass(10 * ZombieSpawner::kLongestPauseSeconds);
    EXPECT_GE(unitIDs.size(), 10);
    EXPECT_EQ(unitIDs.size(), ann.heard.size());
}

// The server here never sends these three, so a script stands in for it.
TEST(RoomConnectionTest, ReadsTheMapMessagesOfARoom) {
    // open() gives away its only end, so the script serves a single connection. `timeline` must
    // stay declared above `ends`, which is built from it.
    struct Script : Transport {
        std::unique_ptr<Link> open() override { return std::move(ends.first); }
        bool isConfidential() const override { return false; }
        Timeline timeline;
        MemoryLink::Pair ends = MemoryLink::connected(timeline, std::make_shared<LineQuality>());
    } script;
    ServiceClient client(script, script.timeline);
    ServiceClient::Seat room;
    QStringList heard;
    // The signals are connected inside the callback because the map messages follow the reply
    // within the same advance(); connected after it, the handlers would miss them.
    client.joinRoom("Camp", {}, &client, [&](auto seat) {
        room = std::move(*seat);
        QObject::connect(room.get(), &RoomConnection::loadMap, [&](const QString& userID) { heard << userID; });
        QObject::connect(room.get(), &RoomConnection::blit, [&](const Blit& blit) {
            heard << QString("%1 %2 %3 %4 ").arg(blit.i).arg(blit.j).arg(blit.state).arg(blit.waterCount) +
                         blit.targetUser;
        });
        QObject::connect(room.get(), &RoomConnection::allBlits,
                         [&](const QByteArray& bytes, const QString& target) { heard << bytes + " " + target; });
    });
    // The reply answers request 1, the client's first. In "blit" the numbers after the two empty
    // texts are i, j, state and waterCount, and the target comes last.
    const QCborArray messages[] = {{"reply", 1},
                                   {"loadMap", "7", 0},
                                   {"blit", "", "", 3, 4, 1, 9, "allUsers"},
                                   {"allBlits", "", QByteArray("cells"), "2"}};
    for (const QCborArray& message : messages)
        script.ends.second->send(Channel::encode(message));
    script.timeline.advance(1);
    EXPECT_THAT(heard, ElementsAre("7", "3 4 1 9 allUsers", "cells 2"));
}

} // namespace
} // namespace outland::test
