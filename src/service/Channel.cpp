#include "service/Channel.h"

#include "platform/Cbor.h"
#include "service/HandOff.h"
#include "service/Protocol.h"

#include <QCborStreamReader>

namespace outland {
namespace {

/// Steps over one value, and adds it and all within it to `count`. False if it is malformed or beyond the limits.
bool skipValue(QCborStreamReader& reader, int depth, qsizetype& count) {
    if (++count > Channel::kMaxValues)
        return false;
    if (!reader.isContainer())
        return reader.next();
    if (depth == Channel::kMaxNesting || !reader.enterContainer())
        return false;
    while (reader.hasNext()) {
        if (!skipValue(reader, depth + 1, count))
            return false;
    }
    return reader.lastError() == QCborError::NoError && reader.leaveContainer();
}

// A dry run. The real decoder reserves whatever length an array claims, and takes seconds over millions of tiny values.
std::optional<qsizetype> countValues(const QByteArray& bytes) {
    QCborStreamReader reader(bytes);
    qsizetype count = 0;
    // Bytes after the array are refused: a peer that appends them speaks some other protocol, or a broken one.
    const bool isSound = bytes.size() <= kMaxMessageBytes && reader.isArray() && skipValue(reader, 0, count) &&
                         reader.currentOffset() == bytes.size();
    return isSound ? std::optional(count) : std::nullopt;
}

} // namespace

Channel::Channel(std::unique_ptr<Link> link, Timeline& realTime)
    : link_(std::move(link)), realTime_(&realTime), schedule_(std::make_unique<Schedule>(realTime)),
      lastHeard_(realTime.now()) {
    connect(link_.get(), &Link::received, this, &Channel::receive);
    connect(link_.get(), &Link::receiving, this, [this] { lastHeard_ = realTime_->now(); });
    connect(link_.get(), &Link::closed, this, &Channel::closed);
    schedule_->every(kPingSeconds, [this] { send({message::kPing}); });
    watchSilence();
}

void Channel::moveTo(QObject& anchor, Timeline& realTime) {
    // The old clock is this thread's and the new one the other's, so each is touched only on its own thread.
    schedule_ = std::make_unique<Schedule>(realTime);
    realTime_ = &realTime;
    if (link_)
        link_->moveTo(anchor);
}

void Channel::settle(QObject& anchor) {
    lastHeard_ = realTime_->now();
    if (!link_)
        return;
    link_->settle(anchor);
    schedule_->every(kPingSeconds, [this] { send({message::kPing}); });
    watchSilence();
}

void Channel::send(const QCborArray& message) {
    if (message.size() == 1 && message.at(0).toString() == message::kPing) {
        pingsUnderWay_.push_back(realTime_->now());
        // A peer that never answers is dropped for its silence long before this many pile up.
        if (pingsUnderWay_.size() > kMostPingsUnderWay)
            pingsUnderWay_.pop_front();
    }
    sendEncoded(encode(message));
}

void Channel::sendEncoded(const QByteArray& bytes) {
    if (!link_)
        return;
    if (link_->backlogBytes() + bytes.size() > kMaxBacklogBytes)
        drop(QStringLiteral("The connection is too slow."));
    else
        link_->send(bytes);
}

void Channel::drop(const QString& reason) {
    link_.reset();
    schedule_->restart(0, [this, reason] { emit closed({ErrorCode::Unavailable, reason}); });
}

void Channel::receive(const QByteArray& bytes) {
    markHandOff();
    lastHeard_ = realTime_->now();
    const std::optional<qsizetype> valueCount = countValues(bytes);
    emit arriving(bytes.size(), valueCount.value_or(0));
    if (!link_)
        return;
    const QCborArray content = valueCount ? parseCbor(bytes).toArray() : QCborArray();
    const QString name = content.at(0).toString();
    if (name.isEmpty())
        drop(QStringLiteral("An unreadable message was received."));
    else if (name == message::kPing)
        send({message::kPong});
    else if (name == message::kPong)
        answerPing();
    else
        emit received(name, content);
}

void Channel::answerPing() {
    if (pingsUnderWay_.empty())
        return;
    const double sentAt = pingsUnderWay_.front();
    pingsUnderWay_.pop_front();
    emit ponged(sentAt);
}

// Judged at the moment that the limit runs out, not at the next ping, so that the limit is the one that a peer is told.
void Channel::watchSilence() {
    schedule_->after(lastHeard_ + kSilenceLimitSeconds - realTime_->now(), [this] {
        if (realTime_->now() - lastHeard_ >= kSilenceLimitSeconds)
            drop(QStringLiteral("The connection timed out."));
        else
            watchSilence();
    });
}

} // namespace outland
