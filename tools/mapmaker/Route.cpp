/*
 * Finds the line of a road by a cheapest-path search over a lattice of nodes laid on the country's
 * cells. Each pair of successive stops is searched by itself, its way is rounded, and the pieces
 * are joined in order. The country is only read, as it stands at the call, so whatever was paved
 * before draws the new line towards it.
 */
#include "mapmaker/Route.h"

#include <QLineF>

#include <limits>
#include <queue>

namespace outland {
namespace {

constexpr int kCellsPerNode = 3;

/// With the knight's moves a road can hold sixteen headings.
constexpr QPoint kMoves[] = {{1, 0}, {2, 1}, {1, 1}, {1, 2}};

// On level ground a way along a road may be up to two thirds longer than one over open ground
// before it costs more.
double costFactorOf(TerrainType type) {
    switch (type) {
    case TerrainType::ROAD:
    case TerrainType::GRAVEL:
        return 0.6;
    case TerrainType::SAND:
    case TerrainType::MARSH:
        return 4;
    case TerrainType::WATER_SHALLOW:
    case TerrainType::CLIFF:
        return 9;
    case TerrainType::WATER_DEEP:
        return 16;
    default:
        return 1;
    }
}

double costOf(const Country& country, QPoint from, QPoint to) {
    const double run = QLineF(from, to).length();
    const double grade = (country.height.nearest(to) - country.height.nearest(from)) / run;
    // The cover halfway counts too, or a long move could leap a stream unnoticed. Three level
    // cells of grass cost 3 * (1 + 1) = 6; a rise or fall of 9 over them adds 3.
    const double ground =
        costFactorOf(country.cover.nearest(to)) + costFactorOf(country.cover.nearest((from + to) / 2));
    return run * (ground + grade * grade / 9);
}

/// The cheapest way between two cells, by Dijkstra's search from its end.
QPolygonF cheapestWay(const Country& country, QPointF from, QPointF to) {
    struct Reached {
        double cost;
        QPoint node;
        bool operator<(const Reached& other) const { return cost > other.cost; }
    };
    const QSize cells = country.height.size();
    const QSize nodes((cells.width() - 1) / kCellsPerNode + 1, (cells.height() - 1) / kCellsPerNode + 1);
    Field<Reached> onward(nodes, {std::numeric_limits<double>::max(), {}});
    const auto nodeOf = [&](QPointF cell) {
        const QPoint node = (cell / kCellsPerNode).toPoint();
        return QPoint(std::clamp(node.x(), 0, nodes.width() - 1), std::clamp(node.y(), 0, nodes.height() - 1));
    };
    const QPoint start = nodeOf(from);
    const QPoint goal = nodeOf(to);

    std::priority_queue<Reached> frontier;
    frontier.push(onward[goal] = {0, goal});
    // Once the start is the cheapest left, its cost is final. The frontier cannot run empty before
    // that, as every cost is finite and the moves reach every node.
    while (frontier.top().node != start) {
        const auto [cost, node] = frontier.top();
        frontier.pop();
        // A node is pushed again when a cheaper way turns up; its older entries are dropped here.
        if (cost > onward[node].cost)
            continue;
        for (QPoint move : kMoves) {
            for (int turn = 0; turn < 4; ++turn, move = {-move.y(), move.x()}) {
                const QPoint next = node + move;
                if (!onward.contains(next))
                    continue;
                const double total = cost + costOf(country, node * kCellsPerNode, next * kCellsPerNode);
                if (total < onward[next].cost) {
                    onward[next] = {total, node};
                    frontier.push({total, next});
                }
            }
        }
    }

    // The search ran from the goal, so the links already lead forwards. The exact ends replace
    // their nodes, and if both share one node the way is just the two ends.
    QPolygonF way{from};
    for (QPoint node = onward[start].node; node != goal; node = onward[node].node)
        way << node * kCellsPerNode;
    return way << to;
}

/// Cuts every corner, which doubles the points and keeps both ends.
QPolygonF rounded(const QPolygonF& line) {
    QPolygonF cut{line.first()};
    for (qsizetype index = 1; index < line.size(); ++index)
        cut << (3 * line[index - 1] + line[index]) / 4 << (line[index - 1] + 3 * line[index]) / 4;
    return cut << line.last();
}

} // namespace

QPolygonF surveyRoute(const Country& country, const QPolygonF& stops) {
    QPolygonF route;
    // Each round at least halves the gaps between nodes: a move of 6.7 cells ends at about 0.4.
    for (qsizetype stop = 1; stop < stops.size(); ++stop)
        route << rounded(rounded(rounded(rounded(cheapestWay(country, stops[stop - 1], stops[stop])))));
    return route;
}

} // namespace outland
