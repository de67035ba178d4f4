// Pastes a premultiplied RGBA foreground over a background at an offset. No state; no Node-API.
#ifndef AESTHETIC_INTERFACE_IMAGE_BLENDER_H
#define AESTHETIC_INTERFACE_IMAGE_BLENDER_H

#include <cstdint>

namespace ZEP_AESTHETIC_EXTEND {

class ImageBlender {
public:
    static constexpr int kOk = 0;
    static constexpr int kMissingInput = 1;
    static constexpr int kBadSize = 2;

    // background, foreground and dst: width x height RGBA pixels, rows packed. Foreground pixel (c, r)
    // lands on (c + offsetX, r + offsetY); pixels landing outside are skipped.
    int Blend(const uint8_t *background, const uint8_t *foreground, int width, int height, int offsetX, int offsetY,
              uint8_t *dst) const;
};

}  // namespace ZEP_AESTHETIC_EXTEND

#endif
