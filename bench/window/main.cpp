// Plays the largest ordinary game in a real window, in real time, and reports how long its frames take.

#include "screens/FrameDriver.h"
#include "screens/GameWindow.h"
#include "support/TestGame.h"
#include "support/TestMap.h"
#include "units/Unit.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace outland {
namespace {

constexpr int kSideCells = 1000;
constexpr QPointF kMapCentre(kSideCells* kBlitSize / 2.0, kSideCells* kBlitSize / 2.0);
constexpr double kFrontRadiusPixels = 3000;
constexpr int kUnitCount = 100;
constexpr int kWarmUpMilliseconds = 2000;
constexpr int kMeasuredMilliseconds = 6000;

/// The place on the front, and among the units, at which the closer views look.
constexpr QPointF kScene = kMapCentre + QPointF(kFrontRadiusPixels, 0);

// Walks the circle by arc length, not by angle: each step of kBlitSize pixels is divided by the
// radius to give radians, so neighbouring points lie about one cell apart whatever the radius. A
// fixed angle would leave gaps once the radius grows.
void lightRingOfFire(Map& map, Clock& clock) {
    map.wind().updateWind(25, 0);
    for (double way = 0; way < 2 * std::numbers::pi * kFrontRadiusPixels; way += kBlitSize)
        map.fire().drawFire(kMapCentre + polar(kFrontRadiusPixels, way / kFrontRadiusPixels));
    clock.advance(30);
}

/// Other players' crews, on their way along the front.
void addUnits(Room& room) {
    constexpr UnitType kTypes[] = {UnitType::CUT_TEAM, UnitType::HOSE_TEAM, UnitType::BULLDOZER, UnitType::HOTSHOTS};
    // The hundred units fall to twenty owners, five each. As 4 divides 20, one owner's units are
    // all of one type: Player 3 has units 3, 23, 43, 63 and 83, all HOTSHOTS.
    for (int index = 0; index < kUnitCount; ++index) {
        const QString owner = QStringLiteral("Player %1").arg(index % 20);
        // Five columns 110 pixels apart and twenty rows 80 apart, the rows running from -800 to
        // 720 about the scene. Unit 7 is in column 2, row 1, so its offset is (340, -720).
        const QPointF start = kScene + QPointF(120 + 110 * (index % 5), 80 * (index / 5) - 800);
        std::vector<QPointF> points;
        for (int step = 0; step < 20; ++step)
            points.push_back(start + QPointF(0, 20 * step));
        const UnitUpdate update{.userID = owner,
                                .playerName = owner,
                                .id = QString::number(index),
                                .type = kTypes[index % 4],
                                .points = points,
                                .speed = 0.5,
                                .x = start.x(),
                                .y = start.y()};
        // Raised as the room's own signal, so that the units come in by the path that a message
        // from another player takes.
        emit room.received(update, owner);
    }
}

// Timers and window events go on being served in the nested loop, which is why frames are drawn
// while this function waits.
void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Nothing listens during the warm-up, so its frames do not count. The connection lasts as long as
// the listener, which must not outlive the locals that the lambda captures by reference.
void measure(const char* view, GameWindow& window) {
    runFor(kWarmUpMilliseconds);
    std::vector<double> frames;
    QElapsedTimer sinceFrame;
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &listener, [&] {
        // The first signal has no predecessor and only starts the timer: 601 signals give 600
        // intervals.
        if (sinceFrame.isValid())
            frames.push_back(static_cast<double>(sinceFrame.nsecsElapsed()) / 1e6);
        sinceFrame.start();
    });
    const std::clock_t cpuBefore = std::clock();
    runFor(kMeasuredMilliseconds);
    const double cpuMilliseconds = 1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    // Reached with one signal as well as with none. The indices and the division below need at
    // least one interval.
    if (frames.empty()) {
        std::printf("%-6s drew no frames\n", view);
        return;
    }

    // The percentiles are read off by index, which needs ascending order: of 600 intervals,
    // numbers 300 and 594.
    std::ranges::sort(frames);
    std::printf("%-6s median %5.1f ms, 99th percentile %5.1f ms, CPU of all threads %5.1f ms a frame\n", view,
                frames[frames.size() / 2], frames[frames.size() * 99 / 100],
                cpuMilliseconds / static_cast<double>(frames.size()));
}

void run() {
    test::TestGame machine;
    GameSession& session = machine.game.session();
    Map& map = session.map();
    GameWindow window(machine.game);
    window.open(false);

    session.room().membership().isOfflineMode = true;
    map.mapDataLoaded(test::flatGrid(kSideCells, kSideCells));
    while (!machine.game.mapScene()->isShown())
        machine.clock.advance(Clock::kFrameSeconds);
    lightRingOfFire(map, machine.clock);
    addUnits(session.room());

    // Made only now, because the set-up above steps the clock by hand. The three views that follow
    // take about 24 seconds, 8 for each.
    const FrameDriver driver(machine.clock, window);
    measure("fit", window);
    map.camera().moveMapTo(kScene);
    measure("100 %", window);
    map.camera().setZoomPercent(400);
    measure("400 %", window);

    rusage usage{};
    // On Linux the peak is given in KiB, hence the division by 1024.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%zu cells on fire, %zu units, peak resident memory %ld MiB\n", map.fire().treesOnFire().size(),
                session.units().unitList().size(), usage.ru_maxrss / 1024);
}

} // namespace
} // namespace outland

int main(int argc, char** argv) {
    // Qt otherwise rests a few milliseconds between frames, which would count as their cost.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // The variable has to be set before this constructor, which loads the platform plugin. The
    // application's own exec() is not needed, as runFor() turns the event loop.
    const QGuiApplication application(argc, argv);
    outland::run();
}
