// Hot paths of the direct image measures on screen-sized and photo-sized inputs.
#include <benchmark/benchmark.h>
#include <platform/testing.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "aesthetic/interface/aesthetic_image_complexity.h"
#include "aesthetic/interface/image_blender.h"
#include "aesthetic/interface/image_inpainter.h"
#include "aesthetic/interface/scene_dof_logic.h"
#include "multimedia/image_framework/image_pixel_map_mdk.h"
#include "pixel/pixel_store.h"

namespace {

// The screen-sized benches work on 1260 x 2720 = 3,427,200 pixels, and their buffers, loops and
// throughput counters are sized from these two constants, so changing one keeps them in step.
constexpr int kScreenWidth = 1260;
constexpr int kScreenHeight = 2720;

// Depths in [0, 2) with a nearer blob, row-major.
std::vector<float> sceneDepth(int width, int height) {
    std::vector<float> depth(static_cast<size_t>(width) * height);
    // The fixed seed makes repeated calls return identical depths, so the vector count and the
    // scalar loop are timed on the same data.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> noise(0.0f, 0.05f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The blob is a disc of radius 400 around the centre at depth 0.4 to 0.45; the rest
            // runs from 1.2 at the top row to just under 1.85 at the bottom. No depth falls in
            // between, so the 1.0 threshold used below selects exactly the disc, whatever the
            // noise.
            const bool near = (x - width / 2) * (x - width / 2) + (y - height / 2) * (y - height / 2) < 400 * 400;
            depth[static_cast<size_t>(y) * width + x] =
                (near ? 0.4f : 1.2f + 0.6f * static_cast<float>(y) / height) + noise(random);
        }
    }
    return depth;
}

// The plain loop the vector count is measured against.
int scalarOverlapCount(const ClockRect &rect, const float *depth, int width, float threshold) {
    int count = 0;
    // The right and bottom edges are exclusive, so an empty rectangle counts 0. Nothing is clamped
    // here: the rectangle must lie inside the depth map, and `width` is the map's row length, not
    // the rectangle's.
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            count += depth[static_cast<size_t>(y) * width + x] < threshold ? 1 : 0;
        }
    }
    return count;
}

void BM_GetOverlapCount(benchmark::State &state) {
    const std::vector<float> depth = sceneDepth(kScreenWidth, kScreenHeight);
    const ClockRect all{0, kScreenWidth, 0, kScreenHeight};
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetOverlapCount(all, depth.data(), kScreenWidth, 1.0f));
    }
    // The iteration count is 64-bit and comes first, so the product is computed in 64 bits; at
    // 3,427,200 depths an iteration, 1,000 iterations would already overflow an int.
    state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}
BENCHMARK(BM_GetOverlapCount)->Unit(benchmark::kMicrosecond);

void BM_OverlapCountScalarLoop(benchmark::State &state) {
    const std::vector<float> depth = sceneDepth(kScreenWidth, kScreenHeight);
    const ClockRect all{0, kScreenWidth, 0, kScreenHeight};
    for (auto _ : state) {
        benchmark::DoNotOptimize(scalarOverlapCount(all, depth.data(), kScreenWidth, 1.0f));
    }
    state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}
BENCHMARK(BM_OverlapCountScalarLoop)->Unit(benchmark::kMicrosecond);

void BM_CalSceneDofLogic(benchmark::State &state) {
    platform::testing::Reset();
    const std::vector<float> depth = sceneDepth(kScreenWidth, kScreenHeight);
    platform::PixelStoreRef store =
        platform::AllocatePixelStore(kScreenWidth, kScreenHeight, platform::kFormatRgba8888, 0);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            // Byte 3 of the pixel is its alpha. Setting it to 255 where the depth is below 1.0
            // makes the mask cover the same disc that sceneDepth placed nearer.
            store->bytes[(static_cast<size_t>(y) * kScreenWidth + x) * 4 + 3] =
                depth[y * kScreenWidth + x] < 1.0f ? 255 : 0;
        }
    }
    NativePixelMap mask{store};
    // Read as depth ranges, the disc falls wholly in {0.3, 0.6} and the first and third layers
    // stay empty. The background is split at 1.4: rows above about 680 stay below it, rows from
    // 907 down are past it, and the noise mixes the two layers in between.
    const DepthLayers layers = {{0.0f, 0.3f}, {0.3f, 0.6f}, {0.6f, 1.0f}, {1.0f, 1.4f}, {1.4f, 2.0f}};
    // Four clock digits, three date elements and a signature, in screen coordinates.
    const IntRegions clockAreas = {{180, 300, 400, 560},  {420, 300, 640, 560},  {660, 300, 880, 560},
                                   {900, 300, 1080, 560}, {180, 600, 500, 660},  {520, 600, 760, 660},
                                   {780, 600, 1080, 660}, {400, 2400, 860, 2500}};
    // Unlike the clock areas, which lie above and below the disc (rows 961 to 1759), this area is
    // entirely inside it.
    const IntRegions keyAreas = {{500, 1200, 760, 1500}};
    const std::vector<float> imageTrans = {0.0f, 0.0f, 1.0f};
    // The initialiser is positional, so a value must stay in the place of its field. The mask and
    // the depths are passed by address and have to outlive the loop.
    const SceneDofLogicParas paras{
        kScreenWidth, kScreenHeight, kScreenWidth, kScreenHeight, kScreenWidth, kScreenWidth, nullptr,
        &mask,        true,          depth.data(), layers,        clockAreas,   keyAreas,     0,
        imageTrans,   0.3f,          0.1f,         0.2f,          0.5f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(calSceneDofLogic(paras));
        // Clearing inside the loop keeps log messages from piling up over the iterations; its cost
        // is part of the measured time.
        platform::testing::ClearLogs();
    }
}
BENCHMARK(BM_CalSceneDofLogic)->Unit(benchmark::kMillisecond);

std::vector<Rect> photoRects() {
    // The rectangles are x, y, width, height in the 4000 x 3000 photo. The third one, for example,
    // ends at 3800 x 2800, so it stays inside the picture.
    return {Rect{0, 0, 4000, 3000}, Rect{500, 400, 1600, 1200}, Rect{2000, 1000, 1800, 1800},
            Rect{100, 2000, 3000, 900}};
}

std::unique_ptr<uint8_t[]> photoPixels(int width, int height) {
    std::unique_ptr<uint8_t[]> pixels(new uint8_t[static_cast<size_t>(width) * height * 4]);
    // With a fixed seed, two calls of the same size return the same bytes. The values are uniform
    // noise, with no smooth areas.
    std::mt19937 random(5);
    for (size_t i = 0; i < static_cast<size_t>(width) * height * 4; ++i) {
        pixels[i] = static_cast<uint8_t>(random());
    }
    return pixels;
}

// calComplexity on the half-size pixels of a 4000 x 3000 photo.
void BM_ComplexityCore(benchmark::State &state) {
    platform::testing::Reset();
    const int width = 2000;
    const int height = 1500;
    std::unique_ptr<uint8_t[]> source = photoPixels(width, height);
    // The rectangles stay in the coordinates of the full photo although the buffer is 2000 x 1500,
    // so the first one spans twice the buffer's width and height.
    const std::vector<Rect> rects = photoRects();
    for (auto _ : state) {
        AestheticImageComplexity complexity;
        // The bench never frees this buffer, because adoptPixels hands it to the object. That is
        // why an iteration needs its own allocation, and why the copy of 12,000,000 bytes is
        // included in the time.
        uint8_t *pixels = new uint8_t[static_cast<size_t>(width) * height * 4];
        std::copy(source.get(), source.get() + static_cast<size_t>(width) * height * 4, pixels);
        complexity.adoptPixels(pixels);
        ImageInfo info;
        info.width = width;
        info.height = height;
        // Rows are packed: 2000 pixels of 4 bytes give a stride of 8000, matching the copied
        // buffer.
        info.rowStride = width * 4;
        benchmark::DoNotOptimize(complexity.calComplexity(4, info, rects));
        platform::testing::ClearLogs();
    }
}
BENCHMARK(BM_ComplexityCore)->Unit(benchmark::kMillisecond);

// The whole measurement: copy, half-size scaling, reading and scoring.
void BM_CropComplexity(benchmark::State &state) {
    platform::testing::Reset();
    platform::PixelStoreRef store = platform::AllocatePixelStore(4000, 3000, platform::kFormatRgba8888, 0);
    std::unique_ptr<uint8_t[]> source = photoPixels(4000, 3000);
    // The length comes from the store, while the source holds 4000 x 3000 x 4 = 48,000,000 bytes.
    // The copy therefore relies on the store having no row padding, which would also shift the
    // rows.
    std::copy(source.get(), source.get() + store->byteCount, store->bytes.get());
    NativePixelMap pixelMap{store};
    const std::vector<Rect> rects = photoRects();
    for (auto _ : state) {
        // A new object per iteration keeps state of one measurement from reaching the next.
        AestheticImageComplexity complexity;
        benchmark::DoNotOptimize(complexity.getCropComplexity(&pixelMap, rects));
        platform::testing::ClearLogs();
    }
}
BENCHMARK(BM_CropComplexity)->Unit(benchmark::kMillisecond);

void BM_InpainterProcess(benchmark::State &state) {
    const size_t pixels = static_cast<size_t>(kScreenWidth) * kScreenHeight;
    std::unique_ptr<uint8_t[]> source = photoPixels(kScreenWidth, kScreenHeight);
    std::vector<uint8_t> mask(pixels, 0);
    // A band 40 rows thick inside the top half.
    std::fill(mask.begin() + static_cast<size_t>(600) * kScreenWidth,
              mask.begin() + static_cast<size_t>(640) * kScreenWidth, uint8_t{1});
    // The output takes three bytes a pixel, against four in the source.
    std::vector<uint8_t> dst(pixels * 3);
    const ZEP_AESTHETIC_EXTEND::ImageInpainter inpainter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            inpainter.Process(source.get(), mask.data(), kScreenWidth, kScreenHeight, 0.5, 0, dst.data()));
    }
}
BENCHMARK(BM_InpainterProcess)->Unit(benchmark::kMillisecond);

void BM_BlenderBlend(benchmark::State &state) {
    const size_t bytes = static_cast<size_t>(kScreenWidth) * kScreenHeight * 4;
    std::unique_ptr<uint8_t[]> background = photoPixels(kScreenWidth, kScreenHeight);
    std::unique_ptr<uint8_t[]> foreground = photoPixels(kScreenWidth, kScreenHeight);
    // A third of the foreground transparent, a third opaque, a third in between.
    for (size_t i = 3; i < bytes; i += 4) {
        const size_t pixel = i / 4;
        foreground[i] = pixel % 3 == 0 ? 0 : (pixel % 3 == 1 ? 255 : foreground[i]);
    }
    std::vector<uint8_t> dst(bytes);
    const ZEP_AESTHETIC_EXTEND::ImageBlender blender;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            blender.Blend(background.get(), foreground.get(), kScreenWidth, kScreenHeight, 30, -40, dst.data()));
    }
    // The rate counts the bytes of one picture, 13,708,800 an iteration, not the sum of both
    // inputs and the output.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_BlenderBlend)->Unit(benchmark::kMillisecond);

}  // namespace
