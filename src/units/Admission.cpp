#include "units/Admission.h"

#include "core/Room.h"
#include "service/Protocol.h"
#include "units/Unit.h"
#include "units/UnitCatalog.h"
#include "units/UnitRegistry.h"

#include <algorithm>

namespace outland {
namespace {

bool areShort(std::initializer_list<QStringView> texts) {
    return std::ranges::all_of(texts, [](QStringView text) { return text.size() <= Admission::kMaxTextLength; });
}

} // namespace

bool Admission::hasPlace(const AddUnit& request) {
    return request.xPlacement != 0 || request.yPlacement != 0;
}

bool Admission::allowsAdding(const AddUnit& request) const {
    return mayIntroduce(request.type) && !waitsForOwnersWord(request) && fits(request);
}

// A newcomer that has yet to hear of a player's units would find room in that player's budget, or for a second of a
// kind that the map has one of, where every other screen refused the unit. It kept the unit in its owner's hand for
// good, and refused that player's next units as over the budget. The owner's word of the unit, once placed, brings it.
bool Admission::waitsForOwnersWord(const AddUnit& request) const {
    const bool isJudged = unitCost(request.type) > 0 || kOnePerMap.contains(request.type);
    return isJudged && !hasPlace(request) && registry_.isHearingOfUnits() &&
           request.userID != registry_.context().room.myUserID();
}

bool Admission::allowsIntroducing(const AddUnit& request) const {
    const bool isTheRoomsZombie = request.type == UnitType::ZOMBIE && isFromCommander();
    return (isTheRoomsZombie || mayIntroduce(request.type)) && fits(request);
}

std::optional<QString> Admission::ownerNamedBy(const QString& unitID) {
    const qsizetype end = unitID.indexOf(QLatin1Char('-'));
    return end > 0 ? std::optional(unitID.left(end)) : std::nullopt;
}

// A civilian's id may not name somebody else: a newcomer that hears of it first from whoever leads it takes the
// owner from there.
bool Admission::fits(const AddUnit& request) const {
    const auto named = request.type == UnitType::CIVILIAN ? ownerNamedBy(request.unitID) : std::nullopt;
    return areShort({request.userID, request.playerName, request.unitID}) &&
           named.value_or(request.userID) == request.userID &&
           !belongsToAnother(request.type, request.unitID, request.userID) && hasRoomForUnitOf(request.userID) &&
           isWithinLimits(request);
}

// Anybody may lead a civilian, and the commander speaks for the room's zombies, whoever commanded when they rose.
bool Admission::allowsUpdating(const UnitUpdate& update) const {
    const auto maySpeak = [&] {
        if (update.type == UnitType::CIVILIAN)
            return true;
        if (update.type == UnitType::ZOMBIE)
            return isFromCommander();
        return !belongsToAnother(update.type, update.id, update.userID);
    };
    return areShort({update.playerName, update.pointName, update.pickupID.value_or(QString())}) &&
           std::ssize(update.points) <= Unit::kAirDots + 1 && maySpeak();
}

bool Admission::mayIntroduce(UnitType type) const {
    const Room& room = registry_.context().room;
    if (type == UnitType::ZOMBIE)
        return senderID_ == kRoomSenderID;
    if (type == UnitType::EXPLOSIVE)
        return room.isOfflineMode() || senderID_ == room.gameMasterID();
    return true;
}

bool Admission::isFromCommander() const {
    const QString& commander = registry_.context().room.gameMasterID();
    return !commander.isEmpty() && senderID_ == commander;
}

bool Admission::belongsToAnother(UnitType type, const QString& id, const QString& userID) const {
    const auto isForeign = [&](UnitType candidate) {
        const Unit* unit = registry_.find(candidate, id);
        return unit && unit->userID() != userID;
    };
    // A smokejumper and its plane find each other by their id, so whoever held one would command the other.
    if (type == UnitType::SMOKEJUMPER || type == UnitType::SMOKEJUMPER_PLANE)
        return isForeign(UnitType::SMOKEJUMPER) || isForeign(UnitType::SMOKEJUMPER_PLANE);
    return isForeign(type);
}

bool Admission::hasRoomForUnitOf(const QString& userID) const {
    const auto& units = registry_.unitList();
    return std::ssize(units) < kMaxUnits && std::ranges::count(units, userID, &Unit::userID) < kMaxUnitsPerPlayer;
}

// A request for a unit that is on the map puts it on anew, so that unit does not count against it. Nor does one that
// has died, crashed or blown up: every screen takes it off, though not at the same moment.
bool Admission::isWithinLimits(const AddUnit& request) const {
    const bool isOnePerMap = kOnePerMap.contains(request.type);
    int spent = 0;
    for (const Unit* unit : registry_.unitList()) {
        if (unit->isDoomed() || (unit->type() == request.type && unit->id() == request.unitID))
            continue;
        if (isOnePerMap && unit->type() == request.type)
            return false;
        if (unit->userID() == request.userID)
            spent += unitCost(unit->type());
    }
    const int cost = unitCost(request.type);
    return cost == 0 || spent + cost <= registry_.context().room.maxUnits();
}

} // namespace outland
