// The layered mesh on one thread. Targets: SparseBilateralFilter with sizes {7, 7, 5, 5, 5} on a
// 1024 x 768 depth map with 1 % zero holes within 80 ms; the whole MeshInpainter::Process on a 1024 x 768
// photo and depth with three near rectangles within 300 ms (the camera mover runs it on the JavaScript
// thread). The prefixes up to each later stage give the stages' shares; the mesh is the rest.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <random>
#include <vector>

#include "dollyrig/core/mesh/mesh_inpainter.h"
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

struct Scene {
    Mat<unsigned char> photo;
    Mat<float> depth;
    Scene() {
        photo.Create(kRows, kCols, 3, FORMAT_BGR);
        for (size_t i = 0; i < photo.ValueCount(); ++i) photo.data[i] = static_cast<unsigned char>(i * 7 % 251);
        depth.Create(kRows, kCols, 1, FORMAT_GRAY);
        const uint32_t rects[3][4] = {{100, 80, 300, 400}, {400, 500, 700, 900}, {450, 60, 700, 350}};
        for (uint32_t r = 0; r < kRows; ++r) {
            for (uint32_t c = 0; c < kCols; ++c) {
                float d = 6.0f + 0.001f * static_cast<float>(r);
                for (const auto &rect : rects) {
                    if (r >= rect[0] && r < rect[2] && c >= rect[1] && c < rect[3]) d = 1.5f;
                }
                depth.data[size_t{r} * kCols + c] = d;
            }
        }
    }
};

std::unique_ptr<RGBInpainter> &Network() {
    static std::unique_ptr<RGBInpainter> holder;
    if (holder == nullptr) {
        setenv("DEVICE_ROOT", DOLLYRIG_BENCH_DEVICE_ROOT, 0);
        holder = std::make_unique<RGBInpainter>();
        holder->Initialize();
    }
    return holder;
}

void BM_MeshProcess(benchmark::State &state) {
    static const Scene scene;
    MeshInpainter inpainter(&Network());
    MeshConfig config;
    config.releaseInpainter = 0;
    for (auto _ : state) {
        Mesh mesh;
        if (inpainter.Process(config, scene.photo, scene.depth, &mesh) != 0) {
            state.SkipWithError("mesh failed");
            break;
        }
        benchmark::DoNotOptimize(mesh.vertices);
    }
}
BENCHMARK(BM_MeshProcess)->Unit(benchmark::kMillisecond);

// From the photo up to and including stage `last`: 0 layers (edges, groups, growing, merging), 1 depth,
// 2 growth limit, 3 colour.
void BM_MeshStagesUpTo(benchmark::State &state) {
    static const Scene scene;
    MeshInpainter inpainter(&Network());
    inpainter.Config().releaseInpainter = 0;
    const int64_t last = state.range(0);
    for (auto _ : state) {
        inpainter.Release();
        inpainter.ProcessInit(scene.photo, scene.depth);
        inpainter.ProcessEdges();
        inpainter.RegionGrow();
        inpainter.MergeLayers();
        if (last >= 1) inpainter.DepthInpaint();
        if (last >= 2) inpainter.GrowthLimit();
        if (last >= 3) inpainter.RgbInpaint();
        benchmark::DoNotOptimize(inpainter.Layers().data);
    }
}
BENCHMARK(BM_MeshStagesUpTo)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
