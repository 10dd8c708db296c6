#pragma once

#include <QByteArray>

#include <deque>
#include <optional>

namespace outland {

/// Learns how long this client's records take to reach the room from the time that each takes to come back: the
/// room relays every record to its sender too. The way there is taken to be as long as the way back.
class RoundTrip {
public:
    /// The bytes of a record left at `now`, in seconds of real time.
    void sent(const QByteArray& bytes, double now);

    /// A record of this client's has come back. One that was never noted, or another's, is ignored.
    void echoed(const QByteArray& bytes, double now);

    /// The service answered a ping that left at `sentAt`: the way to the room and back of a client that sends nothing.
    void ponged(double sentAt, double now);

    /// When the last record or pong came back; none before the first.
    std::optional<double> lastCameBackAt() const;

    /// Half the shortest of the round trips that came back in the last moments before the latest one, which the
    /// queues of a busy moment do not lengthen; 0 before any record has come back.
    double legSeconds() const;

    void clear();

private:
    struct Departure {
        std::size_t hash;
        double at;
    };

    struct Trip {
        double seconds;
        double cameBackAt;
    };

    void note(double seconds, double now);

    std::deque<Departure> underWay_;
    std::deque<Trip> trips_;
};

} // namespace outland
