#pragma once

#include "core/UnitType.h"

#include <QString>

#include <optional>

namespace outland {

class UnitRegistry;
struct AddUnit;
struct UnitUpdate;

/// Judges the unit records of one sender: whose unit they name, and how much they would have this client hold.
///
/// That its numbers are in range and its `userID` is its sender's has been checked before a record comes here.
/// Every screen holds each player to the room's budget, as the units of that player that it knows of have cost, and
/// to one of each one-per-map kind. The room relays in one order to all, so every screen refuses the same requests,
/// but for a newcomer, which knows of nobody's units until their owners have told it: it waits for the owner's word
/// of the unit on the map.
class Admission {
public:
    /// The budget bounds what costs; these bound what is free, such as civilians.
    static constexpr int kMaxUnitsPerPlayer = 1024;
    static constexpr int kMaxUnits = 8192;
    static constexpr int kMaxTextLength = 256;

    Admission(const UnitRegistry& registry, QString senderID) : registry_(registry), senderID_(std::move(senderID)) {}

    /// Whom a civilian's id names as the player who placed it, since the unit menu names each unit after its owner;
    /// none if it names nobody.
    static std::optional<QString> ownerNamedBy(const QString& unitID);

    /// Whether the request tells where the unit stands: a zombie that the room brings, or a unit in its owner's hand
    /// that the owner tells a newcomer of.
    static bool hasPlace(const AddUnit& request);

    bool allowsAdding(const AddUnit& request) const;
    /// Whether this newcomer leaves a unit that costs to its owner's word of it on the map.
    bool waitsForOwnersWord(const AddUnit& request) const;

    /// For a unit that an update names and this client does not hold. The commander tells a newcomer of the zombies
    /// that the room brought.
    bool allowsIntroducing(const AddUnit& request) const;
    bool allowsUpdating(const UnitUpdate& update) const;

private:
    bool fits(const AddUnit& request) const;
    bool mayIntroduce(UnitType type) const;
    bool isFromCommander() const;
    bool belongsToAnother(UnitType type, const QString& id, const QString& userID) const;
    bool hasRoomForUnitOf(const QString& userID) const;
    bool isWithinLimits(const AddUnit& request) const;

    const UnitRegistry& registry_;
    QString senderID_;
};

} // namespace outland
