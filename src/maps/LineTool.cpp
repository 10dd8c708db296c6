/*
 * Draws dotted lines in the chosen colour and shares them through the room. Strokes from the map
 * input fill the map's ring for that colour, one dot per spacing, and each extension sends the
 * whole ring. What arrives from other users replaces the rings of the colours it carries, so a
 * message needs no earlier one to make sense.
 */
#include "maps/LineTool.h"

#include "core/Geometry.h"
#include "core/Room.h"
#include "maps/Map.h"

namespace outland {
namespace {

constexpr double kDotSpacingPixels = 10;

// In the order of the colours.
constexpr std::array kPointsOfColour{&DrawPoints::drawYellowPoints, &DrawPoints::drawBluePoints,
                                     &DrawPoints::drawPurplePoints};

std::vector<QPointF> shownPoints(const LineDots::Ring& ring) {
    std::vector<QPointF> points;
    for (const LineDots::Dot& dot : ring) {
        if (dot.isShown)
            points.push_back(dot.position);
    }
    return points;
}

} // namespace

LineTool::LineTool(Room& room, Map& map) : room_(room), map_(map) {
    map.input().setTool(MapInput::Tool::Line, this);
    room.on<DrawPoints>(this, [this](const DrawPoints& drawing) { processDrawPoints(drawing); });
}

LineTool::~LineTool() {
    // Withdraws the pointer that the constructor gave to the map's input, which would otherwise
    // outlive this tool.
    map_.input().setTool(MapInput::Tool::Line, nullptr);
}

void LineTool::toggle(LineDots::Colour colour) {
    if (colour_ == colour) {
        colour_.reset();
    } else {
        colour_ = colour;
        // Choosing a colour wipes its earlier dots, and the full send below carries the empty ring
        // to the other screens.
        map_.lineDots().rings[colour] = {};
    }
    emit colourChanged();
    sendToServer(true);
}

// Unlike toggling, this leaves the dots alone and sends nothing.
void LineTool::switchOff() {
    colour_.reset();
    emit colourChanged();
}

// Once the ring is full, a long line loses its oldest dots.
LineDots::Dot& LineTool::nextDot() {
    LineDots::Ring& ring = map_.lineDots().rings[*colour_];
    std::size_t& slot = lastSlots_[*colour_];
    slot = (slot + 1) % ring.size();
    return ring[slot];
}

void LineTool::beginStroke(QPointF point) {
    // Only the position is set, so in an unused slot the starting point stays hidden and the first
    // visible dot comes one spacing further on.
    nextDot().position = lineEnd_ = point;
}

void LineTool::continueStroke(QPointF point) {
    // Copied, since the loop moves the line's end. That end is the last dot, not the pointer, so
    // the remainder carries over: from 0 to 25 gives dots at 10 and 20, and moving on to 31 adds
    // one at 30.
    const QPointF from = lineEnd_;
    const double length = distance(from, point);
    if (length <= kDotSpacingPixels)
        return;
    for (double along = kDotSpacingPixels; along < length; along += kDotSpacingPixels) {
        const QPointF position = from + (point - from) * (along / length);
        lineEnd_ = {roundHalfUp(position.x()), roundHalfUp(position.y())};
        nextDot() = {lineEnd_, true};
    }
    sendToServer(false);
}

void LineTool::sendToServer(bool sendAll) {
    DrawPoints drawing{.userID = room_.myUserID()};
    for (const LineDots::Colour colour : {LineDots::Yellow, LineDots::Blue, LineDots::Purple}) {
        // A colour left unset means "unchanged" to the receiver, whereas an empty list clears its
        // ring.
        if (sendAll || colour == colour_)
            drawing.*kPointsOfColour[colour] = shownPoints(map_.lineDots().rings[colour]);
    }
    room_.sendDataToServer(std::move(drawing));
}

void LineTool::processDrawPoints(const DrawPoints& drawing) {
    if (drawing.userID == room_.myUserID())
        return;
    for (std::size_t colour = 0; colour < kPointsOfColour.size(); ++colour) {
        const auto& points = drawing.*kPointsOfColour[colour];
        if (!points)
            continue;
        LineDots::Ring& ring = map_.lineDots().rings[colour];
        // Slots beyond the received points are reset, so no dots of a longer earlier drawing
        // remain; points beyond the ring's size are dropped.
        for (std::size_t slot = 0; slot < ring.size(); ++slot)
            ring[slot] = slot < points->size() ? LineDots::Dot{(*points)[slot], true} : LineDots::Dot{};
    }
}

} // namespace outland
