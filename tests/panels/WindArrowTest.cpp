/*
 * Drives the wind arrow by touch and compares its label with the map's wind and the updates sent
 * to the room. A tap opens the arrow, a second touch drags it, and letting go sets the wind and
 * closes it. The commander alone may do this.
 */
#include "panels/WindArrow.h"

#include "support/TestMap.h"

#include <gtest/gtest.h>

namespace outland {
namespace {

constexpr double kStageWidth = 1000;

class WindArrowTest : public testing::Test, public test::TestMap {
protected:
    // The map is a base class, so it exists before the arrow that is built on it.
    WindArrowTest() : TestMap(4, 4) {}

    void tap() {
        arrow.touchDown();
        arrow.touchUp();
    }

    std::size_t broadcasts() const { return room.sentOf<WindUpdate>().size(); }

    WindArrow arrow{context, map};
};

TEST_F(WindArrowTest, ATapOpensItAndADragSetsTheWind) {
    const struct {
        QPointF finger;
        double speed;
        double direction;
        // Half the stage width, 500, stands for the full speed of 99, so 250 gives 49.5. A longer
        // drag stays at 99 and a tiny one gives 1. Straight right counts as 360, not 0.
        const char* label;
    } drags[] = {
        {{0, -250}, 49.5, 270, "74km/h"},
        {{900, 0}, 99, 360, "149km/h"},
        {{0, 1}, 1, 90, "2km/h"},
    };
    for (const auto& drag : drags) {
        tap();
        EXPECT_TRUE(arrow.isEnlarged());
        arrow.touchDown();
        arrow.touchMove(drag.finger, kStageWidth);
        EXPECT_EQ(arrow.label(), drag.label);
        EXPECT_NE(map.wind().windSpeed(), drag.speed) << "the arrow runs ahead of the wind";
        arrow.touchUp();
        EXPECT_FALSE(arrow.isEnlarged());
        EXPECT_EQ(arrow.circleRadius(), 0);
        EXPECT_DOUBLE_EQ(map.wind().windSpeed(), drag.speed);
        EXPECT_DOUBLE_EQ(map.wind().windDirection(), drag.direction);
    }
}

TEST_F(WindArrowTest, ADragIsBroadcastAtItsTwelfthMoveAndThenAtEveryEleventh) {
    tap();
    arrow.touchDown();
    std::vector<int> broadcastingMoves;
    for (int move = 1; move <= 35; ++move) {
        const std::size_t before = broadcasts();
        // The finger stays on one spot, so it is the moves that are counted, not changes of the
        // wind.
        arrow.touchMove({100, 0}, kStageWidth);
        if (broadcasts() > before)
            broadcastingMoves.push_back(move);
    }
    EXPECT_EQ(broadcastingMoves, (std::vector{12, 23, 34}));
}

TEST_F(WindArrowTest, ATouchOnTheMapClosesItWithoutABroadcast) {
    tap();
    // This one comes from the tap that opened the arrow.
    EXPECT_EQ(broadcasts(), 1);
    map.input().touchDown(0, {1, 1});
    EXPECT_FALSE(arrow.isEnlarged());
    EXPECT_EQ(broadcasts(), 1);
}

TEST_F(WindArrowTest, OnlyTheCommanderMayTouchIt) {
    // Player 2 joins a room whose commander is player 1.
    room.goOnline("2", "1");
    tap();
    EXPECT_FALSE(arrow.isEnlarged());
    EXPECT_EQ(broadcasts(), 0);
    ASSERT_EQ(notices.alerts.size(), 1);
    EXPECT_EQ(notices.alerts[0].title, "Only the Incident Commander can update wind!");
}

} // namespace
} // namespace outland
