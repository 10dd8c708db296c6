/*
 * Measures how far a member's copy of the game has drifted from the commander's, which is taken as
 * the truth. Cells and units are compared into one Divergence of counts and distances, and on
 * request each difference is also described under the name of its cell or unit. Divergences of
 * several members can be added up and then judged against the limits for a breach.
 * LastingDifferences takes the same descriptions, look after look, and turns them into spans of
 * game time.
 */
#include "support/Copies.h"

#include "units/Unit.h"

namespace outland::test {
namespace {

constexpr double kElevationTolerance = 1e-6;
constexpr double kLoadTolerance = 0.01;

// A passenger is on the map where its carrier is: not while its owner still holds the smokejumpers' plane.
bool counts(const Unit* unit) {
    // Null is accepted, so that the result of a search for a copy can be passed straight in.
    if (!unit || !unit->isInPlay() || !unit->isPlaced())
        return false;
    // A passenger counts if its carrier does, which is asked in the same way; one without a
    // carrier counts by itself.
    return !unit->isAboard() || !unit->carrier() || counts(unit->carrier());
}

QString nameOf(const Unit& unit) {
    return QString("unit %1 %2").arg(unit.traits().dayPicture, unit.id());
}

// Without a passenger the result is empty, so two units that carry nobody compare as equal.
QString passengerOf(const Unit& unit) {
    return unit.passenger() ? unit.passenger()->id() : QString();
}

void compareCells(const Member& commander, const Member& member, Divergence& divergence, Differing* differing) {
    const TerrainGrid& ours = commander.map.grid();
    const TerrainGrid& theirs = member.map.grid();
    for (const TerrainCell& truth : ours.cells()) {
        const TerrainCell* copy = theirs.cell(truth.i, truth.j);
        // A cell that the member lacks counts as one of another type, and gets no description.
        if (!copy) {
            ++divergence.cells;
            ++divergence.byType;
            continue;
        }
        const bool type = copy->type != truth.type;
        const bool elevation = std::abs(copy->elevation - truth.elevation) > kElevationTolerance;
        const bool state = copy->state != truth.state;
        const bool water = copy->waterCount != truth.waterCount;
        const bool retardant = copy->hasRetardant != truth.hasRetardant;
        if (!(type || elevation || state || water || retardant))
            continue;
        // The cell counts once here, but once more for each kind of difference: one that differs
        // in state and water adds 1 to cells, 1 to byState and 1 to byWater.
        ++divergence.cells;
        divergence.byType += type;
        divergence.byElevation += elevation;
        divergence.byState += state;
        divergence.byWater += water;
        divergence.byRetardant += retardant;
        if (differing) {
            QStringList what;
            if (type)
                what << QString("type %1 for %2").arg(int(copy->type)).arg(int(truth.type));
            if (elevation)
                what << QString("elevation %1 for %2").arg(copy->elevation).arg(truth.elevation);
            if (state)
                what << QString("state %1 for %2").arg(int(copy->state)).arg(int(truth.state));
            if (water)
                what << QString("water %1 for %2").arg(copy->waterCount).arg(truth.waterCount);
            if (retardant)
                what << QString("retardant %1 for %2").arg(copy->hasRetardant).arg(truth.hasRetardant);
            (*differing)[QString("cell %1,%2").arg(truth.i).arg(truth.j)] = what.join(", ");
        }
    }
}

// The first pass goes through the commander's units and finds those missing or different; the
// second goes through the member's and finds those the commander does not have on its map.
void compareUnits(const Member& commander, const Member& member, Divergence& divergence, Differing* differing) {
    for (const Unit* truth : commander.units.unitList()) {
        if (!counts(truth))
            continue;
        const Unit* copy = member.copyOf(*truth);
        if (!counts(copy)) {
            ++divergence.missing;
            if (differing)
                (*differing)[nameOf(*truth)] = "missing";
            continue;
        }
        // A passenger whose carrier has gone, as a jumper aboard a plane that was dismissed or crashed, is on no map:
        // nobody sees where it is, and each screen left it where its own copy of the carrier was when it went.
        const bool hasPlace = !truth->isAboard() || truth->carrier() || !copy->isAboard() || copy->carrier();
        const double gap = hasPlace ? distance(copy->position(), truth->position()) : 0;
        // A unit without a place adds no gap, since a made-up 0 would pull the median down. Its
        // state and load are still compared.
        if (hasPlace) {
            divergence.gaps.push_back(gap);
            divergence.farthest = std::max(divergence.farthest, gap);
        }
        const bool place = gap > Divergence::kFarPixels;
        const bool state = copy->state() != truth->state();
        // An equal load is not enough: the two copies must also carry the same passenger, by id.
        const bool load = std::abs(copy->look().load - truth->look().load) > kLoadTolerance ||
                          passengerOf(*copy) != passengerOf(*truth);
        if (!(place || state || load))
            continue;
        ++divergence.unitPairs;
        divergence.byPlace += place;
        divergence.byUnitState += state;
        divergence.byLoad += load;
        if (differing) {
            QStringList what;
            if (place)
                what << QString("%1 px away").arg(gap, 0, 'f', 0);
            if (state)
                what << QString("state %1 for %2").arg(int(copy->state())).arg(int(truth->state()));
            if (load)
                what << QString("load %1 '%2' for %3 '%4'")
                            .arg(copy->look().load)
                            .arg(passengerOf(*copy))
                            .arg(truth->look().load)
                            .arg(passengerOf(*truth));
            (*differing)[nameOf(*truth)] = what.join(", ");
        }
    }
    for (const Unit* copy : member.units.unitList()) {
        // The commander may still hold such a unit without its being on the map, which makes the
        // member's copy extra all the same.
        if (counts(copy) && !counts(commander.copyOf(*copy))) {
            ++divergence.extra;
            if (differing)
                (*differing)[nameOf(*copy)] = "extra";
        }
    }
}

} // namespace

// Counts add up, so a cell that differs on three screens counts three times. The farthest distance
// is the larger of the two, and the gaps are joined so that a median can be taken over them all.
Divergence& Divergence::operator+=(const Divergence& other) {
    cells += other.cells;
    byType += other.byType;
    byElevation += other.byElevation;
    byState += other.byState;
    byWater += other.byWater;
    byRetardant += other.byRetardant;
    unitPairs += other.unitPairs;
    byPlace += other.byPlace;
    byUnitState += other.byUnitState;
    byLoad += other.byLoad;
    missing += other.missing;
    extra += other.extra;
    farthest = std::max(farthest, other.farthest);
    gaps.insert(gaps.end(), other.gaps.begin(), other.gaps.end());
    return *this;
}

// The descriptions are added to what the map already holds, without clearing it; with null, the
// counting is the same and no text is built.
Divergence compareCopies(const Member& commander, const Member& member, Differing* differing) {
    Divergence divergence;
    compareCells(commander, member, divergence, differing);
    compareUnits(commander, member, divergence, differing);
    return divergence;
}

// Differences in retardant, unit state and load are counted elsewhere but break no agreement here.
// Cells of other water do so only beyond their allowance.
QStringList breachesOfAgreement(const Divergence& divergence) {
    QStringList breaches;
    // A cell that differs in both type and state counts twice in this sum.
    if (const int cells = divergence.byType + divergence.byElevation + divergence.byState; cells > 0)
        breaches << QString("%1 cells differ in type, elevation or state").arg(cells);
    if (divergence.byWater > Divergence::kMostCellsOfOtherWater)
        breaches << QString("%1 cells differ in water").arg(divergence.byWater);
    if (const int units = divergence.missing + divergence.extra; units > 0)
        breaches << QString("%1 units are missing or extra").arg(units);
    if (divergence.farthest > Divergence::kFarPixels)
        breaches << QString("a unit is %1 px from the commander's copy").arg(divergence.farthest, 0, 'f', 0);
    return breaches;
}

// The gaps are taken by value because nth_element reorders them. For an even number the upper of
// the middle two is returned: 1, 2, 3 and 4 give 3.
double medianGap(std::vector<double> gaps) {
    if (gaps.empty())
        return 0;
    const auto middle = gaps.begin() + std::ssize(gaps) / 2;
    std::ranges::nth_element(gaps, middle);
    return *middle;
}

// A difference that is no longer reported ends at the time it was last seen, not at this one: seen
// at 10, 12 and 14 seconds and gone at 16, it lasted from 10 to 14. If it comes back later, a new
// span begins.
void LastingDifferences::note(const Member& member, const Differing& differing, double gameSeconds) {
    std::map<QString, Span>& since = since_[&member];
    std::erase_if(since, [&](const auto& entry) {
        if (differing.contains(entry.first))
            return false;
        end(entry.second);
        return true;
    });
    for (const auto& [name, what] : differing) {
        // For a name already known, try_emplace leaves the span as it is, so its start is kept
        // while its end and description move on.
        Span& span =
            since.try_emplace(name, Span{member.room.playerName(), name, gameSeconds, gameSeconds, what}).first->second;
        span.to = gameSeconds;
        span.last = what;
        if (const double seconds = span.to - span.from; seconds > longestSeconds_) {
            longestSeconds_ = seconds;
            longest_ = QString("%1 of %2: %3").arg(name, span.member, what);
        }
    }
}

// Spans are kept by the member's address, so a member must be forgotten before another can take
// its place in memory and inherit them.
void LastingDifferences::forget(const Member& member) {
    if (const auto found = since_.find(&member); found != since_.end()) {
        for (const auto& [name, span] : found->second)
            end(span);
        since_.erase(found);
    }
}

void LastingDifferences::end(const Span& span) {
    // A difference seen in a single look has a length of 0 and is dropped unless the threshold is
    // negative.
    if (span.to - span.from > keptSeconds_)
        ended_.push_back(span);
}

// Spans still running are included as far as they have come, without being ended, so this can be
// asked at any time. Those that began together keep their order.
std::vector<LastingDifferences::Span> LastingDifferences::spans() const {
    std::vector<Span> spans = ended_;
    for (const auto& [member, since] : since_) {
        for (const auto& [name, span] : since) {
            if (span.to - span.from > keptSeconds_)
                spans.push_back(span);
        }
    }
    std::ranges::stable_sort(spans, {}, &Span::from);
    return spans;
}

// Stricter than the test for settling: a status message rules the member out even while the game
// is paused.
bool isInStep(const Member& member) {
    return member.panels.hud()->isShown() && member.notices.status().isEmpty() && !member.units.isHearingOfUnits();
}

} // namespace outland::test
