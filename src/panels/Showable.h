#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace outland {

/// A part of the interface that is on the screen or not.
///
/// Derive from it as `outland::Showable`: qmllint finds a base class only by its full name.
class Showable : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    bool isShown() const { return isShown_; }

    void setShown(bool isShown) {
        if (std::exchange(isShown_, isShown) != isShown)
            emit shownChanged();
    }

    Q_INVOKABLE void hide() { setShown(false); }

signals:
    void shownChanged();

private:
    bool isShown_ = false;
};

} // namespace outland
