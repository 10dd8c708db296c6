/*
 * Joins three flows in one item: the window's frames drive the repaints, changes of size go to the
 * camera, and pointer events go to the map's input. The scene is not owned and must be set before
 * anything is drawn.
 */
#pragma once

#include "screens/MapScene.h"

#include <QQuickItem>

#include <map>

namespace outland {

/// The map in the window: one item that draws a `MapScene`, and hands it the mouse and every finger.
class MapView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(outland::MapScene* scene READ scene WRITE setScene NOTIFY sceneChanged REQUIRED)

public:
    explicit MapView(QQuickItem* parent = nullptr);

    MapScene* scene() const { return scene_; }

    /// Set once.
    void setScene(MapScene* scene);

signals:
    void sceneChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

private:
    // False without a scene as well as without a map, so callers that have checked it may use
    // `scene_`.
    bool hasMap() const { return scene_ && scene_->isShown(); }
    void prepareFrame();
    void handle(int finger, const QEventPoint& point);
    void liftFingers(bool ofMouse);

    MapScene* scene_ = nullptr;
    // The fingers now down, with their last place in the item's coordinates, which `liftFingers()`
    // needs when no release comes.
    std::map<int, QPointF> fingers_;
    bool hasNewTiles_ = false;
};

} // namespace outland
