#include "units/UnitRegistry.h"

#include "core/Room.h"
#include "maps/Map.h"
#include "platform/Clock.h"
#include "units/Admission.h"
#include "units/Bystanders.h"
#include "units/Unit.h"
#include "units/UnitCatalog.h"
#include "units/Zombie.h"

namespace outland {
namespace {

constexpr std::size_t kMaxRemovedUnits = 1024;
constexpr std::size_t kMaxUntoldJumpers = 64;
constexpr double kSomewhere = 1; ///< A place for a unit in hand that stands where no place is told.

// Every member answers a newcomer's request for the units as soon as it comes; this is ample for the last answer to
// follow the request back.
constexpr double kHearingSeconds = 2;
constexpr UnitTypes kOutlastTheirOwner{UnitType::CIVILIAN, UnitType::ZOMBIE};

// The order in which a newcomer hears of the units, type by type, so that every owner resends alike.
constexpr UnitType kResendOrder[] = {
    UnitType::BOMBER,
    UnitType::HELICOPTER,
    UnitType::HOSE_TEAM,
    UnitType::CUT_TEAM,
    UnitType::BULLDOZER,
    UnitType::CIVILIAN,
    UnitType::ENGINE,
    UnitType::BRUSH_TRUCK,
    UnitType::RETARDANT_BOMBER,
    UnitType::FIRE_BOAT,
    UnitType::ZOMBIE,
    UnitType::MARTIN_MARS,
    UnitType::LOSCHPANZER,
    UnitType::SMOKEJUMPER,
    UnitType::SMOKEJUMPER_PLANE,
    UnitType::P3RETARDANT_BOMBER,
    UnitType::EXPLOSIVE,
    UnitType::HOTSHOTS,
};

} // namespace

UnitRegistry::UnitRegistry(const GameContext& context, Map& map)
    : context_(context), map_(map), hearing_(context.clock.realTime()), tellingNewcomer_(context.clock.realTime()) {
    Room& room = context.room;
    room.on<AddUnit>(this, [this](const AddUnit& request, const QString& sender) { onAddUnit(request, sender); });
    room.on<UnitUpdate>(this,
                        [this](const UnitUpdate& update, const QString& sender) { onUnitUpdate(update, sender); });
    room.on<ResetUnitsByUserID>(this, [this](const ResetUnitsByUserID& reset) { onResetUnits(reset); });
    room.on<RequestUnitList>(this, [this](const RequestUnitList&, const QString& sender) {
        if (isHearingOfUnits_ && sender == context_.room.myUserID())
            hearing_.restart(kHearingSeconds, [this] { stopHearing(); });
        if (sender != context_.room.myUserID()) {
            isTellingNewcomer_ = true;
            tellingNewcomer_.restart(kHearingSeconds, [this] { isTellingNewcomer_ = false; });
        }
        sendMyUnitsToNewUser();
    });
    connect(&map.sync(), &TerrainSync::mapStateArrived, this, [this] { isHearingOfUnits_ = true; });

    connect(&context.clock, &Clock::frame, this, &UnitRegistry::advanceFrame);
    connect(&map.painter(), &CellPainter::nightChanged, this, &UnitRegistry::toggleNight);

    // Whoever comes back to a room must take its units anew.
    connect(&map, &Map::aboutToClear, this, [this] {
        removeAllUnits();
        forgetRemovedUnits();
        untoldJumpers_.clear();
        unjudged_.clear();
        leftOwners_.clear();
        isHearingOfUnits_ = false;
        hearing_.cancel();
        isTellingNewcomer_ = false;
        tellingNewcomer_.cancel();
    });
}

UnitRegistry::~UnitRegistry() = default;

void UnitRegistry::awaitUnits() {
    isHearingOfUnits_ = true;
    hearing_.cancel();
}

Unit* UnitRegistry::find(UnitType type, const QString& id) const {
    const auto entry = unitPool_.find({type, id});
    return entry != unitPool_.end() && entry->second->isInPlay() ? entry->second.get() : nullptr;
}

int UnitRegistry::numUnits() const {
    int spent = 0;
    for (const Unit* unit : unitList_)
        spent += unit->isMyUnit() ? unitCost(unit->type()) : 0;
    return spent;
}

// A copy that hears nothing more would go on with its last orders, spraying or flying, until its owner left.
void UnitRegistry::dismiss(Unit& unit) {
    Room& room = context_.room;
    room.sendDataToServer(ResetUnitsByUserID{.userID = room.myUserID(), .type = unit.type(), .unitID = unit.id()});
    unit.reset();
}

// This screen takes them off at once, as it does a dismissed one. A newcomer may ask for the units before the room
// brings the word back, and this client would tell of units that the word, relayed before its answer, has taken off
// every other screen: the newcomer would keep them, and refuse this player's next units as over the budget.
void UnitRegistry::resetMyUnits() {
    Room& room = context_.room;
    room.sendDataToServer(ResetUnitsByUserID{room.myUserID()});
    removeUnitsByUserID(room.myUserID());
}

// Those that are still in their owners' hands once the newcomer has heard of the units are judged then, in their
// order, as by now it knows what the others knew: one that stayed in hand would else count on every screen but this,
// which then let its player buy a second hotshot crew that no other screen took up.
void UnitRegistry::stopHearing() {
    isHearingOfUnits_ = false;
    for (const AddUnit& request : std::exchange(unjudged_, {})) {
        if (isMissing({request.type, request.unitID}) &&
            unitPool_.find({request.type, request.unitID}) == unitPool_.end())
            onAddUnit(request, request.userID);
    }
}

void UnitRegistry::removeUnitsByUserID(const QString& userID) {
    std::erase_if(unjudged_, [&](const AddUnit& request) {
        return request.userID == userID && !kOutlastTheirOwner.contains(request.type);
    });
    for (Unit* unit : std::vector(unitList_)) {
        if (unit->userID() == userID && !kOutlastTheirOwner.contains(unit->type()))
            unit->reset();
    }
}

void UnitRegistry::ownerLeft(const QString& userID) {
    leftOwners_.insert(userID);
    removeUnitsByUserID(userID);
}

void UnitRegistry::removeAllUnits() {
    while (!unitList_.empty())
        unitList_.back()->reset();
}

void UnitRegistry::withdraw(Unit& unit) {
    commandHolder_.hide();
    layers_.remove(unit);
    std::erase(unitList_, &unit);
    emit unitRemoved(&unit);
}

// A copy makes up a record's way by what its screen believes of the line, and a line that has stalled, or got worse
// a moment ago, leaves the copy a little off its owner's until the next word; a unit that goes straight on, or stands,
// may send none for minutes. Where the game goes on, the next word mends that. In a pause none comes, and the players
// look at the picture. So once a pause holds on every screen, the owners tell where their units stand, and a copy, with
// nothing to make up, stands where its owner's does.
void UnitRegistry::tellWhereUnitsStand() {
    if (context_.room.isOfflineMode())
        return;
    for (Unit* unit : std::vector(unitList_)) {
        if (unit->isAfield() && !unit->isDoomed())
            unit->tellWhereItStands();
    }
}

void UnitRegistry::onAddUnit(const AddUnit& request, const QString& senderID) {
    // Its owner tells a newcomer of a unit in hand, and every screen that already holds it keeps it as it is: the owner
    // may have placed it meanwhile.
    if (const Unit* held = find(request.type, request.unitID);
        held && held->userID() == request.userID && Admission::hasPlace(request))
        return;
    const Admission admission(*this, senderID);
    if (admission.waitsForOwnersWord(request)) {
        if (request.type == UnitType::SMOKEJUMPER) {
            if (untoldJumpers_.size() >= kMaxUntoldJumpers)
                untoldJumpers_.clear();
            untoldJumpers_.insert_or_assign(request.unitID, request);
        }
        if (std::ssize(unjudged_) < Admission::kMaxUnits)
            unjudged_.push_back(request);
        return;
    }
    if (!admission.allowsAdding(request))
        return;
    addUnit(request);
    if (request.type == UnitType::SMOKEJUMPER) {
        AddUnit plane = request;
        plane.type = UnitType::SMOKEJUMPER_PLANE;
        addUnit(plane);
    }
    // The room relayed a newcomer's request for the units before this one, so this client answered before it held the
    // unit, and the newcomer, which could not yet judge the request, left it to the owner's word.
    if (isTellingNewcomer_ && request.userID == context_.room.myUserID()) {
        if (Unit* unit = find(request.type, request.unitID))
            tellNewcomerOf(*unit);
    }
}

void UnitRegistry::onUnitUpdate(const UnitUpdate& update, const QString& senderID) {
    if (update.userID == context_.room.myUserID() && !takesOwnWord(update)) {
        if (Unit* unit = find(update.type, update.id); unit && unit->isMyUnit())
            unit->hearOwnWord(update);
        return;
    }
    const Admission admission(*this, senderID);
    if (!admission.allowsUpdating(update))
        return;
    // Anybody may lead a civilian, so a newcomer may hear of one first from whoever leads it. It stays its owner's,
    // whose word of its death counts: a copy that took the leader for its owner stood on where the others saw it burn.
    const std::optional<QString> owner =
        update.type == UnitType::CIVILIAN ? Admission::ownerNamedBy(update.id) : std::nullopt;
    const AddUnit request{.userID = owner.value_or(update.userID),
                          .playerName = update.playerName,
                          .xPlacement = update.x,
                          .yPlacement = update.y,
                          .type = update.type,
                          .unitID = update.id,
                          .isSmokejumperBacker = update.isSmokejumperBacker};
    // A record that leaves its path out cannot bring a unit that this client has not heard of: the copy would stand
    // without the path that its owner's follows. The owner's answer to a newcomer brings it whole.
    const bool bringsPath = !update.isSamePath.value_or(false) && !update.keptPoints;
    if (bringsPath && isMissing({update.type, update.id}) && admission.allowsIntroducing(request)) {
        // The commander tells a newcomer of the civilians of players who left before it came. Once it commands in turn
        // it judges them and tells those who come after, so it must know that their owners have gone.
        if (owner && !context_.room.isInRoom(*owner))
            leftOwners_.insert(*owner);
        if (update.type == UnitType::SMOKEJUMPER_PLANE)
            bringUntoldJumper(request, admission);
        addUnit(request);
        // A jumper aboard is aboard its plane, which its owner may still hold in hand and so tells nobody of. Every
        // other screen has had that plane since the jumper was bought, and a newcomer takes it up with the jumper.
        const bool ridesUntoldPlane = update.type == UnitType::SMOKEJUMPER && update.state == UnitState::ONBOARD;
        if (ridesUntoldPlane && isMissing({UnitType::SMOKEJUMPER_PLANE, update.id})) {
            AddUnit plane = request;
            plane.type = UnitType::SMOKEJUMPER_PLANE;
            addUnit(plane);
        }
    }
    if (Unit* unit = find(update.type, update.id)) {
        unit->processUnit(update);
        if (isTellingNewcomer_)
            tellOfZombiesHunting(*unit);
    }
}

// A newcomer may hear of a zombie before the unit that it hunts, whose owner answers in a word of its own, and then
// its copy walks on toward where that unit stood, without it. So for as long as a newcomer hears of the units, each
// zombie whose prey's word has just come is told of again, after that word, and the newcomer's copy finds its prey.
void UnitRegistry::tellOfZombiesHunting(const Unit& prey) {
    if (!isHunted(prey))
        return;
    for (Unit* unit : std::vector(unitList_)) {
        if (unit->type() == UnitType::ZOMBIE)
            static_cast<Zombie*>(unit)->preyHeardOf(prey);
    }
}

// The plane is placed with its jumper aboard, and its owner tells only of the plane, so the jumper comes with it. It
// goes first, for the plane to take it aboard as it comes.
void UnitRegistry::bringUntoldJumper(const AddUnit& plane, const Admission& admission) {
    const auto untold = untoldJumpers_.find(plane.unitID);
    if (untold == untoldJumpers_.end())
        return;
    const AddUnit jumper = std::move(untold->second);
    untoldJumpers_.erase(untold);
    if (jumper.userID == plane.userID && isMissing({UnitType::SMOKEJUMPER, jumper.unitID}) &&
        admission.allowsIntroducing(jumper))
        addUnit(jumper);
}

// Anybody may direct a civilian, and two players may do so at once. Each screen then ends with whichever order the
// room relayed last, and the screen that gave the other order is no exception: it takes its own word back as well,
// unless its player is drawing a new path right now.
bool UnitRegistry::takesOwnWord(const UnitUpdate& update) const {
    const Unit* unit = update.type == UnitType::CIVILIAN ? find(update.type, update.id) : nullptr;
    return unit && !unit->isCollect();
}

void UnitRegistry::onResetUnits(const ResetUnitsByUserID& reset) {
    if (!reset.type && !reset.unitID)
        return removeUnitsByUserID(reset.userID);
    Unit* unit = reset.type && reset.unitID ? find(*reset.type, *reset.unitID) : nullptr;
    std::erase_if(unjudged_, [&](const AddUnit& request) {
        return request.type == reset.type && request.unitID == reset.unitID && request.userID == reset.userID;
    });
    const bool isOwnersOwn = unit && unit->userID() == reset.userID && !kOutlastTheirOwner.contains(unit->type());
    if (isOwnersOwn || (unit && isPreyOf(*unit, reset.userID)))
        unit->reset();
}

void UnitRegistry::surrender(Unit& unit) {
    Room& room = context_.room;
    room.sendDataToServer(ResetUnitsByUserID{.userID = room.myUserID(), .type = unit.type(), .unitID = unit.id()});
    unit.reset();
}

// Only the commander judges what the zombies catch, so only the commander, while a zombie is here, may take somebody
// else's unit, and only one that zombies hunt.
bool UnitRegistry::isPreyOf(const Unit& unit, const QString& userID) const {
    const auto isZombie = [](const Unit* candidate) { return candidate->type() == UnitType::ZOMBIE; };
    return isHunted(unit) && userID == context_.room.gameMasterID() && std::ranges::any_of(unitList_, isZombie);
}

// Copies fly a little apart, so a near miss for the owner can be a crash here. The owner's word brings the aircraft
// back.
bool UnitRegistry::isMissing(const Key& key) const {
    const auto entry = unitPool_.find(key);
    if (entry == unitPool_.end())
        return true;
    const Unit& unit = *entry->second;
    return !unit.isInPlay() && unit.isDoomed() && unit.traits().isAirUnit;
}

void UnitRegistry::addUnit(const AddUnit& request) {
    const CatalogEntry* entry = catalogEntry(request.type);
    if (!entry)
        return;
    if (Unit* earlier = find(request.type, request.unitID))
        earlier->reset();
    if (unitPool_.size() - unitList_.size() >= kMaxRemovedUnits)
        forgetRemovedUnits();
    commandHolder_.hide();

    const QPointF centre = map_.camera().viewport().center();
    auto& unit = unitPool_[{request.type, request.unitID}];
    unit = entry->create(*this, {.id = request.unitID,
                                 .userID = request.userID,
                                 .playerName = request.playerName,
                                 .isMyUnit = request.userID == context_.room.myUserID(),
                                 .isSmokejumperBacker = request.isSmokejumperBacker.value_or(false),
                                 .hasPlacement = Admission::hasPlace(request),
                                 .position = {request.xPlacement != 0 ? request.xPlacement : centre.x(),
                                              request.yPlacement != 0 ? request.yPlacement : centre.y()}});
    layers_.putOnInitialLayer(*unit, entry->initialDepth);
    unitList_.push_back(unit.get());
    unit->initializeUnit();
}

void UnitRegistry::sendMyUnitsToNewUser(bool commandersShareOnly) {
    const std::vector units(unitList_);
    for (const UnitType type : kResendOrder) {
        for (Unit* unit : units) {
            if (commandersShareOnly && unit->userID() == context_.room.myUserID())
                continue;
            // An update puts a unit on the map, where one that is still in its owner's hand has no business. One that
            // has died, crashed or blown up pulses away on game time, a moment more on every other screen; a copy
            // that the newcomer took up now would pulse for longer. But a pause holds the pulse, and the others show
            // the unit for as long as the pause lasts: then its word, of its death, has the newcomer's copy pulse too.
            const bool isShown = !unit->isDoomed() || context_.clock.gameSpeed() == 0;
            if (unit->type() != type || !tellsNewcomersOf(*unit) || !isShown)
                continue;
            tellNewcomerOf(*unit);
        }
    }
}

// A unit on the map comes with its word, which puts it there; one still in its owner's hand as it was bought.
void UnitRegistry::tellNewcomerOf(Unit& unit) {
    if (unit.isPlaced()) {
        unit.introduce();
        tellOfLostPlane(unit);
    } else {
        tellOfUnitInHand(unit);
    }
}

// The zombies, and the civilians of players who have left, only the commander tells a newcomer of. A commander who
// left with the newcomer's request on its way, or before it answered, told nobody of them, and every member had
// answered for its own units alone: the newcomer never heard of them. So whoever takes over while a newcomer is still
// hearing of the units tells of them then.
void UnitRegistry::tookCommand() {
    if (isTellingNewcomer_)
        sendMyUnitsToNewUser(true);
}

// A unit in its owner's hand counts against the budget, and as the one of its kind on the map, on every screen that
// heard it bought. A newcomer that had not would take up what those screens refused, such as a second hotshot crew,
// and then refuse the owner's unit once placed. So it hears of the unit as it was bought, with the place where it
// stands: a unit that stands somewhere is one that its owner already holds. A jumper's plane comes with its jumper.
void UnitRegistry::tellOfUnitInHand(const Unit& unit) {
    Room& room = context_.room;
    if (unit.userID() != room.myUserID() || unit.type() == UnitType::SMOKEJUMPER_PLANE)
        return;
    const QPointF at = unit.position();
    room.sendDataToServer(AddUnit{.userID = unit.userID(),
                                  .playerName = unit.playerName(),
                                  .xPlacement = at.x() != 0 || at.y() != 0 ? at.x() : kSomewhere,
                                  .yPlacement = at.y(),
                                  .type = unit.type(),
                                  .unitID = unit.id()});
}

// A jumper whose plane was dismissed or crashed with it aboard stays aboard, off the map, and still counts against its
// owner's budget. A newcomer takes up a plane for a jumper that it hears is aboard, so the owner tells it that the
// plane has gone, as the others saw it go.
void UnitRegistry::tellOfLostPlane(const Unit& jumper) {
    const Unit* plane = jumper.carrier();
    if (jumper.type() != UnitType::SMOKEJUMPER || !jumper.isAboard() || (plane && !plane->isDoomed()))
        return;
    Room& room = context_.room;
    room.sendDataToServer(
        ResetUnitsByUserID{.userID = room.myUserID(), .type = UnitType::SMOKEJUMPER_PLANE, .unitID = jumper.id()});
}

// Whoever placed a unit tells of it, even of an explosive, which once laid answers to nobody. The civilians of a
// player who has left would go untold, so the commander tells of them, and of the zombies, for which it speaks.
bool UnitRegistry::tellsNewcomersOf(const Unit& unit) const {
    const Room& room = context_.room;
    if (unit.type() == UnitType::ZOMBIE)
        return room.isGameMaster();
    return unit.userID() == room.myUserID() || (room.isGameMaster() && leftOwners_.contains(unit.userID()));
}

void UnitRegistry::advanceFrame() {
    for (Unit* unit : std::vector(unitList_))
        unit->advanceFrame();
    commandHolder_.refresh();
}

void UnitRegistry::toggleNight() {
    for (Unit* unit : unitList_)
        unit->toggleNight();
}

void UnitRegistry::forgetRemovedUnits() {
    std::erase_if(unitPool_, [](const auto& entry) { return !entry.second->isInPlay(); });
}

} // namespace outland
