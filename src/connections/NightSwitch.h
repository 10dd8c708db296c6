#pragma once

#include "core/GameContext.h"
#include "platform/Timeline.h"

#include <QObject>

namespace outland {

class CellPainter;
class GameLifecycle;

/// The commander's night mode. It darkens the commander's screen alone, survives a reset and ends with the game.
class NightSwitch : public QObject {
    Q_OBJECT

public:
    NightSwitch(const GameContext& context, CellPainter& painter, const GameLifecycle& lifecycle);

    bool isSelected() const { return isSelected_; }
    void setSelected(bool isSelected);

    void sendNightMode();

signals:
    void selectedChanged();

private:
    GameContext context_;
    CellPainter& painter_;
    Schedule toggleNight_;
    bool isSelected_ = false;
};

} // namespace outland
