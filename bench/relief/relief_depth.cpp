// One depth request as depthImageTo3dMesh runs it on the JavaScript thread: a 1280 × 720 depth
// image, one rectangle over all of it, 20000 triangles, every file written into a temporary
// directory. The call stalls the JavaScript thread: the target is at most 0.4 s.
#include <benchmark/benchmark.h>
#include <multimedia/image_framework/image/pixelmap_native.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "relief/mesh/depth_mesh_request.h"

namespace {

// Times a full depth request, from an in-memory pixel map to mesh files on disk. The picture and
// the configuration are made once and shared by all iterations, while the result is new each time.
// The temporary directory must exist before the configuration is filled in, and it is removed with
// its files after the loop.
constexpr uint32_t kWidth = 1280;
constexpr uint32_t kHeight = 720;

// A depth of a rounded subject before a sloping floor, R = G = B.
OH_PixelmapNative *MakeDepthPixelMap() {
    std::vector<uint8_t> bytes(static_cast<size_t>(kWidth) * kHeight * 4);
    for (uint32_t y = 0; y < kHeight; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            // Dividing by 2.0 makes this floating-point arithmetic; in unsigned arithmetic,
            // columns left of the centre would wrap round.
            const double u = (x - kWidth / 2.0) / kWidth;
            const double v = (y - kHeight / 2.0) / kHeight;
            // The centre pixel gets 40 + 50 + 110 = 200. The terms can't add up to more than 250,
            // so the cap at 255 is only a guard.
            const double depth = 40.0 + 100.0 * y / kHeight + 110.0 * std::exp(-(u * u + v * v) * 12.0);
            uint8_t *pixel = &bytes[(static_cast<size_t>(y) * kWidth + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>(std::min(depth, 255.0));
            pixel[3] = 255;
        }
    }
    OH_Pixelmap_InitializationOptions *options = nullptr;
    OH_PixelmapInitializationOptions_Create(&options);
    OH_PixelmapInitializationOptions_SetWidth(options, kWidth);
    OH_PixelmapInitializationOptions_SetHeight(options, kHeight);
    OH_PixelmapInitializationOptions_SetPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapInitializationOptions_SetSrcPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapNative *pixelMap = nullptr;
    OH_PixelmapNative_CreatePixelmap(bytes.data(), bytes.size(), options, &pixelMap);
    OH_PixelmapInitializationOptions_Release(options);
    // Null if creation gave no pixel map; otherwise the caller must release it.
    return pixelMap;
}

void BM_DepthImageTo3dMesh(benchmark::State &state) {
    OH_PixelmapNative *pixelMap = MakeDepthPixelMap();
    if (pixelMap == nullptr) {
        state.SkipWithError("the depth pixel map could not be made");
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "relief-depth-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real directory name from
    // here on.
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary directory");
        OH_PixelmapNative_Release(pixelMap);
        return;
    }
    DepthImageTo3dConfigInfo info;
    info.width = static_cast<int32_t>(kWidth);
    info.height = static_cast<int32_t>(kHeight);
    info.zNear = 4.6f;
    info.zFar = 11.4f;
    info.zPos = 10.0f;
    info.verticalFov = 1.0f;
    info.meshSaveDir = pattern + "/";
    info.meshFileName = "bench";
    info.meshTriangleNum = 20000;
    const DepthImageTo3dConfig config = {info};
    for (auto _ : state) {
        DepthImageTo3dResult result;
        if (!DepthImageToMesh::ProcessInner(pixelMap, config, result)) {
            // Leaves by break, not return, so that the directory and the pixel map are still
            // cleaned up below.
            state.SkipWithError("the depth request failed");
            break;
        }
        benchmark::DoNotOptimize(result.result);
    }
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing.
    std::filesystem::remove_all(pattern, ignored);
    OH_PixelmapNative_Release(pixelMap);
}

}  // namespace

// Wall-clock time, since waiting for the disk stalls the caller as much as computing does.
BENCHMARK(BM_DepthImageTo3dMesh)->Unit(benchmark::kMillisecond)->UseRealTime();
