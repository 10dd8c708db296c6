#pragma once

// Picture variants that were drawn cell by cell look like noise. Copying them between neighbours grows them into
// stands of trees and patches of ground. No rule reads a variant, so every player smooths with their own dice.

namespace outland {

class Random;
struct StoredGrid;

/// One pass in which each cell takes a neighbour's foreground variant if a roll of 0 to 100 is below `variation`.
void normalizeTerrain(StoredGrid& grid, Random& random, int variation = 90);

/// The same for the ground variants under trees and bushes.
void normalizeTerrainBG(StoredGrid& grid, Random& random, int variation = 90);

/// All the passes that a map gets when it is loaded.
void smoothVariants(StoredGrid& grid, Random& random);

} // namespace outland
