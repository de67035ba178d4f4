// Subject cells of any rectangle of the 512 x 512 subject mask in constant time: a summed-area table of
// the mask's non-zero cells, built once per request and shared by every clock style's walk.
#ifndef AESTHETIC_CLOCK_CORE_MASK_COVER_TABLE_H
#define AESTHETIC_CLOCK_CORE_MASK_COVER_TABLE_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "aesthetic/interface/records/geometry.h"

class MaskCoverTable {
public:
    // `mask` holds kMaskSide x kMaskSide cells, row by row; null builds an empty table.
    explicit MaskCoverTable(const uint8_t *mask);

    bool hasMask() const { return sums_ != nullptr; }
    // Non-zero cells of `rect`, which must lie inside the mask with a width and height of at least 1.
    int64_t subjectCells(const Rect &rect) const {
        const size_t left = static_cast<size_t>(rect.x);
        const size_t right = left + static_cast<size_t>(rect.width);
        const size_t top = static_cast<size_t>(rect.y) * kStride;
        const size_t bottom = top + static_cast<size_t>(rect.height) * kStride;
        const uint32_t *sums = sums_.get();
        return static_cast<int64_t>(sums[bottom + right]) - sums[bottom + left] - sums[top + right] + sums[top + left];
    }

private:
    static constexpr size_t kStride = static_cast<size_t>(kMaskSide) + 1;
    // kStride x kStride counts: entry (y, x) is the number of subject cells above row y and left of column x.
    std::unique_ptr<uint32_t[]> sums_;
};

#endif
