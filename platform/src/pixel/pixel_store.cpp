#include "pixel_store.h"

namespace platform {

int32_t BytesPerPixel(int32_t) { return 0; }
bool IsKnownFormat(int32_t) { return false; }
uint32_t TightStride(int32_t, int32_t) { return 0; }
PixelStoreRef AllocatePixelStore(int32_t, int32_t, int32_t, int32_t, uint32_t) { return nullptr; }

}  // namespace platform
