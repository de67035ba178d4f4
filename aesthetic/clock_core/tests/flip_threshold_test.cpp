// The flipped-layout threshold is shared by every request of the process: one request of device type 7
// lowers it for all later ones. Runs alone in its program.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_core/tests/thin_request_fixture.h"
#include "aesthetic/clock_core/time_clock_calculation.h"

namespace {

class FlipThresholdTest : public clock_test::ClockTest {};

// Whether a style-14 cell covered too much for the plain rule passes on its flipped layout.
bool flippedCellPasses(float flipOverlap) {
    EachClockEachPositionInfo candidate = thin_fixture::cell(14, 4, 0, 0.6f);
    candidate.flipOverlap = flipOverlap;
    candidate.flipIou = 0.0f;
    EachClockAllPositionInfo out;
    TimeClockCalculation::filterOverlapClockInfo(thin_fixture::styleRecord(9, 9, {candidate}), out, BalanceInfo(), 0,
                                                 false);
    return !out.allPositionInfo.empty();
}

void runRequest(int32_t deviceType) {
    auto data = thin_fixture::thinRequest(0);
    data->deviceType = deviceType;
    TimeClockCalculation calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                     data->pixelMapInfo);
    calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get());
}

TEST_F(FlipThresholdTest, ADeviceTypeSevenRequestLowersTheThresholdForGood) {
    runRequest(0);
    EXPECT_TRUE(flippedCellPasses(0.4f));
    // Requests of both kinds at once: each reads or writes the shared value without a lock.
    std::vector<std::thread> requests;
    for (int32_t i = 0; i < 4; ++i) {
        requests.emplace_back(runRequest, i % 2 == 0 ? 7 : 0);
    }
    for (std::thread &request : requests) {
        request.join();
    }
    EXPECT_FLOAT_EQ(TimeClockCalculation::overlapFlipThreshold.load(), 0.3f);
    runRequest(0);
    EXPECT_FLOAT_EQ(TimeClockCalculation::overlapFlipThreshold.load(), 0.3f);
    EXPECT_FALSE(flippedCellPasses(0.4f));
    EXPECT_TRUE(flippedCellPasses(0.3f));
}

}  // namespace
