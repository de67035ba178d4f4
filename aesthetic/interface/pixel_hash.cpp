/*
 * Reduces the start of a picture's pixel memory to a number below kHashModulus. hashPixelMap asks
 * for the image info, opens the pixels, caps the byte count and hashes while access is held. A
 * failed query or access gives no value, whereas a failed release is logged and the hash still
 * returned.
 */
#include "aesthetic/interface/pixel_hash.h"

#include <algorithm>

#include "aesthetic/interface/aesthetic_log.h"
#include "multimedia/image_framework/image/pixelmap_native.h"

uint64_t hashPixelBytes(const uint8_t *bytes, size_t count) {
    uint64_t hash = 0;
    for (size_t i = 0; i < count; ++i) {
        // hash stays below 1000000007, so the product plus a byte is at most 31000000441 and
        // cannot overflow 64 bits. Bytes 1, 2, 3 give 1, 33, 1026.
        hash = (hash * 31 + bytes[i]) % kHashModulus;
    }
    return hash;
}

uint64_t pixelBufferBytes(const OhosPixelMapInfos &infos) {
    const uint64_t plane = static_cast<uint64_t>(infos.rowSize) * infos.height;
    if (infos.pixelFormat == PIXEL_FORMAT_NV21 || infos.pixelFormat == PIXEL_FORMAT_NV12) {
        return plane + plane / 2;
    }
    return plane;
}

std::optional<uint64_t> hashPixelMap(const NativePixelMap *pixelMap) {
    OhosPixelMapInfos infos{};
    int32_t code = OH_PixelMap_GetImageInfo(pixelMap, &infos);
    if (code != IMAGE_RESULT_SUCCESS) {
        AC_LOGE("getPixelMapHashNativeSync OH_PixelMap_GetImageInfo fail! errorCode=%{public}d", code);
        return std::nullopt;
    }
    void *pixels = nullptr;
    code = OH_PixelMap_AccessPixels(pixelMap, &pixels);
    if (code != IMAGE_RESULT_SUCCESS || pixels == nullptr) {
        AC_LOGE("getPixelMapHashNativeSync OH_PixelMap_AccessPixels fail! errorCode=%{public}d", code);
        return std::nullopt;
    }
    const size_t count = static_cast<size_t>(std::min<uint64_t>(pixelBufferBytes(infos), kHashedBytesLimit));
    const uint64_t hash = hashPixelBytes(static_cast<const uint8_t *>(pixels), count);
    code = OH_PixelMap_UnAccessPixels(pixelMap);
    if (code != IMAGE_RESULT_SUCCESS) {
        AC_LOGE("getPixelMapHashNativeSync OH_PixelMap_UnAccessPixels fail! errorCode=%{public}d", code);
    }
    return hash;
}
