#pragma once

#include "core/GameContext.h"
#include "core/GameData.h"
#include "core/UnitType.h"
#include "platform/Timeline.h"
#include "units/CommandHolder.h"
#include "units/UnitLayers.h"

#include <QObject>
#include <QSet>

#include <map>
#include <memory>

namespace outland {

class Admission;
class Map;
struct AddUnit;
struct UnitUpdate;
struct ResetUnitsByUserID;

/// Every unit of every player: adds and updates them as the room says, and advances them with each game frame.
class UnitRegistry : public QObject {
    Q_OBJECT

public:
    UnitRegistry(const GameContext& context, Map& map);
    ~UnitRegistry() override;

    const GameContext& context() const { return context_; }
    Map& map() const { return map_; }
    UnitLayers& layers() { return layers_; }
    const UnitLayers& layers() const { return layers_; }
    CommandHolder& commandHolder() { return commandHolder_; }

    /// The units in play, in the order of their coming. Whoever may reset one while walking it walks a copy.
    const std::vector<Unit*>& unitList() const { return unitList_; }

    /// The unit in play of that type and id, or null.
    Unit* find(UnitType type, const QString& id) const;

    /// The budget points that this player's units in play have cost.
    int numUnits() const;

    /// Whether this player, new to the room, may not have heard yet of every unit on the map: it has asked for the
    /// map, or the others have been asked to tell of their units, and the last of their answers may still be on the
    /// way.
    bool isHearingOfUnits() const { return isHearingOfUnits_; }

    /// This player has asked how the game stands, and is to hear of the units once the map has come.
    void awaitUnits();

    /// Sends a word of each unit afield that this player speaks for, from where it stands.
    void tellWhereUnitsStand();

    /// This player has taken over the command: a newcomer who is still hearing of the units hears from it of those
    /// that only the commander tells of.
    void tookCommand();

    /// Takes one of this player's units out of the game on every screen.
    void dismiss(Unit& unit);

    /// Takes all of this player's units out of the game on every screen, but civilians and zombies.
    void resetMyUnits();

    /// Civilians and zombies stay.
    void removeUnitsByUserID(const QString& userID);

    /// Removes a player's units as they leave. The commander tells newcomers of those that stay.
    void ownerLeft(const QString& userID);
    bool hasLeft(const QString& userID) const { return leftOwners_.contains(userID); }

    /// Takes a unit that a zombie caught, as this player, the commander, judges, out of the game on every screen.
    void surrender(Unit& unit);
    void removeAllUnits();

    /// The last step of `Unit::reset`.
    void withdraw(Unit& unit);

signals:
    /// A unit left the game; no pointer to it may be kept.
    void unitRemoved(outland::Unit* unit);

    /// One of this player's aircraft collided with one of `otherPlayerName`'s.
    void ownAircraftCrashed(const QString& playerName, const QString& otherPlayerName);

private:
    using Key = std::pair<UnitType, QString>;

    void onAddUnit(const AddUnit& request, const QString& senderID);
    void onUnitUpdate(const UnitUpdate& update, const QString& senderID);
    bool takesOwnWord(const UnitUpdate& update) const;
    void bringUntoldJumper(const AddUnit& plane, const Admission& admission);
    void tellOfZombiesHunting(const Unit& prey);
    void onResetUnits(const ResetUnitsByUserID& reset);
    bool isMissing(const Key& key) const;
    void addUnit(const AddUnit& request);
    void sendMyUnitsToNewUser(bool commandersShareOnly = false);
    bool tellsNewcomersOf(const Unit& unit) const;
    void tellNewcomerOf(Unit& unit);
    void tellOfLostPlane(const Unit& jumper);
    void tellOfUnitInHand(const Unit& unit);
    void stopHearing();
    bool isPreyOf(const Unit& unit, const QString& userID) const;
    void advanceFrame();
    void toggleNight();
    void forgetRemovedUnits();

    GameContext context_;
    Map& map_;
    UnitLayers layers_;
    CommandHolder commandHolder_;

    /// Units that were reset stay here, so that an update still on its way does not bring them back.
    std::map<Key, std::unique_ptr<Unit>> unitPool_;
    std::vector<Unit*> unitList_;

    /// Players who have left this room since this player came.
    QSet<QString> leftOwners_;

    /// The jumpers that this newcomer left to their owners' word, by id: the owner tells only of the plane, which
    /// carries its jumper from the moment it is bought.
    std::map<QString, AddUnit> untoldJumpers_;
    /// The requests of others that this newcomer could not judge yet, in their order.
    std::vector<AddUnit> unjudged_;

    bool isHearingOfUnits_ = false;
    Schedule hearing_;
    bool isTellingNewcomer_ = false; ///< Another player has asked for the units, and may still be hearing of them.
    Schedule tellingNewcomer_;
};

} // namespace outland
