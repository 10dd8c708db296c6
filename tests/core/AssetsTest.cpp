/*
 * Checks the pictures that Assets hands out: which terrain variants exist, which are opaque or
 * see-through, how they are scaled and cached, and how often a variant is drawn. Most terrain
 * names are put together as type_state, with a ground number added for backgrounds. The pictures
 * are the real ones, scaled down to small cells so that each pixel can be looked at.
 */
#include "core/Assets.h"

#include "core/TerrainType.h"
#include "core/VariantRatios.h"

#include <QSet>

#include <gtest/gtest.h>

namespace outland {
namespace {

constexpr int kSize = 8;

/// The lowest and the highest alpha in a picture.
std::pair<int, int> alphaRange(const QImage& picture) {
    // The range starts inside out, so the first pixel sets both ends. A picture without pixels
    // keeps (255, 0) and would count as blank and as opaque at once.
    std::pair range(255, 0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            range = {std::min(range.first, alpha), std::max(range.second, alpha)};
        }
    }
    return range;
}

bool isBlank(const QImage& picture) {
    return alphaRange(picture).second == 0;
}

bool isOpaque(const QImage& picture) {
    return alphaRange(picture).first == 255;
}

TEST(Assets, EveryTerrainPictureExistsAndEveryGroundIsOpaque) {
    // Indexed by terrain type: how many foregrounds and grounds there must be for each of the five
    // states. A new terrain type needs an entry in both, since a missing one would be 0 and its
    // loop would check nothing.
    constexpr int kVariants[kTerrainTypeCount] = {5, 3, 3, 1, 4, 1, 1, 1, 1, 1, 1, 1, 3};
    constexpr int kGrounds[kTerrainTypeCount] = {3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
    const Assets assets;
    for (int type = 0; type < kTerrainTypeCount; ++type) {
        for (int state = 1; state <= 5; ++state) {
            const QString name = QString("%1_%2").arg(type).arg(state);
            SCOPED_TRACE(name.toStdString());
            for (int variant = 0; variant < kVariants[type]; ++variant)
                EXPECT_FALSE(isBlank(assets.getTerrainBitmapData(name, kSize, variant)));
            // Grounds are numbered from 1 as part of the name, whereas foreground variants are an
            // argument that counts from 0.
            for (int ground = 1; ground <= kGrounds[type]; ++ground) {
                const QImage& picture = assets.getTerrainBGBitmapData(name + '_' + QString::number(ground), kSize);
                EXPECT_EQ(isOpaque(picture), name != "11_3") << "only the rocks on steep ground let the soil through";
            }
        }
    }
}

TEST(Assets, ACliffLooksTheSameWhateverItsState) {
    const Assets assets;
    const QImage& normal = assets.getTerrainBitmapData("11_1", kSize, 0);
    for (int state = 2; state <= 5; ++state)
        EXPECT_TRUE(assets.getTerrainBitmapData("11_" + QString::number(state), kSize, 0) == normal) << state;
    const QImage& ground = assets.getTerrainBGBitmapData("11_1_1", kSize);
    EXPECT_TRUE(assets.getTerrainBGBitmapData("11_4_1", kSize) == ground);
    EXPECT_TRUE(assets.getTerrainBGBitmapData("11_5_1", kSize) == ground);
    // The ground, unlike the foreground, does change in states 2 and 3.
    EXPECT_FALSE(assets.getTerrainBGBitmapData("11_2_1", kSize) == ground);
    EXPECT_FALSE(assets.getTerrainBGBitmapData("11_3_1", kSize) == ground);
}

TEST(Assets, WetGroundCoversACellAndOtherOverlaysTintIt) {
    const Assets assets;
    for (const char* name : {"water_1", "water_2"})
        EXPECT_TRUE(isOpaque(assets.getTerrainBGBitmapData(name, kSize))) << name;
    for (const QImage& overlay :
         {assets.getTerrainBGBitmapData("retardant", kSize), assets.getTerrainBGBitmapData("night", kSize),
          assets.getTerrainBGBitmapData("nightlite", kSize), assets.getTerrainBGBitmapData("11_3_1", kSize),
          assets.getTerrainBitmapData("terrain_impassable_1", kSize),
          assets.getTerrainBitmapData("terrain_impassable_2", kSize, 3)}) {
        // An overlay must show something and still let the cell below shine through.
        EXPECT_FALSE(isBlank(overlay));
        EXPECT_FALSE(isOpaque(overlay));
    }
}

TEST(Assets, TerrainLookupsCountVariantsFromZeroAndKeepTheirFirstAnswer) {
    const Assets assets;
    const QImage& tree = assets.getTerrainBitmapData("0_2", kSize, 3);
    // Variant 3 is the picture whose name ends in 4. QImages of different formats never compare
    // equal, so the texture is converted first.
    EXPECT_EQ(tree, assets.getTexture("terrain_0_2_4").convertToFormat(tree.format()));
    // The address is compared, not the content: a second request, even for twice the size, returns
    // the stored picture. Whoever asks first for a name settles its size.
    EXPECT_EQ(&assets.getTerrainBitmapData("0_2", 2 * kSize, 3), &tree);
    EXPECT_EQ(tree.size(), QSize(kSize, kSize));
    EXPECT_TRUE(isOpaque(assets.getTerrainBGBitmapData("0_1_1", 2 * kSize))) << "scaled to fill the cell";

    // There is no state 6. The answer is a transparent picture of the requested size, so a caller
    // can draw it without a check.
    const QImage& missing = assets.getTerrainBitmapData("0_6", kSize, 0);
    EXPECT_EQ(missing.size(), QSize(kSize, kSize));
    EXPECT_TRUE(isBlank(missing));
}

TEST(Assets, AGroundKeepsItsAspectAndAForegroundFillsTheCell) {
    // At a height of 8 the wide ground is 16 across, and the cell shows its left, red half. The
    // tall foreground is squeezed to 8 by 8, so its colours meet at row 4.
    const Assets assets;
    // Left red and right blue, twice as wide as high.
    const QImage& ground = assets.getTerrainBGBitmapData("wide_1", kSize);
    // Red above and blue below, three times as high as wide.
    const QImage& foreground = assets.getTerrainBitmapData("tall_1", kSize, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            EXPECT_EQ(ground.pixel(x, y), qRgb(255, 0, 0)) << x << ',' << y;
            EXPECT_EQ(foreground.pixel(x, y), y < kSize / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << x << ',' << y;
        }
    }
}

TEST(Assets, VariantsOccurAsTheirTablesSay) {
    // The fixed seed makes the draws the same in each run, so the tolerance cannot fail now and
    // then.
    Random random(3);
    std::array<int, 5> trees{};
    for (int draw = 0; draw < 1900; ++draw)
        ++trees.at(static_cast<std::size_t>(drawVariant(treeRatio, random)));
    // The shares are 8, 4, 3, 2 and 2 of 19, with 100 draws for each part.
    const std::array<int, 5> expected{800, 400, 300, 200, 200};
    for (std::size_t variant = 0; variant < trees.size(); ++variant)
        EXPECT_NEAR(trees[variant], expected[variant], 70) << variant;

    // The first slot is never drawn: a table whose only 0 lay there would never give 0.
    VariantRatio onlyFirst;
    // Table entries count from 1 and results from 0, so the 2s give 1 and the first slot would
    // give 0.
    onlyFirst.fill(2);
    onlyFirst[0] = 1;
    for (int draw = 0; draw < 1000; ++draw)
        ASSERT_EQ(drawVariant(onlyFirst, random), 1);
}

TEST(Assets, CarriesTheTitlePicturesAndDistinctBackgrounds) {
    const Assets assets;
    QSet<QRgb> skies;
    for (int number = 1; number <= Assets::kBackgroundCount; ++number) {
        const QImage& background = assets.getTexture("bg" + QString::number(number));
        // The size is asserted first because the pixels read below must lie inside the picture.
        ASSERT_EQ(background.size(), QSize(1920, 1080)) << number;
        EXPECT_NE(background.pixel(960, 400), background.pixel(960, 1070)) << number;
        skies.insert(background.pixel(960, 400));
    }
    EXPECT_EQ(skies.size(), Assets::kBackgroundCount);
    // A range of 0 to 255 means that the picture has both fully transparent and fully opaque
    // pixels.
    for (const char* key : {"logoQuellcrestBlackStrokeWhite", "slogan", "applicationIcon"})
        EXPECT_EQ(alphaRange(assets.getTexture(key)), std::pair(0, 255)) << key;
}

} // namespace
} // namespace outland
