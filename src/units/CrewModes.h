/*
 * Fills in, at compile time, the tables that Crew works from. Each mode function combines figures
 * shared by several crews with a few of the crew's own and returns a complete CrewMode. A crew's
 * source file lays these modes out in an array, in the order of their radios, and hands it to
 * sawyersWith to get its rules. The rules only refer to that array through a span, so it must live
 * as long as they do.
 */
#pragma once

#include "units/Crew.h"

// The modes that several crews have, each completed by the figures in which the crews differ.

namespace outland {

inline constexpr Playback kSawyersPlayback{.volume = 0.6, .fadeOutSeconds = 4};

struct TravellingPaces {
    int roadReach = 1;
    double bush;
    std::optional<double> tree;
};

/// For whoever only moves, and does no work on the way.
constexpr Paces travelling(TravellingPaces own) {
    return {.dead = 0.5,
            .burnt = 0.8,
            .cut = 1,
            .deepWater = 0.05,
            .shallowWater = 0.75,
            .roadReach = own.roadReach,
            .road = 1.2,
            .sand = 1,
            .grass = 1,
            .bush = own.bush,
            .tree = own.tree,
            .marsh = 0.3};
}

constexpr CrewMode sawyersRunning(int roadReach) {
    return {.state = UnitState::NORMAL,
            .label = "Run",
            .paces = travelling({.roadReach = roadReach, .bush = 0.75, .tree = 0.5}),
            .orderSound = Sound::Run,
            .arrival = "Done running!",
            .seldomComplains = true};
}

// A field left out of the braces becomes 0 without an error, and a pace of 0 holds the unit where
// it is, so give all five.
struct CuttingPaces {
    double burnt;
    double grass;
    double bush;
    double tree;
    double marsh;
};

// Crew looks up the pace before it cuts, so a cell whose trees still stand costs the tree pace
// even if they are cut in the same step.
constexpr CrewMode sawyersCutting(CuttingPaces own) {
    return {.state = UnitState::CUT,
            .label = "Cut",
            .paces = {.dead = 0.5,
                      .burnt = own.burnt,
                      .deepWater = 0.05,
                      .shallowWater = 0.75,
                      .road = 0.5,
                      .sand = 0.5,
                      .grass = own.grass,
                      .bush = own.bush,
                      .tree = own.tree,
                      .marsh = own.marsh},
            .orderSound = Sound::CutTeam,
            .arrival = "Done cutting \nthis fire line!"};
}

struct SprayingPaces {
    double grass;
    double bush;
    double tree;
};

constexpr CrewMode spraying(SprayingPaces own, CrewMode::Nozzle nozzle, Sound orderSound, const char* arrival) {
    return {.state = UnitState::SPRAY,
            .label = "Spray",
            .paces = {.dead = 0.8,
                      .burnt = 0.4,
                      .deepWater = 0.05,
                      .shallowWater = 1,
                      .road = 0.7,
                      .sand = 0.7,
                      .grass = own.grass,
                      .bush = own.bush,
                      .tree = own.tree,
                      .marsh = 0.25},
            .nozzle = nozzle,
            .orderSound = orderSound,
            .arrival = arrival};
}

/// Cut teams and hotshots. Nothing but the fire's end frees them from a fire.
constexpr CrewRules sawyersWith(std::span<const CrewMode> modes) {
    // With orderResetsPace false, a press leaves a pace of 0 as it is, and the cell is judged
    // again only once it no longer burns. A road nearby lifts the slope limit but not slopeFactor:
    // a pace of 0.12 on slope class 1 still drops to 0.072.
    return {.ground = {.highestSlopeClass = 1, .roadBeatsSlope = true, .slopeFactor = 0.6, .orderResetsPace = false},
            .modes = modes,
            .orderPlayback = kSawyersPlayback,
            .complainsOfTrees = true};
}

} // namespace outland
