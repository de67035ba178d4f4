// The flat skirt around the relief: the border walked in order from the top-left corner, one
// outer vertex per border vertex on a rectangle a margin outside the grid, and the ring between.
#include <algorithm>
#include <cstdint>

#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

constexpr double kCornerTolerance = 0.01;
constexpr double kFarCornerTolerance = 1.01;
constexpr float kMarginShare = 0.06f;

uint64_t EdgeKey(int a, int b) {
    const auto low = static_cast<uint32_t>(std::min(a, b));
    const auto high = static_cast<uint32_t>(std::max(a, b));
    return (static_cast<uint64_t>(low) << 32) | high;
}

// Sides of the skirt rectangle, in the clockwise walk from the top-left corner.
enum class Side { kTopLeft, kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomLeft, kLeft };

}  // namespace

void DepthToMeshImpl::EstablishOrderBorder(std::vector<int> &order) const {
    order.clear();
    // A sorted list of edges stands for the table of edge uses: an edge listed once belongs to one
    // triangle only. Its size follows the triangles, not the square of the vertex count.
    std::vector<uint64_t> edges;
    edges.reserve(triangles.size() * 3);
    for (const Triangle &triangle : triangles) {
        for (int j = 0; j < 3; ++j) {
            edges.push_back(EdgeKey(triangle.vertexIds[j], triangle.vertexIds[(j + 1) % 3]));
        }
    }
    std::sort(edges.begin(), edges.end());
    std::vector<std::vector<int>> borderNeighbors(vertices.size());
    for (size_t i = 0; i < edges.size();) {
        size_t end = i + 1;
        while (end < edges.size() && edges[end] == edges[i]) {
            ++end;
        }
        if (end - i == 1) {
            const int low = static_cast<int>(edges[i] >> 32);
            const int high = static_cast<int>(edges[i] & 0xFFFFFFFFu);
            borderNeighbors[low].push_back(high);
            borderNeighbors[high].push_back(low);
        }
        i = end;
    }
    // Ascending, so "the first entry that differs from where the walk came from" is the smallest.
    for (std::vector<int> &neighbors : borderNeighbors) {
        std::sort(neighbors.begin(), neighbors.end());
    }
    if (borderNeighbors.empty() || borderNeighbors[0].empty()) {
        return;
    }

    const size_t limit = vertices.size();
    int previous = 0;
    int current = borderNeighbors[0].front();
    while (current != 0 && order.size() + 1 < limit) {
        order.push_back(previous);
        const std::vector<int> &next = borderNeighbors[current];
        auto onward = std::find_if(next.begin(), next.end(), [previous](int id) { return id != previous; });
        previous = current;
        // A dead end: the only border neighbour is where the walk came from.
        if (onward == next.end()) {
            break;
        }
        current = *onward;
    }
    order.push_back(previous);
}

void DepthToMeshImpl::AddFixedBorder() {
    RK_LOGI("%{public}s enter AddFixedBorder.", kLogName);
    std::vector<int> order;
    EstablishOrderBorder(order);
    int bottomLeft = -1;
    int bottomRight = -1;
    int topRight = -1;
    const double farX = gridWidth - kFarCornerTolerance;
    const double farY = gridHeight - kFarCornerTolerance;
    for (size_t j = 0; j < order.size(); ++j) {
        const Vec3f &p = vertices[order[j]].position;
        const double x = p.x;
        const double y = p.y;
        if (x < kCornerTolerance && y < kCornerTolerance) {
            bottomLeft = static_cast<int>(j);
        } else if (x > farX && y < kCornerTolerance) {
            bottomRight = static_cast<int>(j);
        } else if (x > farX && y > farY) {
            topRight = static_cast<int>(j);
        }
    }
    if (order.empty() || bottomLeft < 0 || bottomRight < 0 || topRight < 0) {
        RK_LOGE("%{public}s can not find the corner point", kLogName);
        borderCount = 0;
        return;
    }
    if (topRight < bottomRight) {
        AddBorderClockwise(order, 0, topRight, bottomRight, bottomLeft);
    } else {
        AddBorderAnticlockwise(order, 0, topRight, bottomRight, bottomLeft);
    }
    borderCount = static_cast<int>(order.size());
}

namespace {

struct SkirtFrame {
    float left;
    float right;
    float bottom;
    float top;
};

DepthToMeshImpl::Vec3f SkirtPosition(const SkirtFrame &frame, Side side, const DepthToMeshImpl::Vec3f &inner) {
    switch (side) {
        case Side::kTopLeft:
            return {frame.left, frame.top, inner.z};
        case Side::kTop:
            return {inner.x, frame.top, inner.z};
        case Side::kTopRight:
            return {frame.right, frame.top, inner.z};
        case Side::kRight:
            return {frame.right, inner.y, inner.z};
        case Side::kBottomRight:
            return {frame.right, frame.bottom, inner.z};
        case Side::kBottom:
            return {inner.x, frame.bottom, inner.z};
        case Side::kBottomLeft:
            return {frame.left, frame.bottom, inner.z};
        case Side::kLeft:
            return {frame.left, inner.y, inner.z};
    }
    return inner;
}

SkirtFrame MakeSkirtFrame(int gridWidth, int gridHeight) {
    const float margin = static_cast<float>(static_cast<int>(static_cast<float>(gridHeight) * kMarginShare));
    return {-margin, static_cast<float>(gridWidth) + margin, -margin, static_cast<float>(gridHeight) + margin};
}

// Side of position j of the walk, from the positions of the four corners in the order the walk
// meets them; sides[2k] is corner k and sides[2k + 1] the edge after it.
Side SideOf(int j, const int (&corners)[4], const Side (&sides)[8]) {
    for (int k = 0; k < 4; ++k) {
        if (j == corners[k]) {
            return sides[2 * k];
        }
        if (k == 3 || j < corners[k + 1]) {
            return sides[2 * k + 1];
        }
    }
    return sides[7];
}

// One outer vertex per border vertex of the walk `order`, appended in walk order; the id of the first.
int AppendSkirtVertices(std::vector<DepthToMeshImpl::Vertex> &vertices, const std::vector<int> &order,
                        const SkirtFrame &frame, const int (&corners)[4], const Side (&sides)[8]) {
    const int first = static_cast<int>(vertices.size());
    const int length = static_cast<int>(order.size());
    for (int j = 0; j < length; ++j) {
        DepthToMeshImpl::Vertex outer;
        outer.position = SkirtPosition(frame, SideOf(j, corners, sides), vertices[order[j]].position);
        vertices.push_back(outer);
    }
    return first;
}

}  // namespace

void DepthToMeshImpl::AddBorderClockwise(const std::vector<int> &order, int topLeft, int topRight, int bottomRight,
                                         int bottomLeft) {
    static constexpr Side kSides[8] = {Side::kTopLeft,     Side::kTop,    Side::kTopRight,   Side::kRight,
                                       Side::kBottomRight, Side::kBottom, Side::kBottomLeft, Side::kLeft};
    const int corners[4] = {topLeft, topRight, bottomRight, bottomLeft};
    const int first = AppendSkirtVertices(vertices, order, MakeSkirtFrame(gridWidth, gridHeight), corners, kSides);
    const int length = static_cast<int>(order.size());
    for (int j = 0; j < length; ++j) {
        const int next = (j + 1) % length;
        Triangle a;
        a.vertexIds = {first + j, order[j], first + next};
        triangles.push_back(a);
        Triangle b;
        b.vertexIds = {first + next, order[j], order[next]};
        triangles.push_back(b);
    }
}

void DepthToMeshImpl::AddBorderAnticlockwise(const std::vector<int> &order, int topLeft, int topRight, int bottomRight,
                                             int bottomLeft) {
    static constexpr Side kSides[8] = {Side::kTopLeft,     Side::kLeft,  Side::kBottomLeft, Side::kBottom,
                                       Side::kBottomRight, Side::kRight, Side::kTopRight,   Side::kTop};
    const int corners[4] = {topLeft, bottomLeft, bottomRight, topRight};
    const int first = AppendSkirtVertices(vertices, order, MakeSkirtFrame(gridWidth, gridHeight), corners, kSides);
    const int length = static_cast<int>(order.size());
    for (int j = 0; j < length; ++j) {
        const int next = (j + 1) % length;
        Triangle a;
        a.vertexIds = {first + j, first + next, order[j]};
        triangles.push_back(a);
        Triangle b;
        b.vertexIds = {order[j], first + next, order[next]};
        triangles.push_back(b);
    }
}
