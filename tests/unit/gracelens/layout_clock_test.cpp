// The per-layout clock functions, the all-layouts clock with its square-result bookkeeping, and the
// clock-style check, with scripted clock strategies.
#include "aesthetic/interface/layout_clock.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/unit/gracelens/composition_test_support.h"

namespace {

// Runs the clock functions against scripted strategies that record each call and hand back
// prepared results. The first tests call the thin, square and wide functions directly and check
// which strategy the image type selects. The next ones go through dealAestheticClockForAll, which
// picks the layout from the device size and keeps results in the request; the order of calls
// matters there, because a second square device starts from what the first one left. The last
// tests run clockTypeCheck over a finished list of results.
class LayoutClockTest : public CompositionRoadTest {};

using LayoutFunction = void (*)(AestheticCompositionData *, AestheticTimeResult &);

TEST_F(LayoutClockTest, EachLayoutFunctionRunsTheStrategyOfTheImageType) {
    struct Case {
        LayoutFunction function;
        int32_t imageType;
        int32_t segStatus;
        const char *strategy;
    };
    // Types 0 and 4 take the human strategies, 1 the animal ones, 2 and 3 the scene ones.
    // Segmentation status changes the choice only for a scene on the thin layout: 0 gives the
    // scene strategy, 1 the one without a salient subject.
    const std::vector<Case> cases = {
        {doAestheticTimeForThinRect, 0, 1, "AestheticTimeHumanThin::dealAestheticTime"},
        {doAestheticTimeForThinRect, 4, 1, "AestheticTimeHumanThin::dealAestheticTime"},
        {doAestheticTimeForThinRect, 1, 1, "AestheticTimeAnimalThin::dealAestheticTime"},
        {doAestheticTimeForThinRect, 2, 0, "AestheticTimeSceneThin::dealAestheticTime"},
        {doAestheticTimeForThinRect, 2, 1, "AestheticTimeSceneReFined::dealAestheticTimeWithNoSalient"},
        {doAestheticTimeForSquareRect, 4, 0, "AestheticTimeHumanReFinedSquare::dealAestheticTime"},
        {doAestheticTimeForSquareRect, 1, 0, "AestheticTimeAnimalReFinedSquare::dealAestheticTime"},
        // No segmentation test on these two layouts.
        {doAestheticTimeForSquareRect, 3, 1, "AestheticTimeSceneReFinedSquare::dealAestheticTime"},
        {doAestheticTimeForWideRect, 0, 0, "AestheticTimeHumanReFinedWide::dealAestheticTime"},
        {doAestheticTimeForWideRect, 1, 0, "AestheticTimeAnimalReFinedWide::dealAestheticTime"},
        {doAestheticTimeForWideRect, 2, 1, "AestheticTimeSceneReFinedWide::dealAestheticTime"},
    };
    for (const Case &c : cases) {
        doubles::reset();
        auto data = makeRequest({1080, 2340}, {4000, 3000}, c.imageType, c.segStatus);
        // The hash is recorded with each call, so finding 41 there shows that the strategy worked
        // on this very request.
        data->metadata.hashValue = 41;
        // Poster designs without clocks are not checked here.
        data->timeInfo.timeDesignType = 1;
        doubles::scriptResults(c.strategy, {doubles::clockResult(0, 17)});
        AestheticTimeResult result;
        c.function(data.get(), result);
        // Comparing the whole list of calls also rules out a second strategy running after the
        // right one.
        ASSERT_EQ(doubles::callNames(), std::vector<std::string>{c.strategy});
        EXPECT_EQ(result.timeType, 17) << c.strategy;
        EXPECT_EQ(doubles::last(c.strategy).hashValue, 41) << c.strategy;
    }
}

TEST_F(LayoutClockTest, LayoutFunctionsDoNothingForAFailedComposition) {
    for (const LayoutFunction function :
         {doAestheticTimeForThinRect, doAestheticTimeForSquareRect, doAestheticTimeForWideRect}) {
        auto data = makeRequest({1080, 2340}, {4000, 3000});
        data->compositionResult.status = -1;
        // Status 5 and style 99 are markers: had the function written anything to the result, even
        // a default, one of them would have changed.
        AestheticTimeResult result = doubles::clockResult(5, 99);
        function(data.get(), result);
        EXPECT_EQ(result.status, 5);
        EXPECT_EQ(result.timeType, 99);
    }
    EXPECT_TRUE(doubles::calls().empty());
}

TEST_F(LayoutClockTest, LayoutFunctionsTurnExceptionsIntoStatusMinusOne) {
    struct Case {
        LayoutFunction function;
        const char *strategy;
    };
    const std::vector<Case> cases = {
        {doAestheticTimeForThinRect, "AestheticTimeHumanThin::dealAestheticTime"},
        {doAestheticTimeForSquareRect, "AestheticTimeHumanReFinedSquare::dealAestheticTime"},
        {doAestheticTimeForWideRect, "AestheticTimeHumanReFinedWide::dealAestheticTime"},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        // The script throws a string literal, which is not a std::exception, so only a catch-all
        // handler can stop it. The exception must not reach the caller.
        doubles::script(c.strategy, [](AestheticCompositionData *, AestheticTimeResult *) { throw "no clock"; });
        auto data = makeRequest({1080, 2340}, {4000, 3000});
        // The result starts at status 0, so the -1 checked below can only have been set during the
        // call.
        AestheticTimeResult result = doubles::clockResult(0, 12);
        EXPECT_NO_THROW(c.function(data.get(), result));
        EXPECT_EQ(result.status, -1) << c.strategy;
        EXPECT_TRUE(hasLog(" Aesthetic Composition error unknown exception", LOG_ERROR));
    }
}

TEST_F(LayoutClockTest, SecondSquareDeviceStartsFromTheFirstSquareResult) {
    auto data = makeRequest({1000, 1000}, {4000, 3000});
    const AestheticTimeResult first = doubles::clockResult(0, 13, Point{1, 2, 0.0});
    const AestheticTimeResult second = doubles::clockResult(0, 14, Point{3, 4, 0.0});
    // The two results are handed out in order, one for each square device, and differ in style and
    // coordinate so that they can be told apart wherever they are stored.
    doubles::scriptResults("AestheticTimeHumanReFinedSquare::dealAestheticTime", {first, second});

    AestheticTimeResult one = defaultClockResult();
    dealAestheticClockForAll(data.get(), one);
    EXPECT_FALSE(doubles::last("AestheticTimeHumanReFinedSquare::dealAestheticTime").isSquareTimeResultReused);
    EXPECT_TRUE(data->hasSquareTimeResult);
    EXPECT_TRUE(data->flagDevice);
    EXPECT_EQ(data->squareTimeResult.timeType, 13);

    // 1100 x 1000 is not an exact square but is still handled by the square layout, so it counts
    // as the second square device.
    data->deviceInfo = Point{1100, 1000};
    AestheticTimeResult two = defaultClockResult();
    dealAestheticClockForAll(data.get(), two);
    // The record holds the time result as the strategy received it. It is the first device's
    // clock, style 13 at (1, 2), not the default passed in as two.
    const doubles::Call &call = doubles::last("AestheticTimeHumanReFinedSquare::dealAestheticTime");
    EXPECT_TRUE(call.isSquareTimeResultReused);
    EXPECT_EQ(call.timeResult.timeType, 13);
    EXPECT_EQ(call.timeResult.coordinate.y, 2);
    EXPECT_EQ(two.timeType, 14);
    // The second result goes to its own field; the first stays in place as the starting point for
    // further square devices.
    EXPECT_EQ(data->squareTimeResult.timeType, 13);
    EXPECT_EQ(data->otherSquareTimeResult.timeType, 14);
}

TEST_F(LayoutClockTest, AFailedFirstSquareClockBecomesTheDefaultClock) {
    auto data = makeRequest({1000, 1000}, {4000, 3000});
    // Both calls fail, yet they end differently. The first has nothing to fall back on, so style
    // 17 with status -1 is replaced by the default clock, style 12 with status 0, which is also
    // what gets kept.
    doubles::scriptResults("AestheticTimeHumanReFinedSquare::dealAestheticTime",
                           {doubles::clockResult(-1, 17), doubles::clockResult(-1, 17)});
    AestheticTimeResult one = defaultClockResult();
    dealAestheticClockForAll(data.get(), one);
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.timeType, 12);
    EXPECT_EQ(data->squareTimeResult.timeType, 12);

    // A later square device whose kept result was put back keeps its own failure.
    AestheticTimeResult two = defaultClockResult();
    dealAestheticClockForAll(data.get(), two);
    // The caller sees the failure of this device, while the request's own timeResult holds the
    // kept clock of the first one.
    EXPECT_EQ(two.status, -1);
    EXPECT_EQ(data->timeResult.timeType, 12);
}

TEST_F(LayoutClockTest, WideAndThinDevicesTakeTheirLayoutFunction) {
    // 2560 / 1600 is 1.6, which selects the wide layout; 1080 / 2340 further down is about 0.46
    // and selects the thin one. Neither may mark a square result as present.
    auto data = makeRequest({2560, 1600}, {4000, 3000}, 1, 0);
    doubles::scriptResults("AestheticTimeAnimalReFinedWide::dealAestheticTime", {doubles::clockResult(0, 15)});
    AestheticTimeResult wide = defaultClockResult();
    dealAestheticClockForAll(data.get(), wide);
    EXPECT_EQ(data->wideTimeResult.timeType, 15);
    EXPECT_TRUE(hasLog("dealAestheticTimeForAll wideTimeResult: 15"));

    data->deviceInfo = Point{1080, 2340};
    AestheticTimeResult thin = defaultClockResult();
    dealAestheticClockForAll(data.get(), thin);
    EXPECT_EQ(doubles::count("AestheticTimeAnimalThin::dealAestheticTime"), 1u);
    EXPECT_FALSE(data->hasSquareTimeResult);
}

TEST_F(LayoutClockTest, ClockTypeCheckReplacesStyles10_11And16) {
    auto data = makeRequest({1080, 2340}, {4000, 3000});
    const std::vector<int32_t> styles = {10, 11, 12, 16, 18};
    const std::vector<int32_t> expected = {12, 12, 12, 12, 18};
    const std::vector<bool> replaced = {true, true, false, true, false};
    for (size_t i = 0; i < styles.size(); ++i) {
        data->deviceInfos.push_back(Point{1000 + static_cast<int32_t>(i), 2000});
        // All results start as failed and at (7, 7), so a replaced one is recognised by status 0
        // and coordinate 0. Style 12 equals the default but is not replaced, so it keeps its -1
        // and its 7.
        data->timeResultList.push_back(doubles::clockResult(-1, styles[i], Point{7, 7, 0.0}));
    }
    clockTypeCheck(data.get());
    for (size_t i = 0; i < styles.size(); ++i) {
        const AestheticTimeResult &result = data->timeResultList[i];
        EXPECT_EQ(result.timeType, expected[i]) << i;
        EXPECT_EQ(result.status, replaced[i] ? 0 : -1) << i;
        EXPECT_EQ(result.coordinate.x, replaced[i] ? 0 : 7) << i;
    }
    // The device widths run from 1000 upwards with the index, so the log lines show that index 0
    // (style 10) and index 3 (style 16) were replaced.
    EXPECT_TRUE(hasLog("{clockTypeCheck():873} device[1000,2000] repace clock(10) to default"));
    EXPECT_TRUE(hasLog("{clockTypeCheck():873} device[1003,2000] repace clock(16) to default"));
}

TEST_F(LayoutClockTest, ClockTypeCheckWalksOnlyTheIndicesBothListsHold) {
    auto data = makeRequest({1080, 2340}, {4000, 3000});
    // Three devices meet a single result: only index 0 is handled, and the result list is not
    // extended to match.
    data->deviceInfos = {Point{1, 2}, Point{3, 4}, Point{5, 6}};
    data->timeResultList = {doubles::clockResult(0, 10)};
    clockTypeCheck(data.get());
    ASSERT_EQ(data->timeResultList.size(), 1u);
    EXPECT_EQ(data->timeResultList[0].timeType, 12);

    // With no devices there is no common index, so even style 10, which is normally replaced,
    // stays.
    data->deviceInfos.clear();
    data->timeResultList = {doubles::clockResult(0, 10)};
    clockTypeCheck(data.get());
    EXPECT_EQ(data->timeResultList[0].timeType, 10);
}

}  // namespace
