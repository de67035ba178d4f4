// calAllClockInfo for a thin-screen request: 1260 x 2720 screen and picture, the caller's full crop,
// 105-unit cells over the top 1050 units, the nine plain styles 10-18, and a mask whose left half is
// subject. It runs once per composition request on the worker thread, before any strategy step.
#include <benchmark/benchmark.h>
#include <hilog/log.h>

#include <cstdint>
#include <memory>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_core/tests/thin_request_fixture.h"
#include "aesthetic/clock_core/time_clock_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "platform/testing.h"

namespace {

std::unique_ptr<AestheticCompositionData> halfFilledRequest(bool partsShown) {
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
    clock_test::fill(data->metadata.segInfo.smallMask, Rect{0, 0, kMaskSide / 2, kMaskSide});
    if (partsShown) {
        // Digits over the upper half of the clock, the three info lines under them.
        for (Clock &clock : data->timeInfo.clocks) {
            const int32_t width = clock.clockType.sizeInfo.x * thin_fixture::kUnit;
            const int32_t height = clock.clockType.sizeInfo.y * thin_fixture::kUnit;
            const int32_t digit = width / 4;
            clock.hourConf0 = clock_test::shownPart(0, 0, digit, height / 2);
            clock.hourConf1 = clock_test::shownPart(digit, 0, digit, height / 2);
            clock.minuteConf0 = clock_test::shownPart(2 * digit, 0, digit, height / 2);
            clock.minuteConf1 = clock_test::shownPart(3 * digit, 0, digit, height / 2);
            clock.dateConf = clock_test::shownPart(0, height / 2 + 10, width / 2, height / 8);
            clock.weekConf = clock_test::shownPart(width / 2, height / 2 + 10, width / 2, height / 8);
            clock.lunarConf = clock_test::shownPart(0, height - height / 8, width, height / 8);
        }
    }
    return data;
}

void run(benchmark::State &state, bool partsShown, bool logged) {
    platform::testing::Reset();
    if (!logged) {
        platform::testing::SetLoggable(AC_LOG_TAG, LOG_ERROR);
    }
    auto data = halfFilledRequest(partsShown);
    for (auto _ : state) {
        TimeClockCalculation calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                         data->pixelMapInfo);
        AllClockPositionInfo info = calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get());
        benchmark::DoNotOptimize(info);
        if (logged) {
            platform::testing::ClearLogs();
        }
    }
    platform::testing::Reset();
}

// Info lines off, as on a device that does not record them.
void BM_CalAllClockInfoNothingShown(benchmark::State &state) { run(state, false, false); }
void BM_CalAllClockInfoPartsShown(benchmark::State &state) { run(state, true, false); }
// Every info line formatted and captured, as the tests see them.
void BM_CalAllClockInfoPartsShownLogged(benchmark::State &state) { run(state, true, true); }

}  // namespace

BENCHMARK(BM_CalAllClockInfoNothingShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalAllClockInfoPartsShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalAllClockInfoPartsShownLogged)->Unit(benchmark::kMicrosecond);
