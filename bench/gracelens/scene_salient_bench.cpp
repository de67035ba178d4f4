// The salient analysis of the scene front-ends on a 512 x 512 mask: a few blobs, and the checkerboard
// whose 131,072 regions are the worst case of the box pass. Target: at most 5 ms each (the sync request
// runs it on the JavaScript thread). One info line a region is logged, so the tag is muted.
#include <benchmark/benchmark.h>
#include <hilog/log.h>

#include <cstdint>

#include "aesthetic/composition_objects/salient_regions.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "platform/testing.h"

namespace {

void fillCells(Mask &mask, int32_t x0, int32_t y0, int32_t width, int32_t height) {
    for (int32_t y = y0; y < y0 + height; ++y) {
        for (int32_t x = x0; x < x0 + width; ++x) {
            mask[static_cast<size_t>(y) * kMaskSide + static_cast<size_t>(x)] = 255;
        }
    }
}

void run(benchmark::State &state, const SegEffectResult &seg) {
    platform::testing::Reset();
    platform::testing::SetLoggable(AC_LOG_TAG, LOG_ERROR);
    for (auto _ : state) {
        SalientStatus status = salient_regions::calSalientDetails(seg, Point{4000, 3000, 0.0});
        benchmark::DoNotOptimize(status);
    }
}

void BM_FiveBlobs(benchmark::State &state) {
    SegEffectResult seg;
    fillCells(seg.smallMask, 20, 20, 60, 80);
    fillCells(seg.smallMask, 200, 40, 100, 50);
    fillCells(seg.smallMask, 400, 300, 80, 150);
    fillCells(seg.smallMask, 50, 300, 120, 120);
    fillCells(seg.smallMask, 250, 200, 90, 200);
    run(state, seg);
}

void BM_Checkerboard(benchmark::State &state) {
    SegEffectResult seg;
    for (int32_t y = 0; y < kMaskSide; ++y) {
        for (int32_t x = 0; x < kMaskSide; ++x) {
            seg.smallMask[static_cast<size_t>(y) * kMaskSide + static_cast<size_t>(x)] = (x + y) % 2 == 0 ? 255 : 0;
        }
    }
    run(state, seg);
}

}  // namespace

BENCHMARK(BM_FiveBlobs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Checkerboard)->Unit(benchmark::kMillisecond);
