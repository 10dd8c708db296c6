/*
 * Passes the toggles on to the `LineTool`, which holds the chosen colour, so the panel keeps no
 * copy that could differ from it.
 */
#include "panels/PanelDrawTool.h"

#include "maps/LineTool.h"

namespace outland {

PanelDrawTool::PanelDrawTool(LineTool& tool) : tool_(tool) {
    connect(&tool, &LineTool::colourChanged, this, &PanelDrawTool::colourChanged);
    // The signal comes on opening as well as on closing, so `switchOff` runs both times.
    connect(this, &Showable::shownChanged, &tool, &LineTool::switchOff);
}

QStringList PanelDrawTool::icons() {
    QStringList icons;
    for (const char16_t* picture : LineDots::kPictures)
        icons << QString::fromUtf16(picture);
    return icons;
}

int PanelDrawTool::colour() const {
    return tool_.colour() ? static_cast<int>(*tool_.colour()) : -1;
}

void PanelDrawTool::toggle(int colour) {
    tool_.toggle(static_cast<LineDots::Colour>(colour));
}

} // namespace outland
