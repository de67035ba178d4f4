// The multi-layout request on records, with scripted composition classes and clock strategies.
#include <string>
#include <vector>

#include "aesthetic/interface/composition_request.h"
#include "aesthetic/interface/multi_layout_steps.h"
#include "tests/unit/gracelens/composition_test_support.h"

namespace {

// Puts multi-screen composition requests through their whole run and checks the crops, clock
// results, call order and log lines that come out. threeDevices builds the usual request, a test
// changes its fields or scripts a double, and run executes it and then completes the result lists.
// The doubles record each call with its arguments, so a test can tell which composition class or
// clock strategy served which screen. Scripts have to be in place before run, since the doubles
// are called during it. The result lists are read by device index, while the clocks run in an
// order of their own.
class MultiLayoutTest : public CompositionRoadTest {
protected:
    // Thin, square and wide screens over one 4000 x 3000 photo, one clock request each.
    std::unique_ptr<AestheticCompositionData> threeDevices(int32_t imageType = 0, int32_t segStatus = 0) {
        auto data = makeRequest({1080, 2340}, {4000, 3000}, imageType, segStatus);
        // The positions matter to the tests below: index 0 is the thin screen, 1 the nearly square
        // one and 2 the wide one.
        data->deviceInfos = {Point{1080, 2340}, Point{2224, 2496}, Point{2560, 1600}};
        AestheticTimeInfo timeInfo;
        timeInfo.unitWidth = 90;
        timeInfo.unitHeight = 90;
        // One clock request per device; a list of another length makes the clock step log an error
        // and call no strategy.
        data->timeInfos = {timeInfo, timeInfo, timeInfo};
        return data;
    }

    // The order is fixed: the request may leave the result lists short, and the completion then
    // fills them up to one entry per device. Checks on the list sizes therefore cover both steps
    // together.
    static void run(AestheticCompositionData &data) {
        getAestheticCompositionResultForMultiExecuteCB(data);
        completeMultiLayoutResultLists(data);
    }

    static void expectOnePerDevice(const AestheticCompositionData &data) {
        EXPECT_EQ(data.compositionResultList.size(), data.deviceInfos.size());
        EXPECT_EQ(data.timeResultList.size(), data.deviceInfos.size());
    }
};

TEST_F(MultiLayoutTest, EachDeviceGetsTheClassOfItsLayoutAndItsOwnCrop) {
    auto data = threeDevices();
    run(*data);
    expectOnePerDevice(*data);
    EXPECT_EQ(doubles::count("AestheticHumanCompositionThin::dealAesthetic"), 1u);
    EXPECT_EQ(doubles::count("AestheticHumanCompositionSquare::dealAesthetic"), 1u);
    EXPECT_EQ(doubles::count("AestheticHumanCompositionWide::dealAesthetic"), 1u);
    // The photo must cover the thin screen, so the scale is 2340 / 3000 = 0.78. The crop is then
    // 1080 / 0.78 = 1384 wide, and (4000 - 1384) / 2 = 1308 centres it.
    EXPECT_RECT(data->compositionResultList[0].cropRect, 1308, 0, 1384, 3000);
    EXPECT_TRUE(hasLog("doAestheticCompositionForThinRect start"));
    EXPECT_TRUE(hasLog("doAestheticCompositionForSquareRect aestheticData->location 1"));
    EXPECT_TRUE(hasLog("Composition i: 2, status: 0"));
    EXPECT_EQ(data->locationList.size(), 3u);
}

// The location field is shared by the devices and copied into locationList after each composition,
// so a value set for one device stays until something overwrites it.
TEST_F(MultiLayoutTest, ThinLayoutSetsTheSubjectPositionToTheCentre) {
    auto data = threeDevices();
    doubles::script("AestheticHumanCompositionThin::dealAesthetic",
                    [](AestheticCompositionData *d, AestheticTimeResult *) { d->location = 0; });
    doubles::script("AestheticHumanCompositionSquare::dealAesthetic",
                    [](AestheticCompositionData *d, AestheticTimeResult *) { d->location = 2; });
    run(*data);
    EXPECT_TRUE(hasLog("doAestheticCompositionForThinRect aestheticData->location 0"));
    // The thin script's 0 is logged but stored as 1. The square script's 2 is stored as it is, and
    // the wide device, which has no script, inherits that 2.
    EXPECT_EQ(data->locationList, (std::vector<int32_t>{1, 2, 2}));
}

// All clocks work on the same request record, so each device's crop has to be put back before its
// clock runs. The thin clock runs last here and must still see the thin crop, not the scripted
// square one.
TEST_F(MultiLayoutTest, EveryDeviceClockSeesThatDevicesCrop) {
    auto data = threeDevices();
    doubles::script("AestheticHumanCompositionSquare::dealAesthetic",
                    [](AestheticCompositionData *d, AestheticTimeResult *) {
                        d->compositionResult.cropRect = Rect{11, 12, 1300, 1500};
                    });
    run(*data);
    EXPECT_RECT(doubles::last("AestheticTimeHumanThin::dealAestheticTime").cropRect, 1308, 0, 1384, 3000);
    EXPECT_RECT(doubles::last("AestheticTimeHumanReFinedSquare::dealAestheticTime").cropRect, 11, 12, 1300, 1500);
    EXPECT_EQ(doubles::last("AestheticTimeHumanReFinedWide::dealAestheticTime").deviceInfo.x, 2560);
}

// Pixel counts decide the order: 2224 x 2496 = 5551104, 2560 x 1600 = 4096000 and 1080 x 2340 =
// 2527200, so the devices run as 1, 2, 0.
TEST_F(MultiLayoutTest, ClocksRunInResolutionOrder) {
    auto data = threeDevices();
    run(*data);
    std::vector<int32_t> widths;
    for (const doubles::Call &call : doubles::calls()) {
        // A match at position 0 is a prefix test. It keeps the clock strategies and drops the
        // composition classes, whose names start with AestheticHuman.
        if (call.name.find("AestheticTime") == 0) {
            widths.push_back(call.deviceInfo.x);
        }
    }
    EXPECT_EQ(widths, (std::vector<int32_t>{2224, 2560, 1080}));
    EXPECT_TRUE(hasLog("pair:deviceInfosPairs  1 2224 2496"));
    EXPECT_TRUE(hasLog("dealAestheticTimeForAll don't need to clean the flag"));
}

// Each returned pair carries the original device index first, which lets a caller lead results
// back to the right device after sorting.
TEST_F(MultiLayoutTest, ResolutionOrderIsStableAndSmallFirstForDeviceTypeOne) {
    const std::vector<Point> devices = {Point{100, 200}, Point{200, 100}, Point{300, 300}, Point{50, 50}};
    const auto large = devicesByResolution(devices, 0);
    const auto small = devicesByResolution(devices, 1);
    std::vector<int32_t> largeOrder;
    std::vector<int32_t> smallOrder;
    for (size_t i = 0; i < devices.size(); ++i) {
        largeOrder.push_back(large[i].first);
        smallOrder.push_back(small[i].first);
    }
    // 100 x 200 and 200 x 100 both have 20000 pixels. Index 0 stays before 1 in both directions,
    // so the small-first order is not simply the large-first order reversed.
    EXPECT_EQ(largeOrder, (std::vector<int32_t>{2, 0, 1, 3}));
    EXPECT_EQ(smallOrder, (std::vector<int32_t>{3, 0, 1, 2}));
}

TEST_F(MultiLayoutTest, BackupLayoutsFollowTheResolutionOrder) {
    auto data = threeDevices();
    data->backupAllClockLayouts = {{clockOfType(1)}, {clockOfType(2)}, {clockOfType(3)}};
    run(*data);
    ASSERT_EQ(data->backupAllClockLayouts.size(), 3u);
    // The lists for devices 0, 1, 2 hold types 1, 2, 3. Rearranged into the clock order 1, 2, 0
    // they read 2, 3, 1, so after the run an index in this list is a place in the resolution order
    // and no longer a device index.
    EXPECT_EQ(data->backupAllClockLayouts[0][0].clockType.clockType, 2);
    EXPECT_EQ(data->backupAllClockLayouts[1][0].clockType.clockType, 3);
    EXPECT_EQ(data->backupAllClockLayouts[2][0].clockType.clockType, 1);
    EXPECT_TRUE(hasLog("dealAestheticTimeForAll: backupAllClockLayouts reordered by resolution"));

    // A list that is not one per device keeps its order.
    auto other = threeDevices();
    other->backupAllClockLayouts = {{clockOfType(1)}, {clockOfType(2)}};
    run(*other);
    EXPECT_EQ(other->backupAllClockLayouts[0][0].clockType.clockType, 1);
}

// With variable clocks the caller's cropRects become the composition results directly, and no
// composition class is called. The strategy returns only two results for three screens, so the
// third has to come from the completion step.
TEST_F(MultiLayoutTest, ThreeDevicesAndTwoTimeResults) {
    auto data = threeDevices();
    data->hasVariableTimeInfo = true;
    data->cropRects = {Rect{0, 0, 10, 20}, Rect{1, 1, 30, 30}, Rect{2, 2, 40, 20}};
    data->variableTimeInfos.resize(3);
    doubles::script("AestheticVariableClockMulti::dealAestheticVariableMultiAll",
                    [](AestheticCompositionData *d, AestheticTimeResult *) {
                        d->timeResultList.push_back(doubles::clockResult(0, 470));
                        d->timeResultList.push_back(doubles::clockResult(0, 471));
                    });
    run(*data);
    expectOnePerDevice(*data);
    // Index 2 is the filled-in entry: the default clock type 12 with status 0. The two results the
    // strategy did deliver keep their places.
    EXPECT_EQ(data->timeResultList[2].timeType, 12);
    EXPECT_EQ(data->timeResultList[2].status, 0);
    EXPECT_EQ(data->timeResultList[1].timeType, 471);
    EXPECT_RECT(data->compositionResultList[1].cropRect, 1, 1, 30, 30);
    EXPECT_TRUE(doubles::count("AestheticHumanCompositionThin::dealAesthetic") == 0);
    EXPECT_TRUE(hasLog("hasVariableTimeInfo, cropRects size: 3"));
    EXPECT_TRUE(hasLog("variable timeInfo found, dealAestheticVariableClockMulti"));
    EXPECT_TRUE(hasLog("dealAestheticVariableClockMulti finish"));
}

// Devices, crops and variable clock requests must agree in number. Here 3, 3 and 2 stop the work
// before any double is called, yet the caller still gets three usable default entries.
TEST_F(MultiLayoutTest, MismatchedVariableTimeInfosGiveDefaults) {
    auto data = threeDevices();
    data->hasVariableTimeInfo = true;
    data->cropRects = {Rect{0, 0, 10, 20}, Rect{1, 1, 30, 30}, Rect{2, 2, 40, 20}};
    data->variableTimeInfos.resize(2);
    run(*data);
    expectOnePerDevice(*data);
    EXPECT_TRUE(
        hasLog("variableTimeInfo size mismatch, deviceSize: 3 cropRectsSize: 3 variableTimeInfoSize: 2", LOG_ERROR));
    EXPECT_TRUE(doubles::calls().empty());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data->compositionResultList[i].status, 0);
        EXPECT_EQ(data->timeResultList[i].timeType, 12);
    }
}

// With forceChoose set, the mark on the first layout of the first device picks the path for the
// whole request: unmarked goes to the forced choice, marked to the ordinary variable clock run.
TEST_F(MultiLayoutTest, ForcedPosterChoiceWhenTheFirstVariableClockIsNotMarked) {
    for (const bool marked : {false, true}) {
        // Call counts add up until they are reset, so without this the second round would also
        // count the first round's call.
        doubles::reset();
        auto data = threeDevices();
        data->timeInfos.clear();
        data->hasVariableTimeInfo = true;
        data->forceChoose = true;
        data->cropRects = {Rect{0, 0, 10, 20}, Rect{1, 1, 30, 30}, Rect{2, 2, 40, 20}};
        data->variableTimeInfos.resize(3);
        data->variableTimeInfos[0].allVariableClockLayout.resize(1);
        data->variableTimeInfos[0].allVariableClockLayout[0].heightRuleValid = marked;
        run(*data);
        EXPECT_EQ(doubles::count("AestheticVariableClockMulti::dealAestheticForceChose"), marked ? 0u : 1u);
        EXPECT_EQ(doubles::count("AestheticVariableClockMulti::dealAestheticVariableMultiAll"), marked ? 1u : 0u);
        expectOnePerDevice(*data);
    }
}

TEST_F(MultiLayoutTest, EmptyDeviceListAndShortTimeList) {
    auto empty = makeRequest({1080, 2340}, {4000, 3000});
    run(*empty);
    EXPECT_TRUE(hasLog("deviceList size is less than 1", LOG_ERROR));
    // Completion adds one entry per device, so with no devices the lists stay empty.
    EXPECT_TRUE(empty->compositionResultList.empty());
    EXPECT_TRUE(doubles::calls().empty());

    auto shortList = threeDevices();
    shortList->timeInfos.pop_back();
    run(*shortList);
    EXPECT_TRUE(hasLog("device list size is not equal to timeInfolist", LOG_ERROR));
    // The short time list stops only the clock strategies; every device still ends with a
    // composition result and a default clock.
    expectOnePerDevice(*shortList);
    EXPECT_EQ(doubles::count("AestheticTimeHumanThin::dealAestheticTime"), 0u);
    EXPECT_EQ(shortList->timeResultList[0].timeType, 12);
}

// A crop given in the request replaces the per-layout composition: each device receives the same
// rectangle, unadjusted to its own aspect. Locations are still recorded once per device.
TEST_F(MultiLayoutTest, CallerCropServesEveryDevice) {
    auto data = threeDevices();
    data->cropRect = Rect{5, 6, 700, 800};
    run(*data);
    for (const AestheticCompositionResult &result : data->compositionResultList) {
        EXPECT_RECT(result.cropRect, 5, 6, 700, 800);
    }
    EXPECT_FALSE(hasLogStartingWith("doAestheticCompositionFor"));
    EXPECT_EQ(data->locationList.size(), 3u);
}

// The triple guard needs a large width, a large height and a matching clock type together; rows
// two to four each break one of these and keep y at 5. The other guard depends on device type 7
// and the clock type, and applies even to a 1000 x 1000 screen.
TEST_F(MultiLayoutTest, PositionGuardsMoveTallPostersToTheTop) {
    struct Case {
        Point device;
        int32_t deviceType;
        int32_t timeType;
        int32_t y;
        const char *line;
    };
    const char *triple = "TripleFolder G-V protection force set y = 0";
    const char *wend = "Wend Device V protection force set y = 0";
    const std::vector<Case> cases = {
        {{2400, 3200}, 0, 211, 0, triple},  {{2400, 3100}, 0, 211, 5, nullptr}, {{2200, 3200}, 0, 230, 5, nullptr},
        {{2400, 3200}, 0, 210, 5, nullptr}, {{1000, 1000}, 7, 240, 0, wend},    {{1000, 1000}, 7, 12, 5, nullptr},
    };
    for (const Case &c : cases) {
        // Logs from an earlier row would otherwise satisfy or spoil the hasLog checks of this one.
        platform::testing::Reset();
        doubles::reset();
        auto data = makeRequest(c.device, {4000, 3000});
        data->metadata.deviceType = c.deviceType;
        data->deviceInfos = {c.device};
        AestheticTimeInfo timeInfo;
        timeInfo.unitWidth = 90;
        timeInfo.unitHeight = 90;
        data->timeInfos = {timeInfo};
        // Both strategies get the same scripted result, so the row does not depend on which layout
        // its screen falls into.
        for (const char *strategy :
             {"AestheticTimeHumanReFinedSquare::dealAestheticTime", "AestheticTimeHumanThin::dealAestheticTime"}) {
            doubles::scriptResults(strategy, {doubles::clockResult(0, c.timeType, Point{3, 5, 0.0})});
        }
        run(*data);
        EXPECT_EQ(data->timeResultList[0].coordinate.y, c.y) << c.device.x << " x " << c.device.y;
        EXPECT_EQ(data->timeResultList[0].coordinate.x, 3);
        // This compares pointers, not text. It works because the rows store the very pointers
        // triple and wend, and a null line equals neither.
        EXPECT_EQ(hasLog(triple), c.line == triple);
        EXPECT_EQ(hasLog(wend), c.line == wend);
    }
}

// Image type 1 leads to the animal strategies and timeDesignType 1 to their poster method. A
// device without clocks is turned away on its own: its strategy is not called, it receives the
// default type 12, and the other two run as usual.
TEST_F(MultiLayoutTest, PosterDesignRunsThePosterStrategyOfEachLayout) {
    auto data = threeDevices(1, 0);
    for (AestheticTimeInfo &timeInfo : data->timeInfos) {
        timeInfo.timeDesignType = 1;
        timeInfo.clocks.push_back(clockOfType(12));
    }
    data->timeInfos[2].clocks.clear();  // the wide device fails the safety check
    run(*data);
    EXPECT_EQ(doubles::count("AestheticTimeAnimalThin::dealAestheticMeshPoster"), 1u);
    EXPECT_EQ(doubles::count("AestheticTimeAnimalSquare::dealAestheticMeshPoster"), 1u);
    EXPECT_EQ(doubles::count("AestheticTimeAnimalWide::dealAestheticMeshPoster"), 0u);
    EXPECT_TRUE(hasLog("doAestheticTimeForThinRec error safety check fail", LOG_ERROR));
    EXPECT_TRUE(hasLog("doAestheticMeshPosterForSquareRect start imageType: 1"));
    EXPECT_EQ(data->timeResultList[2].timeType, 12);
}

// The replacement happens after the strategy has returned, so it holds for any layout: 16 and 10
// turn into 12, while 14 passes through unchanged.
TEST_F(MultiLayoutTest, ClockStylesTenElevenAndSixteenBecomeTheDefault) {
    auto data = threeDevices();
    doubles::scriptResults("AestheticTimeHumanThin::dealAestheticTime", {doubles::clockResult(0, 16)});
    doubles::scriptResults("AestheticTimeHumanReFinedSquare::dealAestheticTime", {doubles::clockResult(0, 10)});
    doubles::scriptResults("AestheticTimeHumanReFinedWide::dealAestheticTime", {doubles::clockResult(0, 14)});
    run(*data);
    EXPECT_EQ(data->timeResultList[0].timeType, 12);
    EXPECT_EQ(data->timeResultList[1].timeType, 12);
    EXPECT_EQ(data->timeResultList[2].timeType, 14);
}

// A skipped device must not disturb the state that later ones share. The lock-screen shift of the
// subjects is done with the first device, even when that device has no area.
TEST_F(MultiLayoutTest, AZeroSizedDeviceIsSkippedAndTheOthersKeepTheirSubjects) {
    auto data = threeDevices();
    data->deviceInfos[0] = Point{0, 2340};
    data->isLockScreen = true;
    data->lockScreenRatio = 1.25f;
    data->metadata.humanMetadata.headRects.push_back(Rect{500, 600, 200, 100});
    run(*data);
    expectOnePerDevice(*data);
    // The skipped device keeps its slot with status -1, so indexes still match deviceInfos.
    EXPECT_EQ(data->compositionResultList[0].status, -1);
    EXPECT_TRUE(hasLog("getAestheticCompositionResultForMultiExecuteCB deviceInfo null", LOG_INFO));
    EXPECT_EQ(doubles::count("AestheticHumanCompositionThin::dealAesthetic"), 0u);
    EXPECT_EQ(doubles::count("AestheticTimeHumanThin::dealAestheticTime"), 0u);
    // Device 1 composes on the visible part, with the subjects device 0 shifted.
    const doubles::Call &square = doubles::last("AestheticHumanCompositionSquare::dealAesthetic");
    // The visible width is 4000 / 1.25 = 3200. The size and the head rectangle are put back once
    // the run is over, so the caller finds its own values again.
    EXPECT_EQ(square.pixelMapInfo.x, 3200);
    EXPECT_EQ(data->compositionResultList[1].status, 0);
    EXPECT_EQ(data->pixelMapInfo.x, 4000);
    EXPECT_RECT(data->metadata.humanMetadata.headRects[0], 500, 600, 200, 100);
}

// The subjects must be shifted once for the whole request. A shift repeated per device would move
// the head further each time, and the three recorded rectangles would differ.
TEST_F(MultiLayoutTest, LockScreenMultiUsesTheShiftedSubjectsForEveryDevice) {
    auto data = threeDevices();
    data->isLockScreen = true;
    data->lockScreenRatio = 1.25f;
    data->metadata.humanMetadata.headRects.push_back(Rect{500, 600, 200, 100});
    std::vector<Rect> seen;
    for (const char *name :
         {"AestheticHumanCompositionThin::dealAesthetic", "AestheticHumanCompositionSquare::dealAesthetic",
          "AestheticHumanCompositionWide::dealAesthetic"}) {
        doubles::script(name, [&](AestheticCompositionData *d, AestheticTimeResult *) {
            seen.push_back(d->metadata.humanMetadata.headRects[0]);
            d->compositionResult.cropRect = Rect{0, 0, 1000, 1000};
        });
    }
    run(*data);
    ASSERT_EQ(seen.size(), 3u);
    for (const Rect &head : seen) {
        // The visible part is 3200 x 2400, inset by (4000 - 3200) / 2 = 400 and (3000 - 2400) / 2
        // = 300, so the head at 500, 600 moves to 100, 300 and keeps its size.
        EXPECT_RECT(head, 100, 300, 200, 100);
    }
    EXPECT_EQ(data->pixelMapInfo.y, 3000);
}

// A ratio of 0 is refused before any composition or clock is called, and the lists are still
// completed to one entry per device.
TEST_F(MultiLayoutTest, ARejectedLockScreenRatioComputesNothing) {
    auto data = threeDevices();
    data->isLockScreen = true;
    data->lockScreenRatio = 0.0f;
    run(*data);
    expectOnePerDevice(*data);
    EXPECT_TRUE(doubles::calls().empty());
    EXPECT_TRUE(hasLogStartingWith("lockScreenRatio 0.000000 rejected"));
}

}  // namespace
