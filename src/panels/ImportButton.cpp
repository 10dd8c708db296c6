/*
 * Shows the button when the loader requests an import and hides it on cancellation or on a press,
 * which starts the import.
 */
#include "panels/ImportButton.h"

#include "connections/MapFiles.h"
#include "connections/MapLoader.h"

namespace outland {

ImportButton::ImportButton(const MapLoader& loader, MapFiles& files) : files_(files) {
    connect(&loader, &MapLoader::importRequested, this, [this] { setShown(true); });
    connect(&loader, &MapLoader::cancelled, this, &ImportButton::hide);
}

void ImportButton::press() {
    hide();
    files_.importMapData();
}

} // namespace outland
