/*
 * Puts a running number and the time of sending at the head of each outgoing record, and reads
 * both back from those that arrive, to tally delay and order. Sender and receiver may be different
 * processes, but they share one machine and so one steady clock.
 */
#include "LoadPlayer.h"

#include "BenchRooms.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace outland::bench {
namespace {

struct Stamp {
    qint64 number;
    std::chrono::steady_clock::time_point sent;
};

} // namespace

LoadPlayer::LoadPlayer(Transport& transport, Timeline& realTime, const QString& roomID, Tally& tally)
    : client_(transport, realTime), tally_(tally) {
    client_.connectAsGuest("Load" + kGuestSuffix, nullptr, {});
    client_.createJoinRoom(roomID, benchRoom(roomID), this, [this](auto seat) {
        if (!seat)
            return tellOfNoSeat(seat.error());
        room_ = std::move(*seat);
        connect(room_.get(), &RoomConnection::gameData, this, &LoadPlayer::receive);
    });
}

void LoadPlayer::sendRecord() {
    if (!room_)
        return;
    const Stamp stamp{sentCount_++, std::chrono::steady_clock::now()};
    QByteArray record(kRecordBytes, '.');
    std::memcpy(record.data(), &stamp, sizeof stamp);
    room_->sendGameData(record);
}

void LoadPlayer::receive(const QString& senderID, const QByteArray& bytes) {
    if (bytes.size() != kRecordBytes)
        return;
    Stamp stamp;
    std::memcpy(&stamp, bytes.constData(), sizeof stamp);
    const std::chrono::duration<float, std::milli> latency = std::chrono::steady_clock::now() - stamp.sent;
    tally_.latenciesMs.push_back(latency.count());
    // A sender not heard before is expected to begin at 0. If 3 is expected and 5 arrives, that
    // counts once and 6 is expected next, so one gap does not spoil the records after it.
    tally_.outOfOrder += stamp.number != std::exchange(nextOfSender_[senderID], stamp.number + 1);
}

} // namespace outland::bench
