// Creating and reading a 2560 x 1600 RGBA picture through the pixel-map paths, against plain memcpys of
// the same bytes. Creating copies the picture in and reading copies it out, so two copies are the floor
// of these paths: each reports "two_memcpy_ratio", its time per picture over that of two memcpys, and
// a third copy anywhere shows as a ratio near 1.5.
#include <benchmark/benchmark.h>
#include <multimedia/image_framework/image/pixelmap_native.h>
#include <multimedia/image_framework/image_pixel_map_mdk.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "pixel/pixel_convert.h"
#include "pixel/pixel_store.h"

namespace {

constexpr uint32_t kWidth = 2560;
constexpr uint32_t kHeight = 1600;
constexpr size_t kBytes = size_t{kWidth} * kHeight * 4;

using Clock = std::chrono::steady_clock;

std::vector<uint8_t> &Source() {
    static std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> b(kBytes);
        for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 31 + 7);
        return b;
    }();
    return bytes;
}

// Runs `body` once per iteration, each time next to two plain memcpys of the picture into a warm buffer,
// and reports the path's time over theirs (interleaved, so a change in machine load affects both).
template <typename Body>
void RunAgainstMemcpy(benchmark::State &state, Body &&body) {
    std::vector<uint8_t> anchorDst(kBytes);
    const std::vector<uint8_t> &src = Source();
    double pathSeconds = 0;
    double memcpySeconds = 0;
    for (auto _ : state) {
        const auto anchorStart = Clock::now();
        std::memcpy(anchorDst.data(), src.data(), kBytes);
        benchmark::ClobberMemory();
        std::memcpy(anchorDst.data(), src.data(), kBytes);
        benchmark::ClobberMemory();
        const auto start = Clock::now();
        if (!body()) {
            state.SkipWithError("the pixel-map path failed");
            return;
        }
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        memcpySeconds += std::chrono::duration<double>(start - anchorStart).count();
        pathSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
    state.counters["two_memcpy_ratio"] = pathSeconds / memcpySeconds;
}

// The anchor against itself: a ratio near 1 shows the measurement is fair.
void BM_TwoMemcpys(benchmark::State &state) {
    std::vector<uint8_t> dst(kBytes);
    const std::vector<uint8_t> &src = Source();
    RunAgainstMemcpy(state, [&] {
        std::memcpy(dst.data(), src.data(), kBytes);
        benchmark::ClobberMemory();
        std::memcpy(dst.data(), src.data(), kBytes);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
        return true;
    });
}

// What OH_PixelMap_CreatePixelMap does below Node-API (BGRA source into an RGBA store), then a read
// through the old handle: lock, copy the rows, unlock.
void BM_OldInterfaceCreateRead(benchmark::State &state) {
    std::vector<uint8_t> dst(kBytes);
    const std::vector<uint8_t> &src = Source();
    RunAgainstMemcpy(state, [&] {
        platform::PixelStoreRef store;
        if (platform::StoreFromBgraSource(kWidth, kHeight, platform::kFormatRgba8888, 0, src.data(), kBytes,
                                          int64_t{4} * kWidth, &store) != 0) {
            return false;
        }
        NativePixelMap handle{std::move(store)};
        OhosPixelMapInfos info{};
        void *pixels = nullptr;
        if (OH_PixelMap_GetImageInfo(&handle, &info) != IMAGE_RESULT_SUCCESS ||
            OH_PixelMap_AccessPixels(&handle, &pixels) != IMAGE_RESULT_SUCCESS) {
            return false;
        }
        std::memcpy(dst.data(), pixels, size_t{info.rowSize} * info.height);
        OH_PixelMap_UnAccessPixels(&handle);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
        return true;
    });
}

void BM_NativeInterfaceCreateRead(benchmark::State &state) {
    std::vector<uint8_t> dst(kBytes);
    std::vector<uint8_t> &src = Source();
    OH_Pixelmap_InitializationOptions *options = nullptr;
    OH_PixelmapInitializationOptions_Create(&options);
    OH_PixelmapInitializationOptions_SetWidth(options, kWidth);
    OH_PixelmapInitializationOptions_SetHeight(options, kHeight);
    OH_PixelmapInitializationOptions_SetPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapInitializationOptions_SetSrcPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    RunAgainstMemcpy(state, [&] {
        OH_PixelmapNative *pixelmap = nullptr;
        if (OH_PixelmapNative_CreatePixelmap(src.data(), kBytes, options, &pixelmap) != IMAGE_SUCCESS) {
            return false;
        }
        size_t size = dst.size();
        const bool read = OH_PixelmapNative_ReadPixels(pixelmap, dst.data(), &size) == IMAGE_SUCCESS;
        OH_PixelmapNative_Release(pixelmap);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
        return read;
    });
    OH_PixelmapInitializationOptions_Release(options);
}

BENCHMARK(BM_TwoMemcpys)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OldInterfaceCreateRead)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeInterfaceCreateRead)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
