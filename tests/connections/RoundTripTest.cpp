/*
 * Feeds a RoundTrip hand-made send and echo times and checks the one-way delay it derives from
 * them. Records are noted when sent and matched when they come back, until clear() forgets the
 * trips.
 */
#include "connections/RoundTrip.h"

#include <gtest/gtest.h>

namespace outland::test {
namespace {

QByteArray record(int number) {
    return QByteArray::number(number);
}

TEST(RoundTripTest, HalfTheShortestTripOfTheRecordsThatCameBackInTheLastTwoSeconds) {
    RoundTrip trip;
    trip.sent(record(1), 10.0);
    trip.sent(record(2), 10.125);
    trip.sent(record(3), 10.25);
    EXPECT_EQ(trip.legSeconds(), 0) << "nothing has come back yet";

    trip.echoed(record(9), 10.375);
    EXPECT_EQ(trip.legSeconds(), 0) << "somebody else's record, or one that was never noted";
    // The room dropped the first; the second still matches, whatever came before it.
    trip.echoed(record(2), 10.375);
    // Record 2 took 10.375 - 10.125 = 0.25 seconds, so one leg is 0.125. The times are exact in
    // binary, which lets the test compare without a tolerance.
    EXPECT_EQ(trip.legSeconds(), 0.125);
    trip.echoed(record(1), 10.5);
    EXPECT_EQ(trip.legSeconds(), 0.125) << "what left before a record that came back is not waited for";

    trip.sent(record(4), 11.0);
    trip.echoed(record(4), 11.75);
    EXPECT_EQ(trip.legSeconds(), 0.125) << "one slow trip in a busy moment";
    trip.sent(record(5), 12.5);
    trip.echoed(record(5), 13.0);
    // At 13.0 the 0.25 trip, back since 10.375, is too old to count. Of the remaining 0.75 and 0.5
    // the shorter wins.
    EXPECT_EQ(trip.legSeconds(), 0.25) << "a line that stays slow is believed from the trips of the last two seconds";

    trip.sent(record(30), 40.0);
    trip.echoed(record(30), 44.0);
    trip.sent(record(31), 45.0);
    trip.echoed(record(31), 45.0625);
    EXPECT_EQ(trip.legSeconds(), 0.03125) << "and one that got quicker at once";

    trip.clear();
    EXPECT_EQ(trip.legSeconds(), 0);
}

TEST(RoundTripTest, AWorseLineThanASecondEachWayIsTakenForASecond) {
    RoundTrip trip;
    trip.sent(record(1), 0);
    trip.echoed(record(1), 5);
    // Half of the five seconds would be 2.5, so this is the upper limit at work.
    EXPECT_EQ(trip.legSeconds(), 1);
}

} // namespace
} // namespace outland::test
