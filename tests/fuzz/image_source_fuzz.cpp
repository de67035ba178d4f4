// The image source's decoders on arbitrary bytes: PNG and JPEG headers and whole decodes into a pixel
// store must fail cleanly or give a store of the size the header announced.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "codec/image_codec.h"
#include "pixel/pixel_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the store's channel order; the rest is the file.
    const int32_t format = (data[0] & 1) != 0 ? platform::kFormatBgra8888 : platform::kFormatRgba8888;
    const std::vector<uint8_t> bytes(data + 1, data + size);
    platform::codec::SourceInfo info;
    std::string error;
    const bool headerRead = platform::codec::ReadImageInfo(bytes, info, error) == IMAGE_SUCCESS;
    platform::PixelStoreRef store;
    if (platform::codec::DecodeToStore(bytes, format, store, error) != IMAGE_SUCCESS) {
        return 0;
    }
    if (!headerRead || store == nullptr || store->width != info.width || store->height != info.height ||
        store->byteCount < static_cast<size_t>(store->rowStride) * static_cast<size_t>(store->height)) {
        std::abort();
    }
    return 0;
}
