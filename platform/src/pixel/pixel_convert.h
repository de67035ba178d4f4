// Pixel copies between a caller's buffer and a store, shared by both create interfaces.
#ifndef PLATFORM_SRC_PIXEL_PIXEL_CONVERT_H
#define PLATFORM_SRC_PIXEL_PIXEL_CONVERT_H

#include <cstddef>
#include <cstdint>

#include "pixel_store.h"
#include "platform/export.h"

namespace platform {

// Copies `pixels` 4-byte pixels swapping bytes 0 and 2 (RGBA <-> BGRA). `dst` may equal `src`.
PLATFORM_API void SwapRedBlue(uint8_t *dst, const uint8_t *src, size_t pixels);

// The older interface's create path: source rows of `rowStride` bytes read as BGRA_8888 into a new
// tight store of format 3 (bytes 0 and 2 swapped) or 4 (copied). Returns the older interface's codes:
// 0, -1 for another format, a zero or too large size, rowStride < 4 x width or len < rowStride x height,
// -2 when the store cannot be allocated.
PLATFORM_API int32_t StoreFromBgraSource(uint32_t width, uint32_t height, int32_t format, int32_t alphaType,
                                         const uint8_t *src, size_t len, int64_t rowStride, PixelStoreRef *out);

enum class ConvertResult { kOk, kUnsupported };

// Copies a tight picture between formats of equal layout: the same format copies, RGBA_8888 <-> BGRA_8888
// swap bytes 0 and 2, other pairs are kUnsupported. `dst` receives TightByteCount(dstFormat, w, h) bytes.
PLATFORM_API ConvertResult ConvertTightPixels(const uint8_t *src, int32_t srcFormat, uint8_t *dst, int32_t dstFormat,
                                              int32_t width, int32_t height);

}  // namespace platform

#endif
