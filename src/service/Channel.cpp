#include "service/Channel.h"

#include "platform/Cbor.h"
#include "service/Protocol.h"

#include <QCborStreamReader>

namespace outland {
namespace {

QCborArray decode(const QByteArray& bytes) {
    // A dry run first: the real decoder reserves whatever length an array claims, and nests far deeper.
    QCborStreamReader reader(bytes);
    if (bytes.size() > kMaxMessageBytes || !reader.isArray() || !reader.next(Channel::kMaxNesting))
        return {};
    return parseCbor(bytes).toArray();
}

} // namespace

Channel::Channel(std::unique_ptr<Link> link, Timeline& realTime)
    : link_(std::move(link)), realTime_(realTime), schedule_(realTime), lastHeard_(realTime.now()) {
    connect(link_.get(), &Link::received, this, &Channel::receive);
    connect(link_.get(), &Link::receiving, this, [this] { lastHeard_ = realTime_.now(); });
    connect(link_.get(), &Link::closed, this, &Channel::closed);
    schedule_.every(kPingSeconds, [this] { checkPulse(); });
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
    schedule_.restart(0, [this, reason] { emit closed({ErrorCode::Unavailable, reason}); });
}

void Channel::receive(const QByteArray& bytes) {
    lastHeard_ = realTime_.now();
    emit arriving(bytes.size());
    if (!link_)
        return;
    const QCborArray content = decode(bytes);
    const QString name = content.at(0).toString();
    if (name.isEmpty())
        drop(QStringLiteral("An unreadable message was received."));
    else if (name == message::kPing)
        send({message::kPong});
    else if (name != message::kPong)
        emit received(name, content);
}

void Channel::checkPulse() {
    if (realTime_.now() - lastHeard_ > kSilenceLimitSeconds)
        drop(QStringLiteral("The connection timed out."));
    else
        send({message::kPing});
}

} // namespace outland
