#include "connections/RoomLink.h"

#include "connections/SenderRights.h"
#include "core/GameDataCodec.h"
#include "core/Kelvane.h"
#include "platform/Clock.h"
#include "service/RoomConnection.h"
#include "service/VoteRecord.h"

namespace outland {
namespace {

// How long a player may hear nothing of its own records before it times its line by a ping.
constexpr double kQuietSeconds = 1;

// What tells of a game, as against the room: chat, names, votes and the walkie-talkie outlast a reset.
bool tellsOfTheGame(const GameData& record) {
    using enum GameDataType;
    switch (actionOf(record)) {
    case WALKIE_TALKIE:
    case WALKIE_TALKIE_LOCK:
    case VOTE_GAME_RESET:
    case VOTE_YES_GAME_RESET:
    case VOTE_NO_GAME_RESET:
    case RESET_GAME:
    case CANCEL_RESET_GAME:
    case REQUEST_USERNAME:
    case USERNAME:
    case VOTE_KICK_PLAYER:
    case VOTE_YES_KICK_PLAYER:
    case VOTE_NO_KICK_PLAYER:
    case KICK_PLAYER:
    case NEW_IC:
        return false;
    default:
        return true;
    }
}

} // namespace

RoomLink::RoomLink(Clock& clock, const Kelvane& kelvane, OsType osType)
    : clock_(clock), realTime_(clock.realTime()), kelvane_(kelvane), osType_(osType), compressor_(realTime_),
      pings_(realTime_) {}

RoomLink::~RoomLink() = default;

void RoomLink::enter(std::unique_ptr<RoomConnection> connection) {
    leave();
    connection_ = std::move(connection);

    const RoomConnection* room = connection_.get();
    connect(room, &RoomConnection::chatInit, this, [this](const QString&, const QList<RoomMember>& members) {
        for (const RoomMember& member : members)
            roster_.addUser(member.userID, member.name);
    });
    connect(room, &RoomConnection::chatJoin, this,
            [this](const ChatJoin& join) { roster_.addUser(join.userID, join.name); });
    connect(room, &RoomConnection::chatLeft, this, [this](const QString& userID) {
        roster_.removeUser(userID);
        requestLimit_.forget(userID);
        resetting_.erase(userID);
    });
    connect(room, &RoomConnection::resetGame, this, [this] {
        requestLimit_.newGame();
        resetting_ = {roster_.users().begin(), roster_.users().end()};
    });
    connect(room, &RoomConnection::gameData, this, &RoomLink::processGameData);
    connect(room, &RoomConnection::ponged, this, [this](double sentAt) {
        isPinging_ = false;
        roundTrip_.ponged(sentAt, realTime_.now() + clock_.sinceAdvance());
        legSeconds_ = roundTrip_.legSeconds();
    });
    pings_.every(kQuietSeconds, [this] { pingWhenQuiet(); });
    connect(&compressor_, &DataCompressor::compressed, room, [this](const QByteArray& bytes) {
        const double handedOverAt = handedOverAt_.empty() ? realTime_.now() : handedOverAt_.front();
        if (!handedOverAt_.empty())
            handedOverAt_.pop_front();
        sendBytes(bytes, handedOverAt);
    });
}

void RoomLink::leave() {
    compressor_.dropPending();
    handedOverAt_.clear();
    roundTrip_.clear();
    legSeconds_ = 0;
    pings_.cancel();
    isPinging_ = false;
    connection_.reset();
    roster_ = {};
    requestLimit_.clear();
    resetting_.clear();
    membership_.myUserID.clear();
    membership_.gameMasterID.clear();
}

void RoomLink::sendDataToServer(GameData record) {
    if (isOfflineMode())
        emit received(record, {});
    else if (!connection_ || !connection_->isConnected())
        return;
    else if (kelvane_.enableMultiCore() && osType_ != OsType::iOS) {
        handedOverAt_.push_back(realTime_.now());
        compressor_.compress(std::move(record));
    } else {
        sendBytes(encodeGameData(record), realTime_.now());
    }
}

// A line may get worse, or better, while this player sends nothing, and every record that it hears would be timed by
// the line as it was. So a player whose records have not come back for a while asks the service for a pong.
void RoomLink::pingWhenQuiet() {
    const std::optional<double> cameBackAt = roundTrip_.lastCameBackAt();
    if (isPinging_ || !connection_ || (cameBackAt && realTime_.now() - *cameBackAt < kQuietSeconds))
        return;
    isPinging_ = true;
    connection_->ping();
}

// A record's age counts from when the game handed it over, since that is when what it tells was so.
void RoomLink::sendBytes(const QByteArray& bytes, double handedOverAt) {
    roundTrip_.sent(bytes, handedOverAt);
    connection_->sendGameData(bytes);
}

void RoomLink::sendResetGame() {
    if (connection_)
        connection_->sendResetGame(myUserID());
}

void RoomLink::sendGameMasterID() {
    if (connection_)
        connection_->sendGameMasterID(myUserID());
}

namespace {

template <typename Action, typename... Actions>
concept OneOf = (std::same_as<Action, Actions> || ...);

// The server counts the votes that it can read, and decides by them; the game counts the same ones.
bool isCountedAlike(const GameData& record, const QByteArray& bytes) {
    return std::visit(
        [&]<typename Action>(const Action&) {
            if constexpr (OneOf<Action, VoteGameReset, VoteYesGameReset, VoteNoGameReset, VoteKickPlayer,
                                VoteYesKickPlayer, VoteNoKickPlayer>)
                return readVoteRecord(bytes).has_value();
            return true;
        },
        record);
}

} // namespace

// The clock moves with the frames, and a record comes between two of them. Read at the last frame alone, a way back
// would seem shorter by the part of a frame that had gone by since, and a record's age would be misjudged by up to a
// frame: at ten times the speed, a screen would take up a new speed or make up a unit's way a frame off the sender's.
void RoomLink::processGameData(const QString& senderID, const QByteArray& bytes) {
    const double heardAfterReading = clock_.sinceAdvance();
    if (senderID == myUserID()) {
        roundTrip_.echoed(bytes, realTime_.now() + heardAfterReading);
        legSeconds_ = roundTrip_.legSeconds();
    }
    const std::optional<GameData> record = decodeGameData(bytes);
    if (record && isCountedAlike(*record, bytes) && maySend(*record, senderID, gameMasterID(), roster_) &&
        !isOfTheGameBefore(*record, senderID) && requestLimit_.admits(*record, senderID, gameMasterID())) {
        heardAfterReading_ = heardAfterReading;
        emit received(*record, senderID);
        heardAfterReading_ = 0;
    }
}

// Each member sends its word when it has reset. What it sent before that left before the reset reached it, even if
// the room relays it after the reset: a cut, an order or a request of the game that is gone. Every member hears the
// room's reset and each member's word at the same place among the records, so every screen drops the same.
bool RoomLink::isOfTheGameBefore(const GameData& record, const QString& senderID) {
    if (std::holds_alternative<ResetGame>(record))
        resetting_.erase(senderID);
    return tellsOfTheGame(record) && resetting_.contains(senderID);
}

} // namespace outland
