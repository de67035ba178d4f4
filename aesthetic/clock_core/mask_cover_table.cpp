/*
 * Builds the summed-area table in one pass over the mask, adding a running count of each row's
 * non-zero cells to the totals of the row above.
 */
#include "aesthetic/clock_core/mask_cover_table.h"

#include <cstddef>
#include <cstdint>
#include <memory>

MaskCoverTable::MaskCoverTable(const uint8_t *mask) {
    if (mask == nullptr) {
        return;
    }
    constexpr size_t kSide = static_cast<size_t>(kMaskSide);
    // Every entry is written below, so the table is not zeroed first.
    sums_.reset(new uint32_t[kStride * kStride]);
    uint32_t *sums = sums_.get();
    // The zero top row and left column spare rectangles at the mask's edge a special case.
    for (size_t x = 0; x < kStride; ++x) {
        sums[x] = 0;
    }
    for (size_t y = 0; y < kSide; ++y) {
        const uint8_t *cells = mask + y * kSide;
        const uint32_t *above = sums + y * kStride;
        uint32_t *row = sums + (y + 1) * kStride;
        row[0] = 0;
        uint32_t inRow = 0;
        for (size_t x = 0; x < kSide; ++x) {
            inRow += cells[x] != 0 ? 1u : 0u;
            // With 2 cells counted above and 3 so far in this row, the entry is 5.
            row[x + 1] = above[x + 1] + inRow;
        }
    }
}
