#include "connections/RoundTrip.h"

#include "core/Room.h"

#include <QHash>

#include <algorithm>

namespace outland {
namespace {

// Enough to ride out a burst of records, few enough that a line which got worse is believed within a second or two.
constexpr std::size_t kTripsKept = 16;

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
    trips_.push_back(std::max(0.0, now - found->at));
    if (trips_.size() > kTripsKept)
        trips_.pop_front();
    underWay_.erase(underWay_.begin(), found + 1);
}

double RoundTrip::legSeconds() const {
    if (trips_.empty())
        return 0;
    return std::min(std::ranges::min(trips_) / 2, Room::kLongestLegSeconds);
}

void RoundTrip::clear() {
    underWay_.clear();
    trips_.clear();
}

} // namespace outland
