// Plain records of the constrained Delaunay triangulator: points, undirected edges, triangles with
// their neighbours, boxes and the one-coordinate orders used to build the insertion order.
#ifndef RELIEF_TRIANGULATION_TRIANGULATOR_TYPES_H
#define RELIEF_TRIANGULATION_TRIANGULATOR_TYPES_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kzo::mlw {

// No vertex, no triangle, no neighbour.
constexpr uint32_t kNone = 0xFFFFFFFFu;

template <typename T>
struct Vertex {
    T x = 0;
    T y = 0;
};

template <typename T>
struct Box2d {
    Vertex<T> min;
    Vertex<T> max;
};

// An undirected edge: the smaller index is always `low`.
struct Edge {
    Edge() = default;
    Edge(uint32_t a, uint32_t b) : low(std::min(a, b)), high(std::max(a, b)) {}
    bool operator==(const Edge &other) const { return low == other.low && high == other.high; }
    bool operator!=(const Edge &other) const { return !(*this == other); }

    uint32_t low = kNone;
    uint32_t high = kNone;
};

struct EdgeHash {
    size_t operator()(const Edge &edge) const {
        constexpr uint64_t kGolden = 0x9E3779B9u;
        uint64_t h = uint64_t{edge.low} + kGolden;
        h ^= uint64_t{edge.high} + kGolden + (h << 6) + (h >> 2);
        return static_cast<size_t>(h);
    }
};

// Corners in positive orientation; neighbour i lies across the edge corners[i] → corners[(i + 1) % 3].
struct Triangle {
    std::array<uint32_t, 3> corners{kNone, kNone, kNone};
    std::array<uint32_t, 3> neighbours{kNone, kNone, kNone};
};

// Orders vertex indices by one coordinate of their vertices only (ties stay unordered).
template <typename T>
struct LessThanX {
    explicit LessThanX(const std::vector<Vertex<T>> &v) : vertices(v) {}
    bool operator()(uint32_t a, uint32_t b) const { return vertices[a].x < vertices[b].x; }
    const std::vector<Vertex<T>> &vertices;
};

template <typename T>
struct LessThanY {
    explicit LessThanY(const std::vector<Vertex<T>> &v) : vertices(v) {}
    bool operator()(uint32_t a, uint32_t b) const { return vertices[a].y < vertices[b].y; }
    const std::vector<Vertex<T>> &vertices;
};

// Index 0 … 2 of the corner opposite `neighbour` in a triangle with these neighbours (0 when absent).
inline uint32_t OpposedVertexInd(const std::array<uint32_t, 3> &neighbours, uint32_t neighbour) {
    if (neighbours[0] == neighbour) return 2;
    if (neighbours[1] == neighbour) return 0;
    if (neighbours[2] == neighbour) return 1;
    return 0;
}

// Index 0 … 2 of the neighbour across the edge a–b of a triangle with these corners.
inline uint32_t EdgeNeighborInd(const std::array<uint32_t, 3> &corners, uint32_t a, uint32_t b) {
    const bool hasA0 = corners[0] == a || corners[0] == b;
    const bool hasA1 = corners[1] == a || corners[1] == b;
    if (hasA0 && hasA1) return 0;
    if (hasA1) return 1;
    return 2;
}

}  // namespace kzo::mlw

#endif
