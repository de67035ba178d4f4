/*
 * Both readers query the map's size and format, refuse what they cannot read, access the pixels,
 * check the total size, and copy row by row into a buffer without row padding. The accessed pixels
 * are held by a scoped object, so each return after access also releases them. The output is
 * assigned only as the last step, so after a failure the caller's PackedPixels is as it was
 * before.
 */
#include "aesthetic/interface/extend_pixel_reader.h"

#include <cstddef>
#include <new>
#include <utility>

#include "aesthetic/interface/aesthetic_log.h"
#include "securec.h"

namespace ZEP_AESTHETIC_EXTEND {

namespace {

// This limit counts bytes, while the next one counts pixels. Both are exclusive and lead to the
// same ceiling, since 2^29 pixels of 4 bytes are 2^31 bytes; for RGB the last accepted count is
// 715,827,882 pixels.
constexpr uint64_t kMaxRgbBytes = uint64_t{1} << 31;
constexpr uint64_t kMaxRgbaPixels = uint64_t{1} << 29;
constexpr uint32_t kSourcePixelBytes = 4;

// Rows of 2- and 1.5-byte formats are shorter than 4 x width; only 4-byte rows are read.
bool isReadableFormat(const OhosPixelMapInfos &info) {
    const bool fourBytes =
        info.pixelFormat == OHOS_PIXEL_MAP_FORMAT_RGBA_8888 || info.pixelFormat == OHOS_PIXEL_MAP_FORMAT_BGRA_8888;
    // Multiplies in 64 bits so that a huge width cannot wrap to a small row. Padding is allowed: a
    // width of 100 needs at least 400 bytes, so a rowSize of 448 passes and 300 is refused.
    return fourBytes && static_cast<uint64_t>(info.rowSize) >= static_cast<uint64_t>(info.width) * kSourcePixelBytes;
}

bool isBgra(const OhosPixelMapInfos &info) { return info.pixelFormat == OHOS_PIXEL_MAP_FORMAT_BGRA_8888; }

// Holds the pixels from access to release.
class AccessedPixels {
public:
    // A failed access leaves pixels_ null, which is how the readers learn of it.
    explicit AccessedPixels(const NativePixelMap *pixelMap) : pixelMap_(pixelMap) {
        void *address = nullptr;
        if (OH_PixelMap_AccessPixels(pixelMap_, &address) == IMAGE_RESULT_SUCCESS) {
            accessed_ = true;
            pixels_ = static_cast<const uint8_t *>(address);
        }
    }
    ~AccessedPixels() {
        // Release must pair with a successful access, so nothing is released when access failed.
        if (accessed_) {
            OH_PixelMap_UnAccessPixels(pixelMap_);
        }
    }
    // A copy would release the same access a second time, so copying is ruled out.
    AccessedPixels(const AccessedPixels &) = delete;
    AccessedPixels &operator=(const AccessedPixels &) = delete;

    const uint8_t *pixels() const { return pixels_; }

private:
    const NativePixelMap *pixelMap_;
    bool accessed_ = false;
    const uint8_t *pixels_ = nullptr;
};

}  // namespace

bool ReadRgbPixels(const NativePixelMap *pixelMap, PackedPixels &out) {
    OhosPixelMapInfos info{};
    if (OH_PixelMap_GetImageInfo(pixelMap, &info) != IMAGE_RESULT_SUCCESS) {
        AC_LOGE("[ExtendNapi] OH_PixelMap_GetImageInfo failed");
        return false;
    }
    if (info.width == 0 || info.height == 0) {
        AC_LOGE("[ExtendNapi] invalid size %{public}dx%{public}d", static_cast<int>(info.width),
                static_cast<int>(info.height));
        return false;
    }
    if (!isReadableFormat(info)) {
        AC_LOGE("[ExtendNapi] unsupported pixel format=%{public}d rowSize=%{public}u width=%{public}u",
                info.pixelFormat, info.rowSize, info.width);
        return false;
    }
    // Must stay in scope until the copy loop ends, because the row pointers lead into the accessed
    // memory.
    AccessedPixels source(pixelMap);
    if (source.pixels() == nullptr) {
        AC_LOGE("[ExtendNapi] OH_PixelMap_AccessPixels failed");
        return false;
    }
    const uint64_t pixels = static_cast<uint64_t>(info.width) * info.height;
    const uint64_t bytes = pixels * 3;
    if (bytes >= kMaxRgbBytes) {
        AC_LOGE("[ExtendNapi] image too large: %{public}zu", static_cast<size_t>(bytes));
        return false;
    }
    std::unique_ptr<uint8_t[]> rgb(new (std::nothrow) uint8_t[bytes]);
    if (rgb == nullptr) {
        AC_LOGE("[ExtendNapi] alloc failed");
        return false;
    }
    const bool bgra = isBgra(info);
    uint8_t *target = rgb.get();
    for (uint32_t y = 0; y < info.height; ++y) {
        // Source rows start rowSize bytes apart and may end in padding, whereas target simply runs
        // on, which is what packs the rows.
        const uint8_t *row = source.pixels() + static_cast<size_t>(y) * info.rowSize;
        for (uint32_t x = 0; x < info.width; ++x) {
            const uint8_t *pixel = row + static_cast<size_t>(x) * kSourcePixelBytes;
            // BGRA bytes 10, 20, 30, 255 become 30, 20, 10. The fourth byte is dropped in either
            // format.
            target[0] = bgra ? pixel[2] : pixel[0];
            target[1] = pixel[1];
            target[2] = bgra ? pixel[0] : pixel[2];
            target += 3;
        }
    }
    out.bytes = std::move(rgb);
    // The cast cannot lose anything: with a height of at least 1, the size limit also keeps the
    // width below 2^31, and likewise the height.
    out.width = static_cast<int32_t>(info.width);
    out.height = static_cast<int32_t>(info.height);
    return true;
}

bool ReadPackedRgba(const NativePixelMap *pixelMap, PackedPixels &out) {
    OhosPixelMapInfos info{};
    if (OH_PixelMap_GetImageInfo(pixelMap, &info) != IMAGE_RESULT_SUCCESS) {
        AC_LOGE("[ExtendNapi] Blend OH_PixelMap_GetImageInfo failed");
        return false;
    }
    if (info.width == 0 || info.height == 0) {
        AC_LOGE("[ExtendNapi] Blend invalid size %{public}dx%{public}d", static_cast<int>(info.width),
                static_cast<int>(info.height));
        return false;
    }
    if (!isReadableFormat(info)) {
        AC_LOGE("[ExtendNapi] Blend unsupported pixel format=%{public}d rowSize=%{public}u width=%{public}u",
                info.pixelFormat, info.rowSize, info.width);
        return false;
    }
    AccessedPixels source(pixelMap);
    if (source.pixels() == nullptr) {
        AC_LOGE("[ExtendNapi] Blend OH_PixelMap_AccessPixels failed");
        return false;
    }
    const uint64_t pixels = static_cast<uint64_t>(info.width) * info.height;
    if (pixels >= kMaxRgbaPixels) {
        AC_LOGE("[ExtendNapi] Blend image too large: %{public}zu", static_cast<size_t>(pixels * kSourcePixelBytes));
        return false;
    }
    const size_t total = static_cast<size_t>(pixels) * kSourcePixelBytes;
    std::unique_ptr<uint8_t[]> rgba(new (std::nothrow) uint8_t[total]);
    if (rgba == nullptr) {
        AC_LOGE("[ExtendNapi] Blend alloc failed");
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(info.width) * kSourcePixelBytes;
    for (uint32_t y = 0; y < info.height; ++y) {
        const size_t offset = static_cast<size_t>(y) * rowBytes;
        // The second argument is the room left in the buffer, not its full size. For 2 x 3 pixels
        // the total is 24 bytes; the last row starts at 16 and exactly 8 remain.
        if (memcpy_s(rgba.get() + offset, total - offset, source.pixels() + static_cast<size_t>(y) * info.rowSize,
                     rowBytes) != SECUREC_OK) {
            AC_LOGE("[ExtendNapi] Blend memcpy_s failed");
            return false;
        }
    }
    // The exchange happens in the new buffer after copying, so the source map keeps its own byte
    // order. Green and alpha stay in place.
    if (isBgra(info)) {
        for (size_t i = 0; i < total; i += kSourcePixelBytes) {
            std::swap(rgba[i], rgba[i + 2]);
        }
    }
    out.bytes = std::move(rgba);
    out.width = static_cast<int32_t>(info.width);
    out.height = static_cast<int32_t>(info.height);
    return true;
}

}  // namespace ZEP_AESTHETIC_EXTEND
