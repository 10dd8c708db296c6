#pragma once

#include "platform/Timeline.h"
#include "service/Transport.h"

#include <QCborArray>

namespace outland {

/// Speaks CBOR messages over a link, and hangs up on a peer that talks garbage, falls silent or stops reading.
class Channel : public QObject {
    Q_OBJECT

public:
    static constexpr double kPingSeconds = 10;
    static constexpr double kSilenceLimitSeconds = 45;
    static constexpr qint64 kMaxBacklogBytes = 32 << 20;
    static constexpr int kMaxNesting = 32;
    static constexpr qsizetype kMaxValues = 1 << 16;

    Channel(std::unique_ptr<Link> link, Timeline& realTime);

    static QByteArray encode(const QCborArray& message) { return message.toCborValue().toCbor(); }

    void send(const QCborArray& message) { sendEncoded(encode(message)); }
    void sendEncoded(const QByteArray& bytes);

    /// Hangs up at once. `closed` follows later, so that this is safe in the middle of a broadcast.
    void drop(const QString& reason);

signals:
    /// Any message is about to be decoded; a handler may `drop` the channel to refuse it.
    void arriving(qsizetype bytes, qsizetype valueCount);

    /// `message` begins with its name. The handler may destroy the channel, as may that of `closed`.
    void received(const QString& name, const QCborArray& message);
    void closed(const outland::ServiceError& reason);

private:
    void receive(const QByteArray& bytes);
    void watchSilence();

    std::unique_ptr<Link> link_;
    Timeline& realTime_;
    Schedule schedule_;
    double lastHeard_;
};

} // namespace outland
