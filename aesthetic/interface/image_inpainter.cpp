/*
 * Copies a picture to the output and then replaces masked pixels in its upper rows by averages of
 * pixels already known. Process checks the arguments, marks what is known and lists the rest;
 * fillRing then works through that list once a pass. Each pass reads the snapshot of the known map
 * and writes to the map itself, and what it could not fill becomes the next pass's list. The loop
 * ends when the list is empty, a pass fills nothing or the pass limit is reached.
 */
#include "aesthetic/interface/image_inpainter.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "securec.h"

namespace ZEP_AESTHETIC_EXTEND {

namespace {

// Exclusive limit on the RGB size: 26754 x 26754 pixels take 2147329548 bytes and pass, 26755 x
// 26755 take 2147490075 and are refused.
constexpr int64_t kMaxBytes = int64_t{1} << 31;
constexpr int kChannels = 3;

// One pass: fills every listed pixel that has a neighbour known before the pass began (the snapshot), with
// their mean rounded half up; the others go onto `next`. Answers how many it filled.
size_t fillRing(const std::vector<size_t> &current, std::vector<size_t> &next, uint8_t *known, const uint8_t *snapshot,
                size_t width, size_t height, uint8_t *dst) {
    size_t filled = 0;
    for (const size_t index : current) {
        if (known[index] != 0) {
            continue;
        }
        const size_t x = index % width;
        const size_t y = index / width;
        size_t neighbours[4];
        int n = 0;
        // The column test keeps index - 1 from landing on the last pixel of the row above. Asking
        // the snapshot, not known, stops pixels filled in this pass from feeding each other, which
        // would make the colours depend on scan order.
        if (x > 0 && snapshot[index - 1] != 0) {
            neighbours[n++] = index - 1;
        }
        if (x + 1 < width && snapshot[index + 1] != 0) {
            neighbours[n++] = index + 1;
        }
        if (y > 0 && snapshot[index - width] != 0) {
            neighbours[n++] = index - width;
        }
        if (y + 1 < height && snapshot[index + width] != 0) {
            neighbours[n++] = index + width;
        }
        if (n == 0) {
            next.push_back(index);
            continue;
        }
        for (int c = 0; c < kChannels; ++c) {
            int sum = 0;
            for (int k = 0; k < n; ++k) {
                sum += dst[neighbours[k] * kChannels + c];
            }
            // Adding n / 2 before dividing does the rounding: 10 and 11 give (21 + 1) / 2 = 11.
            dst[index * kChannels + c] = static_cast<uint8_t>((sum + n / 2) / n);
        }
        known[index] = 1;
        ++filled;
    }
    return filled;
}

}  // namespace

int ImageInpainter::Process(const uint8_t *src, const uint8_t *mask, int width, int height, double ratio, int,
                            uint8_t *dst) const {
    // A ratio that is not a number passes here and fills nothing below.
    if (src == nullptr || mask == nullptr || dst == nullptr || width < 1 || height < 1 || ratio < 0.0 || ratio > 1.0) {
        return kBadArgument;
    }
    const int64_t pixels = static_cast<int64_t>(width) * height;
    // The first test also protects the second: two sides near the int maximum give about 2^62
    // pixels, and three times that would overflow int64_t.
    if (pixels >= kMaxBytes || pixels * kChannels >= kMaxBytes) {
        return kBadArgument;
    }
    const size_t bytes = static_cast<size_t>(pixels) * kChannels;
    if (src != dst && memcpy_s(dst, bytes, src, bytes) != SECUREC_OK) {
        return kBadArgument;
    }
    const double rowsToFill = static_cast<double>(height) * ratio;
    // Written as a negated >= so that a NaN product ends here too. Height 10 with ratio 0.05 gives
    // 0.5 rows, and dst stays a plain copy.
    if (!(rowsToFill >= 1.0)) {
        return kOk;
    }
    // Part rows are dropped: height 10 with ratio 0.25 gives 2.5, so 2 rows are filled.
    const int rows = std::min(static_cast<int>(rowsToFill), height);
    const size_t count = static_cast<size_t>(pixels);
    std::unique_ptr<uint8_t[]> known(new (std::nothrow) uint8_t[count]);
    std::unique_ptr<uint8_t[]> snapshot(new (std::nothrow) uint8_t[count]);
    if (known == nullptr || snapshot == nullptr) {
        return kNoMemory;
    }
    try {
        std::vector<size_t> current;
        std::vector<size_t> next;
        const size_t top = static_cast<size_t>(rows) * static_cast<size_t>(width);
        for (size_t i = 0; i < top; ++i) {
            known[i] = mask[i] == 0 ? 1 : 0;
            if (known[i] == 0) {
                current.push_back(i);
            }
        }
        // Below the filled rows every pixel is known, masked or not, and keeps its colour.
        std::fill(known.get() + top, known.get() + count, uint8_t{1});
        // Each pass reaches one horizontal or vertical step further, so a masked pixel more than
        // kMaxPasses steps from a known one keeps its source colour.
        for (int pass = 0; pass < kMaxPasses && !current.empty(); ++pass) {
            std::copy(known.get(), known.get() + count, snapshot.get());
            next.clear();
            if (fillRing(current, next, known.get(), snapshot.get(), static_cast<size_t>(width),
                         static_cast<size_t>(height), dst) == 0) {
                // No listed pixel touches a known one, as when the whole picture is masked and all
                // rows are to be filled; another pass would find the same.
                break;
            }
            current.swap(next);
        }
    } catch (const std::bad_alloc &) {
        // The lists can run out of memory in the middle of a pass, so dst may be partly filled
        // when this is answered.
        return kNoMemory;
    }
    return kOk;
}

}  // namespace ZEP_AESTHETIC_EXTEND
