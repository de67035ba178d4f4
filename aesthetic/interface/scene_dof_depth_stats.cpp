#include "aesthetic/interface/scene_dof_depth_stats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr float kRoiMinSpread = 0.01f;
constexpr float kLayerTolerance = 1e-6f;
constexpr float kLowQuantile = 0.05f;
constexpr float kHighQuantile = 0.95f;
constexpr float kSpanFactor = 0.100000024f;
constexpr float kMinSpan = 0.12f;
constexpr float kRangeMinStart = 100.0f;

// Eight depths compared a step, as two four-lane vectors that every x86-64 and ARM64 target holds in one
// register; a comparison gives -1 in every lane that holds.
typedef float Float4 __attribute__((vector_size(16)));
typedef int32_t Int4 __attribute__((vector_size(16)));
constexpr int64_t kLanes = 4;

int64_t quantileIndex(size_t count, float quantile) {
    return static_cast<int64_t>(std::round(static_cast<float>(count) * quantile));
}

}  // namespace

void CollectRectPixels(const float *depth, int width, const ClockRect &rect, std::vector<float> &values) {
    for (int64_t y = rect.top; y <= rect.bottom; ++y) {
        const float *row = depth + y * width;
        for (int64_t x = rect.left; x <= rect.right; ++x) {
            if (row[x] > 0.0f) {
                values.push_back(row[x]);
            }
        }
    }
}

bool ExtractRoiData(const ImageContext &context, std::vector<float> &values, float &min, float &max) {
    size_t expected = 0;
    for (const ClockRect &rect : context.rects) {
        const ClockRect c = GetClampedRect(rect, context.width, context.height);
        expected += static_cast<size_t>(c.right - c.left + 1) * static_cast<size_t>(c.bottom - c.top + 1);
    }
    values.reserve(expected);
    for (const ClockRect &rect : context.rects) {
        CollectRectPixels(context.depth, context.width, GetClampedRect(rect, context.width, context.height), values);
    }
    if (values.empty()) {
        AC_LOGE("CalSceneDofLogic FindOtsuThresholdWithROIs ExtractRoiData found no correct pixels");
        return false;
    }
    const auto range = std::minmax_element(values.begin(), values.end());
    min = *range.first;
    max = *range.second;
    return min < max - kRoiMinSpread;
}

void ComputeHistogram(const std::vector<float> &values, float min, float max, std::vector<int> &histogram) {
    if (histogram.empty()) {
        return;
    }
    const float lastBin = static_cast<float>(histogram.size() - 1);
    for (const float v : values) {
        const float position = ((v - min) / (max - min)) * lastBin;
        // Values come from [min, max]; anything else (or NaN from infinite depths) lands on an end bin.
        size_t bin = 0;
        if (position >= lastBin) {
            bin = histogram.size() - 1;
        } else if (position > 0.0f) {
            bin = static_cast<size_t>(position);
        }
        ++histogram[bin];
    }
}

int SolveOtsuBestBin(const std::vector<int> &histogram, int total) {
    if (histogram.empty()) {
        return 0;
    }
    double sumAll = 0.0;
    for (size_t i = 0; i < histogram.size(); ++i) {
        sumAll += static_cast<double>(i) * histogram[i];
    }
    int64_t cumulative = 0;
    double sumB = 0.0;
    int best = 0;
    double bestVariance = 0.0;
    for (size_t i = 0; i < histogram.size(); ++i) {
        cumulative += histogram[i];
        if (cumulative == 0) {
            continue;
        }
        if (cumulative == total) {
            break;
        }
        sumB += static_cast<double>(i) * histogram[i];
        const double front = static_cast<double>(cumulative);
        const double back = static_cast<double>(total - cumulative);
        const double diff = sumB / front - (sumAll - sumB) / back;
        const double variance = diff * (front * back * diff);
        if (variance > bestVariance) {
            best = static_cast<int>(i);
            bestVariance = variance;
        }
    }
    return best;
}

float CalculateStandardDeviation(const std::vector<int> &histogram, int total, float min, float max) {
    if (total < 1 || min >= max || histogram.size() < 2) {
        return 0.0f;
    }
    double weighted = 0.0;
    for (size_t i = 0; i < histogram.size(); ++i) {
        weighted += static_cast<double>(i) * histogram[i];
    }
    const double mean = weighted / total;
    double variance = 0.0;
    for (size_t i = 0; i < histogram.size(); ++i) {
        const double d = static_cast<double>(i) - mean;
        variance += d * d * histogram[i];
    }
    const float binWidth = (max - min) / static_cast<float>(histogram.size() - 1);
    const double width = binWidth;
    return static_cast<float>(std::sqrt(variance / total * width * width));
}

int FindLayerByDepth(const DepthLayers &layers, float depth) {
    if (layers.empty()) {
        return 0;
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        if (depth < layers[i][1] + kLayerTolerance && depth > layers[i][0] - kLayerTolerance) {
            return static_cast<int>(i);
        }
    }
    return depth >= layers[0][0] + kLayerTolerance ? static_cast<int>(layers.size() - 1) : 0;
}

int GetOverlapCount(const ClockRect &rect, const float *depth, int width, float threshold) {
    if (rect.top >= rect.bottom) {
        return 0;
    }
    const int64_t columns = static_cast<int64_t>(rect.right) - rect.left;
    if (columns <= 0) {
        return 0;
    }
    const Float4 limit = Float4{} + threshold;
    Int4 low = Int4{};
    Int4 high = Int4{};
    int64_t tail = 0;
    for (int64_t y = rect.top; y < rect.bottom; ++y) {
        const float *row = depth + y * width + rect.left;
        int64_t x = 0;
        for (; x + 2 * kLanes <= columns; x += 2 * kLanes) {
            Float4 first;
            Float4 second;
            std::memcpy(&first, row + x, sizeof(first));
            std::memcpy(&second, row + x + kLanes, sizeof(second));
            low -= (first < limit);
            high -= (second < limit);
        }
        for (; x < columns; ++x) {
            tail += row[x] < threshold ? 1 : 0;
        }
    }
    int64_t count = tail;
    for (int64_t i = 0; i < kLanes; ++i) {
        count += static_cast<int64_t>(low[i]) + high[i];
    }
    return static_cast<int>(count);
}

void FindDepthRangeQuantile(std::vector<float> &values, float &min, float &max) {
    const size_t n = values.size();
    const int64_t i5 = quantileIndex(n, kLowQuantile);
    const int64_t i95 = quantileIndex(n, kHighQuantile);
    float p5 = 0.0f;
    float p95 = 0.0f;
    if (n > 0) {
        if (static_cast<size_t>(i5) < n) {
            std::nth_element(values.begin(), values.begin() + i5, values.end());
            p5 = values[i5];
        }
        if (static_cast<size_t>(i95) < n) {
            std::nth_element(values.begin() + i5, values.begin() + i95, values.end());
            p95 = values[i95];
        } else {
            // Fewer than ten values: the upper quantile is the largest value.
            p95 = *std::max_element(values.begin() + i5, values.end());
        }
    }
    const float span = std::max((p95 - p5) * kSpanFactor, kMinSpan);
    const float lower = p5 - span;
    const float upper = p95 + span;
    AC_LOGI("CalSceneDofLogic: ExtractStableDepthRange lowerBound:%f, upperBound:%f, p95:%f, p5:%f, adaptiveSpan:%f",
            lower, upper, p95, p5, span);
    min = kRangeMinStart;
    max = 0.0f;
    for (const float v : values) {
        if (v >= lower && v <= upper) {
            min = std::min(min, v);
            max = std::max(max, v);
        }
    }
}
