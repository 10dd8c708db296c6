#include "core/GameDataCodec.h"
#include "fuzz/ForgedBytes.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/RecordMaker.h"
#include "platform/Payload.h"
#include "service/GameDataDictionary.h"
#include "service/RoomConnection.h"
#include "support/Auditor.h"
#include "support/RandomPlayer.h"

// An input is what happens to one running game, step by step: the others and the room send whatever they like, forged
// bytes among it, the player plays, and time passes.

namespace outland::fuzz {
namespace {

enum Step : char { Receive, Play, Wait, RoomNews, Flurry, Forgery, StepCount };

constexpr int kGroundSide = 24;
constexpr int kMaxSteps = 120;
// Game time, which costs the most: past it the steps go on, but no more time passes until the end of the input.
constexpr int kMaxFrames = 300; // Ten seconds.

/// The service, the room and the player of the whole run. They take longer to make than most inputs take to play, so
/// each input finds the room as the last one left it, but in a fresh game that the player commands.
struct Table {
    test::Scenario scenario{test::variedGround(kGroundSide)};
    test::Member& member = scenario.arrive("Ann");
    test::Auditor auditor{member};
};

Table& table() {
    // Never destroyed: at exit its Qt objects would outlive the application object.
    static Table* const kTable = new Table;
    return *kTable;
}

class LiveGame {
public:
    explicit LiveGame(const QByteArray& input) : choices_(input) {
        if (!member_.room.connection())
            enter();
    }

    void run() {
        while (!choices_.isSpent() && stepsLeft_ > 0)
            take(static_cast<Step>(choices_.below(StepCount)));
        framesLeft_ = kMaxFrames;
        wait(0.5); // Long enough for the last records to come back from the room and be acted on.
        resetGame();
    }

private:
    void take(Step step) {
        --stepsLeft_;
        if (!member_.room.connection())
            return enter();
        switch (step) {
        case Receive:
            receive();
            break;
        case Play:
            player_.answerVotes();
            player_.act();
            break;
        case Wait:
            wait(choices_.oneOf({0.1, Clock::kFrameSeconds, 0.4, 1.2}));
            break;
        case RoomNews:
            hearFromRoom(*member_.room.connection());
            break;
        case Forgery:
            receiveForgery(*member_.room.connection());
            break;
        default:
            flurry();
        }
        auditor_.check();
    }

    // The player opens the room and commands; the two others exist only in what it is told.
    void enter() {
        scenario_.enter(member_);
        check(scenario_.runUntil([this] { return member_.panels.hud()->isShown(); }, 10));
        announceOthers(*member_.room.connection());
    }

    void announceOthers(RoomConnection& room) {
        for (const char* userID : {"2", "3"}) {
            if (!member_.room.roster().contains(userID))
                emit room.chatJoin({.userID = userID});
        }
    }

    // As the room resets a game after a vote, with the player as the commander. The finger comes off the glass first,
    // or the next input would begin with a stroke that it never started.
    void resetGame() {
        player_.finishStroke();
        if (RoomConnection* room = member_.room.connection()) {
            announceOthers(*room);
            emit room->resetGame(member_.room.myUserID());
        }
    }

    void receive() {
        const QString senderID = choices_.oneOf<QString>({u"2"_s, u"2"_s, u"3"_s, kRoomSenderID});
        const GameData record = RecordMaker(choices_, member_, senderID).make();
        emit member_.room.connection()->gameData(senderID, encodeGameData(record));
    }

    // A record of the kind that `receive` sends, or a record of cells as the room would send them, made into bytes that
    // no game would send.
    void receiveForgery(RoomConnection& room) {
        const QString senderID = choices_.oneOf<QString>({u"2"_s, u"2"_s, u"3"_s, kRoomSenderID});
        if (choices_.oneIn(4)) {
            Record cells;
            for (int count = choices_.below(4); count > 0; --count) {
                const int i = choices_.between(-1, kGroundSide);
                const int j = choices_.between(-1, kGroundSide);
                cells.push_back({QByteArray::number(i) + '_' + QByteArray::number(j),
                                 Record{{"i", i}, {"j", j}, {"state", choices_.below(10)}, {"waterCount", 0}}});
            }
            const QByteArray bytes = ForgedBytes(choices_).make(cells);
            return emit room.allBlits(bytes, choices_.oneIn(2) ? kAllUsers : member_.room.myUserID());
        }
        const GameData record = RecordMaker(choices_, member_, senderID).make();
        const auto genuine = decodePayload(encodeGameData(record), kMaxDecodedValues, gameDataDictionary());
        check(genuine.has_value());
        emit room.gameData(senderID, ForgedBytes(choices_).make(*genuine));
    }

    void hearFromRoom(RoomConnection& room) {
        const QString other = choices_.oneOf<QString>({u"2"_s, u"3"_s});
        const QString anybody = choices_.oneIn(3) ? member_.room.myUserID() : other;
        switch (choices_.below(7)) {
        case 0:
        case 1:
            return emit room.gameMasterID(anybody);
        case 2:
            return emit room.resetGame(anybody);
        case 3:
            return emit room.chatLeft(other);
        case 4:
            return emit room.chatJoin({.userID = other});
        case 5:
            return emit room.chatMessage(other, "%1");
        default:
            return emit room.blit({.i = choices_.between(-1, kGroundSide),
                                   .j = choices_.between(-1, kGroundSide),
                                   .state = choices_.between(-1, 10),
                                   .targetUser = kAllUsers});
        }
    }

    // Many steps for two bytes: a game is slow to start, so each run should get far.
    void flurry() {
        const test::Choices input = std::exchange(choices_, test::Choices(choices_.below(1 << 16)));
        for (int count = 0; count < 30; ++count)
            take(choices_.oneIn(20)   ? RoomNews
                 : choices_.oneIn(10) ? Forgery
                                      : choices_.oneOf({Receive, Receive, Play, Wait}));
        choices_ = input;
    }

    void wait(double seconds) {
        for (double waited = 0; waited < seconds && framesLeft_ > 0; waited += Clock::kFrameSeconds) {
            --framesLeft_;
            player_.moveFinger();
            scenario_.run(Clock::kFrameSeconds);
        }
    }

    test::Choices choices_;
    test::Scenario& scenario_ = table().scenario;
    test::Member& member_ = table().member;
    test::Auditor& auditor_ = table().auditor;
    test::RandomPlayer player_{member_, choices_};
    int stepsLeft_ = kMaxSteps;
    int framesLeft_ = kMaxFrames;
};

QByteArray script(std::initializer_list<char> choices) {
    return {choices.begin(), std::ssize(choices)};
}

} // namespace

std::vector<QByteArray> corpus() {
    // As the commander, after another has taken command, and with forged records among the genuine ones.
    return {script({Flurry, 0, 1, Flurry, 0, 2}), script({RoomNews, 0, 0, 0, Flurry, 0, 3}),
            script({Receive, Forgery, 3, 6, Wait, Forgery, 0, 8, 7, Flurry, 0, 4})};
}

void run(const QByteArray& input) {
    LiveGame(input).run();
}

} // namespace outland::fuzz
