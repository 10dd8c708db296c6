/*
 * Reads arbitrary bytes as a GIS text and, when a grid comes out, plays it through `playGrid`; the
 * fixed random seed makes each input repeat exactly.
 */
#include "maps/GisText.h"

#include "fuzz/FuzzTarget.h"
#include "fuzz/PlayGrid.h"

namespace outland::fuzz {

std::vector<QByteArray> corpus() {
    return {
        "POINT_X,POINT_Y,elevation,VEGCODE\n0,0,-1.5,terrain_4_0\n1,0,9e9,\n2,0,7,terrain_12_0\n0,1,3,terrain_0_0\n",
        "\"VEGCODE\",\"POINT_Y\"\r\n\"t_2_0\",x\r\n\"t_7_0\",x\r\n"};
}

void run(const QByteArray& input) {
    Random random(1);
    auto outcome = readGisText(input, random);
    if (auto* grid = std::get_if<StoredGrid>(&outcome))
        playGrid(std::move(*grid));
}

} // namespace outland::fuzz
