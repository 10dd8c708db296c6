#pragma once

#include <QPointF>

#include <array>
#include <optional>
#include <vector>

namespace outland {

class Timeline;

/// An ember as the view draws it.
struct Ember {
    QPointF position; ///< In map pixels.
    double alpha = 1;
};

/// The embers to be seen. There are fifty; one more launch takes over the oldest, whose landing is not affected.
class Embers {
public:
    explicit Embers(const Timeline& tweenClock) : tweenClock_(tweenClock) {}

    void launch(QPointF from, QPointF to, double flightSeconds);
    void hideAll() { flights_ = {}; }

    /// Those that are flying, glowing or fading at this moment.
    std::vector<Ember> visible() const;

private:
    struct Flight {
        QPointF from;
        QPointF to;
        double launchedAt;
        double seconds;
    };

    const Timeline& tweenClock_;
    std::array<std::optional<Flight>, 50> flights_;
    std::size_t fireNum_ = 0;
};

} // namespace outland
