/*
 * Draws a `MapScene` as one item of the window and passes pointer input on to the map. While a map
 * is shown, `prepareFrame()` refreshes the bubbles and asks for a repaint, and `updatePaintNode()`
 * then copies the view, the sprites and the magnifier into a `MapNode`. Mouse and touch events
 * meet in `handle()`, which keeps the pressed fingers in `fingers_` so that presses and lifts stay
 * paired. The wheel is caught by a filter on the window instead.
 */
#include "screens/MapView.h"

#include "maps/Map.h"
#include "screens/MapNode.h"

#include <QQuickWindow>

namespace outland {
namespace {

/// Touch points count from 0.
constexpr int kMouseFinger = -1;

/// The magnifier is its black ground, the map once more, and the cross-hairs.
void addMagnifier(std::vector<MapNode::Pass>& passes, const Magnifier& magnifier, Cutouts& cutouts) {
    constexpr double kBorder = Magnifier::kBorderPixels;
    const QRectF frame = magnifier.frame();
    const QRectF glass = frame.adjusted(kBorder, kBorder, -kBorder, -kBorder);
    // The glass shows its own size divided by the scale: 200 wide at a scale of 4, it shows 50 map
    // pixels around the target.
    QRectF shown({}, glass.size() / magnifier.scale());
    shown.moveCenter(magnifier.target());

    const Sprite ground{.cutout = cutouts.solid(), .centre = frame.center(), .scale = frame.size(), .tint = 0};
    const Sprite crossHairs{.cutout = cutouts.region(u"magnifyTargetIcon"), .centre = frame.center()};
    // A copy, since the first pass still draws these sprites itself. That pass must already be in
    // the list.
    Sprites onMap = passes.front().sprites;
    passes.push_back({frame, frame, {ground}, false, magnifier.alpha()});
    passes.push_back({glass, shown, std::move(onMap), true, magnifier.alpha()});
    passes.push_back({frame, frame, {crossHairs}, false, magnifier.alpha()});
}

} // namespace

MapView::MapView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
}

void MapView::setScene(MapScene* scene) {
    scene_ = scene;
    if (scene) {
        // The item may get its size before its scene, so the camera is told here as well as in
        // `geometryChange()`.
        scene->map().camera().onResizeStage(size());
        connect(scene, &MapScene::shownChanged, this, [this] {
            hasNewTiles_ = true;
            update();
        });
    }
    emit sceneChanged();
}

void MapView::itemChange(ItemChange change, const ItemChangeData& data) {
    // The window is null when the item leaves one.
    if (change == ItemSceneChange && data.window) {
        data.window->installEventFilter(this);
        connect(data.window, &QQuickWindow::afterAnimating, this, &MapView::prepareFrame);
    }
    QQuickItem::itemChange(change, data);
}

void MapView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    if (scene_)
        scene_->map().camera().onResizeStage(newGeometry.size());
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

// Each frame asks for the next, for as long as there is a map.
void MapView::prepareFrame() {
    if (!hasMap())
        return;
    scene_->bubbles()->refresh();
    update();
}

// On the render thread, while the game's own thread waits.
QSGNode* MapView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    // Owning the old node here means that returning null deletes it, which Qt leaves to this
    // method.
    std::unique_ptr<MapNode> node(static_cast<MapNode*>(oldNode));
    if (!hasMap())
        return nullptr;
    if (!node)
        node = std::make_unique<MapNode>();
    // The textures belong to the node, so the request made by `shownChanged` waits until here and
    // is used up once.
    if (std::exchange(hasNewTiles_, false))
        node->tiles().clear();

    Map& map = scene_->map();
    std::vector<MapNode::Pass> passes;
    passes.push_back({boundingRect(), map.camera().viewport(), scene_->sprites(map.camera().scale()), true});
    if (map.magnifier().alpha() > 0)
        addMagnifier(passes, map.magnifier(), scene_->cutouts());

    // The union of what the passes show of the terrain, in map pixels, so that the magnifier's
    // target has its tiles too.
    QRectF shown;
    for (MapNode::Pass& pass : passes) {
        // From the item's coordinates to the window's, which `setPasses()` counts on when it flips
        // the rows.
        pass.frame = mapRectToScene(pass.frame);
        if (pass.hasTerrain)
            shown |= pass.shown;
    }
    node->tiles().catchUp(map.tiles(), scene_->mapSize(), shown);
    node->setPasses(std::move(passes), window()->height(), window()->effectiveDevicePixelRatio());
    return node.release();
}

// The wheel zooms wherever the pointer is, over panels too.
bool MapView::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Wheel && hasMap()) {
        // A purely sideways scroll has a y of 0 and does not zoom.
        if (const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y())
            scene_->map().input().onZoom(delta);
    }
    return false;
}

void MapView::hoverMoveEvent(QHoverEvent* event) {
    if (hasMap())
        scene_->map().input().hover(event->position());
}

void MapView::mousePressEvent(QMouseEvent* event) {
    handle(kMouseFinger, event->point(0));
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    handle(kMouseFinger, event->point(0));
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    handle(kMouseFinger, event->point(0));
}

void MapView::mouseUngrabEvent() {
    liftFingers(true);
}

void MapView::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel)
        liftFingers(false);
    // After a cancel the fingers are forgotten, so points listed here as moved or released have no
    // effect.
    for (const QEventPoint& point : event->points())
        handle(point.id(), point);
}

void MapView::touchUngrabEvent() {
    liftFingers(false);
}

void MapView::handle(int finger, const QEventPoint& point) {
    if (!scene_)
        return;
    MapInput& input = scene_->map().input();
    const QPointF at = mapFromScene(point.scenePosition());
    // A press counts only while a map is shown, but moves and releases count for a finger whose
    // press was taken, even if the map has gone since. So a `touchUp` follows only a `touchDown`.
    // Points that stay still match no branch.
    if (point.state() == QEventPoint::Pressed && hasMap()) {
        fingers_[finger] = at;
        input.touchDown(finger, at);
    } else if (point.state() == QEventPoint::Updated && fingers_.contains(finger)) {
        fingers_[finger] = at;
        input.touchMove(finger, at);
    } else if (point.state() == QEventPoint::Released && fingers_.erase(finger) > 0) {
        input.touchUp(finger, at);
    }
}

// A finger that is taken away, by an alert or by another window, counts as lifted where it last was.
void MapView::liftFingers(bool ofMouse) {
    // Walks a copy because the loop erases from `fingers_`. Erasing before `touchUp()` and
    // checking the count keeps a finger from being lifted twice if the call changes the list.
    for (const auto& [finger, at] : std::map(fingers_)) {
        if ((finger == kMouseFinger) == ofMouse && fingers_.erase(finger) > 0)
            scene_->map().input().touchUp(finger, at);
    }
}

} // namespace outland
