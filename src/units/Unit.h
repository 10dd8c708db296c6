#pragma once

#include "units/HeadingSpring.h"
#include "units/Route.h"
#include "units/SpeechBubble.h"
#include "units/UnitCommand.h"
#include "units/UnitLook.h"
#include "units/UnitTraits.h"

namespace outland {

class Map;
class UnitRegistry;
struct GameContext;
struct TerrainCell;

/// Anything that players place on the map and steer along a path drawn with the finger.
///
/// Every client advances its own copy from the same path, progress and speed. An object lives one life: a unit that
/// is added again is a new one, so nothing of the old can linger.
class Unit {
public:
    static constexpr int kGroundDots = 100;
    static constexpr int kAirDots = 300;

    virtual ~Unit() = default;
    Q_DISABLE_COPY_MOVE(Unit)

    const UnitTraits& traits() const { return traits_; }
    UnitType type() const { return traits_.type; }
    const QString& id() const { return origin_.id; }
    const QString& userID() const { return origin_.userID; }
    const QString& playerName() const { return origin_.playerName; }
    bool isMyUnit() const { return origin_.isMyUnit; }
    UnitState state() const { return state_; }

    bool isInPlay() const { return isInPlay_; }
    bool isPlaced() const { return !isDragAndDrop_; }
    bool isEnabled() const { return isEnabled_; } ///< Whether it is advanced with each frame.
    bool isDoomed() const { return isDoomed_; }   ///< Dead, crashed or blown up, and about to be removed.
    bool isCollect() const { return isCollect_; } ///< Whether its path is being drawn.

    /// In play and on its own: to be met, hunted and marked.
    bool isAfield() const { return isInPlay_ && isPlaced() && !isAboard_; }

    /// In map pixels. A unit aboard is where its carrier is.
    QPointF position() const { return isAboard_ && carrier_ ? carrier_->position() : position_; }

    /// Null off the map, aboard, and before the unit first looked.
    const TerrainCell* terrainUnderUnit() const { return terrainUnderUnit_; }
    const Route& route() const { return route_; }

    const UnitLook& look() const { return look_; }
    const TargetPoint& targetPoint() const { return targetPoint_; }
    const SpeechBubble& bubble() const { return bubble_; }
    SpeechBubble& bubble() { return bubble_; }

    /// Where the unit is to be drawn so far, 0 to 1, between the last game frame and the next.
    Pose poseAt(double frameFraction) const;

    /// The direction of travel, which the tags follow even where the picture does not.
    double heading() const { return heading_.currentRotation(); }

    /// The centres of the path's dots, and the opacity of each by its index here.
    virtual std::span<const QPointF> dots() const;
    double dotAlpha(std::size_t index) const;

    /// From top to bottom: the class's own, then "Dismiss".
    std::vector<UnitCommand> commands();
    virtual std::vector<UnitCommand> ownCommands() { return {}; }

    /// Runs once, when the registry has taken the unit in.
    virtual void initializeUnit();

    /// One game frame, if the unit is enabled.
    void advanceFrame();
    void enable() { isEnabled_ = isInPlay_; }

    /// Drops the path, and unless told otherwise stops the unit's frames as well.
    virtual void disable(bool leaveAnimator = true);

    /// Takes the unit out of the game on this client. The object stays valid for the rest of the frame.
    void reset();
    void die();

    /// Caught in an explosive's blast on this screen. Copies stand a little apart, so only the copy that judges the
    /// unit's fate dies of it here and tells the others, whose copies die at its word.
    void catchBlast();
    bool isCaughtInBlast() const { return isCaughtInBlast_; }
    virtual void toggleNight();

    virtual bool takesTouches() const { return isMyUnit() && !isDoomed_ && !isAboard_; }

    /// Where the finger that holds the unit or its marker is. It is told before each of the six calls below.
    void setFinger(QPointF stagePoint) { fingerOnStage_ = stagePoint; }
    virtual void onMouseDownUnit();
    void onMouseMoveUnit();
    virtual void onMouseUpUnit();
    virtual void onMouseDownTargetPoint();
    virtual void onMouseMoveTargetPoint() {}
    virtual void onMouseUpTargetPoint();

    /// While the path is being drawn, brings it and the marker up to the finger.
    void followFinger();

    void sendUpdatedUnit(bool forceSend = false);

    /// Once a pause holds: tells where the unit stands, if this client speaks for it then.
    void tellWhereItStands() {
        if (speaksInAPause())
            send();
    }

    /// Sends the unit's update from this client, which may not speak for the unit but alone judges what it tells.
    void tellOfJudgement() { send(PathWord::Always); }

    /// Sends the unit's update whoever speaks for it, for a newcomer who has yet to hear of it.
    void introduce() { send(PathWord::Always); }

    /// Applies another client's update, with the path that the last one brought if this one says that it is the same.
    void processUnit(const UnitUpdate& update);

    /// For the owner: the room has brought back an update that this client sent for its unit, at the place among the
    /// records where every other client hears it.
    virtual void hearOwnWord(const UnitUpdate&) {}

    /// The unit that this one has marked for pickup or holds, and the one that has marked or holds this one.
    Unit* targetUnit() const { return targetUnit_; }
    Unit* carrier() const { return carrier_; }
    bool isAboard() const { return isAboard_; }

    /// Drawn `UnitLook::kTagDistance` behind this unit's picture.
    Unit* passenger() const { return targetUnit_ && targetUnit_->isAboard_ ? targetUnit_ : nullptr; }

    /// Whether it is a helicopter or a tank, which fetch and carry crews and civilians.
    virtual bool carriesPassengers() const { return false; }

    /// For a carrier. A unit has one carrier at a time, so `mark` takes it from any other.
    void mark(Unit& unit);
    void unmark();
    void takeAboard();
    void setDown();

    /// For a carrier that took its passenger aboard before its owner's did: the passenger stands where it stood,
    /// still marked, and comes aboard when the carrier arrives.
    void putPassengerBack();

    /// For a carrier that crashes: whoever it holds or has marked stands on the ground, and that unit's owner tells
    /// the others where.
    void leaveWreck();

protected:
    Unit(UnitRegistry& registry, const UnitTraits& traits, UnitOrigin origin);

    virtual void advanceTime() = 0;
    virtual void updateUnitOnNewTerrain() { lookAtCell(); }
    virtual void arrivedAtDestination();
    virtual void updatePointTypeByTerrain();
    virtual void playOrderSound() {}

    /// Runs whenever the way ahead is worth a new look: on a new cell, while drawing, and after an update.
    virtual void drawLine() {}

    /// Whether this client tells the room about the unit.
    virtual bool speaksForUnit() const { return isMyUnit(); }

    /// Whether this client judges the unit's death, which its word brings to the others.
    virtual bool judgesItsFate() const { return speaksForUnit(); }
    /// Whether this client tells where the unit stands once a pause holds: by default, whoever speaks for it.
    virtual bool speaksInAPause() const { return speaksForUnit(); }

    /// The fields that a class adds to an update. They are read before the common ones that depend on them.
    virtual void writeUpdate(UnitUpdate&) {}
    virtual void readUpdate(const UnitUpdate&) {}
    virtual void afterUpdate(const UnitUpdate&) {}

    /// Whether the unit still had a way ahead of it when the update that is being read came.
    bool wasOnItsWay() const { return wasOnItsWay_; }

    /// Whether an update for a unit aboard says that it has left its carrier.
    virtual bool showsUnitOnGround(const UnitUpdate& update) const;

    /// For an aircraft: its owner's copy has crashed where this one now is, and has pulsed for so many seconds of game
    /// time since.
    virtual void crashAsReported(double) {}

    /// For a carrier: the marked unit was given an order of its own.
    virtual void onTargetOrdered() {}

    /// For a carrier: the link to its target has ended, for whatever reason.
    virtual void onTargetReleased() {}

    /// Tells the carrier that has marked this unit about an order.
    void cancelPickup();

    /// For a carrier: takes aboard a unit whose owner has said that it rides here, where this client did not see it
    /// board.
    void takeAboardWhoeverAwaits();

    const GameContext& context() const;
    Map& map() const;
    UnitRegistry& registry() const { return registry_; }

    void moveTo(QPointF position) { position_ = position; }

    /// One frame's way in a direction, off any path.
    void moveAlong(double radians, double pace = 1) { position_ += step(radians, pace); }

    /// The way that one frame takes the unit in a direction, at some pace.
    QPointF step(double radians, double pace = 1) const;

    /// Whether the unit lies strictly inside the map, widened by a margin on every side.
    bool isInsideMap(double marginPixels = 0) const { return isInsideMap(position(), marginPixels); }
    bool isInsideMap(QPointF point, double marginPixels = 0) const;

    /// Moves without the view gliding there.
    void jumpTo(QPointF position) { look_.previous.position = position_ = position; }
    QPointF finger() const;

    /// Notes the cell under the unit, and whether the unit is in sight.
    void lookAtCell();

    /// Ends the placing if the spot suits the unit, and says so either way.
    bool tryToPlace();
    void settle();
    void startNewPath();
    void startDrawing();

    /// Ends the path at the marker and tells the room.
    void finishPath();

    /// The share of a frame in which the path is drawn, and the one in which it is followed at some pace.
    void collectPath();
    void followPath(double pace = 1);
    void rotateUnitAlongPath();

    void addNewPointType(AtlasPicture picture, bool reachesForward = false);
    void showPointType(const QString& name);

    /// Only the owner hears what a unit says, but everybody a civilian. A null text is not said.
    void callout(const char* text, Closing closing = Closing::Fades, std::optional<QPointF> at = std::nullopt);
    void calloutOneOf(std::span<const char* const> texts);
    void showCommands();

    /// Dooms the unit: it swells to `peakScale` a few times and is removed, sooner by the seconds of game time given.
    void pulseAway(double peakScale, double pulsedSeconds = 0);

    /// The seconds of game time that went by on the sender's screen while the update came, each frame of the way at the
    /// game speed that this screen's frame of that moment went at.
    double gameSecondsSince(const UnitUpdate& update) const;

    UnitOrigin origin_;
    UnitState state_;
    Route route_;
    HeadingSpring heading_;
    UnitLook look_;
    TargetPoint targetPoint_;
    TerrainCell* terrainUnderUnit_ = nullptr;
    TerrainCell* terrainUnderUnitPrevious_ = nullptr;
    bool isDoomed_ = false;
    /// A copy's: how many frames' way its owner's finger may have drawn on past the path of the last word, which came
    /// while it drew; -1 after a word that came once the finger had lifted.
    int framesDrawnPastWord_ = -1;

    /// Game time. What is scheduled here ends when the unit is reset.
    Schedule schedule_;

private:
    /// Whether an update may leave out a path that the last one already brought.
    enum class PathWord { WhenNew, Always };
    void send(PathWord pathWord = PathWord::WhenNew);
    bool leavesCopiesBehind() const;
    /// How many points of the last path told, if it is all of them, `points` begins with; else 0.
    std::size_t keptOfTold(const std::vector<QPointF>& points) const;
    void applyUpdate(const UnitUpdate& update);
    void applyAlongTold(const UnitUpdate& update);
    void catchUp(const UnitUpdate& update);
    void stopDrawing();
    void resumeStroke(QPointF finger);
    void alight();

    /// Returns false if no carrier without a passenger stands where the owner's update says this unit rides.
    bool boardWhereTheOwnerSays(const UnitUpdate& update);

    UnitRegistry& registry_;
    const UnitTraits& traits_;
    SpeechBubble bubble_;
    std::vector<Decal> pointTypes_;
    QPointF position_;
    QPointF fingerOnStage_;
    std::optional<QPointF> caughtUpAt_; ///< Where it ran out of path while the finger was still drawing.
    std::vector<QPointF> toldPoints_;   ///< The path of the last update that this client sent or applied.
    Unit* targetUnit_ = nullptr;
    Unit* carrier_ = nullptr;
    double dotsShownAt_ = 0;
    double paceOnPath_ = 1; ///< The pace at which the unit last went along its path.
    int sendCounter_ = 0;
    bool isInPlay_ = true;
    bool isEnabled_ = true;
    bool isDragAndDrop_ = true;
    bool isCollect_ = false;
    bool isDrawingToTell_ = false; ///< The frame drew the path on, and its word goes once the frame is done.
    bool isNewLinepath_ = false;
    bool isAboard_ = false;
    bool awaitsCarrier_ = false; ///< Its owner says it rides, but no carrier has come to this client yet.
    bool wasOnItsWay_ = false;
    bool isCaughtInBlast_ = false;
};

inline const QString kTargetNormal = QStringLiteral("targetNormal");
inline constexpr double kMarkerFramesPerSecond = 20;

} // namespace outland
