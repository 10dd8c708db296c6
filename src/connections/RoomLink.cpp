#include "connections/RoomLink.h"

#include "connections/SenderRights.h"
#include "core/GameDataCodec.h"
#include "core/Kelvane.h"
#include "service/RoomConnection.h"
#include "service/VoteRecord.h"

namespace outland {

RoomLink::RoomLink(Timeline& realTime, const Kelvane& kelvane, OsType osType)
    : kelvane_(kelvane), osType_(osType), compressor_(realTime) {}

RoomLink::~RoomLink() = default;

void RoomLink::enter(std::unique_ptr<RoomConnection> connection) {
    leave();
    connection_ = std::move(connection);

    const RoomConnection* room = connection_.get();
    connect(room, &RoomConnection::chatInit, this, [this](const QString&, const QList<RoomMember>& members) {
        for (const RoomMember& member : members)
            roster_.addUser(member.userID);
    });
    connect(room, &RoomConnection::chatJoin, this, [this](const ChatJoin& join) { roster_.addUser(join.userID); });
    connect(room, &RoomConnection::chatLeft, this, [this](const QString& userID) {
        roster_.removeUser(userID);
        requestLimit_.forget(userID);
    });
    connect(room, &RoomConnection::resetGame, this, [this] { requestLimit_.newGame(); });
    connect(room, &RoomConnection::gameData, this, &RoomLink::processGameData);
    connect(&compressor_, &DataCompressor::compressed, room, &RoomConnection::sendGameData);
}

void RoomLink::leave() {
    compressor_.dropPending();
    connection_.reset();
    roster_ = {};
    requestLimit_.clear();
    membership_.myUserID.clear();
    membership_.gameMasterID.clear();
}

void RoomLink::sendDataToServer(GameData record) {
    if (isOfflineMode())
        emit received(record, {});
    else if (!connection_ || !connection_->isConnected())
        return;
    else if (kelvane_.enableMultiCore() && osType_ != OsType::iOS)
        compressor_.compress(std::move(record));
    else
        connection_->sendGameData(encodeGameData(record));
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

void RoomLink::processGameData(const QString& senderID, const QByteArray& bytes) {
    const std::optional<GameData> record = decodeGameData(bytes);
    if (record && isCountedAlike(*record, bytes) && maySend(*record, senderID, gameMasterID(), roster_) &&
        requestLimit_.admits(*record, senderID, gameMasterID()))
        emit received(*record, senderID);
}

} // namespace outland
