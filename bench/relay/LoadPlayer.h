#pragma once

#include "service/ServiceClient.h"

#include <vector>

namespace outland::bench {

/// What some players have received.
struct Tally {
    std::vector<float> latenciesMs;
    long long outOfOrder = 0;
    long long unseated = 0;     ///< Players who had no seat when the sending began, and so neither sent nor received.
    long long shortSenders = 0; ///< Players who sent fewer records than they were to.
};

/// A guest who sends numbered, time-stamped records into a room and checks everybody else's.
class LoadPlayer : public QObject {
public:
    static constexpr int kRecordBytes = 500;

    LoadPlayer(Transport& transport, Timeline& realTime, const QString& roomID, Tally& tally);

    bool isSeated() const { return room_ != nullptr; }
    qint64 sentCount() const { return sentCount_; }
    void sendRecord();

private:
    void receive(const QString& senderID, const QByteArray& bytes);

    ServiceClient client_;
    ServiceClient::Seat room_;
    Tally& tally_;
    qint64 sentCount_ = 0;
    QHash<QString, qint64> nextOfSender_;
};

} // namespace outland::bench
