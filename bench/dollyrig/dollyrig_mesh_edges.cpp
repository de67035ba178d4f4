// The mesh inpainter's first stages on a 1024 x 768 depth map with three near rectangles on a far plane:
// depth edges, edge groups, region growing and layer merging. Target: at most 60 ms together on one
// thread (the camera mover runs them on the JavaScript thread). Each stage is also timed alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>

#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace {

using namespace OHOS::Media::Camera;

constexpr int kRows = 1024;
constexpr int kCols = 768;

struct Scene {
    Mat<unsigned char> photo;
    Mat<float> depth;
    Scene() {
        photo.Create(kRows, kCols, 3, FORMAT_BGR);
        std::fill(photo.data, photo.data + photo.ValueCount(), 128);
        depth.Create(kRows, kCols, 1, FORMAT_GRAY);
        const int rects[3][4] = {{100, 80, 400, 300}, {500, 400, 900, 700}, {650, 60, 950, 350}};
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                float d = 6.0f + 0.001f * r;
                for (const auto &rect : rects) {
                    if (r >= rect[0] && r < rect[2] && c >= rect[1] && c < rect[3]) d = 1.5f;
                }
                depth.data[static_cast<size_t>(r) * kCols + c] = d;
            }
        }
    }
};

const Scene &TheScene() {
    static const Scene scene;
    return scene;
}

// Stages run up to `last`: 0 edges, 1 groups, 2 region growing, 3 merging. Only the stages from `first`
// on are timed.
void RunStages(benchmark::State &state, int first, int last) {
    setenv("DEVICE_ROOT", DOLLYRIG_BENCH_DEVICE_ROOT, 0);
    std::unique_ptr<RGBInpainter> holder;
    MeshInpainter inpainter(&holder);
    for (auto _ : state) {
        state.PauseTiming();
        inpainter.Release();
        inpainter.ProcessInit(TheScene().photo, TheScene().depth);
        if (first > 0) inpainter.GetBaseInfoAndEdge();
        if (first > 1) inpainter.GroupEdges();
        if (first > 2) inpainter.RegionGrow();
        state.ResumeTiming();
        if (first <= 0 && last >= 0) inpainter.GetBaseInfoAndEdge();
        if (first <= 1 && last >= 1) inpainter.GroupEdges();
        if (first <= 2 && last >= 2) inpainter.RegionGrow();
        if (first <= 3 && last >= 3) inpainter.MergeLayers();
        benchmark::DoNotOptimize(inpainter.Layers().data);
    }
}

void BM_EdgesGroupsGrowMerge(benchmark::State &state) { RunStages(state, 0, 3); }
void BM_DepthEdges(benchmark::State &state) { RunStages(state, 0, 0); }
void BM_EdgeGroups(benchmark::State &state) { RunStages(state, 1, 1); }
void BM_RegionGrow(benchmark::State &state) { RunStages(state, 2, 2); }
void BM_MergeLayers(benchmark::State &state) { RunStages(state, 3, 3); }

BENCHMARK(BM_EdgesGroupsGrowMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DepthEdges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EdgeGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionGrow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeLayers)->Unit(benchmark::kMillisecond);

}  // namespace
