/*
 * Turns disparity into depth in place: the values are shifted and scaled by the range found in the
 * map, blurred, and then inverted, so large disparity gives small depth. The blur writes to a
 * separate matrix, so each window reads values that are not yet blurred.
 */
#include "dollyrig/core/depth_map/disparity_to_depth.h"

#include <algorithm>
#include <cmath>

namespace OHOS::Media::Camera {

namespace {

constexpr int kBlurSize = 5;

}  // namespace

// Every sample has the weight 1 / size², and skipped samples are not made up for. On a map of ones
// with size 5, an inner pixel sums 25 x 0.04 = 1, but a corner reaches only 9 samples and gets
// 0.36. The size should be odd: 4 gives a radius of 2 and thus five samples per direction,
// weighted by 1/16.
template <typename T>
void manualBlur(Mat<T> const &src, Mat<T> &dst, int size) {
    dst.Create(src.rows, src.cols, 1, FORMAT_GRAY);
    if (dst.data == nullptr || dst.rows != src.rows || dst.cols != src.cols || src.data == nullptr || size < 1) {
        return;
    }
    const int radius = size / 2;
    const T weight = static_cast<T>((1.0 / size) / size);
    const int channels = src.channels;
    for (int r = 0; r < src.rows; ++r) {
        for (int c = 0; c < src.cols; ++c) {
            T sum = 0;
            for (int dr = -radius; dr <= radius; ++dr) {
                const int row = r + dr;
                if (row < 0 || row >= src.rows) {
                    continue;
                }
                for (int dc = -radius; dc <= radius; ++dc) {
                    const int col = c + dc;
                    if (col >= 0 && col < src.cols) {
                        sum = std::fma(src.data[(static_cast<size_t>(row) * src.cols + col) * channels], weight, sum);
                    }
                }
            }
            dst.data[static_cast<size_t>(r) * dst.cols + c] = sum;
        }
    }
}

// The template's body is visible only in this source file, so another element type needs its own
// instantiation here before other files can link to it.
template void manualBlur<float>(Mat<float> const &, Mat<float> &, int);

int DisparityToDepth(Mat<float> &map, unsigned short border, float scale, float minValue) {
    if (map.rows <= 2 * border || map.cols <= 2 * border || map.data == nullptr) {
        return -1;
    }
    const int channels = map.channels;
    const auto at = [&map, channels](int r, int c) -> float & {
        return map.data[(static_cast<size_t>(r) * map.cols + c) * channels];
    };
    float lowest = at(0, 0);
    float highest = at(0, 0);
    for (int r = border; r < map.rows - border; ++r) {
        for (int c = border; c < map.cols - border; ++c) {
            lowest = std::min(lowest, at(r, c));
            highest = std::max(highest, at(r, c));
        }
    }
    // A map with a single value would divide by zero; the factor 1 leaves it at 0 everywhere
    // instead.
    const float factor = highest == lowest ? 1.0f : 1.0f / (highest - lowest);
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.cols; ++c) {
            at(r, c) = (at(r, c) - lowest) * factor;
        }
    }
    Mat<float> blurred;
    manualBlur(map, blurred, kBlurSize);
    if (blurred.data == nullptr) {
        return -1;
    }
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.cols; ++c) {
            const float value = blurred.data[static_cast<size_t>(r) * blurred.cols + c];
            // With scale 3 and minValue 0.05, a value of 1 gives 1/3, 0.5 gives 0.667 and 0 gives
            // 20. minValue must be positive, as it alone keeps the divisor above zero.
            at(r, c) = 1.0f / std::max(std::min(value, 1.0f) * scale, minValue);
        }
    }
    return 0;
}

}  // namespace OHOS::Media::Camera
