#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace outland {

/// Shows a picture that the game holds in memory, stretched over the item and with rounded corners.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A QVariant, because the QML tools know no image type.
    Q_PROPERTY(QVariant image MEMBER image_ NOTIFY changed)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(double heightPerWidth READ heightPerWidth NOTIFY changed)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    /// 0 without a picture.
    double heightPerWidth() const;

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QVariant image_;
    double radius_ = 0;
};

} // namespace outland
