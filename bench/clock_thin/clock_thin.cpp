// calAllClockInfo for a thin-screen request: 1260 x 2720 screen and picture, the caller's full crop,
// 105-unit cells over the top 1050 units, the nine plain styles 10-18, and a mask whose left half is
// subject. It runs once per composition request on the worker thread, before any strategy step.
// The largest grid the walk accepts (128 x 128 cells) is timed against the per-cell baseline.
#include <benchmark/benchmark.h>
#include <hilog/log.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "aesthetic/clock_core/clock_walk_bound.h"
#include "aesthetic/clock_core/mask_cover_table.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_core/tests/thin_request_fixture.h"
#include "aesthetic/clock_core/time_clock_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "bench/clock_thin/per_cell_baseline.h"
#include "platform/testing.h"

namespace {

std::unique_ptr<AestheticCompositionData> halfFilledRequest(bool partsShown, int32_t unitWidth = thin_fixture::kUnit,
                                                            int32_t unitHeight = thin_fixture::kUnit) {
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
    data->timeInfo.unitWidth = unitWidth;
    data->timeInfo.unitHeight = unitHeight;
    clock_test::fill(data->metadata.segInfo.smallMask, Rect{0, 0, kMaskSide / 2, kMaskSide});
    if (partsShown) {
        // Digits over the upper half of the clock, the three info lines under them.
        for (Clock &clock : data->timeInfo.clocks) {
            const int32_t width = clock.clockType.sizeInfo.x * thin_fixture::kUnit;
            const int32_t height = clock.clockType.sizeInfo.y * thin_fixture::kUnit;
            // Parts are in screen units of the 105-unit design; a finer grid keeps their size.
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

// The largest grid the walk accepts: 128 x 128 cells of 9 x 21 over the 1260 x 2720 screen.
constexpr int32_t kFineUnitWidth = 9;
constexpr int32_t kFineUnitHeight = 21;
constexpr int32_t kFineCells = 128;

std::unique_ptr<AestheticCompositionData> largestRequest() {
    auto data = halfFilledRequest(true, kFineUnitWidth, kFineUnitHeight);
    data->timeInfo.areaRect = Rect{0, 0, kFineCells * kFineUnitWidth, kFineCells * kFineUnitHeight};
    // Two people, so the head and body measures have rectangles to cover.
    data->metadata.humanMetadata.headRects = {Rect{300, 400, 200, 220}, Rect{800, 1500, 180, 200}};
    data->metadata.humanMetadata.humanRects = {Rect{200, 400, 400, 1800}, Rect{700, 1500, 400, 1200}};
    return data;
}

bool sameMark(const ClockMarkInfo &a, const ClockMarkInfo &b) {
    const auto same = [](const Point &p, const Point &q) { return p.x == q.x && p.y == q.y; };
    return a.minIou == b.minIou && a.minOverlap == b.minOverlap && a.minBodyIou == b.minBodyIou &&
           same(a.minIouCoord, b.minIouCoord) && same(a.minOverlapCoord, b.minOverlapCoord) &&
           same(a.minBodyIouCoord, b.minBodyIouCoord) && a.minIouType == b.minIouType &&
           a.minOverlapType == b.minOverlapType && a.minBodyIouType == b.minBodyIouType;
}

bool sameCandidates(const std::vector<EachClockEachPositionInfo> &a, const std::vector<EachClockEachPositionInfo> &b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const EachClockEachPositionInfo &p = a[i];
        const EachClockEachPositionInfo &q = b[i];
        if (p.coord.x != q.coord.x || p.coord.y != q.coord.y || p.iou != q.iou || p.overlap != q.overlap ||
            p.flipIou != q.flipIou || p.flipBodyIou != q.flipBodyIou || p.flipOverlap != q.flipOverlap ||
            p.bodyIou != q.bodyIou || p.allOverlap != q.allOverlap || p.isBottomCenter != q.isBottomCenter) {
            return false;
        }
    }
    return true;
}

// Every style's walk over the largest grid, the per-cell baseline and today's code in turn each iteration;
// "speedup" is the baseline's time over today's, and a single differing answer fails the run.
void BM_LargestGridWalkAgainstBaseline(benchmark::State &state) {
    platform::testing::Reset();
    platform::testing::SetLoggable(AC_LOG_TAG, LOG_ERROR);
    auto data = largestRequest();
    if (!clock_walk::walkWithinBound(data->timeInfo, data->backupAllClockLayout, "clock_thin_bench")) {
        state.SkipWithError("the largest grid is refused by the walk bound");
        return;
    }
    TimeClockCalculation grid(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo, data->pixelMapInfo);
    const SegEffectResult &seg = data->metadata.segInfo;
    using Timer = std::chrono::steady_clock;
    double baselineSeconds = 0;
    double todaySeconds = 0;
    for (auto _ : state) {
        std::vector<EachClockAllPositionInfo> before;
        std::vector<EachClockAllPositionInfo> after;
        const auto start = Timer::now();
        for (const Clock &clock : data->timeInfo.clocks) {
            const EachClockCalculation calculation(data->timeInfo.timeMeshInfo, clock, data.get());
            before.emplace_back();
            per_cell_baseline::calEachClockAllPositionInfo(calculation, grid.maskParam, grid.imageParam, seg,
                                                           before.back());
        }
        const auto middle = Timer::now();
        const MaskCoverTable table(seg.smallMask.data());
        for (const Clock &clock : data->timeInfo.clocks) {
            const EachClockCalculation calculation(data->timeInfo.timeMeshInfo, clock, data.get());
            after.emplace_back();
            calculation.calEachClockAllPositionInfo(grid.maskParam, grid.imageParam, seg, after.back(), &table);
        }
        const auto end = Timer::now();
        baselineSeconds += std::chrono::duration<double>(middle - start).count();
        todaySeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
        for (size_t i = 0; i < before.size(); ++i) {
            if (!sameMark(before[i].clockMark, after[i].clockMark) ||
                !sameCandidates(before[i].allPositionInfo, after[i].allPositionInfo)) {
                state.SkipWithError("the walk's answer differs from the baseline's");
                return;
            }
        }
    }
    state.counters["baseline_ms"] = 1e3 * baselineSeconds / static_cast<double>(state.iterations());
    state.counters["speedup"] = baselineSeconds / todaySeconds;
    platform::testing::Reset();
}

// The whole all-clock calculation of the largest accepted request (walks, marks and filters).
void BM_LargestAcceptedRequest(benchmark::State &state) {
    platform::testing::Reset();
    platform::testing::SetLoggable(AC_LOG_TAG, LOG_ERROR);
    auto data = largestRequest();
    for (auto _ : state) {
        TimeClockCalculation calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                         data->pixelMapInfo);
        AllClockPositionInfo info = calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get());
        benchmark::DoNotOptimize(info);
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
BENCHMARK(BM_LargestGridWalkAgainstBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestAcceptedRequest)->Unit(benchmark::kMillisecond);
