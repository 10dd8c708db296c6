#include "connections/RequestLimit.h"

#include <gtest/gtest.h>

namespace outland::test {
namespace {

// Every member counts the same records in the same order, so a count is all that decides: no clock takes part.
TEST(RequestLimitTest, EachMemberMayAskThreeTimesOfEachKindPerCommanderAndGame) {
    RequestLimit limit;
    const auto admitted = [&](const GameData& record, const QString& sender, const QString& commander, int times) {
        int count = 0;
        for (int attempt = 0; attempt < times; ++attempt)
            count += limit.admits(record, sender, commander);
        return count;
    };
    EXPECT_EQ(admitted(RequestMapData{"2"}, "2", "1", 5), 3);
    EXPECT_EQ(admitted(RequestUnitList{}, "2", "1", 5), 3) << "each kind has its own ration";
    EXPECT_EQ(admitted(RequestMapData{"3"}, "3", "1", 5), 3) << "and each member";
    EXPECT_EQ(admitted(WindUpdate{}, "2", "1", 5), 5) << "what is no request is never rationed";

    EXPECT_EQ(admitted(RequestMapData{"2"}, "2", "3", 5), 3) << "a new commander";
    limit.newGame();
    EXPECT_EQ(admitted(RequestMapData{"2"}, "2", "3", 5), 3) << "a reset";
    limit.forget("2");
    EXPECT_EQ(admitted(RequestUsername{"2"}, "2", "3", 1), 1);
}

} // namespace
} // namespace outland::test
