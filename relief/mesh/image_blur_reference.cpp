/*
 * Runs box blurs on the CPU in two one-dimensional passes, along the rows and then along the
 * columns. BlurMask and FillColor write the first pass into a buffer of their own and the second
 * pass reads its rounded bytes, so the caller's source is no longer needed when the destination is
 * written. ColorPass and ColorPassTies choose their samples through the same ColorSamples, one
 * adding floats for the result, the other integers to find means whose rounding is in doubt.
 */
#include "relief/mesh/image_blur_reference.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

struct Pass {
    int width;
    int height;
    int dx;  // 1, 0 along the rows; 0, 1 along the columns
    int dy;
};

// The pixel i steps away from (x, y) along the pass, with the edge repeated beyond the image.
size_t Sample(const Pass &pass, int x, int y, int i) {
    // With width 10, x = 8 and i = 3, the step to 11 is clamped to 9, so samples past the edge
    // count the last pixel again.
    const int sx = std::clamp(x + i * pass.dx, 0, pass.width - 1);
    const int sy = std::clamp(y + i * pass.dy, 0, pass.height - 1);
    return static_cast<size_t>(sy) * pass.width + sx;
}

uint8_t ToByte(float unit) {
    const long rounded = std::lround(unit * 255.0f);
    return static_cast<uint8_t>(std::clamp(rounded, 0L, 255L));
}

float ToUnit(uint8_t byte) { return static_cast<float>(byte) / 255.0f; }

// Byte thresholds equal to the shader's float comparisons (a / 255 > 0.95, > 0.6, summed alpha > 0.5).
constexpr int kOpaqueByte = 243;
// 0.6 × 255 is 153, which is not above the threshold, so 154 is the first byte that counts.
constexpr int kCountedByte = 154;
constexpr int kCoveredSum = 128;

// True when sum / count ends in exactly one half, tested without fractions: 5 / 2 gives 10 % 4 ==
// 2. An odd count cannot match, because the left side is even.
bool HalfWay(long sum, long count) { return (2 * sum) % (2 * count) == count; }

// Edge samples are repeated rather than dropped, so the divisor is the same for the whole image:
// radius 20 gives 39 taps. `src` and `dst` must be different buffers, because later pixels still
// read their neighbours' source bytes.
void MaskPass(const Pass &pass, const uint8_t *src, uint8_t *dst, int radius) {
    const float taps = static_cast<float>(2 * radius - 1);
    for (int y = 0; y < pass.height; ++y) {
        for (int x = 0; x < pass.width; ++x) {
            float sum = ToUnit(src[Sample(pass, x, y, 0)]);
            for (int i = 1; i < radius; ++i) {
                sum += ToUnit(src[Sample(pass, x, y, i)]);
                sum += ToUnit(src[Sample(pass, x, y, -i)]);
            }
            dst[static_cast<size_t>(y) * pass.width + x] = ToByte(sum / taps);
        }
    }
}

// Which samples of a colour-fill pixel are summed; returns their count (1 for a pixel that stays as it is).
template <typename Visit>
int ColorSamples(const Pass &pass, const uint8_t *src, int x, int y, int radius, Visit visit) {
    const size_t own = Sample(pass, x, y, 0);
    visit(own);
    if (src[4 * own + 3] >= kOpaqueByte) {
        return 1;
    }
    int count = 1;
    for (int i = 1; i < radius; ++i) {
        for (int sign : {1, -1}) {
            const size_t s = Sample(pass, x, y, sign * i);
            if (src[4 * s + 3] >= kCountedByte) {
                visit(s);
                ++count;
            }
        }
    }
    return count;
}

void ColorPass(const Pass &pass, const uint8_t *src, uint8_t *dst, int radius) {
    for (int y = 0; y < pass.height; ++y) {
        for (int x = 0; x < pass.width; ++x) {
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            const int count = ColorSamples(pass, src, x, y, radius, [&](size_t s) {
                for (int c = 0; c < 4; ++c) {
                    sum[c] += ToUnit(src[4 * s + c]);
                }
            });
            uint8_t *out = dst + 4 * (static_cast<size_t>(y) * pass.width + x);
            const size_t own = Sample(pass, x, y, 0);
            // A count of 1 also comes from a translucent pixel without counted neighbours, so the
            // alpha is tested again; such a pixel still has to pass the sum test below.
            if (count == 1 && src[4 * own + 3] >= kOpaqueByte) {
                std::copy(src + 4 * own, src + 4 * own + 4, out);
            } else if (sum[3] > 0.5f) {
                for (int c = 0; c < 4; ++c) {
                    out[c] = ToByte(sum[c] / static_cast<float>(count));
                }
            } else {
                std::fill(out, out + 4, uint8_t{0});
            }
        }
    }
}

// kTie where a pixel's exact mean of some channel is half way between two bytes; kThresholdTie where that
// channel is alpha and the two bytes lie on both sides of a threshold of the next pass.
std::vector<uint8_t> ColorPassTies(const Pass &pass, const uint8_t *src, int radius) {
    std::vector<uint8_t> ties(static_cast<size_t>(pass.width) * pass.height, 0);
    for (int y = 0; y < pass.height; ++y) {
        for (int x = 0; x < pass.width; ++x) {
            long sum[4] = {0, 0, 0, 0};
            const int count = ColorSamples(pass, src, x, y, radius, [&](size_t s) {
                for (int c = 0; c < 4; ++c) {
                    sum[c] += src[4 * s + c];
                }
            });
            // A single sample is its own mean and a sum below 128 is written as zeros, so neither
            // can round two ways.
            if (count == 1 || sum[3] < kCoveredSum) {
                continue;
            }
            uint8_t &tie = ties[static_cast<size_t>(y) * pass.width + x];
            for (int c = 0; c < 4; ++c) {
                if (HalfWay(sum[c], count)) {
                    tie = std::max<uint8_t>(tie, ImageBlurReference::kTie);
                }
            }
            // A sum of 307 over 2 samples is a mean of 153.5: (614 - 2) / 4 = 153, and 154 is
            // kCountedByte, so rounding down instead would drop the sample from the next pass.
            const long below = (2 * sum[3] - count) / (2 * count);  // the lower of the two bytes at a tie
            if (HalfWay(sum[3], count) && (below + 1 == kCountedByte || below + 1 == kOpaqueByte)) {
                tie = ImageBlurReference::kThresholdTie;
            }
        }
    }
    return ties;
}

// A second-pass pixel inherits the strongest tie among the first-pass pixels it reads.
void Spread(const Pass &pass, const std::vector<uint8_t> &firstTies, int radius, std::vector<uint8_t> &ties) {
    for (int y = 0; y < pass.height; ++y) {
        for (int x = 0; x < pass.width; ++x) {
            uint8_t &tie = ties[static_cast<size_t>(y) * pass.width + x];
            // The window is read without the alpha test of ColorSamples, so a pixel may be marked
            // for a sample that its mean leaves out.
            for (int i = -(radius - 1); i < radius; ++i) {
                tie = std::max(tie, firstTies[Sample(pass, x, y, i)]);
            }
        }
    }
}

}  // namespace

void ImageBlurReference::BlurMask(const uint8_t *src, uint8_t *dst, int width, int height, int radius) {
    if (width <= 0 || height <= 0 || radius < 1) {
        return;
    }
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height);
    MaskPass({width, height, 1, 0}, src, rows.data(), radius);
    MaskPass({width, height, 0, 1}, rows.data(), dst, radius);
}

void ImageBlurReference::FillColor(const uint8_t *src, uint8_t *dst, int width, int height, int radius) {
    if (width <= 0 || height <= 0 || radius < 1) {
        return;
    }
    std::vector<uint8_t> rows(4 * static_cast<size_t>(width) * height);
    ColorPass({width, height, 1, 0}, src, rows.data(), radius);
    ColorPass({width, height, 0, 1}, rows.data(), dst, radius);
}

std::vector<uint8_t> ImageBlurReference::ColorTies(const uint8_t *src, int width, int height, int radius) {
    if (width <= 0 || height <= 0 || radius < 1) {
        return {};
    }
    const Pass rowsPass{width, height, 1, 0};
    const Pass columnsPass{width, height, 0, 1};
    std::vector<uint8_t> rows(4 * static_cast<size_t>(width) * height);
    ColorPass(rowsPass, src, rows.data(), radius);
    const std::vector<uint8_t> firstTies = ColorPassTies(rowsPass, src, radius);
    // The second pass is judged on the rounded bytes of the first, as FillColor reads them; Spread
    // then adds the doubts carried over from the first.
    std::vector<uint8_t> ties = ColorPassTies(columnsPass, rows.data(), radius);
    Spread(columnsPass, firstTies, radius, ties);
    return ties;
}
