#include "mapmaker/Drainage.h"

#include <queue>

namespace outland {

// A flood rises from the water, always at its lowest edge. Each point drains to where the flood reached it from.
Drainage::Drainage(const Field<double>& height) : outlet(height.size(), QPoint(-1, -1)), catchment(height.size(), 1) {
    struct Shore {
        double level;
        QPoint at;
        bool operator<(const Shore& other) const { return level > other.level; }
    };
    std::priority_queue<Shore> flood;
    const auto spreadFrom = [&](QPoint from) {
        for (const QPoint step : kNeighbours) {
            if (const QPoint at = from + step; height.contains(at) && height[at] > 0 && outlet[at].x() < 0) {
                outlet[at] = from;
                goingUphill.push_back(at);
                flood.push({height[at], at});
            }
        }
    };
    height.forEach([&](QPoint at) {
        if (height[at] <= 0) {
            outlet[at] = at;
            spreadFrom(at);
        }
    });
    while (!flood.empty()) {
        const QPoint lowest = flood.top().at;
        flood.pop();
        spreadFrom(lowest);
    }
    for (auto at = goingUphill.rbegin(); at != goingUphill.rend(); ++at)
        catchment[outlet[*at]] += catchment[*at];
}

} // namespace outland
