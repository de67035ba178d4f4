// Quadric simplification of a depth grid against meshoptimizer's simplifier on the same mesh and
// target, on a 256 × 256 grid (the mesher's cap) and on 1024 × 1024 and 2048 × 2048 grids to show the
// growth. Reported beside the times: triangles left and the mean and largest vertical distance, in grid
// units, of the simplified surface from the original grid points.
#include <benchmark/benchmark.h>
#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "relief/mesh/depth_to_mesh_impl.h"

namespace {

// Runs two simplifiers on one synthetic height grid and measures how far each result strays from
// it. GridOf supplies the same cached mesh to both benchmarks, and TargetTriangles gives both the
// same goal. After the timing loop, each benchmark passes its last result to VerticalDistanceOf,
// which samples the simplified surface at the original grid points. The figures are therefore
// outside the measured time.
constexpr float kAggressiveness = 7.0f;
// meshoptimizer takes this as a fraction of the mesh's extent, so 1.0 is loose enough to leave the
// triangle target as the main limit.
constexpr float kMeshoptTargetError = 1.0f;

// One mesh in two layouts: positions repeats vertices and indices repeats triangles, in the same
// order. Any change to one must be made to the other, or the two simplifiers no longer get the
// same input.
struct Grid {
    int side = 0;
    std::vector<DepthToMeshImpl::Vertex> vertices;
    std::vector<DepthToMeshImpl::Triangle> triangles;
    std::vector<float> positions;  // x, y, z per vertex, for meshoptimizer
    std::vector<uint32_t> indices;
};

// Gaussian bump plus sine ripple in 0 to 255, triangulated as the depth mesher does, corner cells fixed.
Grid MakeGrid(int side) {
    Grid grid;
    grid.side = side;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            const double u = (j - side / 2.0) / side;
            const double v = (i - side / 2.0) / side;
            // The value stays between 30 - 25 = 5 and 30 + 190 + 25 = 245, so the clamp below
            // doesn't flatten any part of the surface.
            const double z =
                30.0 + 190.0 * std::exp(-(u * u + v * v) * 10.0) + 25.0 * std::sin(u * 24.0) * std::cos(v * 18.0);
            DepthToMeshImpl::Vertex vertex;
            // Row 0 is the top of the grid and gets the largest y: with side 256, row 0 lies at y
            // = 255. VerticalDistanceOf reverses this mapping.
            vertex.position = {static_cast<float>(j), static_cast<float>(side - 1 - i),
                               static_cast<float>(std::clamp(z, 0.0, 255.0))};
            grid.vertices.push_back(vertex);
            grid.positions.insert(grid.positions.end(), {vertex.position.x, vertex.position.y, vertex.position.z});
        }
    }
    for (int i = 1; i < side; ++i) {
        for (int j = 1; j < side; ++j) {
            // Corners of one cell: a top left, b bottom left, c top right, d bottom right. With
            // side 256 the first cell is 0, 256, 1, 257. Both triangles run counterclockwise in
            // the xy plane and share the edge b-c.
            const int a = (i - 1) * side + j - 1;
            const int b = i * side + j - 1;
            const int c = (i - 1) * side + j;
            const int d = i * side + j;
            for (std::array<int, 3> ids : {std::array<int, 3>{a, b, c}, {c, b, d}}) {
                DepthToMeshImpl::Triangle triangle;
                triangle.vertexIds = ids;
                grid.triangles.push_back(triangle);
                grid.indices.insert(grid.indices.end(), ids.begin(), ids.end());
            }
        }
    }
    const size_t perRow = static_cast<size_t>(2 * (side - 1));
    const size_t last = grid.triangles.size();
    // Two triangles for each corner cell. With side 256 a row holds 510 triangles and the mesh
    // 130050, so the ids are 0 and 1, 508 and 509, 129540 and 129541, 130048 and 130049.
    for (size_t id : {size_t{0}, size_t{1}, perRow - 2, perRow - 1, perRow * (side - 2), perRow * (side - 2) + 1,
                      last - 2, last - 1}) {
        grid.triangles[id].fixed = true;
    }
    return grid;
}

// Each size is made at its first use and kept for the other program.
const Grid &GridOf(int side) {
    // A map keeps its elements in place when others are added, so references returned earlier stay
    // valid.
    static std::map<int, Grid> grids;
    auto found = grids.find(side);
    if (found == grids.end()) {
        found = grids.emplace(side, MakeGrid(side)).first;
    }
    return found->second;
}

struct VerticalDistance {
    double mean = 0.0;
    double max = 0.0;
};

// Mean and largest |z - z'| over the grid points that a simplified triangle covers in the xy plane, z'
// being the triangle's height there; each grid point counts once.
VerticalDistance VerticalDistanceOf(const Grid &grid, const std::vector<float> &positions,
                                    const std::vector<uint32_t> &indices) {
    const int side = grid.side;
    std::vector<uint8_t> seen(static_cast<size_t>(side) * side, 0);
    double sum = 0.0;
    double largest = 0.0;
    size_t count = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const float *p[3] = {&positions[3 * indices[t]], &positions[3 * indices[t + 1]],
                             &positions[3 * indices[t + 2]]};
        // Twice the signed area in the xy plane. The sign cancels in the weights below, so either
        // winding works. A triangle seen edge-on has zero area, covers no grid point and would
        // cause a division by zero.
        const double area = (p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[1][1] - p[0][1]) * (p[2][0] - p[0][0]);
        if (area == 0.0) {
            continue;
        }
        const int x0 = static_cast<int>(std::floor(std::min({p[0][0], p[1][0], p[2][0]})));
        const int x1 = static_cast<int>(std::ceil(std::max({p[0][0], p[1][0], p[2][0]})));
        const int y0 = static_cast<int>(std::floor(std::min({p[0][1], p[1][1], p[2][1]})));
        const int y1 = static_cast<int>(std::ceil(std::max({p[0][1], p[1][1], p[2][1]})));
        // Visits the triangle's bounding box, cut to the grid so that the index below stays in
        // range.
        for (int y = std::max(y0, 0); y <= std::min(y1, side - 1); ++y) {
            for (int x = std::max(x0, 0); x <= std::min(x1, side - 1); ++x) {
                double w[3];
                for (int k = 0; k < 3; ++k) {
                    const float *a = p[(k + 1) % 3];
                    const float *b = p[(k + 2) % 3];
                    // Barycentric weight of corner k, taken from the edge opposite it. For the
                    // triangle (0,0), (4,0), (0,4) and the point (1,1) the weights are 0.5, 0.25
                    // and 0.25.
                    w[k] = ((b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])) / area;
                }
                // The small tolerance keeps points that lie on an edge despite rounding.
                if (w[0] < -1e-9 || w[1] < -1e-9 || w[2] < -1e-9) {
                    continue;
                }
                // Undoes the flipped y of MakeGrid: with side 256, y = 255 and x = 3 give index 3,
                // in the top row.
                const size_t index = static_cast<size_t>(side - 1 - y) * side + x;
                // A point on a shared edge is covered by several triangles; the first one visited
                // supplies its height.
                if (seen[index]) {
                    continue;
                }
                seen[index] = 1;
                const double z = w[0] * p[0][2] + w[1] * p[1][2] + w[2] * p[2][2];
                const double dz = std::fabs(z - grid.vertices[index].position.z);
                sum += dz;
                largest = std::max(largest, dz);
                ++count;
            }
        }
    }
    // Grid points that no triangle covers are left out of the mean, and with none covered the
    // result is zero instead of 0 / 0.
    return count == 0 ? VerticalDistance{} : VerticalDistance{sum / static_cast<double>(count), largest};
}

void ReportDistance(benchmark::State &state, const VerticalDistance &distance) {
    state.counters["mean_dz"] = distance.mean;
    state.counters["max_dz"] = distance.max;
}

// Rounded down: 130050 triangles at side 256 give a target of 13005.
size_t TargetTriangles(const Grid &grid) { return grid.triangles.size() / 10; }

void BM_DepthToMeshImplSimplify(benchmark::State &state) {
    const Grid &grid = GridOf(static_cast<int>(state.range(0)));
    // Copies in and frees out of the timed region: only the simplification is measured.
    auto mesher = std::make_unique<DepthToMeshImpl>();
    for (auto _ : state) {
        state.PauseTiming();
        // SimplifyMesh changes the mesh in place, so each iteration needs a new copy. Assigning
        // here also frees the previous mesher while the clock is stopped.
        mesher = std::make_unique<DepthToMeshImpl>();
        mesher->vertices = grid.vertices;
        mesher->triangles = grid.triangles;
        state.ResumeTiming();
        mesher->SimplifyMesh(static_cast<int>(TargetTriangles(grid)), kAggressiveness);
        benchmark::DoNotOptimize(mesher->triangles.data());
    }
    // The mesher outlives the loop, so this is the mesh left by the last iteration.
    const DepthToMeshImpl &result = *mesher;
    std::vector<float> positions;
    for (const auto &vertex : result.vertices) {
        positions.insert(positions.end(), {vertex.position.x, vertex.position.y, vertex.position.z});
    }
    std::vector<uint32_t> indices;
    for (const auto &triangle : result.triangles) {
        indices.insert(indices.end(), triangle.vertexIds.begin(), triangle.vertexIds.end());
    }
    state.counters["triangles"] = static_cast<double>(result.triangles.size());
    ReportDistance(state, VerticalDistanceOf(grid, positions, indices));
}

void BM_MeshoptSimplifyLockBorder(benchmark::State &state) {
    const Grid &grid = GridOf(static_cast<int>(state.range(0)));
    // Sized for the whole input, since the simplifier may need that much room for its output.
    std::vector<uint32_t> destination(grid.indices.size());
    size_t written = 0;
    float resultError = 0.0f;
    for (auto _ : state) {
        // The input is only read, so no copy or pause is needed. The target counts indices, hence
        // the factor 3: 39015 for 13005 triangles. The lock flag keeps the vertices of the open
        // border where they are.
        written = meshopt_simplify(destination.data(), grid.indices.data(), grid.indices.size(), grid.positions.data(),
                                   grid.vertices.size(), sizeof(float) * 3, TargetTriangles(grid) * 3,
                                   kMeshoptTargetError, meshopt_SimplifyLockBorder, &resultError);
        benchmark::DoNotOptimize(destination.data());
    }
    // Drops the entries past the returned index count, which are not part of the result.
    destination.resize(written);
    state.counters["triangles"] = static_cast<double>(written / 3);
    // meshopt_simplify reuses the input vertices, so its indices still refer to the grid's own
    // positions.
    ReportDistance(state, VerticalDistanceOf(grid, grid.positions, destination));
}

}  // namespace

BENCHMARK(BM_DepthToMeshImplSimplify)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MeshoptSimplifyLockBorder)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond)->UseRealTime();
