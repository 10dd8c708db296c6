/*
 * Checks one member's game against rules that must hold at any moment, and throws at the first
 * that is broken. Unreadable records are caught in between, as they come in, and kept as a mark
 * until the next check.
 */
#include "support/Auditor.h"

#include "core/GameDataCodec.h"
#include "service/RoomConnection.h"
#include "units/Unit.h"
#include "units/UnitCatalog.h"

namespace outland::test {

Auditor::Auditor(Member& member) : member_(member) {
    // Records from other senders are ignored. A bad one is marked and not thrown here, because Qt
    // does not support exceptions that leave a slot.
    const auto readEcho = [this](const QString& senderID, const QByteArray& bytes) {
        if (senderID == member_.room.myUserID() && !decodeGameData(bytes))
            hasSentUnreadableRecord_ = true;
    };
    // The room's connection is looked up at each opening of the chat, so a player who enters again
    // is still heard.
    connect(&member.session.connection().chat(), &RoomChat::opened, this,
            [this, readEcho] { connect(member_.room.connection(), &RoomConnection::gameData, this, readEcho); });
}

void Auditor::check() const {
    require(!hasSentUnreadableRecord_, "the game sent a record that no game accepts");
    checkFire();
    checkUnits();
}

void Auditor::checkFire() const {
    const BurningList& burning = member_.map.fire().treesOnFire();
    // Together with the loop below, equal numbers mean that a list without duplicates holds
    // exactly the burning cells.
    require(std::ssize(burning) == std::ranges::count_if(member_.map.grid().cells(), isOnFire),
            "the burning count is not the number of cells on fire");
    for (std::size_t index = 0; index < burning.size(); ++index)
        require(isOnFire(burning[index]), "a cell on the burning list is not on fire");
}

void Auditor::checkUnits() const {
    const std::vector<Unit*>& units = member_.units.unitList();
    const UnitLayers& layers = member_.units.layers();
    // A unit aboard another belongs to neither layer.
    require(std::ranges::count(units, false, &Unit::isAboard) ==
                std::ssize(layers.unitLayer()) + std::ssize(layers.unitLayerInitial()),
            "the units on the screen are not the units in play");

    int costs = 0;
    for (const Unit* unit : units) {
        // Other players' units cost this member nothing.
        costs += unit->userID() == member_.room.myUserID() ? unitCost(unit->type()) : 0;
        require(member_.copyOf(*unit) == unit, "a unit in play cannot be found by its id");
        require(std::isfinite(unit->position().manhattanLength() + unit->look().rotation), "a unit is nowhere");

        const Unit* carrier = unit->carrier();
        const Unit* target = unit->targetUnit();
        // Both links may be null, but one that is set must be answered from the other side.
        require(!carrier || (carrier->isInPlay() && carrier->targetUnit() == unit), "a unit has lost its carrier");
        require(!target || (target->isInPlay() && target->carrier() == unit), "a carrier has lost its unit");
    }
    require(member_.units.numUnits() == costs, "the budget is not what the player's units cost");
}

} // namespace outland::test
