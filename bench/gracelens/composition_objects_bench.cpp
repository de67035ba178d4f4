// The execute step of animal composition requests (one whole dog with its head, and two cats, with a
// 512 x 512 mask) on each screen shape. Target: at most 1 ms each (the sync request runs it on the JavaScript thread).
// Each iteration copies the request first, as the module parses a fresh one per call.
#include <benchmark/benchmark.h>
#include <hilog/log.h>

#include <cstdint>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/composition_request.h"
#include "aesthetic/interface/records/composition_data.h"
#include "platform/testing.h"

namespace {

AestheticCompositionData animalRequest(Point screen, bool smallFold, bool twoCats) {
    AestheticCompositionData data;
    data.deviceInfo = screen;
    data.pixelMapInfo = Point{4000, 3000, 0.0};
    data.originPixelMapInfo = data.pixelMapInfo;
    data.isSmallFold = smallFold;
    data.metadata.imageType = 1;
    if (twoCats) {
        data.metadata.animalMetadata.catRects = {Rect{1100, 1000, 600, 900}, Rect{2200, 1100, 500, 800}};
        data.metadata.animalMetadata.catHeadRects = {Rect{1200, 1000, 300, 300}, Rect{2300, 1100, 250, 250}};
    } else {
        data.metadata.animalMetadata.dogRects = {Rect{1500, 900, 1500, 1200}};
        data.metadata.animalMetadata.dogHeadRects = {Rect{1700, 1000, 400, 400}};
    }
    SegEffectResult &seg = data.metadata.segInfo;
    seg.status = 0;
    seg.segRect = Rect{1500, 900, 1500, 1200};
    for (int32_t y = 154; y < 359; ++y) {
        for (int32_t x = 192; x < 384; ++x) {
            seg.smallMask[static_cast<size_t>(y) * kMaskSide + static_cast<size_t>(x)] = 255;
        }
    }
    return data;
}

void run(benchmark::State &state, Point screen, bool smallFold, bool twoCats = false) {
    platform::testing::Reset();
    platform::testing::SetLoggable(AC_LOG_TAG, LOG_ERROR);
    const AestheticCompositionData request = animalRequest(screen, smallFold, twoCats);
    for (auto _ : state) {
        AestheticCompositionData data = request;
        getAestheticCompositionResultExecuteCB(data);
        benchmark::DoNotOptimize(data.compositionResult.cropRect);
    }
}

void BM_AnimalThin(benchmark::State &state) { run(state, Point{1080, 2340, 0.0}, false); }
void BM_AnimalSquare(benchmark::State &state) { run(state, Point{1000, 1000, 0.0}, false); }
void BM_AnimalSmallSquare(benchmark::State &state) { run(state, Point{1000, 1000, 0.0}, true); }
void BM_AnimalWide(benchmark::State &state) { run(state, Point{2720, 1260, 0.0}, false); }

void BM_TwoCatsThin(benchmark::State &state) { run(state, Point{1080, 2340, 0.0}, false, true); }
void BM_TwoCatsSquare(benchmark::State &state) { run(state, Point{1000, 1000, 0.0}, false, true); }
void BM_TwoCatsSmallSquare(benchmark::State &state) { run(state, Point{1000, 1000, 0.0}, true, true); }
void BM_TwoCatsWide(benchmark::State &state) { run(state, Point{2720, 1260, 0.0}, false, true); }

BENCHMARK(BM_AnimalThin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimalSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimalSmallSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimalWide)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoCatsThin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoCatsSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoCatsSmallSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoCatsWide)->Unit(benchmark::kMicrosecond);

}  // namespace
