/*
 * Creates, sizes and reads bitmap handles. A new handle has no pixels until OH_Drawing_BitmapBuild
 * gives it a zeroed buffer, and OH_Drawing_BitmapReadPixels fails before that. The buffer is held
 * through a shared pointer, so a canvas bound earlier keeps drawing into the old pixels after the
 * bitmap is rebuilt or destroyed.
 */
#include <hilog/log.h>
#include <native_drawing/drawing_bitmap.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "drawing_objects.h"
#include "registry.h"

namespace {

// At this limit a buffer takes 32767 * 32767 * 4 = 4294705156 bytes, which still fits 32 bits, and
// both sides fit the int32_t fields of PixelBuffer.
constexpr uint32_t kMaxBitmapSide = 32767;
constexpr size_t kBytesPerPixel = 4;

}  // namespace

extern "C" OH_Drawing_Bitmap *OH_Drawing_BitmapCreate(void) {
    if (platform::FaultHit("OH_Drawing_BitmapCreate", 0)) {
        return nullptr;
    }
    return new (std::nothrow) OH_Drawing_Bitmap;
}

extern "C" void OH_Drawing_BitmapDestroy(OH_Drawing_Bitmap *bitmap) { delete bitmap; }

extern "C" void OH_Drawing_BitmapBuild(OH_Drawing_Bitmap *bitmap, const uint32_t width, const uint32_t height,
                                       const OH_Drawing_BitmapFormat *format) {
    if (bitmap == nullptr) {
        return;
    }
    // The old pixels go first, so a rejected format or size leaves the bitmap empty, not with its
    // former contents.
    bitmap->pixels.reset();
    if (format == nullptr || format->colorFormat != COLOR_FORMAT_RGBA_8888 ||
        format->alphaFormat != ALPHA_FORMAT_PREMUL || width == 0 || height == 0 || width > kMaxBitmapSide ||
        height > kMaxBitmapSide) {
        platform::RecordCall("OH_Drawing_BitmapBuild", std::to_string(width) + "x" + std::to_string(height), -1);
        return;
    }
    try {
        auto pixels = std::make_shared<platform::drawing::PixelBuffer>();
        pixels->width = static_cast<int32_t>(width);
        pixels->height = static_cast<int32_t>(height);
        pixels->rgba.assign(size_t{width} * height * kBytesPerPixel, 0);
        // Attached only once the memory is filled: the handle holds either a full buffer or none,
        // and the result recorded below relies on that.
        bitmap->pixels = std::move(pixels);
    } catch (const std::bad_alloc &) {
        platform::LogPlatform(LOG_ERROR, "OH_Drawing_BitmapBuild: no memory for %{public}u x %{public}u", width,
                              height);
    }
    platform::RecordCall("OH_Drawing_BitmapBuild", std::to_string(width) + "x" + std::to_string(height),
                         bitmap->pixels ? 0 : -1);
}

// Copies the overlap of the requested rectangle and the bitmap. Destination pixels outside the
// overlap are not written, and a rectangle with no overlap returns false.
extern "C" bool OH_Drawing_BitmapReadPixels(OH_Drawing_Bitmap *bitmap, const OH_Drawing_Image_Info *dstInfo,
                                            void *dstPixels, size_t dstRowBytes, int32_t srcX, int32_t srcY) {
    if (platform::FaultHit("OH_Drawing_BitmapReadPixels", 0)) {
        return false;
    }
    if (bitmap == nullptr || !bitmap->pixels || dstInfo == nullptr || dstPixels == nullptr) {
        return false;
    }
    if (dstInfo->colorType != COLOR_FORMAT_RGBA_8888 || dstInfo->alphaType != ALPHA_FORMAT_PREMUL ||
        dstInfo->width <= 0 || dstInfo->height <= 0 ||
        dstRowBytes < static_cast<size_t>(dstInfo->width) * kBytesPerPixel) {
        return false;
    }
    const platform::drawing::PixelBuffer &src = *bitmap->pixels;
    // Work in 64 bits: srcX + width may pass INT32_MAX.
    const int64_t left = std::max<int64_t>(srcX, 0);
    const int64_t top = std::max<int64_t>(srcY, 0);
    const int64_t right = std::min<int64_t>(int64_t{srcX} + dstInfo->width, src.width);
    const int64_t bottom = std::min<int64_t>(int64_t{srcY} + dstInfo->height, src.height);
    if (left >= right || top >= bottom) {
        return false;
    }
    auto *dst = static_cast<uint8_t *>(dstPixels);
    const size_t rowBytes = static_cast<size_t>(right - left) * kBytesPerPixel;
    for (int64_t y = top; y < bottom; ++y) {
        const uint8_t *from = src.rgba.data() + (static_cast<size_t>(y) * src.width + left) * kBytesPerPixel;
        // With srcX = -2, a destination width of 5 and a bitmap 10 wide, left is 0 and right is 3:
        // each row copies 12 bytes, starting 8 bytes into the destination row.
        uint8_t *to =
            dst + static_cast<size_t>(y - srcY) * dstRowBytes + static_cast<size_t>(left - srcX) * kBytesPerPixel;
        std::memcpy(to, from, rowBytes);
    }
    return true;
}
