/*
 * Replaces a window of a float matrix, in place, by its box mean, with border values repeated
 * outward. The cost per element does not grow with the filter size, because both sums are updated
 * rather than rebuilt. It returns 0 on success and 4 for an unusable window or a failed
 * allocation, in both cases before the window is changed.
 */
#include <algorithm>

#include "dollyrig/core/mesh/depth_inpainter.h"

namespace OHOS::Media::Camera {

namespace {

uint32_t Clamp(int64_t v, uint32_t n) { return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, int64_t{n} - 1)); }

}  // namespace

// Running sums: vertical sums of k rows per (clamped) column, slid down row by row, and a horizontal sum
// of k of them slid along each row.
uint32_t MeanFilter(PartialMatrix<float> &m, unsigned char size) {
    const uint32_t h = m.bottom > m.top ? m.bottom - m.top : 0;
    const uint32_t w = m.right > m.left ? m.right - m.left : 0;
    const int64_t r = size / 2;
    // One column sum for each position a window can touch: width 4 and size 3 give 6, for columns
    // 0, 0, 1, 2, 3, 3 after clamping.
    const int64_t span = int64_t{w} - 1 + size;
    if (h == 0 || w == 0 || span <= 0 || m.data == nullptr || h > m.rows || w > m.cols) {
        return 4;
    }
    Matrix<float> sums;
    // Results are kept apart because later rows still subtract original values of rows already
    // done.
    Matrix<float> result;
    if (!sums.Create(1, static_cast<uint32_t>(span), 1) || !result.Create(h, w, 1)) {
        return 4;
    }
    for (int64_t j = 0; j < span; ++j) {
        const uint32_t col = Clamp(j - r, w);
        float s = 0;
        for (int64_t i = -r; i <= r; ++i) {
            s += m.At(Clamp(i, h), col);
        }
        sums.data[j] = s;
    }
    const float area = static_cast<float>(size) * static_cast<float>(size);
    for (uint32_t row = 0; row < h; ++row) {
        if (row > 0) {
            // With r = 1, moving to row 1 drops row -1, clamped to 0, and adds row 2.
            const uint32_t leaving = Clamp(int64_t{row} - 1 - r, h);
            const uint32_t entering = Clamp(int64_t{row} + r, h);
            for (int64_t j = 0; j < span; ++j) {
                const uint32_t col = Clamp(j - r, w);
                sums.data[j] += m.At(entering, col) - m.At(leaving, col);
            }
        }
        float s = 0;
        for (int64_t j = 0; j < size && j < span; ++j) {
            s += sums.data[j];
        }
        result.At(row, 0) = s / area;
        for (uint32_t c = 1; c < w; ++c) {
            s += sums.data[c + size - 1] - sums.data[c - 1];
            result.At(row, c) = s / area;
        }
    }
    for (uint32_t row = 0; row < h; ++row) {
        for (uint32_t c = 0; c < w; ++c) {
            m.At(row, c) = result.At(row, c);
        }
    }
    return 0;
}

}  // namespace OHOS::Media::Camera
