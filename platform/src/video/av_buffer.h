// The media buffer behind OH_AVBuffer.
#ifndef PLATFORM_SRC_VIDEO_AV_BUFFER_H
#define PLATFORM_SRC_VIDEO_AV_BUFFER_H

#include <cstdint>
#include <vector>

#include "multimedia/player_framework/native_avbuffer.h"

struct OH_AVBuffer {
    std::vector<uint8_t> bytes;  // the capacity
    OH_AVCodecBufferAttr attr{};
    bool codecOwned = false;  // offered by a codec: only the codec frees it
};

#endif
