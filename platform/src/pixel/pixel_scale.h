// In-place nearest-neighbour scaling of a shared store.
#ifndef PLATFORM_SRC_PIXEL_PIXEL_SCALE_H
#define PLATFORM_SRC_PIXEL_PIXEL_SCALE_H

#include <cstdint>

#include "pixel_store.h"
#include "platform/export.h"

namespace platform {

// New side for a scale factor: max(1, floor(side x s + 0.5)); -1 when s is not a finite positive
// number or the side would exceed 32767.
PLATFORM_API int32_t ScaledSide(int32_t side, float scale);

// Resamples `store` in place to tight rows of the scaled size, sampling source pixel
// min(side - 1, floor((i' + 0.5) x side / side')). Returns 0, codes.badShape for a bad factor, NV21/NV12
// or a locked store (a handed-out pointer must not dangle), codes.tooLarge, or the allocation failure.
PLATFORM_API int ScaleStore(PixelStore &store, float scaleX, float scaleY, const StoreFailureCodes &codes);

}  // namespace platform

#endif
