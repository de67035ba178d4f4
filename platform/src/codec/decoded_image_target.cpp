// Decoding into a plain vector of tight RGBA rows, for the callers that want the pixels without a store.
#include <cstddef>
#include <cstdint>
#include <new>

#include "codec_types.h"

namespace platform::codec {
namespace {

uint8_t *ImageRows(void *context, int32_t width, int32_t height, bool hasAlpha, size_t *rowStride) {
    auto *image = static_cast<DecodedImage *>(context);
    const size_t stride = static_cast<size_t>(width) * 4;
    try {
        image->rgba.resize(stride * static_cast<size_t>(height));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    image->width = width;
    image->height = height;
    image->hasAlpha = hasAlpha;
    *rowStride = stride;
    return image->rgba.data();
}

}  // namespace

RowTarget DecodedImageTarget(DecodedImage &image) {
    RowTarget target;
    target.context = &image;
    target.rowsFor = ImageRows;
    return target;
}

}  // namespace platform::codec
