/*
 * Checks the guard that decides whether a clock may be walked over a grid, and the position count
 * for a single span. A table of cases feeds one parameterised test: an accepted case must log no
 * error, a refused one exactly one line that names the offending field. The values reach the
 * limits of 32-bit integers, so the arithmetic has to be done in 64 bits.
 */
#include "aesthetic/clock_core/clock_walk_bound.h"

#include <gtest/gtest.h>
#include <hilog/log.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"

namespace {

using clock_test::clockOfStyle;
using clock_test::ClockTest;
using clock_test::logTexts;

AestheticTimeInfo grid(int32_t width, int32_t height, int32_t unitWidth, int32_t unitHeight) {
    AestheticTimeInfo info;
    info.areaRect = Rect{0, 0, width, height};
    info.unitWidth = unitWidth;
    info.unitHeight = unitHeight;
    // This clock is always entry 0, which is why a span added by withClockSpan is reported as
    // allClockLayout[1].
    info.clocks.push_back(clockOfStyle(12, Point{4, 2, 0.0}));
    return info;
}

struct BoundCase {
    AestheticTimeInfo timeInfo;
    std::vector<Clock> backup;
    bool accepted;
    // Null for accepted cases, so it may be read only after a refusal.
    const char *field;  // named in the one error line of a refusal
};

class ClockWalkBoundTest : public ClockTest, public ::testing::WithParamInterface<BoundCase> {};

AestheticTimeInfo withClockSpan(AestheticTimeInfo info, Point span) {
    info.clocks.push_back(clockOfStyle(13, span));
    return info;
}

// Entries follow the field order of BoundCase. A negative span is not refused for its sign alone:
// -5 x -5 on 12 x 25 cells gives (12 + 5 + 1) * (25 + 5 + 1) = 558 positions and passes. The last
// entry shows that the backup list is checked too.
const BoundCase kCases[] = {
    // A phone's grid: unit 105 on 1260 x 2720 is 12 x 25 cells.
    {grid(1260, 2720, 105, 105), {}, true, nullptr},
    // Exactly 128 x 128 cells is the largest grid walked; one more row is refused.
    {grid(128, 128, 1, 1), {}, true, nullptr},
    {grid(128, 129, 1, 1), {}, false, "timeInfo.areaRect 128 x 129"},
    {grid(1000, 1000, 1, 1), {}, false, "timeInfo.areaRect 1000 x 1000"},
    {grid(1000000000, 1000000000, 1, 1), {}, false, "gives 1000000000000000000 positions"},
    {grid(INT_MAX, 1, 1, 1), {}, false, "timeInfo.areaRect 2147483647 x 1"},
    // An empty area has no position to walk at all.
    {grid(0, 0, 1, 1), {}, true, nullptr},
    {grid(-1, 100, 10, 10), {}, false, "timeInfo.areaRect width -1 height 100 is negative"},
    {grid(100, INT_MIN, 10, 10), {}, false, "is negative"},
    {grid(100, 100, 0, 10), {}, false, "timeInfo.unitWidth 0 unitHeight 10 is below 1"},
    {grid(100, 100, 10, -5), {}, false, "is below 1"},
    // A size of 2^31 reads as INT_MIN: the clock spans no cell and every shift of it is a position.
    {withClockSpan(grid(1260, 2720, 105, 105), Point{INT_MIN, 2, 0.0}),
     {},
     false,
     "allClockLayout[1].sizeInfo (-2147483648, 2)"},
    {withClockSpan(grid(1260, 2720, 105, 105), Point{-5, -5, 0.0}), {}, true, nullptr},
    {grid(1260, 2720, 105, 105),
     {clockOfStyle(12, Point{4, INT_MIN, 0.0})},
     false,
     "backupAllClockLayout[0].sizeInfo (4, -2147483648)"},
};

TEST_P(ClockWalkBoundTest, RefusesOnlyGridsBeyondTheBoundWithOneLine) {
    const BoundCase &c = GetParam();
    EXPECT_EQ(clock_walk::walkWithinBound(c.timeInfo, c.backup, "TestCaller"), c.accepted);
    const auto errors = logTexts(LOG_ERROR);
    if (c.accepted) {
        EXPECT_TRUE(errors.empty());
        // Leaves before the field is used, as searching for a null pointer is undefined.
        return;
    }
    ASSERT_EQ(errors.size(), 1u);
    // rfind from position 0 can match only at the start, so this tests for a prefix made of the
    // caller's name and the fixed text.
    EXPECT_EQ(errors[0].rfind("TestCaller clock walk refused: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(Grids, ClockWalkBoundTest, ::testing::ValuesIn(kCases));

TEST(ClockWalkPositions, CountsShiftsOfTheClockInSixtyFourBits) {
    const AestheticTimeInfo phone = grid(1260, 2720, 105, 105);
    EXPECT_EQ(clock_walk::candidatePositions(phone, Point{4, 2, 0.0}), (12 - 4 + 1) * (25 - 2 + 1));
    // One column too many gives 12 - 13 + 1 = 0 shifts, and so no position at all.
    EXPECT_EQ(clock_walk::candidatePositions(phone, Point{13, 2, 0.0}), 0);
    // Subtracting INT_MIN adds 2^31, which a 32-bit integer cannot hold; the LL literals keep the
    // expected value in 64 bits as well.
    EXPECT_EQ(clock_walk::candidatePositions(phone, Point{INT_MIN, 1, 0.0}), (12LL + 2147483648LL + 1) * 25);
}

}  // namespace
