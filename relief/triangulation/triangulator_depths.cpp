// Hole removal: every triangle's depth is the number of constraint crossings between it and the
// outside; triangles at odd depth are kept, the super triangle is dropped and indices become the
// caller's again.
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "relief/mesh/relief_log.h"
#include "relief/triangulation/triangulator.h"

namespace kzo::mlw {
namespace {

// A flood fill starts from a triangle at super vertex 0 and halts at constraint edges; the
// triangles behind them wait under their own depth and seed a later round.
// EraseOuterTrianglesAndHoles turns the finished depths into a set of slots to drop, then
// FinalizeTriangulation takes the three super vertices out of the stored indices while
// RemoveTriangles closes the gaps. The depths must come first, because the fill needs
// vertexTriangles and the old numbering, and finalizing gives up both.
constexpr uint8_t kUnreached = 255;
// One below kUnreached, so a capped depth cannot be mistaken for a triangle that was not reached.
constexpr int kDeepestLayer = 254;

}  // namespace

template <typename T>
void Triangulator<T>::EraseOuterTrianglesAndHoles() {
    const std::vector<uint8_t> depths = CalculateTriangleDepths();
    std::unordered_set<uint32_t> remove;
    remove.reserve(triangles.size());
    for (uint32_t t = 0; t < depths.size(); ++t) {
        // Unreached slots (left behind by an edge that could not be inserted) go too.
        const bool outside = depths[t] % 2 == 0 || depths[t] == kUnreached;
        // Triangles with a super corner must go whatever their depth: FinalizeTriangulation
        // subtracts 3 from the corners, and an unsigned corner 1 would wrap to 4294967294.
        bool touchesSuper = false;
        for (uint32_t corner : triangles[t].corners) touchesSuper = touchesSuper || corner < 3;
        if (outside || touchesSuper) remove.insert(t);
    }
    FinalizeTriangulation(remove);
}

template <typename T>
std::vector<uint8_t> Triangulator<T>::CalculateTriangleDepths() const {
    // As the largest uint8_t value, kUnreached loses every std::min in PeelLayer and compares
    // above every layer, so unvisited triangles stay open to the fill.
    std::vector<uint8_t> depths(triangles.size(), kUnreached);
    if (triangles.empty() || vertexTriangles.empty() || vertexTriangles[0] == kNone) return depths;
    IndexStack seeds{vertexTriangles[0]};
    int layer = 0;
    int deepest = 0;
    // Triangles waiting per depth; each list is sorted and made unique when it becomes the seeds,
    // which gives the seeds in the order of an ordered set.
    std::map<int, std::vector<uint32_t>> waiting;
    // The rounds go on across an empty layer while deeper triangles wait. If the outline has an
    // overlap count of 1, layer 0 puts the inside at depth 2; layer 1 has no seeds, but 1 < 2
    // keeps the loop running and layer 2 then fills it.
    do {
        const std::unordered_map<uint32_t, uint8_t> behind = PeelLayer(seeds, static_cast<uint8_t>(layer), depths);
        waiting.erase(layer);
        for (const auto &[triangle, depth] : behind) {
            waiting[depth].push_back(triangle);
            deepest = std::max(deepest, static_cast<int>(depth));
        }
        seeds.clear();
        const auto next = waiting.find(layer + 1);
        if (next != waiting.end()) {
            std::vector<uint32_t> &list = next->second;
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
            seeds.assign(list.begin(), list.end());
        }
        ++layer;
    } while ((!seeds.empty() || layer < deepest) && layer <= kDeepestLayer);
    return depths;
}

// Fills one layer across unconstrained edges, using its copy of the seeds as the stack. Triangles
// behind a constraint are not entered but returned with the depth at which they should be seeded.
template <typename T>
std::unordered_map<uint32_t, uint8_t> Triangulator<T>::PeelLayer(IndexStack seeds, uint8_t layer,
                                                                 std::vector<uint8_t> &depths) const {
    std::unordered_map<uint32_t, uint8_t> behind;
    while (!seeds.empty()) {
        const uint32_t t = seeds.back();
        seeds.pop_back();
        depths[t] = std::min(depths[t], layer);
        // A triangle noted behind a constraint can turn out to be reachable within the same layer
        // by another way; it then belongs here and must not wait for a deeper round.
        if (!behind.empty()) behind.erase(t);
        const Triangle &tri = triangles[t];
        for (uint32_t i = 0; i < 3; ++i) {
            const uint32_t across = (i + 1) % 3;
            const uint32_t n = tri.neighbours[across];
            if (n == kNone || depths[n] <= layer) continue;
            const Edge edge(tri.corners[(i + 1) % 3], tri.corners[(i + 2) % 3]);
            if (constraintEdges.count(edge) != 0) {
                const auto count = overlapCounts.find(edge);
                const int extra = count == overlapCounts.end() ? 0 : count->second;
                // A crossing counts 1 plus the overlaps recorded for the edge: from layer 0, an
                // overlap count of 2 gives depth 3.
                behind[n] = static_cast<uint8_t>(std::min(layer + extra + 1, kDeepestLayer));
            } else {
                seeds.push_back(n);
            }
        }
    }
    return behind;
}

template <typename T>
void Triangulator<T>::FinalizeTriangulation(const std::unordered_set<uint32_t> &remove) {
    vertexTriangles.clear();
    vertexTriangles.shrink_to_fit();
    finalized_ = true;
    vertices.erase(vertices.begin(), vertices.begin() + std::min<size_t>(3, vertices.size()));
    snapped_.clear();
    snapped_.shrink_to_fit();
    // Needs both ends to be at least 3; edge (3, 7) becomes (0, 4). Hash table keys cannot be
    // changed in place, so each table is rebuilt and swapped in.
    const auto shift = [](const Edge &edge) { return Edge(edge.low - 3, edge.high - 3); };
    EdgeSet edges;
    edges.max_load_factor(1.0f);
    edges.reserve(constraintEdges.size());
    for (const Edge &edge : constraintEdges) edges.insert(shift(edge));
    constraintEdges = std::move(edges);
    std::unordered_map<Edge, uint8_t, EdgeHash> counts;
    counts.max_load_factor(1.0f);
    for (const auto &[edge, count] : overlapCounts) counts[shift(edge)] = count;
    overlapCounts = std::move(counts);
    std::unordered_map<Edge, std::vector<Edge>, EdgeHash> origins;
    origins.max_load_factor(1.0f);
    for (const auto &[edge, list] : edgeOrigins) {
        std::vector<Edge> &shifted = origins[shift(edge)];
        for (const Edge &origin : list) shifted.push_back(shift(origin));
    }
    edgeOrigins = std::move(origins);
    RemoveTriangles(remove);
    for (Triangle &tri : triangles) {
        for (uint32_t &corner : tri.corners) corner -= 3;
    }
}

// Compacts the slots and renumbers the links. Removing 0 and 3 out of five triangles maps 1, 2, 4
// to 0, 1, 2; a link to a removed triangle becomes kNone, which makes that side a border.
template <typename T>
void Triangulator<T>::RemoveTriangles(const std::unordered_set<uint32_t> &remove) {
    if (remove.empty()) return;
    std::vector<uint32_t> newIndex(triangles.size(), kNone);
    uint32_t kept = 0;
    for (uint32_t t = 0; t < triangles.size(); ++t) {
        if (remove.count(t) != 0) continue;
        newIndex[t] = kept;
        // kept is never above t, so this overwrites no slot that is still to be read.
        triangles[kept++] = triangles[t];
    }
    triangles.resize(kept);
    for (Triangle &tri : triangles) {
        for (uint32_t &n : tri.neighbours) {
            if (n != kNone) n = newIndex[n];
        }
    }
}

// The member templates are defined in this source file, so other files can link only against the
// instantiations listed here.
template void Triangulator<float>::EraseOuterTrianglesAndHoles();
template std::vector<uint8_t> Triangulator<float>::CalculateTriangleDepths() const;
template std::unordered_map<uint32_t, uint8_t> Triangulator<float>::PeelLayer(IndexStack, uint8_t,
                                                                              std::vector<uint8_t> &) const;
template void Triangulator<float>::FinalizeTriangulation(const std::unordered_set<uint32_t> &);
template void Triangulator<float>::RemoveTriangles(const std::unordered_set<uint32_t> &);

}  // namespace kzo::mlw
