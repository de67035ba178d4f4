// The acceptance checks of a variable clock placement on the worked request: subject cells at x 60-219
// from a chosen row to row 399, a 450 clock whose digit mask boxes are h0 (69, 69, 69, 23) and
// m0 (69, 97, 69, 23).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/clock_variable/tests/variable_clock_fixture.h"
#include "platform/testing.h"

namespace {

using clock_test::countLines;
using variable_fixture::baseClock;
using variable_fixture::baseRequest;

// Runs the acceptance checks on hand-made requests: subject overlap, head coverage and depth of
// field. The tests build a request, hand its sizes and its mask or heads to a check, then compare
// the verdict, the ratios written into the caller's record and the logged lines. Overlap and
// coverage choose their digits by zIndex, and on layers 2 and 3 they choose opposite pairs: on
// layer 2 overlap measures the minutes and coverage the hours, on layer 3 the reverse. Digits that
// are not measured and inputs that are rejected leave the record as it was, so several tests
// preset its fields.
class VariableChecksTest : public clock_test::ClockTest {};

// Takes the mask and sizes from the request but the clock from its own argument, so a test can
// spoil either one alone. The clock list stored in the request is not passed on.
bool overlapOk(const AestheticCompositionData &data, const VariableClock &clock, int32_t zIndex,
               VarClockIouOverLapInfo &info, bool maxThrScene = false) {
    return AestheticVariableTimeUtils::isClockOverLapOk(clock, data.metadata.segInfo.smallMask.data(), data.deviceInfo,
                                                        data.cropRect, data.pixelMapInfo, zIndex, info, maxThrScene);
}

TEST_F(VariableChecksTest, OverlapOfTheMeasuredDigits) {
    struct Case {
        int32_t top;
        int32_t zIndex;
        bool maxThrScene;
        bool ok;
        float h;
        float m;
    };
    const float fiveRows = 5.0f / 23.0f;
    const float twentyRows = 20.0f / 23.0f;
    // Both hour digits lie on mask rows 69-91 and both minute digits on rows 97-119, and the
    // subject's columns span all four, so rows alone decide the ratio. From row 115 five of 23
    // minute rows are covered, 0.22, which passes. From row 100 it is 20 of 23, 0.87, which fails
    // unless maxThrScene raises the limit to 0.95.
    const std::vector<Case> cases = {
        {115, 1, false, true, 0.0f, fiveRows},    {130, 1, false, true, 0.0f, 0.0f},
        {100, 1, false, false, 0.0f, twentyRows}, {100, 1, true, true, 0.0f, twentyRows},
        {100, 3, false, true, 0.0f, -1.0f},       {100, 2, false, false, -1.0f, twentyRows},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + " z" + std::to_string(c.zIndex));
        auto data = baseRequest(c.top);
        VarClockIouOverLapInfo info;
        // Fields a layer does not measure keep what they held.
        info.overlapH0 = info.overlapH1 = info.overlapM0 = info.overlapM1 = -1.0f;
        EXPECT_EQ(overlapOk(*data, baseClock(), c.zIndex, info, c.maxThrScene), c.ok);
        EXPECT_FLOAT_EQ(info.overlapH0, c.h);
        EXPECT_FLOAT_EQ(info.overlapH1, c.h);
        EXPECT_FLOAT_EQ(info.overlapM0, c.m);
        EXPECT_FLOAT_EQ(info.overlapM1, c.m);
    }
    // Logs pile up over the loop, so a count of one shows that a single case was judged against
    // 0.95.
    EXPECT_EQ(countLines("isClockOverLapOk: all clockRect overlapRatio < 0.950000, return true"), 1u);
    EXPECT_EQ(countLines("isClockOverLapOk clockType:450, zIndex:1, isMaxThrScene:1"), 1u);
}

TEST_F(VariableChecksTest, InvalidInputsFailAndLeaveTheRecord) {
    struct Case {
        std::string name;
        std::function<void(AestheticCompositionData &, VariableClock &)> spoil;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"device", [](AestheticCompositionData &d, VariableClock &) { d.deviceInfo.y = 0; },
         "isOverlapInputValid: input deviceInfo: x=1000, y=0"},
        {"crop", [](AestheticCompositionData &d, VariableClock &) { d.cropRect.width = 0; },
         "isOverlapInputValid: input cropRect: x=0, y=100, w=0, h=2000"},
        {"image", [](AestheticCompositionData &d, VariableClock &) { d.pixelMapInfo.x = 0; },
         "isOverlapInputValid: invalid input (smallMask/deviceInfo/cropRect/pixelMapInfo/clockProxies)"},
        {"style", [](AestheticCompositionData &, VariableClock &c) { c.clockType = 455; },
         "isValidClockProxies: unsupported clockType=455"},
        {"digits",
         [](AestheticCompositionData &, VariableClock &c) {
             // A digit with one side at zero or below does not count as a rectangle, and the clock
             // is refused once none of the four is left.
             c.hourConf0.size.width = 0;
             c.hourConf1.size.height = 0;
             c.minuteConf0.size.width = -5;
             c.minuteConf1.size = Size{};
         },
         "isValidClockProxies: no valid rect"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::ClearLogs();
        auto data = baseRequest(100);
        VariableClock clock = baseClock();
        c.spoil(*data, clock);
        VarClockIouOverLapInfo info;
        info.overlapM0 = 0.25f;
        EXPECT_FALSE(overlapOk(*data, clock, 1, info));
        EXPECT_FALSE(AestheticVariableTimeUtils::isClockDofOk(clock, data->metadata.segInfo.smallMask.data(),
                                                              data->deviceInfo, data->cropRect, data->pixelMapInfo,
                                                              info));
        EXPECT_EQ(info.overlapM0, 0.25f);
        // Overlap and depth of field each log the reason once. The count is taken before the
        // coverage check runs, so its logging cannot enter the total.
        EXPECT_EQ(countLines(c.line), 2u);
        // The coverage check is handed no separate image size and its rejection line names none,
        // so the image case is skipped.
        if (c.name != "image") {
            // A head this large lies over the digits, so iouH0 would change if measuring began.
            // With an empty list the unchanged 0.5 would prove little, as that path never writes
            // the record.
            data->metadata.humanMetadata.headRects = {Rect{0, 0, 2000, 2000}};
            info.iouH0 = 0.5f;
            EXPECT_FALSE(
                AestheticVariableTimeUtils::isClockIouOk(clock, data->deviceInfo, data->cropRect, 1, data.get(), info));
            EXPECT_EQ(info.iouH0, 0.5f);
            EXPECT_EQ(countLines("isClockIouInputValid: invalid input (deviceInfo/cropRect/data/clockProxies)"), 1u);
        }
    }
    auto data = baseRequest(100);
    VarClockIouOverLapInfo info;
    EXPECT_FALSE(AestheticVariableTimeUtils::isClockOverLapOk(baseClock(), nullptr, data->deviceInfo, data->cropRect,
                                                              data->pixelMapInfo, 1, info, false));
    EXPECT_FALSE(
        AestheticVariableTimeUtils::isClockIouOk(baseClock(), data->deviceInfo, data->cropRect, 1, nullptr, info));
    EXPECT_FALSE(overlapOk(*data, baseClock(), 4, info));
    EXPECT_EQ(countLines("isClockOverLapOk: unsupported zIndex=4"), 1u);
}

// A head lying exactly on h0 fails on layers 1 and 2 but passes on layer 3, where the hours are
// not measured against heads.
TEST_F(VariableChecksTest, HeadCoverageOfTheMeasuredDigits) {
    // h0's image box on the inner area is (150, 300, 150, 100).
    struct Case {
        Rect head;
        int32_t zIndex;
        bool ok;
    };
    // The ratio is the shared area over the head's area, not the digit's. A head from x -40 to 160
    // shares 10 x 100 with h0: 1000 / 20000 = 0.05 passes. Moved one pixel right it shares 1100,
    // 0.055, and fails.
    const std::vector<Case> cases = {
        {{150, 300, 150, 100}, 1, false}, {{150, 300, 150, 100}, 2, false}, {{150, 300, 150, 100}, 3, true},
        {{-40, 300, 200, 100}, 1, true},  // exactly 0.05 of the head: the bound is inclusive
        {{-39, 300, 200, 100}, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.head.toString() + " z" + std::to_string(c.zIndex));
        auto data = baseRequest();
        data->metadata.humanMetadata.headRects = {c.head};
        VarClockIouOverLapInfo info;
        EXPECT_EQ(AestheticVariableTimeUtils::isClockIouOk(baseClock(), data->deviceInfo, data->cropRect, c.zIndex,
                                                           data.get(), info),
                  c.ok);
        if (c.zIndex != 3 && c.head.x == 150) {
            EXPECT_EQ(info.iouH0, 1.0f);
        }
    }
}

// A pass does not mean that the ratios are fresh: with no heads the record still holds what the
// caller put there, here 0.7.
TEST_F(VariableChecksTest, NoHeadsPassWithoutWritingTheRecord) {
    auto data = baseRequest();
    VarClockIouOverLapInfo info;
    info.iouH0 = 0.7f;
    EXPECT_TRUE(
        AestheticVariableTimeUtils::isClockIouOk(baseClock(), data->deviceInfo, data->cropRect, 1, data.get(), info));
    EXPECT_EQ(info.iouH0, 0.7f);
    EXPECT_EQ(countLines("isClockIouOk: no head rects, return true"), 1u);
}

// Five of 23 minute rows, 0.22, stay under the 0.5 bound, and 20 of 23, 0.87, do not. This check
// takes no zIndex.
TEST_F(VariableChecksTest, DepthOfFieldRatio) {
    for (const auto &[top, ok] : std::vector<std::pair<int32_t, bool>>{{115, true}, {100, false}}) {
        platform::testing::ClearLogs();
        auto data = baseRequest(top);
        VarClockIouOverLapInfo info;
        EXPECT_EQ(AestheticVariableTimeUtils::isClockDofOk(baseClock(), data->metadata.segInfo.smallMask.data(),
                                                           data->deviceInfo, data->cropRect, data->pixelMapInfo, info),
                  ok);
        EXPECT_EQ(countLines(ok ? "isClockDofOk: all clockRect dofRatio < 0.500000, return true"
                                : "isClockDofOk: some dofRatio >= 0.500000, return false"),
                  1u);
    }
}

}  // namespace
