#pragma once

#include "maps/SliderParam.h"

#include <QQmlEngine>

namespace outland {

/// Makes `SliderParam` known to QML, where its own name is the theme's control.
struct SliderModel {
    Q_GADGET
    QML_FOREIGN(outland::SliderParam)
    QML_NAMED_ELEMENT(SliderModel)
    QML_UNCREATABLE("")
};

} // namespace outland
