// Area-interpolation resize: integral shrinking copies, general shrinking averages areas (the scheme
// of OpenCV's area interpolation), enlarging is bilinear with 11-bit fixed-point weights.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/image_resize.h"

namespace OHOS::Media::Camera {
namespace {

// Float routines log as "Recorder", byte routines as "Dollyrig".
#define RESIZE_LOGD(T, ...) (std::is_same_v<T, float> ? REC_LOGD(__VA_ARGS__) : DR_LOGD(__VA_ARGS__))
#define RESIZE_LOGE_AT(T, func, ...) \
    (std::is_same_v<T, float> ? REC_LOGE_AT(func, __VA_ARGS__) : DR_LOGE_AT(func, __VA_ARGS__))

constexpr int kStackTableEntries = 94;
constexpr int kStackRowStarts = 265;
constexpr int kStackRowFloats = 265;
constexpr double kTableEpsilon = 1e-3;

// A buffer of n values on the stack when n is below N, else on the heap.
template <typename V, int N>
class ScratchBuffer {
public:
    explicit ScratchBuffer(size_t n) : size_(n) {
        if (n >= static_cast<size_t>(N)) {
            heap_.resize(n);
            data_ = heap_.data();
        } else {
            data_ = stack_;
        }
    }
    V *data() { return data_; }
    V &operator[](size_t i) { return data_[i]; }
    size_t size() const { return size_; }

private:
    V stack_[N > 0 ? N : 1];
    std::vector<V> heap_;
    V *data_ = nullptr;
    size_t size_ = 0;
};

struct AreaEntry {
    int source = 0;  // source index x channels
    int dest = 0;    // destination index x channels
    float weight = 0;
};

// Ceil and floor as round-to-nearest corrected by one.
int RoundCeil(double value) {
    const int i = static_cast<int>(std::lround(value));
    return i + (i < value ? 1 : 0);
}
int RoundFloor(double value) {
    const int i = static_cast<int>(std::lround(value));
    return i - (i > value ? 1 : 0);
}

// Appends the (source, destination, weight) entries of one axis; returns how many were written.
int ComputeAreaTable(int sourceLength, int destLength, double scale, int cn, AreaEntry *table) {
    int count = 0;
    for (int d = 0; d < destLength; ++d) {
        const double f1 = d * scale;
        const double f2 = f1 + scale;
        const double cell = std::min(scale, sourceLength - f1);
        int s1 = RoundCeil(f1);
        const int s2 = std::min(RoundFloor(f2), sourceLength - 1);
        s1 = std::min(s1, s2);
        if (s1 - f1 > kTableEpsilon) {
            table[count++] = {(s1 - 1) * cn, d * cn, static_cast<float>((s1 - f1) / cell)};
        }
        for (int i = s1; i < s2; ++i) {
            table[count++] = {i * cn, d * cn, static_cast<float>(1.0 / cell)};
        }
        if (f2 - s2 > kTableEpsilon) {
            table[count++] = {s2 * cn, d * cn, static_cast<float>(std::min(std::min(f2 - s2, 1.0), cell) / cell)};
        }
    }
    return count;
}

template <typename T>
T StoreValue(float value) {
    if constexpr (std::is_same_v<T, float>) {
        return value;
    } else {
        // Truncation toward zero, kept inside the byte range against rounding of the weights.
        const int v = static_cast<int>(value);
        return static_cast<T>(std::clamp(v, 0, 255));
    }
}

// buf[dx + c] += S[sx + c] * alpha over the horizontal table; channels 1, 3 and 4 only.
template <typename T>
void AccumulateRow(const T *row, const AreaEntry *xtab, int xcount, int cn, float *buf) {
    if (cn == 1) {
        for (int k = 0; k < xcount; ++k) {
            buf[xtab[k].dest] += static_cast<float>(row[xtab[k].source]) * xtab[k].weight;
        }
    } else if (cn == 3) {
        for (int k = 0; k < xcount; ++k) {
            const T *s = row + xtab[k].source;
            float *d = buf + xtab[k].dest;
            const float alpha = xtab[k].weight;
            d[0] += static_cast<float>(s[0]) * alpha;
            d[1] += static_cast<float>(s[1]) * alpha;
            d[2] += static_cast<float>(s[2]) * alpha;
        }
    } else {
        for (int k = 0; k < xcount; ++k) {
            const T *s = row + xtab[k].source;
            float *d = buf + xtab[k].dest;
            const float alpha = xtab[k].weight;
            d[0] += static_cast<float>(s[0]) * alpha;
            d[1] += static_cast<float>(s[1]) * alpha;
            d[2] += static_cast<float>(s[2]) * alpha;
            d[3] += static_cast<float>(s[3]) * alpha;
        }
    }
}

// sum[x] = beta * buf[x], or sum[x] += beta * buf[x]: one multiply and at most one add per value, in
// blocks of 16 and 8 that the compiler vectorises, the scalar formula for the rest.
void SetWeightedRow(float *sum, const float *buf, float beta, int n) {
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        for (int k = 0; k < 16; ++k) sum[x + k] = beta * buf[x + k];
    }
    for (; x + 8 <= n; x += 8) {
        for (int k = 0; k < 8; ++k) sum[x + k] = beta * buf[x + k];
    }
    for (; x < n; ++x) sum[x] = beta * buf[x];
}
void AddWeightedRow(float *sum, const float *buf, float beta, int n) {
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        for (int k = 0; k < 16; ++k) sum[x + k] += beta * buf[x + k];
    }
    for (; x + 8 <= n; x += 8) {
        for (int k = 0; k < 8; ++k) sum[x + k] += beta * buf[x + k];
    }
    for (; x < n; ++x) sum[x] += beta * buf[x];
}

template <typename T>
void WriteRow(T *dst, const float *sum, int n) {
    if constexpr (std::is_same_v<T, float>) {
        std::memcpy(dst, sum, static_cast<size_t>(n) * sizeof(float));
    } else {
        int x = 0;
        for (; x + 16 <= n; x += 16) {
            for (int k = 0; k < 16; ++k) dst[x + k] = StoreValue<T>(sum[x + k]);
        }
        for (; x + 8 <= n; x += 8) {
            for (int k = 0; k < 8; ++k) dst[x + k] = StoreValue<T>(sum[x + k]);
        }
        for (; x < n; ++x) dst[x] = StoreValue<T>(sum[x]);
    }
}

template <typename T>
void ZoomOutGeneral(const Mat<T> &src, Mat<T> &dst, double scaleX, double scaleY) {
    const int cn = src.channels;
    const int rowValues = dst.cols * cn;
    const bool supported = cn == 1 || cn == 3 || cn == 4;
    const size_t tableEntries = static_cast<size_t>(src.rows + src.cols) * 2;
    ScratchBuffer<AreaEntry, kStackTableEntries> xtab(tableEntries);
    ScratchBuffer<AreaEntry, kStackTableEntries> ytab(tableEntries);
    const int xcount = ComputeAreaTable(src.cols, dst.cols, scaleX, cn, xtab.data());
    const int ycount = ComputeAreaTable(src.rows, dst.rows, scaleY, 1, ytab.data());

    // First vertical entry of each destination row, and the table length at the end.
    ScratchBuffer<int, kStackRowStarts> rowStarts(static_cast<size_t>(dst.rows) + 1);
    int rowsSeen = 0;
    int previousRow = -1;
    for (int k = 0; k < ycount; ++k) {
        if (ytab[k].dest != previousRow) {
            rowStarts[rowsSeen++] = k;
            previousRow = ytab[k].dest;
        }
    }
    rowStarts[rowsSeen] = ycount;

    ScratchBuffer<float, kStackRowFloats> buf(static_cast<size_t>(rowValues));
    ScratchBuffer<float, kStackRowFloats> sum(static_cast<size_t>(rowValues));
    std::fill(sum.data(), sum.data() + rowValues, 0.0f);

    const size_t srcStep = static_cast<size_t>(src.cols) * cn;
    for (int r = 0; r < rowsSeen; ++r) {
        const int dy = ytab[rowStarts[r]].dest;
        for (int k = rowStarts[r]; k < rowStarts[r + 1]; ++k) {
            std::fill(buf.data(), buf.data() + rowValues, 0.0f);
            if (supported) {
                AccumulateRow(src.data + static_cast<size_t>(ytab[k].source) * srcStep, xtab.data(), xcount, cn,
                              buf.data());
            } else {
                RESIZE_LOGE_AT(T, __func__, "Channel number is not support, channel is %{public}d", cn);
            }
            if (k == rowStarts[r]) {
                SetWeightedRow(sum.data(), buf.data(), ytab[k].weight, rowValues);
            } else {
                AddWeightedRow(sum.data(), buf.data(), ytab[k].weight, rowValues);
            }
        }
        WriteRow(dst.data + static_cast<size_t>(dy) * rowValues, sum.data(), rowValues);
    }
}

template <typename T>
bool SameShape(const Mat<T> &a, const Mat<T> &b) {
    return a.rows == b.rows && a.cols == b.cols && a.channels == b.channels;
}

bool UsableImage(int rows, int cols, int channels, const void *data) {
    return rows > 0 && cols > 0 && channels > 0 && data != nullptr;
}

// Rounded to nearest (halves away from zero) and kept in 16 bits.
int FixedWeight(float value) {
    const long rounded = std::lround(static_cast<double>(value));
    return static_cast<int>(std::clamp(rounded, -32768L, 32767L));
}

struct AxisSample {
    int first = 0;  // source index of the first sample
    int second = 0;
    int w0 = 0;  // weights of first and second, summing to 2048
    int w1 = 0;
};

// One enlarged axis: the source pair and weights of each destination index.
std::vector<AxisSample> ZoomInAxis(int destLength, int sourceLength, double scale, double inv) {
    std::vector<AxisSample> samples(static_cast<size_t>(destLength));
    for (int i = 0; i < destLength; ++i) {
        int s = static_cast<int>(std::floor(i * scale));
        const float f = static_cast<float>((i + 1) - (s + 1) * inv);
        int w0 = (f <= 0 || s < 0) ? 2048 : FixedWeight((1.0f - (f - std::floor(f))) * 2048.0f);
        s = std::max(s, 0);
        int w1 = static_cast<int16_t>(2048 - w0);
        AxisSample &sample = samples[static_cast<size_t>(i)];
        if (sourceLength == 1) {
            sample = {0, 0, w0, w1};  // the single row or column serves both samples
        } else if (s >= sourceLength - 1) {
            sample = {sourceLength - 2, sourceLength - 1, 0, 2048};  // whole weight on the last one
        } else {
            sample = {s, s + 1, w0, w1};
        }
    }
    return samples;
}

}  // namespace

template <typename T>
int ResizeArea(const Mat<T> &src, Mat<T> &dst) {
    if (src.channels != dst.channels) {
        RESIZE_LOGE_AT(T, __func__, "Source image channel number height must be equal to dst image channel!");
        return -1;
    }
    if (!UsableImage(src.rows, src.cols, src.channels, src.data) ||
        !UsableImage(dst.rows, dst.cols, dst.channels, dst.data)) {
        RESIZE_LOGE_AT(T, __func__, "mat input error");
        return -1;
    }
    const double scaleX = static_cast<double>(src.cols) / dst.cols;
    const double scaleY = static_cast<double>(src.rows) / dst.rows;
    RESIZE_LOGD(T, "scale_x = %{public}f, scale_y = %{public}f", scaleX, scaleY);
    const int iscaleX = static_cast<int>(std::lround(scaleX));
    const int iscaleY = static_cast<int>(std::lround(scaleY));
    RESIZE_LOGD(T, "iscale_x = %{public}d, iscale_y = %{public}d", iscaleX, iscaleY);
    const bool fast = std::abs(scaleX - iscaleX) < DBL_EPSILON && std::abs(scaleY - iscaleY) < DBL_EPSILON;
    RESIZE_LOGD(T, "is_area_fast = %{public}d", fast ? 1 : 0);
    if (scaleX >= 1 && scaleY >= 1) {
        return ResizeAreaZoomOut(src, dst, fast, scaleX, scaleY);
    }
    return ResizeAreaZoomIn(src, dst, scaleX, scaleY);
}

template <typename T>
int ResizeAreaZoomOut(const Mat<T> &src, Mat<T> &dst, bool fast, double scaleX, double scaleY) {
    if (SameShape(src, dst)) {
        if (src.data != dst.data) {
            std::memmove(dst.data, src.data, static_cast<size_t>(src.rows) * src.cols * src.channels * sizeof(T));
        }
        return 0;
    }
    if (!fast) {
        ZoomOutGeneral(src, dst, scaleX, scaleY);
        return 0;
    }
    const int cn = src.channels;
    const size_t srcStep = static_cast<size_t>(src.cols) * cn;
    const size_t dstStep = static_cast<size_t>(dst.cols) * cn;
    for (int y = 0; y < dst.rows; ++y) {
        const int sy = std::min(static_cast<int>(y * scaleY), src.rows - 1);
        const T *srcRow = src.data + static_cast<size_t>(sy) * srcStep;
        T *dstRow = dst.data + static_cast<size_t>(y) * dstStep;
        for (int x = 0; x < dst.cols; ++x) {
            const int sx = std::min(static_cast<int>(x * scaleX), src.cols - 1);
            std::memcpy(dstRow + static_cast<size_t>(x) * cn, srcRow + static_cast<size_t>(sx) * cn, cn * sizeof(T));
        }
    }
    return 0;
}

template <typename T>
int ResizeAreaZoomIn(const Mat<T> &src, Mat<T> &dst, double scaleX, double scaleY) {
    const double invX = 1.0 / scaleX;
    const double invY = 1.0 / scaleY;
    RESIZE_LOGD(T, "inv_scale_x = %{public}f, inv_scale_y = %{public}f", invX, invY);
    if (src.channels != dst.channels) {
        RESIZE_LOGE_AT(T, __func__, "Source image channel number height must be equal to dst image channel!");
        return -1;
    }
    const int cn = src.channels;
    const std::vector<AxisSample> xs = ZoomInAxis(dst.cols, src.cols, scaleX, invX);
    const std::vector<AxisSample> ys = ZoomInAxis(dst.rows, src.rows, scaleY, invY);
    const size_t srcStep = static_cast<size_t>(src.cols) * cn;
    for (int y = 0; y < dst.rows; ++y) {
        const AxisSample &sy = ys[static_cast<size_t>(y)];
        const T *top = src.data + static_cast<size_t>(sy.first) * srcStep;
        const T *bottom = src.data + static_cast<size_t>(sy.second) * srcStep;
        T *out = dst.data + static_cast<size_t>(y) * dst.cols * cn;
        for (int x = 0; x < dst.cols; ++x) {
            const AxisSample &sx = xs[static_cast<size_t>(x)];
            const size_t l = static_cast<size_t>(sx.first) * cn;
            const size_t r = static_cast<size_t>(sx.second) * cn;
            for (int c = 0; c < cn; ++c) {
                if constexpr (std::is_same_v<T, float>) {
                    const float v = top[l + c] * static_cast<float>(sx.w0 * sy.w0) +
                                    bottom[l + c] * static_cast<float>(sx.w0 * sy.w1) +
                                    top[r + c] * static_cast<float>(sx.w1 * sy.w0) +
                                    bottom[r + c] * static_cast<float>(sx.w1 * sy.w1);
                    out[static_cast<size_t>(x) * cn + c] = v * (1.0f / 4194304.0f);
                } else {
                    const int32_t v = top[l + c] * sx.w0 * sy.w0 + bottom[l + c] * sx.w0 * sy.w1 +
                                      top[r + c] * sx.w1 * sy.w0 + bottom[r + c] * sx.w1 * sy.w1;
                    out[static_cast<size_t>(x) * cn + c] = static_cast<T>(static_cast<int>(v * (1.0 / 4194304.0)));
                }
            }
        }
    }
    return 0;
}

template int ResizeArea<unsigned char>(const Mat<unsigned char> &, Mat<unsigned char> &);
template int ResizeArea<float>(const Mat<float> &, Mat<float> &);
template int ResizeAreaZoomOut<unsigned char>(const Mat<unsigned char> &, Mat<unsigned char> &, bool, double, double);
template int ResizeAreaZoomOut<float>(const Mat<float> &, Mat<float> &, bool, double, double);
template int ResizeAreaZoomIn<unsigned char>(const Mat<unsigned char> &, Mat<unsigned char> &, double, double);
template int ResizeAreaZoomIn<float>(const Mat<float> &, Mat<float> &, double, double);

}  // namespace OHOS::Media::Camera
