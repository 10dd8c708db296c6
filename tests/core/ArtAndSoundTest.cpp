/*
 * Checks the shipped art and sound rather than code: it loads the real assets and looks up the
 * names listed here. Pictures must exist, have enough frames and show something; sounds must
 * parse, last long enough and keep within a range of loudness. A new picture is looked up by name
 * once it stands in one of the lists.
 */
#include "core/Assets.h"
#include "core/Sound.h"
#include "platform/Wav.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace outland {
namespace {

// The pieces are joined before the split, so each line but the last must end in a space. Otherwise
// two names would merge into one that no atlas has.
const QStringList kSingleRegions =
    QString("BucketBomber BucketBomberNight BucketRetardantBomber BucketRetardantBomberNight DrawBlue DrawPurple "
            "DrawYellow FireJumpParticle FireParticle SmokeParticle WindArrow camera dot greyPanel whitePanel "
            "magnifyTargetIcon star targetNormal iconAddUnit iconBomber iconBrushTool iconBrushTruck iconBulldozer "
            "iconCivilian iconClose iconCutTeam iconDrawTool iconElevationTool iconEngine iconExplosive iconFire "
            "iconFireBoat iconFlatTool iconHelicopter iconHoseTeam iconHotshots iconKick iconLoschpanzer "
            "iconMapEditor iconMartinMars iconMenu iconMicrophone iconNextButton iconNight iconP3RetardantBomber "
            "iconPaintTool iconPlayButton iconReload iconReset iconRetardantBomber iconSave iconSmokejumper "
            "iconSpeechBubble iconSpray iconStopTool iconSweep iconTrash iconUnitsReset iconZoomIn")
        .split(' ');

/// A name, and how many frames the game picks from or needs for movement.
using Sequence = std::pair<QString, std::size_t>;

const Sequence kMarkers[] = {
    {"BomberDropCircle", 2},   {"RetardantDropCircle", 2},     {"unitIconCollision", 2},   {"BomberDropZone", 1},
    {"BomberPumpZone", 2},     {"HelicopterDropZone", 2},      {"HelicopterPickup", 2},    {"HelicopterPumpZone", 2},
    {"MartinMarsDropZone", 1}, {"RetardantBomberDropZone", 1}, {"SmokejumperDropZone", 2}, {"MartinMarsPumpZone", 2},
};

// Each name is looked up by day and by night, and both again as a mini picture. The counts are
// minimums.
const Sequence kUnits[] = {
    {"BrushTruck", 2},  {"Bulldozer", 2},        {"Civilian", 3},          {"CutTeam", 3},         {"Engine", 2},
    {"Explosive", 2},   {"FireBoat", 1},         {"HoseTeam", 3},          {"Hotshots", 3},        {"Loschpanzer", 2},
    {"MartinMars", 2},  {"SmokejumperPlane", 2}, {"P3RetardantBomber", 2}, {"RetardantBomber", 2}, {"Zombie", 1},
    {"Smokejumper", 5}, {"helicopter", 2},       {"iconBomberDay", 2},
};

// Counts pixels that are more than about a quarter opaque, so a faint haze does not pass for a
// picture.
int visiblePixelsOf(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += qAlpha(picture.pixel(x, y)) > 64;
    }
    return count;
}

// The underscore ends the name, so "Smokejumper" does not also count the frames of
// "SmokejumperPlane". Neighbouring frames must differ, or the movement would seem to stand still.
void expectFrames(const Atlas& atlas, const QString& name, std::size_t count) {
    const auto frames = atlas.frames(QString(name + '_'));
    EXPECT_GE(frames.size(), count) << qPrintable(name);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_TRUE(atlas.picture(frames[i].name) != atlas.picture(frames[i - 1].name)) << qPrintable(frames[i].name);
}

TEST(ArtAndSoundTest, TheAtlasHasEveryPictureThatTheGameNames) {
    const Assets assets;
    const Atlas& atlas = assets.getAtlas();
    for (const QString& name : kSingleRegions)
        EXPECT_TRUE(atlas.region(name)) << qPrintable(name);
    for (const auto& [name, count] : kMarkers)
        expectFrames(atlas, name, count);
    for (const auto& [day, count] : kUnits) {
        // "iconBomberDay" gives "iconBomberNight", while "Engine" has no "Day" to lose and gives
        // "EngineNight". remove() changes its string in place, hence the copy.
        for (const QString& name : {day, QString(QString(day).remove("Day") + "Night")}) {
            expectFrames(atlas, name, count);
            expectFrames(atlas, name + "Mini", 1);
        }
    }
    // An empty prefix matches all regions, including those in none of the lists.
    for (const AtlasRegion& region : atlas.frames(u"")) {
        EXPECT_FALSE(region.size.isEmpty()) << qPrintable(region.name);
        EXPECT_GT(visiblePixelsOf(atlas.picture(region.name)), 100) << qPrintable(region.name);
    }
}

TEST(ArtAndSoundTest, EverySoundIsAudibleAndNeitherClipsNorClicks) {
    const Assets assets;
    for (const SoundEntry& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        const std::optional<Wav> wav = Wav::parse(assets.getSound(sound.asset));
        ASSERT_TRUE(wav);
        // This also guarantees samples for front() and back() below, which must not be called on
        // an empty vector.
        ASSERT_GT(wav->seconds(), sound.name == nameOf(Sound::Music) ? 60 : 1);

        // Two bytes make one sample; the conversion counts samples, not bytes, and needs the
        // target at full size.
        std::vector<qint16> samples(wav->samples.size() / 2);
        qFromLittleEndian<qint16>(wav->samples.constData(), std::ssize(samples), samples.data());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(highest, INT16_MAX / 8);
        // Negating promotes to int first, so a lowest sample of -32768 becomes 32768 and fails
        // here instead of overflowing.
        EXPECT_LT(std::max<int>(highest, -lowest), INT16_MAX * 0.95);
        // A sound that starts or ends away from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
    }
}

} // namespace
} // namespace outland
