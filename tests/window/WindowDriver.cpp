/*
 * Turns a test's clicks, keys and waits into Qt events for the game's window, and reads the
 * outcome from its tree of items. Input ends with settle and measuring begins with it, so
 * positions are read after layout; a bare find takes the tree as it stands. Items are looked up
 * afresh on each call, as the screen may have changed since. Both drag and advance move the game
 * clock in steps of at most a frame, and waitUntil mixes such steps with short real waits.
 */
#include "window/WindowDriver.h"

#include "platform/Clock.h"
#include "screens/Game.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>

namespace outland::test {
namespace {

constexpr int kPatienceMilliseconds = 60'000;
constexpr QSize kLargestSize(1920, 1080);
constexpr int kDragSteps = 12;

bool isNamed(const QQuickItem& item, const QString& name) {
    return item.objectName() == name || item.property("text").toString() == name ||
           item.property("placeholderText").toString() == name;
}

// Goes depth first from the last sibling to the first, since Qt Quick paints later siblings over
// earlier ones of equal z. A hidden or fully transparent item is passed over with everything
// inside it, and a match is returned before its own children are searched.
QQuickItem* findWithin(const QQuickItem& parent, const QString& name) {
    const QList<QQuickItem*> children = parent.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->isVisible() || (*child)->opacity() == 0)
            continue;
        if (isNamed(**child, name))
            return *child;
        if (QQuickItem* found = findWithin(**child, name))
            return found;
    }
    return nullptr;
}

// The whole path is tried as one name first, because a text may itself hold a slash. Otherwise
// "card Stanley Park/play" finds "card Stanley Park" and then looks for "play" inside it. Only the
// first match for the outer name is searched.
QQuickItem* findPath(const QQuickItem& parent, const QString& path) {
    if (QQuickItem* whole = findWithin(parent, path))
        return whole;
    const QQuickItem* outer = path.contains('/') ? findWithin(parent, path.section('/', 0, 0)) : nullptr;
    return outer ? findPath(*outer, path.section('/', 1)) : nullptr;
}

void collectCutOff(const QQuickItem& item, const QRectF& window, QStringList& names) {
    if (!item.isVisible())
        return;
    const QString text = item.property("text").toString();
    // Plain containers may reach outside without harm, so only texts, controls and clipping items
    // count here. A shortened text is reported even when it lies wholly inside the window.
    const bool matters = !text.isEmpty() || item.inherits("QQuickControl") || item.clip();
    const bool isInside = window.contains(item.mapRectToScene(item.boundingRect()));
    if (item.property("truncated").toBool() || (matters && !item.size().isEmpty() && !isInside))
        names << item.metaObject()->className() + (" " + item.objectName()) + text;
    // A clipping item hides what overflows it, so its children may lie outside the window without
    // being reported.
    if (item.clip())
        return;
    for (const QQuickItem* child : item.childItems())
        collectCutOff(*child, window, names);
}

} // namespace

WindowDriver::WindowDriver(Game& game, QSize size) : game_(game), window_(game) {
    // The offscreen platform never swaps buffers, so OpenGL keeps the first one that it gets.
    window_.resize(kLargestSize);
    window_.show();
    window_.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_, kPatienceMilliseconds));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_, kPatienceMilliseconds));
    // The wanted size comes only after the window has been exposed at the largest one, so the
    // first buffer is big enough for later resizes too.
    resize(size);
}

void WindowDriver::resize(QSize size) {
    window_.resize(size);
    settle();
}

QQuickItem* WindowDriver::find(const QString& name) {
    return findPath(*window_.contentItem(), name);
}

QRectF WindowDriver::rectOf(const QString& name) {
    settle();
    const QQuickItem* item = find(name);
    EXPECT_TRUE(item) << "Not on the screen: " << name.toStdString();
    return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
}

QStringList WindowDriver::cutOff() {
    settle();
    QStringList names;
    // One pixel of slack on each side keeps rounded edges from being reported.
    collectCutOff(*window_.contentItem(), QRectF(QPointF(), window_.size()).adjusted(-1, -1, 1, 1), names);
    return names;
}

void WindowDriver::click(const QString& name) {
    // For a missing item rectOf has already failed the test, and the null rectangle keeps a stray
    // click from landing in the corner.
    if (const QRectF rect = rectOf(name); !rect.isNull())
        click(rect.center());
}

void WindowDriver::click(QPointF point) {
    QTest::mouseClick(&window_, Qt::LeftButton, {}, point.toPoint());
    settle();
}

void WindowDriver::drag(QPointF from, QPointF to) {
    QTest::mousePress(&window_, Qt::LeftButton, {}, from.toPoint());
    // The pointer moves in equal steps with a frame of game time after each, so the game sees a
    // stroke and not a jump. From (400, 300) to (440, 420), step 6 is at (420, 360) and step 12 at
    // the end.
    for (int step = 1; step <= kDragSteps; ++step) {
        QTest::mouseMove(&window_, (from + (to - from) * step / kDragSteps).toPoint());
        game_.environment().clock.advance(Clock::kFrameSeconds);
    }
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, to.toPoint());
    settle();
}

void WindowDriver::turnWheel(QPointF point, int notches) {
    QWheelEvent event(point, window_.mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window_, &event);
    settle();
}

void WindowDriver::type(const QString& text) {
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &window_, Qt::Key_unknown, QString(character), {});
    settle();
}

void WindowDriver::press(Qt::Key key) {
    QTest::keyClick(&window_, key);
    settle();
}

void WindowDriver::advance(double seconds) {
    // The last step is cut to what remains, so the clock gains just the time asked for. Zero or
    // less only settles the window.
    for (; seconds > 0; seconds -= Clock::kFrameSeconds)
        game_.environment().clock.advance(std::min(seconds, Clock::kFrameSeconds));
    settle();
}

bool WindowDriver::waitUntil(const std::function<bool()>& condition) {
    // The deadline is in real time. Each round gives the game 0.1 seconds for about 5 real
    // milliseconds, so the game runs far ahead of the wall clock.
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    while (!condition() && !deadline.hasExpired()) {
        advance(0.1);
        QTest::qWait(5);
    }
    // Asked once more, as the last round may have met the condition just as the time ran out.
    return condition();
}

bool WindowDriver::waitFor(const QString& name) {
    return waitUntil([&] { return shows(name); });
}

QImage WindowDriver::screenshot(const QString& name) {
    settle();
    const QImage picture = window_.grabWindow();
    const QDir folder(OUTLAND_SCREENSHOT_DIR);
    folder.mkpath(".");
    picture.save(folder.filePath(name + ".jpg"), nullptr, 92);
    return picture;
}

// Layouts are worked out only on the way to a frame, and one layout can upset another.
void WindowDriver::settle() {
    for (int frame = 0; frame < 2; ++frame) {
        QCoreApplication::processEvents();
        // Outside a running event loop, processEvents leaves deleteLater requests waiting, so they
        // are sent here. Otherwise items already given up could still be found by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Sent directly, the request is handled before sendEvent returns, with no wait for the
        // platform to schedule a frame.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window_, &request);
    }
}

} // namespace outland::test
