/*
 * Smooths a depth map near depth jumps while leaving pixels far from them unchanged. Process
 * copies the map into a padded buffer and runs one pass per window size, with two buffers taking
 * turns as input and output; the last pass writes into the caller's map. A pass marks holes and
 * both sides of each disparity jump as invalid, pads the borders and counts invalid pixels. A
 * pixel whose window has no invalid pixel keeps its depth; others take about the median of the
 * window's valid depths. Sorted columns and the sorted window are kept in members between
 * neighbouring pixels, so one object must not run two calls at once.
 */
#include "dollyrig/core/mesh/sparse_bilateral_filter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace OHOS::Media::Camera {

namespace {

// Keeps the division finite for a zero depth, whose disparity becomes 100000. That is a jump
// against ordinary neighbours, so pixels beside a hole are normally marked invalid too.
constexpr float kMinDepth = 0.00001f;
constexpr uint32_t kMaxPaddedSide = 65535;

}  // namespace

// Repeats the box's border values outward by `pad` pixels, overwriting what is there: a row 3 7
// padded by 2 becomes 3 3 3 7 7 7. It returns false, with nothing written, when the padding would
// leave the matrix.
template <typename T>
bool EdgePadC1(Matrix<T> &m, const BoxRect &box, unsigned char pad) {
    if (pad == 0) {
        return true;
    }
    if (box.top < pad || box.left < pad || !box.Valid() || box.bottom > m.rows || box.right > m.cols ||
        uint32_t{box.bottom} + pad > m.rows || uint32_t{box.right} + pad > m.cols) {
        return false;
    }
    for (uint32_t r = box.top; r < box.bottom; ++r) {
        const T first = m.At(r, box.left);
        const T last = m.At(r, box.right - 1u);
        for (uint32_t p = 1; p <= pad; ++p) {
            m.At(r, box.left - p) = first;
            m.At(r, box.right - 1u + p) = last;
        }
    }
    // Whole padded rows are copied, sides included, so the corners are filled as well. The sides
    // must therefore be padded first.
    const uint32_t from = box.left - pad;
    const uint32_t to = uint32_t{box.right} + pad;
    for (uint32_t p = 1; p <= pad; ++p) {
        std::copy(&m.At(box.top, from), &m.At(box.top, from) + (to - from), &m.At(box.top - p, from));
        std::copy(&m.At(box.bottom - 1u, from), &m.At(box.bottom - 1u, from) + (to - from),
                  &m.At(box.bottom - 1u + p, from));
    }
    return true;
}

// The template is defined in this source file, so other files can link only against the types
// instantiated here.
template bool EdgePadC1<float>(Matrix<float> &, const BoxRect &, unsigned char);
template bool EdgePadC1<bool>(Matrix<bool> &, const BoxRect &, unsigned char);

// Adds 1/n up n / 2 times and steps back one index if the sum passes 0.5. For 5 values the sum is
// about 0.4 and the index is 2, the middle; for 4 it is exactly 0.5 and the index is 2, the upper
// middle. For other even counts float rounding can decide between the two middle values.
uint32_t GetAccumulateHalfIdx(uint32_t n) {
    const uint32_t half = n / 2;
    if (n < 2) {
        return half;
    }
    const float step = 1.0f / static_cast<float>(n);
    float sum = 0.0f;
    for (uint32_t i = 0; i < half; ++i) {
        sum += step;
    }
    return sum > 0.5f ? half - 1 : half;
}

SparseBilateralFilter::SparseBilateralFilter(float threshold, std::vector<unsigned char> sizes)
    : threshold_(threshold), sizes_(std::move(sizes)) {}

// Returns 1 for a missing map, 2 for an empty one or failed padding, and 3 when the padded size is
// too large or memory runs out. Each of these comes before the first write to the map, so it is
// then unchanged.
uint32_t SparseBilateralFilter::Process(RawMatHW<float> *depth) {
    if (depth == nullptr || depth->data == nullptr) {
        return 1;
    }
    if (depth->height == 0 || depth->width == 0) {
        return 2;
    }
    if (sizes_.empty()) {
        return 0;
    }
    target_ = depth;
    uint32_t pad = 0;
    for (unsigned char size : sizes_) {
        pad = std::max<uint32_t>(pad, size / 2u);
    }
    // 32-bit sums: a padded side past 16 bits would not fit the working box.
    const uint64_t rows = uint64_t{depth->height} + 2 * pad;
    const uint64_t cols = uint64_t{depth->width} + 2 * pad;
    if (rows > kMaxPaddedSide || cols > kMaxPaddedSide) {
        return 3;
    }
    Matrix<bool> mask;
    Matrix<float> disparity;
    Matrix<float> buffers[2];
    invalidSums_.Free();
    const auto r32 = static_cast<uint32_t>(rows);
    const auto c32 = static_cast<uint32_t>(cols);
    // The sums need one more row and column than the mask for their leading zeros.
    if (!mask.Create(r32, c32, 1) || !disparity.Create(r32, c32, 1) || !buffers[0].Create(r32, c32, 1) ||
        !buffers[1].Create(r32, c32, 1) || !invalidSums_.Create(r32 + 1, c32 + 1, 1)) {
        invalidSums_.Free();
        return 3;
    }
    box_ = BoxRect{static_cast<uint16_t>(pad), static_cast<uint16_t>(pad), static_cast<uint16_t>(depth->height + pad),
                   static_cast<uint16_t>(depth->width + pad)};
    FillInputDepth(&buffers[0]);
    uint32_t code = 0;
    for (size_t i = 0; i < sizes_.size() && code == 0; ++i) {
        // With three sizes, pass 0 reads buffer 0 and fills 1, pass 1 reads 1 and fills 0, and
        // pass 2 reads 0 and writes to the caller's map.
        Matrix<float> &in = buffers[i % 2];
        Matrix<float> *out = i + 1 == sizes_.size() ? nullptr : &buffers[(i + 1) % 2];
        code = SparseBilateralFilteringOnce(mask, disparity, in, out, sizes_[i]);
    }
    invalidSums_.Free();
    return code;
}

void SparseBilateralFilter::FillInputDepth(Matrix<float> *buffer) {
    for (uint32_t r = 0; r < target_->height; ++r) {
        const float *row = target_->data + size_t{r} * target_->width;
        std::copy(row, row + target_->width, &buffer->At(r + box_.top, box_.left));
    }
}

uint32_t SparseBilateralFilter::SparseBilateralFilteringOnce(Matrix<bool> &mask, Matrix<float> &disparity,
                                                             Matrix<float> &in, Matrix<float> *out,
                                                             unsigned char size) {
    for (uint32_t r = box_.top; r < box_.bottom; ++r) {
        for (uint32_t c = box_.left; c < box_.right; ++c) {
            const float d = in.At(r, c);
            disparity.At(r, c) = 1.0f / std::max(d, kMinDepth);
            mask.At(r, c) = d != 0.0f;
        }
    }
    // Needs its own loop: it reads disparities to the right and below, and the loop above would
    // set marks made here back to valid. Looking only right and down still covers each adjacent
    // pair once. With a threshold of 0.1, depths 1 and 2 differ by 0.5 in disparity and are both
    // marked, while 10 and 20 differ by 0.05 and stay.
    for (uint32_t r = box_.top; r < box_.bottom; ++r) {
        for (uint32_t c = box_.left; c < box_.right; ++c) {
            const float here = disparity.At(r, c);
            if (r + 1 < box_.bottom && std::fabs(here - disparity.At(r + 1, c)) > threshold_) {
                mask.At(r, c) = false;
                mask.At(r + 1, c) = false;
            }
            if (c + 1 < box_.right && std::fabs(here - disparity.At(r, c + 1)) > threshold_) {
                mask.At(r, c) = false;
                mask.At(r, c + 1) = false;
            }
        }
    }
    // Padding starts one pixel inside the box, so the outer ring takes its inner neighbours' values.
    const BoxRect inner{static_cast<uint16_t>(box_.top + 1), static_cast<uint16_t>(box_.left + 1),
                        static_cast<uint16_t>(box_.bottom - 1), static_cast<uint16_t>(box_.right - 1)};
    // The extra pixel makes up for the inner box starting one further in: for size 7, padding by 4
    // reaches 3 pixels beyond the image, which is the window radius.
    const auto pad = static_cast<unsigned char>(size / 2 + 1);
    if (!EdgePadC1(in, inner, pad) || !EdgePadC1(mask, inner, pad)) {
        return 2;
    }
    // Must follow the padding, because windows at the image border also count padded pixels.
    CountInvalid(mask);
    // Sizes 4 and 5 both give radius 2, a window of 5 by 5.
    const uint32_t radius = size / 2u;
    std::vector<float> values;
    values.reserve(size_t{size} * size);
    sortedValid_ = false;
    columnTags_.assign(columnTags_.size(), UINT64_MAX);  // the buffers changed since the last pass
    for (uint32_t r = box_.top; r < box_.bottom; ++r) {
        float *targetRow = target_->data + size_t{r - box_.top} * target_->width;
        for (uint32_t c = box_.left; c < box_.right; ++c) {
            const float v = SparseBilateralFilteringProcWindow(
                mask, in, values, radius, CoordYX{static_cast<uint16_t>(r), static_cast<uint16_t>(c)});
            if (out != nullptr) {
                out->At(r, c) = v;
            } else {
                targetRow[c - box_.left] = v;
            }
        }
    }
    return 0;
}

float SparseBilateralFilter::SparseBilateralFilteringProcWindow(const Matrix<bool> &mask, const Matrix<float> &depth,
                                                                std::vector<float> &values, uint32_t radius,
                                                                CoordYX pos) {
    // These unsigned subtractions hold because box_ starts at least the largest radius from the
    // buffer's edge.
    const uint32_t top = pos.y - radius;
    const uint32_t left = pos.x - radius;
    const uint32_t bottom = pos.y + radius + 1;
    const uint32_t right = pos.x + radius + 1;
    const float here = depth.At(pos.y, pos.x);
    // The sorted state is left alone here, so the next pixel no longer follows sortedFor_ and its
    // window is rebuilt if needed.
    if (InvalidInWindow(top, left, bottom, right) == 0) {
        return here;
    }
    // `values` holds the window's valid depths in ascending order; the window one column to the left is
    // slid by dropping its first column and merging in the new last one.
    const bool slide =
        sortedFor_.y == pos.y && sortedFor_.x + 1u == pos.x && sortedRadius_ == radius && sortedValid_ && left > 0;
    if (slide) {
        const std::vector<float> &leaving = SortedColumn(mask, depth, pos.y, radius, left - 1);
        const std::vector<float> &entering = SortedColumn(mask, depth, pos.y, radius, right - 1);
        merged_.resize(values.size() + entering.size());
        const float *gone = leaving.data();
        const float *goneEnd = gone + leaving.size();
        const float *come = entering.data();
        const float *comeEnd = come + entering.size();
        float *out = merged_.data();
        for (const float v : values) {
            // Equal depths are interchangeable, so one copy is dropped for each leaving value.
            // From 2 3 3 5, with 3 leaving and 4 entering, the result is 2 3 4 5.
            if (gone != goneEnd && v == *gone) {
                ++gone;
                continue;
            }
            while (come != comeEnd && *come < v) {
                *out++ = *come++;
            }
            *out++ = v;
        }
        while (come != comeEnd) {
            *out++ = *come++;
        }
        merged_.resize(static_cast<size_t>(out - merged_.data()));
        values.swap(merged_);
    } else {
        values.clear();
        for (uint32_t c = left; c < right; ++c) {
            const std::vector<float> &column = SortedColumn(mask, depth, pos.y, radius, c);
            values.insert(values.end(), column.begin(), column.end());
        }
        std::sort(values.begin(), values.end());
    }
    sortedFor_ = pos;
    sortedRadius_ = radius;
    sortedValid_ = true;
    // An empty list is still recorded above, so the next window can slide from it.
    if (values.empty()) {
        return here;
    }
    return values[MedianIndex(values.size())];
}

// GetAccumulateHalfIdx is a loop of n / 2 additions; each count is worked out once.
size_t SparseBilateralFilter::MedianIndex(size_t n) {
    // UINT32_MAX marks a count not worked out yet. The index depends on the count alone, so
    // entries stay good across passes and calls.
    if (n >= medianIndex_.size()) {
        medianIndex_.resize(n + 1, UINT32_MAX);
    }
    if (medianIndex_[n] == UINT32_MAX) {
        medianIndex_[n] = GetAccumulateHalfIdx(static_cast<uint32_t>(n));
    }
    return medianIndex_[n];
}

// The valid depths of window column `col` around row `row`, ascending; the last 2R + 2 columns are kept.
const std::vector<float> &SparseBilateralFilter::SortedColumn(const Matrix<bool> &mask, const Matrix<float> &depth,
                                                              uint32_t row, uint32_t radius, uint32_t col) {
    // The window spans 2R + 1 columns, and the extra slot keeps the leaving one apart from the
    // entering one. For radius 1 there are 4 slots: moving to columns 5 to 7 uses slot 0 for
    // column 4 and slot 3 for column 7, so both references stay valid.
    const size_t ring = 2 * size_t{radius} + 2;
    if (columns_.size() != ring) {
        columns_.assign(ring, {});
        columnTags_.assign(ring, UINT64_MAX);
    }
    const size_t slot = col % ring;
    // The tag names row and column but not the buffer, which is why each pass resets the tags.
    // Moving to another row makes the old tags mismatch, so columns are rebuilt when next asked
    // for.
    const uint64_t tag = (uint64_t{row} << 32) | col;
    std::vector<float> &column = columns_[slot];
    if (columnTags_[slot] == tag) {
        return column;
    }
    column.clear();
    for (uint32_t r = row - radius; r <= row + radius; ++r) {
        if (mask.At(r, col)) {
            column.push_back(depth.At(r, col));
        }
    }
    std::sort(column.begin(), column.end());
    columnTags_[slot] = tag;
    return column;
}

// Invalid counts of every window in constant time: sums(r, c) holds the invalid pixels above and left.
void SparseBilateralFilter::CountInvalid(const Matrix<bool> &mask) {
    const uint32_t cols = mask.cols;
    for (uint32_t c = 0; c <= cols; ++c) {
        invalidSums_.At(0, c) = 0;
    }
    for (uint32_t r = 0; r < mask.rows; ++r) {
        uint32_t rowSum = 0;
        invalidSums_.At(r + 1, 0) = 0;
        for (uint32_t c = 0; c < cols; ++c) {
            rowSum += mask.At(r, c) ? 0u : 1u;
            invalidSums_.At(r + 1, c + 1) = invalidSums_.At(r, c + 1) + rowSum;
        }
    }
}

// Bottom and right are exclusive. The top-left block is added back because both subtractions
// remove it. With only the top-left pixel of a 2 by 2 mask valid, the window of the bottom-right
// pixel gives 3 + 0 - 1 - 1 = 1.
uint32_t SparseBilateralFilter::InvalidInWindow(uint32_t top, uint32_t left, uint32_t bottom, uint32_t right) const {
    return invalidSums_.At(bottom, right) + invalidSums_.At(top, left) - invalidSums_.At(top, right) -
           invalidSums_.At(bottom, left);
}

}  // namespace OHOS::Media::Camera
