/*
 * Checks the size and terrain typed for a blank map and emits accepted when all of them hold. The
 * side limit depends on the kind of device and is fixed at construction. readSide() does the
 * checking for both sides and leaves its complaint in error_, which info() then shows in place of
 * the limit.
 */
#include "lobby/NewMapCard.h"

#include <array>
#include <cmath>

namespace outland {
namespace {

constexpr int kMinSideCells = 100;
constexpr int kDefaultSideCells = 200;
constexpr int kMaxDesktopSideCells = 1000;
constexpr int kMaxMobileSideCells = 500;

struct Terrain {
    const char* name;
    TerrainType type;
};

constexpr std::array<Terrain, 6> kTerrains{{
    {"Tree", TerrainType::TREE},
    {"Bush", TerrainType::BUSH},
    {"Grass", TerrainType::GRASS},
    {"Shallow Water", TerrainType::WATER_SHALLOW},
    {"Deep Water", TerrainType::WATER_DEEP},
    {"Sand", TerrainType::SAND},
}};

} // namespace

NewMapCard::NewMapCard(OsType osType)
    : limit_(osType == OsType::Desktop ? kMaxDesktopSideCells : kMaxMobileSideCells) {}

QString NewMapCard::info() const {
    return hasError() ? error_ : QStringLiteral("Max size is %1x%1.").arg(limit_);
}

QStringList NewMapCard::terrains() {
    QStringList names;
    for (const Terrain& terrain : kTerrains)
        names << terrain.name;
    return names;
}

void NewMapCard::create(const QString& widthText, const QString& heightText, int terrain) {
    const std::optional<int> width = readSide("Width", widthText);
    // The height is read only after a good width, so the message names the first side that is
    // wrong.
    const std::optional<int> height = width ? readSide("Height", heightText) : std::nullopt;
    // A terrain index out of range, such as -1, ends the call without a signal or a message.
    if (height && terrain >= 0 && terrain < std::ssize(kTerrains))
        emit accepted(*width, *height, kTerrains[terrain].type);
}

std::optional<int> NewMapCard::readSide(const char* name, const QString& text) {
    // Empty text means 200, "150.9" becomes 150, and text that is no number becomes 0 and is
    // refused.
    const double cells = text.isEmpty() ? kDefaultSideCells : std::trunc(text.toDouble());
    // The range is checked while the value is still a double, because converting a huge number or
    // NaN to int would be undefined.
    if (cells >= kMinSideCells && cells <= limit_)
        return static_cast<int>(cells);
    error_ = QStringLiteral("%1 must be between %2-%3").arg(name).arg(kMinSideCells).arg(limit_);
    emit infoChanged();
    return std::nullopt;
}

} // namespace outland
