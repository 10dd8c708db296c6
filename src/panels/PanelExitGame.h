#pragma once

#include "panels/Showable.h"

namespace outland {

/// Asks before the application quits.
class PanelExitGame : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// Opens on the device's back key and on F1. True when the key is used up, so that "back" closes nothing.
    bool handleKeys(int key) {
        const bool asksToExit = key == Qt::Key_Back || key == Qt::Key_F1;
        if (asksToExit)
            setShown(true);
        return asksToExit;
    }

    Q_INVOKABLE void confirm() { emit confirmed(); }

signals:
    void confirmed();
};

} // namespace outland
