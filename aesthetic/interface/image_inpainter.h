// Fills the masked pixels of the top part of an RGB picture from their surroundings, one ring a pass from
// the border of each masked area inwards. No state; no Node-API.
#ifndef AESTHETIC_INTERFACE_IMAGE_INPAINTER_H
#define AESTHETIC_INTERFACE_IMAGE_INPAINTER_H

#include <cstdint>

namespace ZEP_AESTHETIC_EXTEND {

class ImageInpainter {
public:
    static constexpr int kOk = 0;
    static constexpr int kBadArgument = 1;
    static constexpr int kNoMemory = 4;
    static constexpr int kMaxPasses = 16;

    // src and dst: width x height RGB pixels, rows packed; mask: one byte a pixel, non-zero is filled.
    // Only rows below height x ratio are filled. The sixth argument is accepted and not used.
    int Process(const uint8_t *src, const uint8_t *mask, int width, int height, double ratio, int, uint8_t *dst) const;
};

}  // namespace ZEP_AESTHETIC_EXTEND

#endif
