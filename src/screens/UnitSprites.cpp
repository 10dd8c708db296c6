/*
 * Turns units into sprites, appended to a list that the caller owns; nothing is drawn here. The
 * time and the frame fraction are read once, on construction, so everything one object adds shows
 * the same moment, and a later moment needs a new object. List order is drawing order, so addPaths
 * has to run before addUnits for ground markings to lie beneath the units, and layers have to be
 * added from the bottom up.
 */
#include "screens/UnitSprites.h"

#include "core/Geometry.h"
#include "platform/Clock.h"
#include "screens/Cutouts.h"
#include "units/Unit.h"

namespace outland {
namespace {

constexpr QRgb kSprayTint = 0xa8dcff;
// A ripple takes 1 / 0.9, or about 1.1 seconds, to grow from the centre to the rim.
constexpr double kSprayRipplesPerSecond = 0.9;

// The warning arrow blinks as fast as the aircraft's own pictures run, and at this pace beside still ones.
constexpr double kStillFramesPerSecond = 10;

// A passenger rides where the name tag would begin, and pushes it back.
constexpr double kPassengerRadiusPixels = 12;

// These multiply a tag's offset along the heading, so the sign chooses the side of the unit.
constexpr double kAhead = 1;
constexpr double kBehind = -1;

} // namespace

// The cutouts and the list are held by reference and must outlive this object; the clock is not
// kept.
UnitSprites::UnitSprites(Cutouts& cutouts, Clock& clock, Sprites& sprites)
    : cutouts_(cutouts), now_(clock.realTime().now()), frameFraction_(clock.frameFraction()), sprites_(sprites) {}

void UnitSprites::addPaths(const std::vector<Unit*>& units) {
    // Spray has a sheet of its own, and would break up the batch of all that follows.
    for (const Unit* unit : units)
        addSpray(*unit);

    const Cutout dot = cutouts_.region(u"dot");
    for (const Unit* unit : units) {
        if (!unit->look().isVisible)
            continue;
        if (unit->look().pumpZone)
            addDecal(*unit->look().pumpZone);
        for (const Decal& preview : unit->look().dropPreviews)
            addDecal(preview);
        const std::span<const QPointF> dots = unit->dots();
        for (std::size_t index = 0; index < dots.size(); ++index)
            sprites_.push_back({.cutout = dot, .centre = dots[index], .alpha = unit->dotAlpha(index)});
        if (unit->targetPoint().isShown)
            addDecal(unit->targetPoint());
    }
}

void UnitSprites::addUnits(const std::vector<Unit*>& layer) {
    for (const Unit* unit : layer)
        addBody(*unit, unit->poseAt(frameFraction_));

    // An index, since adding tags may reallocate the vector and invalidate an iterator. Sorting
    // starts here, so bodies and earlier layers keep their order. Among tags on one sheet, those
    // lower on the map come later and cover the others.
    const auto firstTag = std::ssize(sprites_);
    for (const Unit* unit : layer) {
        addTag(*unit, unit->look().nameTag, UnitLook::kNameTagScale, kBehind);
        addTag(*unit, unit->look().countdownTag, 1, kAhead);
    }
    // Each text is a sheet of its own, so equal ones are drawn together.
    std::ranges::sort(sprites_.begin() + firstTag, sprites_.end(), {},
                      [](const Sprite& tag) { return std::pair(tag.cutout.sheet.cacheKey(), tag.centre.y()); });
}

void UnitSprites::addSpray(const Unit& unit) {
    const double diameter = 2 * unit.look().sprayRadius;
    if (diameter <= 0 || !unit.look().isVisible)
        return;
    const auto addRing = [&](double share, double alpha) {
        sprites_.push_back({.cutout = cutouts_.ring(),
                            .centre = unit.poseAt(frameFraction_).position,
                            .scale = QSizeF(diameter, diameter) * share,
                            .alpha = alpha,
                            .tint = kSprayTint});
    };
    // The fraction of the current ripple that has passed, from 0 up to but not including 1.
    const double ripple = std::fmod(now_ * kSprayRipplesPerSecond, 1);
    addRing(1, 0.5);
    // The ring fades as it grows: halfway it has half the diameter and an alpha of 0.75, and it is
    // nearly gone at the rim, where the next one starts over.
    addRing(ripple, 1 - ripple * ripple);
}

void UnitSprites::addDecal(const Decal& decal) {
    const Cutout cutout = cutoutOf(decal.picture);
    // Moves the centre half the drawn length ahead, so that the rear edge sits on the decal's
    // position. A picture 40 wide at scale 0.5 moves by 10.
    const double forward = decal.reachesForward ? cutout.size.width() * decal.scale.x() / 2 : 0;
    sprites_.push_back({.cutout = cutout,
                        .centre = decal.position + polar(forward, decal.rotation),
                        .rotation = decal.rotation,
                        .scale = {decal.scale.x(), decal.scale.y()},
                        .alpha = decal.alpha});
}

void UnitSprites::addBody(const Unit& unit, const Pose& pose) {
    const UnitLook& look = unit.look();
    if (!look.isVisible)
        return;
    // The returned reference holds only until the next sprite is added, as the vector may then
    // move. Offsets are scaled with the unit but not turned with it.
    const auto add = [&](const Cutout& cutout, QPointF offset, double rotation, double scale) -> Sprite& {
        return sprites_.emplace_back(Sprite{.cutout = cutout,
                                            .centre = pose.position + offset * look.scale,
                                            .rotation = rotation,
                                            .scale = QSizeF(scale, scale) * look.scale,
                                            .alpha = look.alpha});
    };

    // The shadow frame counts only for a still icon; an animated one takes its frame from the
    // time, so its shadow runs in step with it.
    AtlasPicture silhouette = look.icon;
    silhouette.frame = look.shadow.frame;
    Sprite& shadow = add(cutoutOf(silhouette), look.shadow.offset, pose.rotation, look.shadow.scale);
    // Black wipes out the colours but leaves the picture's alpha, and with it the outline.
    shadow.tint = 0;
    shadow.alpha *= Shadow::kAlpha;

    // The load sets the size: at 0.5 the picture is drawn at half scale. It goes in before the
    // icon and so lies beneath it.
    if (look.load > 0)
        add(cutouts_.region(look.loadPicture), {}, pose.rotation, look.load);
    add(cutoutOf(look.icon), {}, pose.rotation, 1);
    if (look.hasStar)
        add(cutouts_.region(u"star"), UnitLook::kStarOffset, 0, UnitLook::kStarScale);
    if (look.collisionArrow) {
        const double pace = unit.traits().framesPerSecond;
        add(cutoutOf({.name = QStringLiteral("unitIconCollision"),
                      .framesPerSecond = pace > 0 ? pace : kStillFramesPerSecond}),
            {}, *look.collisionArrow, 1);
    }
    // The passenger's place comes from its carrier's pose, so the two move together between
    // frames, while its rotation remains its own. Being added last, it lies over the carrier.
    if (const Unit* passenger = unit.passenger())
        addBody(*passenger, {pose.position - polar(UnitLook::kTagDistance, pose.rotation), passenger->look().rotation});
}

void UnitSprites::addTag(const Unit& unit, const QString& text, double scale, double side) {
    if (text.isEmpty() || !unit.look().isVisible)
        return;
    const Cutout tag = cutouts_.tag(text);
    const double gap = UnitLook::kTagDistance + (side == kBehind && unit.passenger() ? kPassengerRadiusPixels : 0);
    // Half the tag's size is added per axis, so the space to the unit stays alike for wide and
    // flat texts. A tag of 60 by 20 at scale 1 sits gap + 30 away along x, but gap + 10 along y.
    const QSizeF reach = QSizeF(gap, gap) + tag.size * scale / 2;
    const QPointF offset(reach.width() * std::cos(unit.heading()), reach.height() * std::sin(unit.heading()));
    sprites_.push_back({.cutout = tag,
                        .centre = unit.poseAt(frameFraction_).position + offset * side * unit.look().scale,
                        .scale = QSizeF(scale, scale) * unit.look().scale,
                        .alpha = unit.look().alpha});
}

Cutout UnitSprites::cutoutOf(const AtlasPicture& picture) const {
    const bool isAnimated = picture.framesPerSecond > 0;
    // At 10 frames per second, 0.25 seconds after the start gives 2.5, hence frame 2. The number
    // keeps growing with time and is not wrapped here.
    return cutouts_.frame(picture.name, isAnimated ? floorToInt((now_ - picture.startSeconds) * picture.framesPerSecond)
                                                   : picture.frame);
}

} // namespace outland
