// Depth clean-up before meshing: every pixel whose window holds an invalid (zero) or discontinuous depth
// takes the median of the valid depths around it, over passes of the given window sizes.
#ifndef DOLLYRIG_CORE_MESH_SPARSE_BILATERAL_FILTER_H
#define DOLLYRIG_CORE_MESH_SPARSE_BILATERAL_FILTER_H

#include <cstdint>
#include <vector>

#include "dollyrig/core/image_types.h"
#include "dollyrig/core/mesh_types.h"

namespace OHOS::Media::Camera {

// A pixel position: row, then column.
struct CoordYX {
    uint16_t y = 0;
    uint16_t x = 0;
};

// Replicates the box's border values `pad` pixels outwards on every side. False when the box is empty,
// starts closer than `pad` to the top or left, or would spill past the matrix on the bottom or right.
template <typename T>
bool EdgePadC1(Matrix<T> &m, const BoxRect &box, unsigned char pad);

// The index of the median among n sorted values: n / 2, one lower when n / 2 single-precision
// additions of 1 / n exceed one half.
uint32_t GetAccumulateHalfIdx(uint32_t n);

class SparseBilateralFilter {
public:
    SparseBilateralFilter(float threshold, std::vector<unsigned char> sizes);

    // Filters in place: 0 (also with no sizes), 1 null target or data, 2 a zero side (or a pass that
    // cannot pad, a side below 3), 3 a padded side past 65535 or a working buffer not allocated.
    uint32_t Process(RawMatHW<float> *depth);

    void FillInputDepth(Matrix<float> *buffer);
    // One pass of window size k from `in` into `out`, or into the target when `out` is null. 0 or 2.
    uint32_t SparseBilateralFilteringOnce(Matrix<bool> &mask, Matrix<float> &disparity, Matrix<float> &in,
                                          Matrix<float> *out, unsigned char size);
    // depth(pos) when the window of radius R holds no invalid pixel; else the median of its valid depths.
    // `values` is the scratch of one row's windows, called from left to right within the pass.
    float SparseBilateralFilteringProcWindow(const Matrix<bool> &mask, const Matrix<float> &depth,
                                             std::vector<float> &values, uint32_t radius, CoordYX pos);

private:
    size_t MedianIndex(size_t n);
    const std::vector<float> &SortedColumn(const Matrix<bool> &mask, const Matrix<float> &depth, uint32_t row,
                                           uint32_t radius, uint32_t col);
    void CountInvalid(const Matrix<bool> &mask);
    uint32_t InvalidInWindow(uint32_t top, uint32_t left, uint32_t bottom, uint32_t right) const;

    float threshold_;
    std::vector<unsigned char> sizes_;
    RawMatHW<float> *target_ = nullptr;
    BoxRect box_;
    // Summed-area table of invalid pixels over the padded buffers, (rows + 1) x (cols + 1).
    Matrix<uint32_t> invalidSums_;
    // The window whose sorted valid depths the row scratch holds, and the column buffers of a slide.
    CoordYX sortedFor_;
    uint32_t sortedRadius_ = 0;
    bool sortedValid_ = false;
    std::vector<std::vector<float>> columns_;
    std::vector<uint64_t> columnTags_;
    std::vector<float> merged_;
    std::vector<uint32_t> medianIndex_;
};

}  // namespace OHOS::Media::Camera

#endif
