// Exact Euclidean distance transforms (two separable passes of the lower envelope of parabolas), hole
// filling from the border background, and the removal of points repeated across contours.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>

#include "relief/triangulation/contours_handler.h"

namespace kzo::mlw {

namespace {

// Distances are built in two stages: RowPass leaves squared distances along rows, ColumnPass runs
// LineTransform down the columns over them, and the root is taken last, in the callback that
// stores the result. Infinity stands for "no target" and passes through both stages unchanged.
// Hole filling is separate: FillHoles reaches its result with one queue, while CreateMask,
// InitBorderMarker, OneDilateAndIntersect repeated until it returns false, and
// InvertMarkerToOutput reach it step by step. Masks hold width × height bytes, and nothing is kept
// between calls.
constexpr uint8_t kForeground = 255;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr size_t kColumnBlock = 16;  // columns transformed together, so each row of the block is read once

// The transform of one line of n values whose working lists are kept by the caller: the parabola
// vertices, their heights f(v) + v² and the boundaries between them.
struct LineTransform {
    // Entries 0 to k describe the current envelope from left to right; anything beyond k is left
    // over from popped parabolas or earlier lines.
    std::vector<float> positions;
    std::vector<float> heights;
    // f(v) is kept beside the height because subtracting v² from a rounded height could lose low
    // bits.
    std::vector<float> values;
    // Parabola i is lowest from bounds[i] to bounds[i + 1], hence one entry more than there are
    // samples.
    std::vector<float> bounds;

    // The first loop builds the envelope and the second reads it off. f is fully consumed before d
    // is written, so both may point to the same line. An empty line writes nothing.
    void Run(const float *f, size_t n, float *d) {
        positions.resize(n);
        heights.resize(n);
        values.resize(n);
        bounds.resize(n + 1);
        int64_t k = -1;
        for (size_t q = 0; q < n; ++q) {
            const float fq = f[q];
            // An infinite sample can never be lowest, and two of them would make the crossing
            // below inf − inf, a NaN.
            if (!std::isfinite(fq)) {
                continue;
            }
            const auto qf = static_cast<float>(q);
            const float hq = fq + qf * qf;
            if (k < 0) {
                k = 0;
                positions[0] = qf;
                heights[0] = hq;
                values[0] = fq;
                bounds[0] = -kInfinity;
                bounds[1] = kInfinity;
                continue;
            }
            // The crossing of the new parabola with the last one kept. For zeros at 0 and 3 it is
            // (9 − 0) / 6 = 1.5, so positions 0 and 1 belong to the first and 2 and 3 to the
            // second.
            float s = (hq - heights[static_cast<size_t>(k)]) / (2.0f * (qf - positions[static_cast<size_t>(k)]));
            // When the new parabola takes over before the last one's interval starts, the last one
            // is nowhere lowest and is dropped. For f = 0, 5, 0 the crossings are 3, then −1, so
            // the middle vertex goes and the crossing with the first becomes 1; d is 0, 1, 0.
            while (k > 0 && s <= bounds[static_cast<size_t>(k)]) {
                --k;
                s = (hq - heights[static_cast<size_t>(k)]) / (2.0f * (qf - positions[static_cast<size_t>(k)]));
            }
            ++k;
            positions[static_cast<size_t>(k)] = qf;
            heights[static_cast<size_t>(k)] = hq;
            values[static_cast<size_t>(k)] = fq;
            bounds[static_cast<size_t>(k)] = s;
            bounds[static_cast<size_t>(k) + 1] = kInfinity;
        }
        if (k < 0) {
            std::fill(d, d + n, kInfinity);
            return;
        }
        size_t j = 0;
        for (size_t p = 0; p < n; ++p) {
            const auto pf = static_cast<float>(p);
            // The bounds increase, so j only moves forward and the readout is linear. The infinite
            // last bound stops it at k. On an exact tie both parabolas give the same value, so
            // staying on the left one is harmless.
            while (bounds[j + 1] < pf) {
                ++j;
            }
            const float offset = pf - positions[j];
            d[p] = offset * offset + values[j];
        }
    }
};

}  // namespace

void EuclideanDT1D(const std::vector<float> &f, std::vector<float> &d) {
    d.resize(f.size());
    LineTransform line;
    line.Run(f.data(), f.size(), d.data());
}

namespace {

// Along a row the input is 0 at targets and +inf elsewhere, so the lower envelope is the squared
// distance to the nearest target of the row: two linear sweeps give exactly what the envelope gives.
template <typename IsTarget>
std::vector<float> RowPass(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height, IsTarget isTarget) {
    std::vector<float> rows(size_t{width} * height);
    for (size_t y = 0; y < height; ++y) {
        const uint8_t *in = mask.data() + y * width;
        float *out = rows.data() + y * width;
        // −1 means no target has been met yet in this sweep; a row without targets therefore stays
        // infinite.
        int64_t last = -1;
        for (size_t x = 0; x < width; ++x) {
            if (isTarget(in[x])) {
                last = static_cast<int64_t>(x);
            }
            out[x] = last < 0 ? kInfinity : static_cast<float>(static_cast<int64_t>(x) - last);
        }
        last = -1;
        // The test comes before the decrement, so the unsigned index visits width − 1 down to 0
        // and stops without wrapping.
        for (size_t x = width; x-- > 0;) {
            if (isTarget(in[x])) {
                last = static_cast<int64_t>(x);
            }
            if (last >= 0) {
                out[x] = std::min(out[x], static_cast<float>(last - static_cast<int64_t>(x)));
            }
            // Squaring waits until the nearer side is chosen. With targets at 0 and 4, position 3
            // holds 3 from the left, takes 1 from the right and stores 1.
            out[x] *= out[x];
        }
    }
    return rows;
}

// The envelope down every column of each input, in blocks of columns copied out row by row so that
// each column is one contiguous line; `write(y, x, values...)` receives the squared distances.
template <size_t Count, typename Write>
void ColumnPass(const std::array<const std::vector<float> *, Count> &inputs, uint32_t width, uint32_t height,
                Write write) {
    std::array<std::vector<float>, Count> blocks;
    std::array<std::vector<float>, Count> outs;
    for (size_t i = 0; i < Count; ++i) {
        blocks[i].resize(kColumnBlock * height);
        outs[i].resize(kColumnBlock * height);
    }
    LineTransform line;
    for (size_t x0 = 0; x0 < width; x0 += kColumnBlock) {
        // The last block may be narrower: a width of 35 gives blocks of 16, 16 and 3 columns.
        const size_t columns = std::min(kColumnBlock, width - x0);
        for (size_t i = 0; i < Count; ++i) {
            for (size_t y = 0; y < height; ++y) {
                const float *row = inputs[i]->data() + y * width + x0;
                for (size_t c = 0; c < columns; ++c) {
                    // The block is stored transposed, with column c occupying height consecutive
                    // entries from c · height.
                    blocks[i][c * height + y] = row[c];
                }
            }
            for (size_t c = 0; c < columns; ++c) {
                // The row result is the parabola's starting height, so the squares add up: a
                // target 3 columns away in a row 2 rows away contributes 9 + 4 = 13.
                line.Run(blocks[i].data() + c * height, height, outs[i].data() + c * height);
            }
        }
        for (size_t y = 0; y < height; ++y) {
            for (size_t c = 0; c < columns; ++c) {
                if constexpr (Count == 1) {
                    write(y, x0 + c, outs[0][c * height + y]);
                } else {
                    write(y, x0 + c, outs[0][c * height + y], outs[1][c * height + y]);
                }
            }
        }
    }
}

}  // namespace

std::vector<float> DistanceTransform(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height,
                                     bool toForeground) {
    // A byte that is neither 0 nor 255 is a target in neither direction.
    const std::vector<float> rows =
        RowPass(mask, width, height, [toForeground](uint8_t v) { return toForeground ? v == kForeground : v == 0; });
    std::vector<float> distance(size_t{width} * height);
    ColumnPass<1>({&rows}, width, height,
                  [&](size_t y, size_t x, float squared) { distance[y * width + x] = std::sqrt(squared); });
    return distance;
}

std::vector<float> ContoursHandler::ComputeSDF(const std::vector<uint8_t> &mask, uint32_t width,
                                               uint32_t height) const {
    // A mask of the wrong size yields an empty field, which callers can tell from a result by its
    // size.
    if (mask.size() != size_t{width} * height) {
        return {};
    }
    // Both transforms in one column pass; each pixel takes the root of the one its side needs.
    const std::vector<float> toBackground = RowPass(mask, width, height, [](uint8_t v) { return v == 0; });
    const std::vector<float> toForeground = RowPass(mask, width, height, [](uint8_t v) { return v == kForeground; });
    std::vector<float> sdf(size_t{width} * height);
    ColumnPass<2>({&toBackground, &toForeground}, width, height, [&](size_t y, size_t x, float inside, float outside) {
        const size_t at = y * width + x;
        // Neighbouring pixels on either side of an edge get 1 and −1, so no pixel is 0. A mask
        // wholly 255 gives +inf throughout, and one wholly 0 gives −inf.
        sdf[at] = mask[at] == kForeground ? std::sqrt(inside) : -std::sqrt(outside);
    });
    return sdf;
}

// Swaps the roles: background becomes the 255 region within which the border marker may spread.
std::vector<uint8_t> CreateMask(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height) {
    std::vector<uint8_t> out(size_t{width} * height, 0);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = mask[i] == 0 ? kForeground : 0;
    }
    return out;
}

// Seeds the spread with the 255 pixels on the outermost ring; given CreateMask's result, these are
// the background pixels touching the image edge.
std::vector<uint8_t> InitBorderMarker(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height) {
    std::vector<uint8_t> marker(size_t{width} * height, 0);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const bool ring = x == 0 || y == 0 || x + 1 == width || y + 1 == height;
            const size_t at = size_t{y} * width + x;
            if (ring && mask[at] == kForeground) {
                marker[at] = kForeground;
            }
        }
    }
    return marker;
}

bool OneDilateAndIntersect(std::vector<uint8_t> &marker, const std::vector<uint8_t> &mask, uint32_t width,
                           uint32_t height) {
    // Growth goes to a separate buffer so that one call spreads by one pixel; writing into marker
    // would let the scan carry it further right and down.
    std::vector<uint8_t> grown(marker.size(), 0);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            if (marker[size_t{y} * width + x] != kForeground) {
                continue;
            }
            // Starting at 0 on the first row keeps y − 1 from wrapping, and the second condition
            // clips the last row; columns work alike.
            for (uint32_t ny = y == 0 ? 0 : y - 1; ny <= y + 1 && ny < height; ++ny) {
                for (uint32_t nx = x == 0 ? 0 : x - 1; nx <= x + 1 && nx < width; ++nx) {
                    grown[size_t{ny} * width + nx] = kForeground;
                }
            }
        }
    }
    bool changed = false;
    for (size_t i = 0; i < grown.size(); ++i) {
        // The intersection stops growth at the mask's zeros. A marker that starts inside the mask
        // never shrinks, so repeated calls end with false.
        const auto next = static_cast<uint8_t>(grown[i] & mask[i]);
        changed |= next != marker[i];
        marker[i] = next;
    }
    return changed;
}

std::vector<uint8_t> InvertMarkerToOutput(const std::vector<uint8_t> &marker, uint32_t width, uint32_t height) {
    std::vector<uint8_t> out(size_t{width} * height, 0);
    for (size_t i = 0; i < out.size(); ++i) {
        // Whatever the marker did not reach becomes foreground: the original foreground together
        // with its enclosed holes.
        out[i] = marker[i] != kForeground ? kForeground : 0;
    }
    return out;
}

std::vector<uint8_t> FillHoles(const std::vector<uint8_t> &mask, uint32_t width, uint32_t height) {
    // One breadth-first fill of the background reached from the border through all eight neighbours:
    // what repeated dilations of the border marker inside the background reach, in one pass.
    const size_t count = size_t{width} * height;
    std::vector<uint8_t> reached(count, 0);
    std::vector<size_t> queue;
    auto visit = [&](uint32_t x, uint32_t y) {
        const size_t at = size_t{y} * width + x;
        if (mask[at] == 0 && reached[at] == 0) {
            // Marking on entry rather than on removal puts each pixel in the queue at most once,
            // which bounds the work.
            reached[at] = 1;
            queue.push_back(at);
        }
    };
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            if (x == 0 || y == 0 || x + 1 == width || y + 1 == height) {
                visit(x, y);
            }
        }
    }
    // The queue grows during the loop, so it is walked by index; x and y are computed before visit
    // can reallocate it.
    for (size_t head = 0; head < queue.size(); ++head) {
        const auto x = static_cast<uint32_t>(queue[head] % width);
        const auto y = static_cast<uint32_t>(queue[head] / width);
        for (uint32_t ny = y == 0 ? 0 : y - 1; ny <= y + 1 && ny < height; ++ny) {
            for (uint32_t nx = x == 0 ? 0 : x - 1; nx <= x + 1 && nx < width; ++nx) {
                visit(nx, ny);
            }
        }
    }
    std::vector<uint8_t> out(count, 0);
    for (size_t i = 0; i < count; ++i) {
        // A single background pixel ringed by foreground is never reached and becomes 255; a
        // diagonal gap in the ring is enough to keep it 0.
        out[i] = reached[i] != 0 ? 0 : kForeground;
    }
    return out;
}

void ContoursUnique(std::vector<std::vector<Vector2>> &contours) {
    // One set serves all contours, so {A, B}, {B, C} becomes {A, B}, {C}. A contour left with no
    // points keeps its place, so contour indices stay valid.
    std::set<Vector2> seen;
    for (auto &contour : contours) {
        std::vector<Vector2> kept;
        kept.reserve(contour.size());
        for (const Vector2 &p : contour) {
            if (seen.insert(p).second) {
                kept.push_back(p);
            }
        }
        contour.swap(kept);
    }
}

}  // namespace kzo::mlw
