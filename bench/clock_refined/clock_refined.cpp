// The square and small-square human clocks of a 1600 x 1600 screen and picture, cropped whole: the eight
// plain styles on 100-unit cells over the top 1000 units, a mask whose left half is subject and three
// heads. The synchronous composition runs them on the JavaScript thread, so half a 60 Hz frame (8 ms)
// is the budget; the baseline is the overlap map alone, which both entries build first.
#include <benchmark/benchmark.h>
#include <hilog/log.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "platform/testing.h"

namespace {

constexpr int32_t kSide = 1600;

std::unique_ptr<AestheticCompositionData> squareRequest() {
    auto data = std::make_unique<AestheticCompositionData>();
    data->hasTimeInfo = true;
    data->deviceInfo = Point{kSide, kSide, 0.0};
    data->pixelMapInfo = Point{kSide, kSide, 0.0};
    data->compositionResult.cropRect = Rect{0, 0, kSide, kSide};
    data->timeInfo.unitWidth = 100;
    data->timeInfo.unitHeight = 100;
    data->timeInfo.areaRect = Rect{0, 0, kSide, 1000};
    data->metadata.hashValue = 7;
    data->metadata.segInfo.status = 0;
    clock_test::fill(data->metadata.segInfo.smallMask, Rect{0, 0, kMaskSide / 2, kMaskSide});
    const Point spans[] = {{2, 4, 0.0}, {4, 2, 0.0}, {4, 2, 0.0}, {4, 2, 0.0},
                           {4, 3, 0.0}, {4, 3, 0.0}, {4, 4, 0.0}, {2, 4, 0.0}};
    for (int32_t style = 10; style <= 17; ++style) {
        Clock clock = clock_test::clockOfStyle(style, spans[style - 10]);
        const int32_t width = clock.clockType.sizeInfo.x * 100;
        clock.hourConf0 = clock_test::shownPart(0, 0, width / 2, 100);
        clock.minuteConf0 = clock_test::shownPart(width / 2, 0, width / 2, 100);
        clock.dateConf = clock_test::shownPart(0, 110, width, 40);
        data->timeInfo.clocks.push_back(clock);
    }
    data->metadata.humanMetadata.headRects = {Rect{200, 300, 200, 200}, Rect{700, 900, 150, 150},
                                              Rect{1200, 400, 180, 180}};
    return data;
}

template <class Step>
void run(benchmark::State &state, Step step) {
    platform::testing::Reset();
    platform::testing::SetLoggable(AC_LOG_TAG, LOG_ERROR);
    auto data = squareRequest();
    for (auto _ : state) {
        AestheticTimeResult result;
        step(data.get(), result);
        benchmark::DoNotOptimize(result);
    }
    platform::testing::Reset();
}

void BM_OverlapMapBaseline(benchmark::State &state) {
    const std::vector<int32_t> styles = {10, 11, 12, 13, 14, 15, 16, 17};
    run(state, [&](AestheticCompositionData *data, AestheticTimeResult &) {
        CandidateMap map;
        AestheticTimeUtils::getOverlapMap(data, styles, map, 0.35f);
        benchmark::DoNotOptimize(map);
    });
}
void BM_HumanRefinedSquare(benchmark::State &state) {
    run(state, [](AestheticCompositionData *data, AestheticTimeResult &result) {
        AestheticTimeHumanReFinedSquare().dealAestheticTime(data, result);
    });
}
void BM_HumanRefinedSmallSquare(benchmark::State &state) {
    run(state, [](AestheticCompositionData *data, AestheticTimeResult &result) {
        AestheticTimeHumanReFinedSmallSquare().dealAestheticTime(data, result);
    });
}

}  // namespace

BENCHMARK(BM_OverlapMapBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HumanRefinedSquare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HumanRefinedSmallSquare)->Unit(benchmark::kMillisecond);
