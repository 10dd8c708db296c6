#pragma once

#include <QElapsedTimer>
#include <QTimer>

class QWindow;

namespace outland {

class Clock;

/// Keeps a clock in step with the wall: before each frame of a window, and on a timer while none is drawn, because
/// a commander's fire must go on burning for the others when the window is minimised.
class FrameDriver : public QObject {
public:
    FrameDriver(Clock& clock, QWindow& window);
    ~FrameDriver() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void advance();

    Clock& clock_;
    QElapsedTimer sinceAdvance_;
    QTimer fallback_;
};

} // namespace outland
