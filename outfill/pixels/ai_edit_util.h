// Small pixel-map helpers: a map from raw filter pixels, memory names, the filter's user comment.
#ifndef OUTFILL_PIXELS_AI_EDIT_UTIL_H
#define OUTFILL_PIXELS_AI_EDIT_UTIL_H

#include <multimedia/image_effect/image_effect_filter.h>
#include <multimedia/image_framework/image/pixelmap_native.h>

#include <cstdint>
#include <string>

// A new map of `pixelFormat` from `data`, rows of `rowStride` bytes laid out in `srcPixelFormat`. The length
// comes from stride x height (x 3/2 for NV21/NV12) and rows are repacked to tight ones when the stride is wider;
// YUV sources keep their format (no conversion exists). Null for a null pointer, a zero side, a stride below
// the row size or a failed creation.
OH_PixelmapNative *CreatePixelMapNativeWithInfo(const uint8_t *data, uint32_t width, uint32_t height,
                                                int32_t pixelFormat, int32_t srcPixelFormat, uint32_t rowStride);

class AiEditUtil {
public:
    // Names the map's memory: baseName, plus "--" and the suffix when the suffix is not empty.
    static void SetPixelmapMemoryName(OH_PixelmapNative *pixelmap, const std::string &baseName,
                                      const std::string &suffix);
    // The filter's "UserComment" text; empty when it cannot be read.
    static std::string getUserComment(OH_EffectFilter *filter);
};

#endif
