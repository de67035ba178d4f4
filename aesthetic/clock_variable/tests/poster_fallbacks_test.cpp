// The poster fallbacks: the smallest-coverage choice and the forced choice at the current clock's cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_core/tests/thin_request_fixture.h"
#include "aesthetic/clock_variable/aesthetic_time_poster_force_chose.h"
#include "aesthetic/clock_variable/aesthetic_time_poster_utils.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

using clock_test::countLines;
using clock_test::shownPart;

// Builds small poster requests and checks that a style is still answered when the normal choice is
// not available. The forced choice stays at the current clock's cell and takes one of two paths,
// depending on whether all styles are mirror styles; both paths remove unsuitable clocks from the
// request's own list and fall back to a style when none is left. The smallest-coverage choice uses
// the recorded cell and style, or the first clock. Because the lists change in place, the tests
// look at the clocks after a call as well as at the returned style.
std::vector<int32_t> stylesOf(const std::vector<Clock> &clocks) {
    std::vector<int32_t> styles;
    for (const Clock &clock : clocks) {
        styles.push_back(clock.clockType.clockType);
    }
    return styles;
}

// The thin request (1 x 5 grid for the 12 x 6 posters) with the given poster styles.
std::unique_ptr<AestheticCompositionData> posterRequest(std::vector<int32_t> styles) {
    auto data = thin_fixture::thinRequest(0, 7);
    // The fixture's own clocks go first, so a request holds exactly the styles of the case,
    // possibly none.
    data->timeInfo.clocks.clear();
    for (int32_t style : styles) {
        data->timeInfo.clocks.push_back(clock_test::clockOfStyle(style, Point{12, 6, 0.0}));
    }
    // This runs after the styles are in place, so it works on the list of the case and not on that
    // of the fixture.
    AestheticTimeUtils::updateAestheticMeshPosterType(data.get());
    return data;
}

class PosterFallbackTest : public clock_test::ClockTest {};

TEST_F(PosterFallbackTest, SwitchStyleSceneNeedsForceChooseAndACell) {
    struct Case {
        bool forced;
        Point cell;
        bool expected;
    };
    // A negative x or y alone is enough to reject the cell. The cell (3, 7) lies outside the 1 x 5
    // grid and is still accepted, so there is no upper limit at this point.
    const std::vector<Case> cases = {
        {true, {0, 0, 0.0}, true},   {true, {-1, 0, 0.0}, false}, {true, {0, -1, 0.0}, false},
        {false, {0, 0, 0.0}, false}, {true, {3, 7, 0.0}, true},
    };
    for (const Case &c : cases) {
        auto data = posterRequest({201});
        data->forceChoose = c.forced;
        data->timeInfo.currentLockInfo.coordinate = c.cell;
        EXPECT_EQ(AestheticTimePosterForceChose::isSwitchStyleScene(data.get()), c.expected) << c.cell.x << c.cell.y;
    }
}

TEST_F(PosterFallbackTest, MirrorStyles) {
    struct Case {
        std::vector<int32_t> styles;
        bool expected;
    };
    // One style outside the mirror group makes the answer false, as 210 does next to 201. An empty
    // list has no such style and so counts as true, which sends a request without clocks down the
    // mirror path.
    const std::vector<Case> cases = {
        {{201, 265}, true}, {{201, 210}, false}, {{209, 272}, true}, {{200}, false},
        {{260}, false},     {{221}, false},      {{}, true},
    };
    for (const Case &c : cases) {
        auto data = posterRequest(c.styles);
        EXPECT_EQ(AestheticTimePosterForceChose::isAllStyleInMirrorStyle(data.get()), c.expected) << c.styles.size();
    }
}

TEST_F(PosterFallbackTest, TheForcedChoiceTakesThePathOfItsStyles) {
    struct Case {
        std::vector<int32_t> styles;
        const char *path;
    };
    const std::vector<Case> cases = {
        {{201, 265}, "AestheticTimePosterForceChose, forceChooseClockTypeInMirrorStyle before filter clocks size 2"},
        {{201, 210}, "AestheticTimePosterForceChose, forceChooseClockTypeWithLocation before filter clocks size 2"},
        {{}, "AestheticTimePosterForceChose, forceChooseClockTypeInMirrorStyle before filter clocks size 0"},
    };
    for (const Case &c : cases) {
        platform::testing::ClearLogs();
        auto data = posterRequest(c.styles);
        data->forceChoose = true;
        // The score 0.5 travels with the cell, and the checks below expect the position and score
        // of the current clock unchanged in the result.
        data->timeInfo.currentLockInfo.coordinate = Point{0, 2, 0.5};
        const AestheticTimeResult result = AestheticTimePosterForceChose::dealAestheticMeshPosterForceChose(data.get());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.coordinate.y, 2);
        EXPECT_DOUBLE_EQ(result.coordinate.score, 0.5);
        EXPECT_EQ(result.fontType, 0);
        // Both filled cases answer 201, so the style alone cannot tell the paths apart; the log
        // line checked next does. Without clocks the style is 11.
        EXPECT_EQ(result.timeType, c.styles.empty() ? 11 : 201);
        EXPECT_EQ(countLines(c.path), 1u);
    }
}

TEST_F(PosterFallbackTest, LocationPathRemovesTheStylesOnTheSubjectsSide) {
    struct Case {
        std::vector<int32_t> styles;
        int32_t answer;
        // These are the styles that remain after the call, not styles on the left side.
        std::vector<int32_t> left;
    };
    // In the first case 202 is removed and the first remaining style, 201, is the answer. In the
    // second every style is removed, and the answer is the style that headed the list before
    // filtering, 202.
    const std::vector<Case> cases = {
        {{202, 201, 203}, 201, {201, 203}},
        {{202, 204, 261}, 202, {}},
    };
    for (const Case &c : cases) {
        auto data = posterRequest(c.styles);
        clock_test::fill(data->metadata.segInfo.smallMask, Rect{400, 0, 112, 512});  // subject on the right
        // The clocks passed here are the request's own list, so the filtering shows in
        // data->timeInfo.clocks afterwards.
        EXPECT_EQ(AestheticTimePosterForceChose::forceChooseClockTypeWithLocation(data.get(), data->timeInfo.clocks),
                  c.answer);
        EXPECT_EQ(stylesOf(data->timeInfo.clocks), c.left);
    }
}

TEST_F(PosterFallbackTest, MirrorPathKeepsTheStylesClearOfHeadsAndBodies) {
    // Cell (0, 0): 201's sign on the left half of the clock, 265's on the right half. The head covers
    // part of the left sign, the body part of the right one: no body candidates, so the head test decides.
    auto data = posterRequest({201, 265});
    data->timeInfo.clocks[0].posterSignConf = {shownPart(0, 0, 600, 630)};
    data->timeInfo.clocks[1].posterSignConf = {shownPart(660, 0, 600, 630)};
    data->metadata.humanMetadata.headRects = {Rect{57, 124, 300, 300}};
    data->metadata.humanMetadata.humanRects = {Rect{700, 124, 500, 500}};
    const int32_t style = AestheticTimePosterForceChose::forceChooseClockTypeInMirrorStyle(data.get(), Point{0, 0, 0.0},
                                                                                           data->timeInfo.clocks);
    EXPECT_EQ(style, 265);
    // Only 201 has its sign under the head, so it is the one taken out, and the body over the sign
    // of 265 does not cost that style its place.
    EXPECT_EQ(stylesOf(data->timeInfo.clocks), (std::vector<int32_t>{265}));
    EXPECT_EQ(countLines("AestheticTimePosterForceChose, after remove clock , size = 1"), 1u);
}

TEST_F(PosterFallbackTest, MirrorPathWithNothingScoredAnswersTheFirstStyle) {
    // Forced at a cell outside the 1 x 5 grid: nothing is scored, no coverage is recorded.
    auto data = posterRequest({265, 201});
    data->forceChoose = true;
    const int32_t style = AestheticTimePosterForceChose::forceChooseClockTypeInMirrorStyle(data.get(), Point{0, 9, 0.0},
                                                                                           data->timeInfo.clocks);
    // The first style in list order is answered, not the lowest number: 265 stands before 201. It
    // is returned even though the filtering has emptied the list.
    EXPECT_EQ(style, 265);
    EXPECT_TRUE(data->timeInfo.clocks.empty());
    EXPECT_EQ(countLines("AestheticTimePosterForceChose , select coverage smallest 265"), 1u);
}

TEST_F(PosterFallbackTest, MakeResultDrawsTheFontAmongEight) {
    struct Case {
        int32_t hash;
        int32_t font;
    };
    // The font is the hash modulo 8, always from 0 to 7: 13 % 8 = 5 and 8 % 8 = 0. The hash -1
    // gives 7 because it is read as unsigned; a signed remainder would be -1, which is no valid
    // font.
    for (const Case &c : {Case{-1, 7}, Case{13, 5}, Case{0, 0}, Case{8, 0}}) {
        const AestheticTimeResult result =
            AestheticTimePosterUtils::makeAestheticTimeResult(Point{3, 4, 0.25}, 241, c.hash);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.timeType, 241);
        EXPECT_EQ(result.coordinate.x, 3);
        EXPECT_EQ(result.coordinate.y, 4);
        EXPECT_DOUBLE_EQ(result.coordinate.score, 0.25);
        EXPECT_EQ(result.fontType, c.font) << c.hash;
        EXPECT_FALSE(result.isDof);
    }
}

TEST_F(PosterFallbackTest, SmallestCoverageNeverFails) {
    auto data = posterRequest({221, 201});
    data->metadata.hashValue = 13;
    AllClockPositionInfo info;
    // The recorded style 261 is not among the request's clocks 221 and 201, and it is returned all
    // the same, so the record is not checked against the list.
    info.meshMark.minCoverageType = 261;
    info.meshMark.minCoverageCoord = Point{0, 3, 0.0};
    AestheticTimeResult result = AestheticTimePosterUtils::tryChoseSmallestCoverageRatioClock(info, data.get());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.timeType, 261);
    EXPECT_EQ(result.coordinate.y, 3);
    // The font comes from the picture hash here: 13 % 8 = 5. In the case with nothing recorded it
    // stays 0 despite the same hash.
    EXPECT_EQ(result.fontType, 5);
    // Nothing recorded: the first clock at (0, 0) with font 0, style 11 without clocks.
    info.meshMark = ClockMarkInfo();
    result = AestheticTimePosterUtils::tryChoseSmallestCoverageRatioClock(info, data.get());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.timeType, 221);
    EXPECT_EQ(result.coordinate.x, 0);
    EXPECT_EQ(result.coordinate.y, 0);
    EXPECT_EQ(result.fontType, 0);
    data->timeInfo.clocks.clear();
    EXPECT_EQ(AestheticTimePosterUtils::tryChoseSmallestCoverageRatioClock(info, data.get()).timeType, 11);
    // The calls for 221 and for 11 each log the failure line, while the first call, which had a
    // recorded cell, does not. All three report status 0, so a caller cannot recognise the
    // fallback by the status.
    EXPECT_EQ(countLines("AestheticTimePosterUtils tryChoseSmallestCoverageRatioClock, chose fail"), 2u);
}

}  // namespace
