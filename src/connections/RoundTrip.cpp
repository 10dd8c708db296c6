#include "connections/RoundTrip.h"

#include "core/Room.h"

#include <QHash>

#include <algorithm>

namespace outland {
namespace {

// Long enough to ride out a burst of records, short enough that a line which got worse is believed soon. Counted in
// time, not in trips: a player who sends a record now and then would otherwise go on believing for minutes a line that
// had been quicker, and time every record it hears and every change of the game speed by that.
constexpr double kRecentSeconds = 2;

// A record that the room dropped never comes back; it must not keep the others from being matched for ever.
constexpr std::size_t kMostUnderWay = 256;

} // namespace

void RoundTrip::sent(const QByteArray& bytes, double now) {
    underWay_.push_back({qHash(bytes), now});
    if (underWay_.size() > kMostUnderWay)
        underWay_.pop_front();
}

// The room keeps each sender's order, so whatever left before the record that came back is lost.
void RoundTrip::echoed(const QByteArray& bytes, double now) {
    const auto found = std::ranges::find(underWay_, qHash(bytes), &Departure::hash);
    if (found == underWay_.end())
        return;
    note(now - found->at, now);
    underWay_.erase(underWay_.begin(), found + 1);
}

void RoundTrip::ponged(double sentAt, double now) {
    note(now - sentAt, now);
}

void RoundTrip::note(double seconds, double now) {
    trips_.push_back({std::max(0.0, seconds), now});
    while (trips_.front().cameBackAt < now - kRecentSeconds)
        trips_.pop_front();
}

std::optional<double> RoundTrip::lastCameBackAt() const {
    return trips_.empty() ? std::nullopt : std::optional(trips_.back().cameBackAt);
}

double RoundTrip::legSeconds() const {
    if (trips_.empty())
        return 0;
    return std::min(std::ranges::min(trips_, {}, &Trip::seconds).seconds / 2, Room::kLongestLegSeconds);
}

void RoundTrip::clear() {
    underWay_.clear();
    trips_.clear();
}

} // namespace outland
