#include "fuzz/FuzzTarget.h"
#include "fuzz/RecordMaker.h"
#include "service/RoomConnection.h"
#include "support/Auditor.h"
#include "support/RandomPlayer.h"

// An input is what happens to one running game, step by step: the others and the room send whatever they like, the
// player plays, and time passes.

namespace outland::fuzz {
namespace {

enum Step : char { Receive, Play, Wait, RoomNews, Flurry, StepCount };

constexpr int kGroundSide = 24;
constexpr int kMaxSteps = 400;

class LiveGame {
public:
    explicit LiveGame(const QByteArray& input) : choices_(input) { enter(); }

    void run() {
        while (!choices_.isSpent() && stepsLeft_ > 0)
            take(static_cast<Step>(choices_.below(StepCount)));
        wait(1);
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
        default:
            flurry();
        }
        auditor_.check();
    }

    // The player opens the room and commands; the two others exist only in what it is told.
    void enter() {
        scenario_.enter(member_);
        check(scenario_.runUntil([this] { return member_.panels.hud()->isShown(); }, 10));
        for (const char* userID : {"2", "3"})
            emit member_.room.connection()->chatJoin({.userID = userID});
    }

    void receive() {
        const QString senderID = choices_.oneOf<QString>({"2", "2", "3", kRoomSenderID});
        const GameData record = RecordMaker(choices_, member_, senderID).make();
        emit member_.room.connection()->gameData(senderID, encodeGameData(record));
    }

    void hearFromRoom(RoomConnection& room) {
        const QString other = choices_.oneOf<QString>({"2", "3"});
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
        for (int count = 0; count < 100; ++count)
            take(choices_.oneIn(20) ? RoomNews : choices_.oneOf({Receive, Receive, Play, Wait}));
        choices_ = input;
    }

    void wait(double seconds) {
        for (double waited = 0; waited < seconds; waited += Clock::kFrameSeconds) {
            player_.moveFinger();
            scenario_.run(Clock::kFrameSeconds);
        }
    }

    test::Choices choices_;
    test::Scenario scenario_{test::variedGround(kGroundSide)};
    test::Member& member_ = scenario_.arrive("Ann");
    test::RandomPlayer player_{member_, choices_};
    test::Auditor auditor_{member_};
    int stepsLeft_ = kMaxSteps;
};

QByteArray script(std::initializer_list<char> choices) {
    return {choices.begin(), std::ssize(choices)};
}

} // namespace

std::vector<QByteArray> corpus() {
    // As the commander, and after another has taken command.
    return {script({Flurry, 0, 1, Flurry, 0, 2}), script({RoomNews, 0, 0, 0, Flurry, 0, 3})};
}

void run(const QByteArray& input) {
    LiveGame(input).run();
}

} // namespace outland::fuzz
