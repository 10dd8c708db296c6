/*
 * Builds a fresh description of the open bubbles on each `refresh` and tells QML only if something
 * differs from the last one. `speakers_` runs parallel to `bubbles_`, so the index of a touched
 * bubble leads back to its unit.
 */
#include "panels/UnitBubbles.h"

#include "core/Atlas.h"
#include "maps/Map.h"
#include "platform/Clock.h"
#include "units/Unit.h"
#include "units/UnitRegistry.h"

namespace outland {

UnitBubbles::UnitBubbles(UnitRegistry& units, const Atlas& atlas) : units_(units), atlas_(atlas) {
    // The entry is set to null, not erased: erasing would shift the later speakers against the
    // bubbles still displayed, and a touch would reach the wrong unit.
    connect(&units, &UnitRegistry::unitRemoved, this,
            [this](Unit* unit) { std::ranges::replace(speakers_, unit, nullptr); });
    // No frame is displayed without a map, so nothing else would take the last bubbles away.
    connect(&units.map(), &Map::cleared, this, &UnitBubbles::refresh);
    connect(&units.map().input(), &MapInput::touchedDown, this, [this] {
        for (Unit* unit : units_.unitList())
            unit->bubble().touchOutside();
    });
}

void UnitBubbles::refresh() {
    speakers_.clear();
    QVariantList bubbles;
    for (Unit* unit : units_.unitList()) {
        if (unit->bubble().kind() == SpeechBubble::Kind::None)
            continue;
        speakers_.push_back(unit);
        bubbles << describe(*unit);
    }
    // Stores the new list in either case, but a still picture causes no signal and so no
    // rebuilding in QML.
    if (std::exchange(bubbles_, bubbles) != bubbles)
        emit changed();
}

void UnitBubbles::touch(int index) {
    if (index < 0 || index >= count())
        return;
    // Null when the unit was removed after the last `refresh`; the touch then does nothing.
    if (Unit* speaker = speakers_[static_cast<std::size_t>(index)])
        speaker->bubble().touch();
}

QVariantMap UnitBubbles::describe(const Unit& unit) const {
    const SpeechBubble& bubble = unit.bubble();
    const Pose pose = unit.poseAt(units_.context().clock.frameFraction());
    QVariantMap description{{"anchor", units_.map().camera().toStage(bubble.anchor(pose.position))},
                            {"alpha", bubble.alpha()}};
    if (bubble.kind() == SpeechBubble::Kind::Speech) {
        description["text"] = bubble.text();
    } else if (const auto minis = atlas_.frames(QString(unit.look().icon.name + "Mini_")); !minis.empty()) {
        description["icon"] = minis.front().name;
        description["rotation"] = toDegrees(pose.rotation);
    }
    return description;
}

} // namespace outland
