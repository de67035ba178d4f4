// The two blurs of ImageProcessor computed on the CPU, pixel for pixel as the GPU passes compute them:
// samples at texel centres with the edges clamped, float arithmetic, and rounding to the nearest byte after
// each pass (half away from zero). They are the tests' oracle and the fallback when no GPU context exists.
#ifndef RELIEF_MESH_IMAGE_BLUR_REFERENCE_H
#define RELIEF_MESH_IMAGE_BLUR_REFERENCE_H

#include <cstdint>
#include <vector>

class ImageBlurReference {
public:
    // One byte a pixel: a (2 * radius - 1)-tap box blur along the rows, then along the columns of the result.
    // `src` and `dst` hold width * height bytes and may be the same buffer.
    static void BlurMask(const uint8_t *src, uint8_t *dst, int width, int height, int radius);
    // Four bytes a pixel: pixels with alpha above 0.95 stay; any other takes the mean of itself and the samples
    // within radius - 1 along the pass whose alpha is above 0.6, or transparent black when that sum's alpha is
    // 0.5 or less. Along the rows, then along the columns of the result. `src` and `dst` may be the same.
    static void FillColor(const uint8_t *src, uint8_t *dst, int width, int height, int radius);

    // Per pixel of FillColor: kExact, or kTie where an exact mean of either pass fell half way between two
    // bytes (or such a first-pass byte fed the second pass): the GPU may round it the other way, one byte off.
    // kThresholdTie where a first-pass alpha fell half way across the 0.6 or 0.95 threshold of the second
    // pass: rounded the other way, the sample joins or leaves the mean. BlurMask has no ties: its
    // 2 * radius - 1 taps are an odd count.
    static constexpr uint8_t kExact = 0;
    static constexpr uint8_t kTie = 1;
    static constexpr uint8_t kThresholdTie = 2;
    static std::vector<uint8_t> ColorTies(const uint8_t *src, int width, int height, int radius);
};

#endif
