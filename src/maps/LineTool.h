#pragma once

#include "maps/LineDots.h"
#include "maps/MapTool.h"

#include <QObject>

#include <optional>

namespace outland {

class Map;
class Room;
struct DrawPoints;

/// Lets the commander draw dotted lines over the map, and keeps everybody's dots the same as the commander's.
class LineTool : public QObject, public MapTool {
    Q_OBJECT

public:
    LineTool(Room& room, Map& map);
    ~LineTool() override;

    /// The colour that is on, if any.
    std::optional<LineDots::Colour> colour() const { return colour_; }

    /// Switches a colour off, or on in place of another. A colour starts afresh each time it is switched on.
    void toggle(LineDots::Colour colour);
    void switchOff();

    /// Sends the colour that is on, or all three.
    void sendToServer(bool sendAll);

    bool isSelected() const override { return colour_.has_value(); }
    void beginStroke(QPointF point) override;
    void continueStroke(QPointF point) override;

signals:
    void colourChanged();

private:
    LineDots::Dot& nextDot();
    void processDrawPoints(const DrawPoints& drawing);

    Room& room_;
    Map& map_;
    std::optional<LineDots::Colour> colour_;
    std::array<std::size_t, LineDots::kPictures.size()> lastSlots_{};
    QPointF lineEnd_; ///< Kept apart from the dots, which a reset may take away in mid-stroke.
};

} // namespace outland
