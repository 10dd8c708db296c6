#pragma once

#include "platform/Timeline.h"
#include "service/Transport.h"

#include <QCborArray>

#include <deque>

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
    static constexpr std::size_t kMostPingsUnderWay = 64;

    Channel(std::unique_ptr<Link> link, Timeline& realTime);

    static QByteArray encode(const QCborArray& message) { return message.toCborValue().toCbor(); }

    /// A ping that leaves is timed by the pong that answers it.
    void send(const QCborArray& message);
    void sendEncoded(const QByteArray& bytes);

    /// Whether it has not been dropped.
    bool isOpen() const { return link_ != nullptr; }

    /// Hangs up at once. `closed` follows later, so that this is safe in the middle of a broadcast.
    void drop(const QString& reason);

    /// Moves the link to the thread of `anchor`, whose real time is `realTime`. Only from the channel's own thread, and
    /// not from within one of its signals; a parent must move the channel along, and `settle` follow on the new thread.
    void moveTo(QObject& anchor, Timeline& realTime);
    void settle(QObject& anchor);

signals:
    /// Any message is about to be decoded; a handler may `drop` the channel to refuse it.
    void arriving(qsizetype bytes, qsizetype valueCount);

    /// The peer answered a ping of this end's that left at `sentAt`, in seconds of real time. Pongs answer pings in
    /// their order, so each is matched with the oldest ping not yet answered.
    void ponged(double sentAt);

    /// `message` begins with its name. The handler may destroy the channel, as may that of `closed`.
    void received(const QString& name, const QCborArray& message);
    void closed(const outland::ServiceError& reason);

private:
    void receive(const QByteArray& bytes);
    void answerPing();
    void watchSilence();

    std::unique_ptr<Link> link_;
    Timeline* realTime_;
    std::unique_ptr<Schedule> schedule_;
    double lastHeard_;
    std::deque<double> pingsUnderWay_;
};

} // namespace outland
