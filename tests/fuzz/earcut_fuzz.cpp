// The ear clipper on arbitrary rings: an outer outline and holes, with raw float coordinates (NaN,
// infinities, huge and tiny values) or points of a coarse grid (duplicates, collinear runs, touching
// and crossing rings). The answer must hold whole triangles with every index in range, and every
// triangle of finite corners must turn counter-clockwise.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "relief/mesh/earcut.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_input::Reader in(data, size);
    const uint8_t mode = in.Byte();
    const size_t rings = 1 + in.Byte() % 8;
    std::vector<std::vector<std::array<double, 2>>> polygon(rings);
    size_t points = 0;
    for (auto &ring : polygon) {
        const size_t count = in.Byte();
        for (size_t i = 0; i < count && !in.Empty(); ++i) {
            if (mode & 1) {
                ring.push_back({static_cast<double>(in.RawFloat()), static_cast<double>(in.RawFloat())});
            } else {
                const double scale = (mode & 2) ? 0.125 : 37.0;
                ring.push_back({(in.Byte() % 32) * scale, (in.Byte() % 32) * scale});
            }
        }
        points += ring.size();
    }
    const std::vector<uint32_t> indices = relief::earcut(polygon);
    if (indices.size() % 3 != 0) {
        std::abort();
    }
    std::vector<std::array<double, 2>> flat;
    for (const auto &ring : polygon) flat.insert(flat.end(), ring.begin(), ring.end());
    for (size_t t = 0; t < indices.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k) {
            if (indices[t + k] >= points) std::abort();
        }
        const auto &a = flat[indices[t]];
        const auto &b = flat[indices[t + 1]];
        const auto &c = flat[indices[t + 2]];
        const double cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
        if (std::isfinite(cross) && cross <= 0.0) std::abort();
    }
    return 0;
}
