#pragma once

#include "panels/Showable.h"

namespace outland {

class MapFiles;
class MapLoader;

/// The button that stands alone on the screen while an import waits for its file.
class ImportButton : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    ImportButton(const MapLoader& loader, MapFiles& files);

    Q_INVOKABLE void press();

private:
    MapFiles& files_;
};

} // namespace outland
