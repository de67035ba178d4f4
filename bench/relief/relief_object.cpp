// GenerateMesh as imageTo3dThickenedModel runs it on the JavaScript thread, one fresh model per call (so
// the EGL context and the blur programs are made each time): a 960 x 960 picture of a red disc 950 wide,
// the largest object that is not scaled down, holed at a third of its radius. The call stalls the
// JavaScript thread: the target is at most 0.7 s on Mesa llvmpipe. The whole disc runs beside it; the
// difference is the hole (its walls and the wide colour fill).
#include <benchmark/benchmark.h>
#include <multimedia/image_framework/image/pixelmap_native.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "relief/mesh/object_to_mesh_impl.h"

namespace {

constexpr uint32_t kSide = 960;
constexpr double kRadius = 475.0;

OH_PixelmapNative *MakeDiscPixelMap(double holeRadius) {
    std::vector<uint8_t> bytes(static_cast<size_t>(kSide) * kSide * 4, 0);
    for (uint32_t row = 0; row < kSide; ++row) {
        for (uint32_t column = 0; column < kSide; ++column) {
            const double r = std::hypot(row + 0.5 - kSide / 2.0, column + 0.5 - kSide / 2.0);
            if (r < kRadius && r >= holeRadius) {
                uint8_t *pixel = &bytes[(static_cast<size_t>(row) * kSide + column) * 4];
                pixel[0] = 255;
                pixel[3] = 255;
            }
        }
    }
    OH_Pixelmap_InitializationOptions *options = nullptr;
    OH_PixelmapInitializationOptions_Create(&options);
    OH_PixelmapInitializationOptions_SetWidth(options, kSide);
    OH_PixelmapInitializationOptions_SetHeight(options, kSide);
    OH_PixelmapInitializationOptions_SetPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapInitializationOptions_SetSrcPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapNative *pixelMap = nullptr;
    OH_PixelmapNative_CreatePixelmap(bytes.data(), bytes.size(), options, &pixelMap);
    OH_PixelmapInitializationOptions_Release(options);
    return pixelMap;
}

void BM_GenerateMesh(benchmark::State &state, double holeRadius) {
    // The software rasteriser the target is set for, unless the caller chose another.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    OH_PixelmapNative *pixelMap = MakeDiscPixelMap(holeRadius);
    if (pixelMap == nullptr) {
        state.SkipWithError("the disc pixel map could not be made");
        return;
    }
    size_t vertices = 0;
    for (auto _ : state) {
        ObjectToMeshImpl model;
        if (!model.GenerateMesh(pixelMap, kSide, kSide, 4 * kSide)) {
            state.SkipWithError("GenerateMesh failed");
            break;
        }
        vertices = model.objectMesh.vertices.size() + model.strokeMesh.vertices.size();
        benchmark::DoNotOptimize(model.texture.data());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    OH_PixelmapNative_Release(pixelMap);
}

}  // namespace

BENCHMARK_CAPTURE(BM_GenerateMesh, holed_disc_950, kRadius / 3.0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GenerateMesh, whole_disc_950, 0.0)->Unit(benchmark::kMillisecond)->UseRealTime();
