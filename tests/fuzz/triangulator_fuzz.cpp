// The contour triangulator on arbitrary points and constraint edges: it must return without a crash,
// a hang or a sanitizer report, with every corner and neighbour index in range.
//
// Bytes: the first picks how coordinates are read (raw float bits: NaN, infinities, huge and tiny
// values; or small integers on a coarse grid: duplicates, collinear and co-circular points), the
// second the point count; then the points, and the rest are edges (two index bytes each).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "relief/triangulation/triangulator.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using kzo::mlw::Edge;
using kzo::mlw::kNone;
using kzo::mlw::Triangle;
using kzo::mlw::Vertex;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_input::Reader in(data, size);
    const uint8_t mode = in.Byte();
    const size_t count = in.Byte();
    std::vector<Vertex<float>> points(count);
    for (Vertex<float> &p : points) {
        if (mode & 1) {
            p = {in.RawFloat(), in.RawFloat()};
        } else {
            const float scale = (mode & 2) ? 0.125f : 37.0f;
            p = {static_cast<float>(in.Byte() % 16) * scale, static_cast<float>(in.Byte() % 16) * scale};
        }
    }
    std::vector<Edge> edges;
    while (!in.Empty() && edges.size() < 512) edges.emplace_back(in.Byte(), in.Byte());

    kzo::mlw::Triangulator<float> triangulator;
    const std::vector<Triangle> result = triangulator.StartTriangulation(points, edges);
    for (const Triangle &t : result) {
        for (uint32_t c : t.corners) {
            if (c >= points.size()) std::abort();
        }
        for (uint32_t n : t.neighbours) {
            if (n != kNone && n >= result.size()) std::abort();
        }
    }
    return 0;
}
