#pragma once

#include "platform/Timeline.h"
#include "service/Transport.h"

#include <QPointer>

#include <algorithm>
#include <deque>

namespace outland::test {

/// How the network treats the links of one client. It may be changed at any time; order is always kept.
struct LineQuality {
    double delaySeconds = 0.01; ///< One way.
    bool isStalled = false;     ///< Nothing gets through, and nobody is told.
};

/// One end of a connection in memory, whose messages arrive as a timeline advances.
class MemoryLink : public Link {
public:
    using Pair = std::pair<std::unique_ptr<MemoryLink>, std::unique_ptr<MemoryLink>>;

    /// `carried` counts the bytes sent either way, if given.
    static Pair connected(Timeline& timeline, const std::shared_ptr<const LineQuality>& quality,
                          const std::shared_ptr<qint64>& carried = {}) {
        Pair ends{new MemoryLink(timeline, quality, carried), new MemoryLink(timeline, quality, carried)};
        ends.first->peer_ = ends.second.get();
        ends.second->peer_ = ends.first.get();
        return ends;
    }

    ~MemoryLink() override {
        if (peer_)
            peer_->expect(std::nullopt);
    }

    void send(const QByteArray& bytes) override {
        if (peer_)
            peer_->expect(bytes);
    }

    qint64 backlogBytes() const override { return peer_ ? peer_->inboundBytes_ : 0; }

    /// Breaks the connection as the network would: what is under way is lost, and both ends are told.
    void cut() {
        for (MemoryLink* end : {this, peer_.data()}) {
            if (end) {
                end->schedule_.cancel();
                end->inbound_.clear();
                end->peer_.clear();
                end->expect(std::nullopt);
            }
        }
    }

private:
    static constexpr double kStallCheckSeconds = 0.1;

    struct Delivery {
        double due;
        std::optional<QByteArray> bytes; ///< None for the end of the connection.
    };

    MemoryLink(Timeline& timeline, std::shared_ptr<const LineQuality> quality, std::shared_ptr<qint64> carried)
        : timeline_(timeline), schedule_(timeline), quality_(std::move(quality)), carried_(std::move(carried)) {}

    void expect(std::optional<QByteArray> bytes) {
        inboundBytes_ += bytes ? bytes->size() : 0;
        if (carried_ && bytes)
            *carried_ += bytes->size();
        inbound_.push_back({timeline_.now() + quality_->delaySeconds, std::move(bytes)});
        if (inbound_.size() == 1)
            schedule_.after(quality_->delaySeconds, [this] { deliverDue(); });
    }

    void deliverDue() {
        if (quality_->isStalled) {
            schedule_.after(kStallCheckSeconds, [this] { deliverDue(); });
            return;
        }
        const QPointer alive(this);
        const double now = std::max(timeline_.now(), inbound_.front().due);
        while (alive && !inbound_.empty() && inbound_.front().due <= now)
            deliverFirst();
        if (alive && !inbound_.empty()) {
            schedule_.restart(std::max(0.0, inbound_.front().due - timeline_.now()), [this] { deliverDue(); });
        }
    }

    void deliverFirst() {
        const std::optional<QByteArray> bytes = std::move(inbound_.front().bytes);
        inbound_.pop_front();
        inboundBytes_ -= bytes ? bytes->size() : 0;
        if (bytes)
            emit received(*bytes);
        else
            emit closed({ErrorCode::Unavailable, QStringLiteral("No connection to the server.")});
    }

    Timeline& timeline_;
    Schedule schedule_;
    std::shared_ptr<const LineQuality> quality_;
    std::shared_ptr<qint64> carried_;
    QPointer<MemoryLink> peer_;
    std::deque<Delivery> inbound_;
    qint64 inboundBytes_ = 0;
};

} // namespace outland::test
