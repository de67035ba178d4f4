// The layered mesh's depth tools on one thread. Target: SparseBilateralFilter with sizes {7, 7, 5, 5, 5}
// on a 1024 x 768 depth map with 1 % zero holes within 80 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "dollyrig/core/mesh/sparse_bilateral_filter.h"

namespace {

using namespace OHOS::Media::Camera;

constexpr uint32_t kRows = 768;
constexpr uint32_t kCols = 1024;

// A smooth slope with a near rectangle and 1 % of the pixels zeroed.
std::vector<float> HoledDepth() {
    std::vector<float> depth(size_t{kRows} * kCols);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> percent(0, 99);
    for (uint32_t r = 0; r < kRows; ++r) {
        for (uint32_t c = 0; c < kCols; ++c) {
            const bool near = r > 200 && r < 500 && c > 300 && c < 700;
            const float d = near ? 1.0f : 3.0f + static_cast<float>(c) / kCols;
            depth[size_t{r} * kCols + c] = percent(random) == 0 ? 0.0f : d;
        }
    }
    return depth;
}

void BM_SparseBilateralFilter(benchmark::State &state) {
    const std::vector<float> source = HoledDepth();
    std::vector<float> depth;
    for (auto _ : state) {
        state.PauseTiming();
        depth = source;
        state.ResumeTiming();
        RawMatHW<float> view{depth.data(), kRows, kCols};
        SparseBilateralFilter filter(0.12f, {7, 7, 5, 5, 5});
        if (filter.Process(&view) != 0) {
            state.SkipWithError("filter failed");
            break;
        }
        benchmark::DoNotOptimize(depth.data());
    }
}
BENCHMARK(BM_SparseBilateralFilter)->Unit(benchmark::kMillisecond);

}  // namespace
