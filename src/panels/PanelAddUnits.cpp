/*
 * Offers the units for sale and asks the room for the one the player picks. `show` writes the
 * budget into the title and opens the panel; `offers` turns the table into what QML lists. A pick
 * goes to `add`, which either raises the alert that `refusalOf` returns or calls `request`. The
 * checks use what this client knows at that moment, and passing them creates no unit here.
 */
#include "panels/PanelAddUnits.h"

#include "connections/GameSession.h"
#include "core/Notices.h"
#include "platform/Clock.h"
#include "units/Unit.h"
#include "units/UnitCatalog.h"

namespace outland {
namespace {

using enum UnitType;

// One entry of the menu; its cost is not held here but asked of `unitCost`, so the price shown and
// the price checked agree.
struct Row {
    UnitType type;
    const char* icon;
    const char* description;
};

// The order here is the order in the menu.
constexpr Row kRows[] = {
    {CUT_TEAM, "iconCutTeam",
     "CUT TEAMS are ground units that cut trees along a path creating a fire line. They are most useful cutting grass "
     "and bushes, but very slow cutting dense trees."},
    {HOSE_TEAM, "iconHoseTeam",
     "HOSE TEAMS are ground units that spray water within an area. They are most useful extingishing grass and bush "
     "fires."},
    {HELICOPTER, "iconHelicopter",
     "HELICOPTERS are multi-purpose. They are especially useful in transporting ground units long distances. They can "
     "also hover with water, ready to extinguish spotfires."},
    {BOMBER, "iconBomber",
     "AIR TANKERS are the heavy artillery, dropping up to 5 tons of water. They fill up over large bodies of water or "
     "off screen."},
    {CIVILIAN, "iconCivilian",
     "CIVILIANS must be protected. They can not move once placed, unless a ground unit is nearby to give it "
     "instructions. They can also be rescued by helicopter."},
    {BULLDOZER, "iconBulldozer",
     "BULLDOZERS are similar to Cut Teams, but cut faster and wider. They are most useful cutting dense trees. However "
     "they can NOT be transported by helicopters."},
    {ENGINE, "iconEngine",
     "ENGINES are similar to Hose Teams, but spray water at twice the radius but only while stopped. They also must be "
     "within 3 blits from any paved road or gravel road."},
    {BRUSH_TRUCK, "iconBrushTruck",
     "BRUSH TRUCKS are similar to Engines. Their main advantage is they can go off-road, except dense trees that are "
     "ALIVE. They can however move along CUT lines or DEAD trees."},
    {HOTSHOTS, "iconHotshots",
     "HOTSHOTS are elite ground units that are a combination of a CUT TEAM & HOSE TEAM, but faster & strong! "},
    {FIRE_BOAT, "iconFireBoat",
     "FIRE BOATS are water units that spray water along the coast. They have a very large area of effect."},
    {RETARDANT_BOMBER, "iconRetardantBomber",
     "RETARDANT BOMBER are similar to water bombers. However they generally drop their retardant in front of the "
     "fire."},
    {P3RETARDANT_BOMBER, "iconP3RetardantBomber",
     "P3 BOMBER is a bigger version of the Retardant Bomber. It spreads the retardant a little wider and a little "
     "longer."},
    {MARTIN_MARS, "iconMartinMars",
     "MARTIN MARS is Canada's own super water bomber! Though now retired, this legend will continue on in this game! "
     "There can only be one Martin Mars on the map at a time."},
    {LOSCHPANZER, "iconLoschpanzer",
     "LÖSCHPANZER MARDER is a fire fighting tank mainly used as a transport/rescue vehicle with water spraying "
     "capabilities. This unit can drive through GRASS and BRUSH fires to transport units."},
    {SMOKEJUMPER, "iconSmokejumper",
     "SMOKEJUMPERS are an elite ground unit team who can parachute from a plane to access hard to reach areas. They "
     "are similar to Cut Team, however they are 50% faster!"},
    {EXPLOSIVE, "iconExplosive",
     "Explosives go BOOM! Any ground unit in the blast radius will die! Only the Incident Commander can place "
     "Explosives!"},
};

// The "Advanced Units:" heading goes on this type's row alone, so the advanced units must follow
// it in `kRows`.
constexpr UnitType kFirstAdvancedUnit = BULLDOZER;

// A smokejumper comes with its plane.
constexpr std::array kAircraft{HELICOPTER, BOMBER, RETARDANT_BOMBER, P3RETARDANT_BOMBER, MARTIN_MARS, SMOKEJUMPER};

struct OnePerMap {
    UnitType type;
    const char* title;
    const char* message;
};

// The assertion below works one way: each type listed here must be in `kOnePerMap`, but a type
// added only there gets no alert from this menu.
constexpr OnePerMap kOnePerMapAlerts[] = {
    {P3RETARDANT_BOMBER, "P3 Retardant Bomber!", "There can only be one P3 Retardant Bomber on the map at a time."},
    {MARTIN_MARS, "Martin Mars!", "There can only be one Martin Mars on the map at a time."},
    {HOTSHOTS, "Hotshots!", "Hotshots are an elite team and there can only be one on the map at a time."},
};

// Every screen refuses a second one of these, so the menu had better say why.
static_assert(std::ranges::all_of(kOnePerMapAlerts,
                                  [](const OnePerMap& limit) { return kOnePerMap.contains(limit.type); }));

} // namespace

QVariantList PanelAddUnits::offers() {
    QVariantList offers;
    for (const Row& row : kRows) {
        // The heading is empty for all rows but one. A cost of 3 is shown as "$3".
        offers.append(QVariant::fromValue(UnitOffer{static_cast<int>(row.type),
                                                    row.type == kFirstAdvancedUnit ? "Advanced Units:" : "", row.icon,
                                                    "$" + QString::number(unitCost(row.type)), row.description}));
    }
    return offers;
}

PanelAddUnits::PanelAddUnits(GameSession& session)
    : session_(session), scrollBars_(session.context().clock.realTime()) {}

void PanelAddUnits::show() {
    // The title is worked out on opening, so units that arrive while the panel is open do not
    // change the figures in it.
    title_ = QString("Budget ($%1 of $%2 used)").arg(session_.units().numUnits()).arg(session_.room().maxUnits());
    emit titleChanged();
    setShown(true);
    // The scroll bars show for a while on opening, a sign that the list goes on, and are then
    // hidden by the timer.
    setRevealsScrollBars(true);
    scrollBars_.restart(kScrollBarSeconds, [this] { setRevealsScrollBars(false); });
}

void PanelAddUnits::setRevealsScrollBars(bool reveals) {
    if (std::exchange(revealsScrollBars_, reveals) != reveals)
        emit revealsScrollBarsChanged();
}

void PanelAddUnits::add(UnitType type) {
    // While aircraft are locked, picking one does nothing at all: no alert appears and the panel
    // stays open.
    if (std::ranges::count(kAircraft, type) > 0 && session_.connection().crashLock().airUnitsLocked())
        return;
    if (std::optional<Alert> refusal = refusalOf(type))
        session_.context().notices.showAlert(std::move(*refusal));
    else
        request(type);
    // Closes the panel after a refusal as well as after a request.
    hide();
}

// Gives the first reason that applies, with the budget before the limit of one per map, and
// nothing if the unit may be requested.
std::optional<Alert> PanelAddUnits::refusalOf(UnitType type) const {
    const Room& room = session_.room();
    const UnitRegistry& units = session_.units();
    // Reaching the budget exactly is allowed. With 48 of 50 used, a unit costing 2 passes and one
    // costing 3 is refused, as 51 exceeds 50. A unit that costs nothing passes even when the
    // budget is spent.
    if (const int cost = unitCost(type); cost > 0 && units.numUnits() + cost > room.maxUnits())
        return Alert{"Max Budget Reached!", QString("You have a maximum budget of %1.").arg(room.maxUnits())};

    // Every screen refuses a second one, and a newcomer that asked before it had heard of the first would keep its own.
    const auto* limit = std::ranges::find(kOnePerMapAlerts, type, &OnePerMap::type);
    // This must come before the count below, which means little until the list of units is
    // complete. Types without a limit skip both checks and need not wait.
    if (limit != std::end(kOnePerMapAlerts) && isHearingOfUnits())
        return Alert{limit->title, "The units on the map are still arriving. Try again in a moment."};
    if (limit != std::end(kOnePerMapAlerts) && std::ranges::count(units.unitList(), type, &Unit::type) > 0)
        return Alert{limit->title, limit->message};

    if (type == EXPLOSIVE && !room.isGameMaster()) {
        return Alert{"Danger! Danger!",
                     "Due to the destructive force of an Explosive, only the Incident Commander can place explosives."};
    }
    return std::nullopt;
}

// Either source is enough to make the list of units incomplete: map data still awaited by the
// command chain, or units still awaited by the registry.
bool PanelAddUnits::isHearingOfUnits() const {
    return session_.connection().commandChain().awaitsMapData() || session_.units().isHearingOfUnits();
}

// Nothing is made here: the unit comes into being on every screen when the room relays the request.
void PanelAddUnits::request(UnitType type) {
    Room& room = session_.room();
    // The ID joins user, name and a count kept per type. If the count for a type stands at 4, user
    // 7 named Ann sends "7-Ann-4" and next "7-Ann-5". Two types can reach the same count, so the
    // ID tells units apart only together with the type. The count rises with each request built,
    // whatever becomes of it.
    AddUnit request{.userID = room.myUserID(),
                    .playerName = room.playerName(),
                    .type = type,
                    .unitID = room.myUserID() + "-" + room.playerName() + "-" + QString::number(unitCounter_[type]++)};
    // Without a player object the flag keeps its default, and for other types it is not looked up.
    if (const auto& player = session_.connection().account().playerObject(); player && type == SMOKEJUMPER)
        request.isSmokejumperBacker = player->isSmokejumperBacker;
    room.sendDataToServer(std::move(request));
}

} // namespace outland
