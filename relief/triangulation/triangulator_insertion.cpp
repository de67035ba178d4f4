// Delaunay triangulation by incremental vertex insertion: the super triangle, the breadth-first k-d
// insertion order, point location by walking, the 1 → 3 and 2 → 4 splits and the edge flips.
#include <cmath>
#include <deque>
#include <limits>

#include "relief/mesh/relief_log.h"
#include "relief/triangulation/nth_element.h"
#include "relief/triangulation/triangulator.h"

namespace kzo::mlw {
namespace {

// Points are stored behind the three super vertices, then inserted one at a time: a walk finds the
// triangle or edge that holds the vertex, a split connects it, and a stack of touched triangles
// drives flips until the edges around it pass the test. The coordinates, their snapped copies and
// vertexTriangles are parallel arrays under one vertex index, which is the caller's index plus 3
// until finalizing. Each split or flip has to leave the neighbour links mutual and vertexTriangles
// pointing at a triangle that really has the vertex, since later walks start from there.
constexpr float kHalfSqrt3 = 0.8660254f;
// From this many points on the reserved room gets a margin: 1000 points ask for 2001 triangles and
// 1003 vertices, raised to 2201 and 1103.
constexpr size_t kReserveGrowthFrom = 1000;
constexpr float kReserveGrowth = 1.1f;
// Room for the flip stack of one insertion, so that it rarely grows.
constexpr size_t kFlipStackRoom = 16;

// The super triangle's vertices come first.
bool IsSuper(uint32_t vertex) { return vertex < 3; }

// Checked before anything is built, since a NaN compares false with everything and LessThanX and
// LessThanY would then give no order to split by. An empty list passes.
template <typename T>
bool AllFinite(const std::vector<Vertex<T>> &points) {
    for (const Vertex<T> &p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
    return true;
}

}  // namespace

// FinalizeTriangulation sets the same load factor on the tables it swaps in for three of these.
template <typename T>
Triangulator<T>::Triangulator() {
    constraintEdges.max_load_factor(1.0f);
    overlapCounts.max_load_factor(1.0f);
    edgeOrigins.max_load_factor(1.0f);
    outer_.max_load_factor(1.0f);
}

// Runs the whole job and returns a copy of the kept triangles in the caller's numbering. The order
// is fixed: edges need their end vertices in place, and the erasing step ends by dropping the walk
// data that insertion depends on.
template <typename T>
std::vector<Triangle> Triangulator<T>::StartTriangulation(const std::vector<Vertex<T>> &points,
                                                          const std::vector<Edge> &constraints) {
    // finalized_ is tested too, because a run without points ends with an empty vertex list but is
    // finalized all the same. Clearing before the finite check means that rejected input leaves no
    // earlier result behind.
    if (!vertices.empty() || finalized_) Clear();
    if (!AllFinite(points)) {
        RK_LOGE("Triangulator: %{public}zu points hold a non-finite coordinate, nothing triangulated", points.size());
        return {};
    }
    // The super triangle is one triangle, and each inserted vertex adds two, by the 1 → 3 split as
    // well as the 2 → 4 split.
    size_t triangleRoom = 2 * points.size() + 1;
    size_t vertexRoom = points.size() + 3;
    if (points.size() >= kReserveGrowthFrom) {
        triangleRoom = static_cast<size_t>(static_cast<float>(triangleRoom) * kReserveGrowth);
        vertexRoom = static_cast<size_t>(static_cast<float>(vertexRoom) * kReserveGrowth);
    }
    triangles.reserve(triangleRoom);
    vertices.reserve(vertexRoom);
    snapped_.reserve(vertexRoom);
    vertexTriangles.reserve(vertexRoom);
    InsertVertices(points);
    // Edges naming a point the caller did not give cannot be inserted.
    std::vector<Edge> valid;
    valid.reserve(constraints.size());
    for (const Edge &edge : constraints) {
        // high is the larger index, so this one test covers both ends. Edges are still in the
        // caller's numbering here, without the offset of 3.
        if (edge.high < points.size()) {
            valid.push_back(edge);
        } else {
            RK_LOGE("Triangulator: edge (%{public}u, %{public}u) names no point of %{public}zu, left out", edge.low,
                    edge.high, points.size());
        }
    }
    InsertEdges(valid);
    EraseOuterTrianglesAndHoles();
    return triangles;
}

template <typename T>
void Triangulator<T>::Clear() {
    vertices.clear();
    snapped_.clear();
    triangles.clear();
    vertexTriangles.clear();
    constraintEdges.clear();
    overlapCounts.clear();
    edgeOrigins.clear();
    finalized_ = false;
}

template <typename T>
void Triangulator<T>::InsertVertices(const std::vector<Vertex<T>> &points) {
    // The lower bound of the range is -max(), as min() is the smallest positive value for floating
    // point. Without points the box stays inverted; its size is then negative and AddSuperTriangle
    // falls back to radius 1 around the origin.
    Box2d<T> box{{std::numeric_limits<T>::max(), std::numeric_limits<T>::max()},
                 {-std::numeric_limits<T>::max(), -std::numeric_limits<T>::max()}};
    for (const Vertex<T> &p : points) {
        box.min.x = std::min(box.min.x, p.x);
        box.min.y = std::min(box.min.y, p.y);
        box.max.x = std::max(box.max.x, p.x);
        box.max.y = std::max(box.max.y, p.y);
    }
    AddSuperTriangle(box);
    // Every point is stored before the first insertion because the k-d order compares vertices by
    // index. kNone marks a vertex that no triangle uses yet, and it stays so if the vertex is
    // skipped.
    for (const Vertex<T> &p : points) AddNewVertex(p, kNone);
    InsertVerticesKDTreeBFS(3, box);
}

// Builds an equilateral triangle whose inscribed circle has radius r around the box centre, with r
// twice the longer box side. For a box from (0, 0) to (10, 10), r is 20 and the corners are about
// (-29.6, -15), (39.6, -15) and (5, 45). This order of corners gives the positive orientation the
// walk depends on.
template <typename T>
void Triangulator<T>::AddSuperTriangle(const Box2d<T> &box) {
    const T size = std::max(box.max.x - box.min.x, box.max.y - box.min.y);
    const T cy = (box.min.y + box.max.y) * T(0.5);
    // The floor of 1 keeps the triangle from collapsing when there is a single point or all points
    // coincide.
    T r = std::max(T(2) * size, T(1));
    // Large coordinates swallow a small radius; stop once r is infinite (or not a number).
    while (!(cy - r < cy) && std::isfinite(r)) r *= T(2);
    const T cx = (box.min.x + box.max.x) * T(0.5);
    const T bigR = T(2) * r;
    const T s = bigR * T(kHalfSqrt3);
    // Triangle 0 is named before it exists; this holds because the triangle list is empty here and
    // AddTriangle hands out slot 0 next.
    AddNewVertex({cx - s, cy - r}, 0);
    AddNewVertex({cx + s, cy - r}, 0);
    AddNewVertex({cx, cy + bigR}, 0);
    Triangle super;
    super.corners = {0, 1, 2};
    AddTriangle(super);
}

template <typename T>
void Triangulator<T>::AddNewVertex(const Vertex<T> &point, uint32_t triangle) {
    vertices.push_back(point);
    snapped_.push_back(SnapVertex(point));
    vertexTriangles.push_back(triangle);
}

// Appending may move the triangle storage, so a reference to a Triangle must not be used after
// this call; the splits work on copies for that reason.
template <typename T>
uint32_t Triangulator<T>::AddTriangle(const Triangle &triangle) {
    triangles.push_back(triangle);
    return static_cast<uint32_t>(triangles.size() - 1);
}

// Inserts the median of a range, then queues the two halves with that median as their parent, so
// that each walk starts at a vertex inserted nearby. With five vertices the positions are inserted
// in the order 2, 1, 4, 0, 3.
template <typename T>
void Triangulator<T>::InsertVerticesKDTreeBFS(uint32_t firstVertex, Box2d<T> box) {
    if (vertices.size() <= firstVertex) return;
    const auto count = static_cast<uint32_t>(vertices.size() - firstVertex);
    std::vector<uint32_t> order(count);
    for (uint32_t i = 0; i < count; ++i) order[i] = firstVertex + i;

    struct Task {
        uint32_t begin;
        uint32_t end;  // one past the last position
        Box2d<T> box;
        uint32_t parent;
    };
    std::deque<Task> queue;  // first in, first out: the breadth-first order
    queue.push_back({0, count, box, 0});
    while (!queue.empty()) {
        const Task task = queue.front();
        queue.pop_front();
        // No empty range is ever queued: the first has at least one vertex, and the upper half is
        // checked before it is pushed.
        if (task.end - task.begin == 1) {
            InsertVertex(order[task.begin], task.parent);
            continue;
        }
        // A range of two or more puts mid above begin, so the lower half always has a vertex. With
        // exactly two, mid + 1 equals end and there is no upper half.
        const uint32_t mid = task.begin + (task.end - task.begin) / 2;
        Box2d<T> lower = task.box;
        Box2d<T> upper = task.box;
        const auto first = order.begin() + task.begin;
        const auto nth = order.begin() + mid;
        const auto last = order.begin() + task.end;
        // Halving the longer side of the region, not a fixed alternation of axes, keeps the
        // regions from turning into thin strips.
        if (task.box.max.x - task.box.min.x >= task.box.max.y - task.box.min.y) {
            NthElement(first, nth, last, LessThanX<T>(vertices));
            const T split = vertices[order[mid]].x;
            lower.max.x = split;
            upper.min.x = split;
        } else {
            NthElement(first, nth, last, LessThanY<T>(vertices));
            const T split = vertices[order[mid]].y;
            lower.max.y = split;
            upper.min.y = split;
        }
        const uint32_t pivot = order[mid];
        InsertVertex(pivot, task.parent);
        queue.push_back({task.begin, mid, lower, pivot});
        if (mid + 1 != task.end) queue.push_back({mid + 1, task.end, upper, pivot});
    }
}

// Returns false when the vertex is skipped; its vertexTriangles entry then stays kNone, which is
// what the check on the start vertex catches for the children of a skipped parent.
template <typename T>
bool Triangulator<T>::InsertVertex(uint32_t vertex, uint32_t walkStartVertex) {
    // A parent that was skipped has no triangle: walk from the super triangle's instead.
    if (walkStartVertex >= vertexTriangles.size() || vertexTriangles[walkStartVertex] == kNone) walkStartVertex = 0;
    const auto [t, u] = WalkingSearchTrianglesAt(vertex, walkStartVertex);
    if (t == kNone) {
        RK_LOGE("Triangulator: vertex %{public}u (%{public}f, %{public}f) duplicates another or lies outside, skipped",
                vertex, static_cast<double>(vertices[vertex].x), static_cast<double>(vertices[vertex].y));
        return false;
    }
    IndexStack stack = u == kNone ? InsertVertexInsideTriangle(vertex, t) : InsertVertexOnEdge(vertex, t, u, true);
    EnsureDelaunayByEdgeFlips(vertex, stack);
    return true;
}

// Steps over the first side that has the point strictly on its negative side, until no side leads
// on. The result is not proof of containment: at the outer border the walk also stops with the
// point outside, so callers have to test it again. kNone means that the step limit was reached.
template <typename T>
uint32_t Triangulator<T>::WalkTriangles(uint32_t startTriangle, const Vertex<T> &point) const {
    uint32_t t = startTriangle;
    const SnappedVertex p = SnapVertex(point);
    // In a Delaunay triangulation the walk never revisits a triangle, so more steps than triangles
    // mean a cycle (possible only on degenerate input).
    for (size_t steps = 0; steps <= triangles.size(); ++steps) {
        const Triangle &tri = triangles[t];
        const SnappedVertex &a = snapped_[tri.corners[0]];
        const SnappedVertex &b = snapped_[tri.corners[1]];
        const SnappedVertex &c = snapped_[tri.corners[2]];
        if (Orient2DSnapped(p, a, b) < 0 && tri.neighbours[0] != kNone) {
            t = tri.neighbours[0];
        } else if (Orient2DSnapped(p, b, c) < 0 && tri.neighbours[1] != kNone) {
            t = tri.neighbours[1];
        } else if (Orient2DSnapped(p, c, a) < 0 && tri.neighbours[2] != kNone) {
            t = tri.neighbours[2];
        } else {
            return t;
        }
    }
    return kNone;
}

// Sorts the walk's result into inside (t, kNone), on an edge (t and the triangle across) or
// unusable (kNone twice). In the triangle (0, 0), (4, 0), (0, 4), the point (1, 1) gives no zero,
// (2, 0) gives one on side 0, and (0, 0) gives two, which means it coincides with a corner.
template <typename T>
std::pair<uint32_t, uint32_t> Triangulator<T>::WalkingSearchTrianglesAt(uint32_t vertex,
                                                                        uint32_t walkStartVertex) const {
    const Vertex<T> &p = vertices[vertex];
    const uint32_t t = WalkTriangles(vertexTriangles[walkStartVertex], p);
    if (t == kNone) return {kNone, kNone};
    const Triangle &tri = triangles[t];
    const float o[3] = {Orient(vertex, tri.corners[0], tri.corners[1]), Orient(vertex, tri.corners[1], tri.corners[2]),
                        Orient(vertex, tri.corners[2], tri.corners[0])};
    int zeros = 0;
    int zeroAt = -1;
    for (int i = 0; i < 3; ++i) {
        if (o[i] < 0) return {kNone, kNone};
        if (o[i] == 0) {
            ++zeros;
            zeroAt = i;
        }
    }
    if (zeros == 0) return {t, kNone};
    // Side i and neighbour i share an index, so the side with the zero names the other triangle to
    // split. A point on the outermost border has none there and is refused.
    if (zeros == 1 && tri.neighbours[zeroAt] != kNone) return {t, tri.neighbours[zeroAt]};
    return {kNone, kNone};
}

// Updates the link back from a neighbour after a split or flip; a border side (kNone) has nothing
// to update.
template <typename T>
void Triangulator<T>::ReplaceNeighbour(uint32_t triangle, uint32_t oldNeighbour, uint32_t newNeighbour) {
    if (triangle == kNone) return;
    for (uint32_t &n : triangles[triangle].neighbours) {
        if (n == oldNeighbour) {
            n = newNeighbour;
            return;
        }
    }
}

// Splits abc into three triangles, each with one old side opposite the new vertex. The old slot
// keeps side ab, so only the neighbours across bc and ca need new links.
template <typename T>
typename Triangulator<T>::IndexStack Triangulator<T>::InsertVertexInsideTriangle(uint32_t vertex, uint32_t triangle) {
    // A copy, because the slot is overwritten below and AddTriangle may move the storage.
    const Triangle old = triangles[triangle];
    const uint32_t a = old.corners[0], b = old.corners[1], c = old.corners[2];
    const uint32_t nAB = old.neighbours[0], nBC = old.neighbours[1], nCA = old.neighbours[2];
    const uint32_t t = triangle;
    const uint32_t t1 = AddTriangle(Triangle{});
    const uint32_t t2 = AddTriangle(Triangle{});
    triangles[t] = Triangle{{a, b, vertex}, {nAB, t1, t2}};
    triangles[t1] = Triangle{{b, c, vertex}, {nBC, t2, t}};
    triangles[t2] = Triangle{{c, a, vertex}, {nCA, t, t1}};
    vertexTriangles[vertex] = t;
    // c is the one corner that slot t loses; a and b are still in it, so their entries remain
    // valid.
    vertexTriangles[c] = t1;
    ReplaceNeighbour(nBC, t, t1);
    ReplaceNeighbour(nCA, t, t2);
    IndexStack stack;
    stack.reserve(kFlipStackRoom);
    stack.insert(stack.end(), {t, t1, t2});
    return stack;
}

// Splits the two triangles on either side of edge b–d, with a and c as their far corners, into
// four around the new vertex. Both old slots stay on b's side, so the neighbours across ab and bc
// keep their links, while d moves wholly to the new slots and needs a new vertexTriangles entry.
template <typename T>
typename Triangulator<T>::IndexStack Triangulator<T>::InsertVertexOnEdge(uint32_t vertex, uint32_t triangle1,
                                                                         uint32_t triangle2, bool splitConstraint) {
    const Triangle first = triangles[triangle1];
    const Triangle second = triangles[triangle2];
    // Reading both triangles from the corner opposite the shared edge makes the rest independent
    // of how their corners were rotated in storage.
    const uint32_t ia = OpposedVertexInd(first.neighbours, triangle2);
    const uint32_t a = first.corners[ia];
    const uint32_t b = first.corners[(ia + 1) % 3];
    const uint32_t d = first.corners[(ia + 2) % 3];
    const uint32_t nAB = first.neighbours[ia];
    const uint32_t nDA = first.neighbours[(ia + 2) % 3];
    const uint32_t ic = OpposedVertexInd(second.neighbours, triangle1);
    const uint32_t c = second.corners[ic];
    // Reading triangle 2 from C the corners are C, D, B.
    const uint32_t nCD = second.neighbours[ic];
    const uint32_t nBC = second.neighbours[(ic + 2) % 3];
    const uint32_t t1 = triangle1, t2 = triangle2;
    const uint32_t q1 = AddTriangle(Triangle{});
    const uint32_t q2 = AddTriangle(Triangle{});
    triangles[t1] = Triangle{{vertex, a, b}, {q1, nAB, t2}};
    triangles[t2] = Triangle{{vertex, b, c}, {t1, nBC, q2}};
    triangles[q1] = Triangle{{vertex, d, a}, {q2, nDA, t1}};
    triangles[q2] = Triangle{{vertex, c, d}, {t2, nCD, q1}};
    vertexTriangles[vertex] = t1;
    vertexTriangles[d] = q1;
    ReplaceNeighbour(nDA, t1, q1);
    ReplaceNeighbour(nCD, t2, q2);
    // With the vertex on it, b–d is no longer a side of any triangle, so a constraint left under
    // that key would match nothing in IsFlipNeeded or PeelLayer. Passing false leaves
    // constraintEdges alone.
    if (splitConstraint && constraintEdges.count(Edge(b, d)) != 0) SplitFixedEdge(Edge(b, d), vertex);
    IndexStack stack;
    stack.reserve(kFlipStackRoom);
    stack.insert(stack.end(), {t1, q2, t2, q1});
    return stack;
}

// Takes triangles around the new vertex and tests the side opposite it. The stack is empty on
// return, whether the flips settled or were stopped.
template <typename T>
void Triangulator<T>::EnsureDelaunayByEdgeFlips(uint32_t vertex, IndexStack &stack) {
    // Each flip gives the new vertex one more neighbour, so consistent predicates flip fewer times
    // than there are vertices. Far beyond the exact range (coordinates near 1e33 beside 1e-3) binary128
    // orientations can contradict each other and the flips would cycle: they are stopped there.
    size_t flips = 0;
    while (!stack.empty()) {
        const uint32_t t = stack.back();
        stack.pop_back();
        const Triangle &tri = triangles[t];
        uint32_t ip = 0;
        while (ip < 3 && tri.corners[ip] != vertex) ++ip;
        // A stacked triangle has the vertex at any of its corners after a flip; one that no longer
        // has it needs no test.
        if (ip == 3) continue;
        const uint32_t e = tri.corners[(ip + 1) % 3];
        const uint32_t d = tri.corners[(ip + 2) % 3];
        const uint32_t nPE = tri.neighbours[ip];
        const uint32_t topo = tri.neighbours[(ip + 1) % 3];
        const uint32_t nDP = tri.neighbours[(ip + 2) % 3];
        if (topo == kNone) continue;
        const Triangle &opposite = triangles[topo];
        const uint32_t io = OpposedVertexInd(opposite.neighbours, t);
        const uint32_t o = opposite.corners[io];
        // Reading topo from o the corners are o, d, e.
        const uint32_t nOD = opposite.neighbours[io];
        const uint32_t nEO = opposite.neighbours[(io + 2) % 3];
        if (IsFlipNeeded(vertex, e, o, d)) {
            if (++flips > vertices.size()) {
                RK_LOGE("Triangulator: flips around vertex %{public}u do not settle, stopped", vertex - 3);
                stack.clear();
                return;
            }
            // All corners and neighbours were copied to locals before this call, which overwrites
            // both slots that tri and opposite refer to.
            FlipEdge(t, topo, vertex, e, o, d, nPE, nEO, nDP, nOD);
            // Both results contain the new vertex and have a side opposite it, o–d or e–o, that
            // was not yet tested against it.
            stack.push_back(t);
            stack.push_back(topo);
        }
    }
}

// Decides whether edge e1–e2 should give way to p–o. Constraint edges never do. Four real vertices
// use the circumcircle test; a super vertex is instead treated as lying infinitely far away, which
// reduces the circle to a side-of-line test. These comparisons count on Orient giving equal values
// for points on the same side.
template <typename T>
bool Triangulator<T>::IsFlipNeeded(uint32_t p, uint32_t e1, uint32_t o, uint32_t e2) const {
    if (!constraintEdges.empty() && constraintEdges.count(Edge(e1, e2)) != 0) return false;
    const bool superE1 = IsSuper(e1), superO = IsSuper(o), superE2 = IsSuper(e2);
    if (!superE1 && !superO && !superE2)
        return IsInCircumcircleSnapped(snapped_[p], snapped_[e1], snapped_[o], snapped_[e2]);
    // Only e2 is super here: flip when p lies on e2's side of the line e1–o. With e1 (0, 0), o (4,
    // 0) and e2 (-30, -15), p at (-4, -1) flips while p at (1, 1) does not.
    if (!superE1 && !superO) return Orient(p, e1, o) == Orient(e2, e1, o);
    if (superE1 && !superO) return Orient(p, o, e2) == Orient(e1, o, e2);
    // From here on o is super, since both cases with a real o have returned. An edge between two
    // real vertices is then kept.
    if (!superE1 && !superE2) return false;
    if (!superE1) return Orient(e2, e1, p) == Orient(o, e1, p);
    return Orient(e1, p, e2) == Orient(o, p, e2);
}

// Replaces edge e–d by p–o in the same two slots: t takes the part at d, topo the part at e. The
// neighbours across p–e and o–d change owner and are relinked; those across d–p and e–o keep
// theirs.
template <typename T>
void Triangulator<T>::FlipEdge(uint32_t t, uint32_t topo, uint32_t p, uint32_t e, uint32_t o, uint32_t d, uint32_t nPE,
                               uint32_t nEO, uint32_t nDP, uint32_t nOD) {
    triangles[t] = Triangle{{d, p, o}, {nDP, topo, nOD}};
    triangles[topo] = Triangle{{e, o, p}, {nEO, t, nPE}};
    ReplaceNeighbour(nPE, t, topo);
    ReplaceNeighbour(nOD, topo, t);
    // The list is empty once finalized. Otherwise d has left topo and e has left t, so both
    // entries are set anew; p and o are in both triangles and stay valid.
    if (!vertexTriangles.empty()) {
        vertexTriangles[d] = t;
        vertexTriangles[e] = topo;
    }
}

// As the definitions sit in this source file, a new member template used from another file needs
// its own line here, or it will not link.
template Triangulator<float>::Triangulator();
template std::vector<Triangle> Triangulator<float>::StartTriangulation(const std::vector<Vertex<float>> &,
                                                                       const std::vector<Edge> &);
template void Triangulator<float>::Clear();
template void Triangulator<float>::InsertVertices(const std::vector<Vertex<float>> &);
template void Triangulator<float>::AddSuperTriangle(const Box2d<float> &);
template void Triangulator<float>::AddNewVertex(const Vertex<float> &, uint32_t);
template uint32_t Triangulator<float>::AddTriangle(const Triangle &);
template void Triangulator<float>::InsertVerticesKDTreeBFS(uint32_t, Box2d<float>);
template bool Triangulator<float>::InsertVertex(uint32_t, uint32_t);
template std::pair<uint32_t, uint32_t> Triangulator<float>::WalkingSearchTrianglesAt(uint32_t, uint32_t) const;
template uint32_t Triangulator<float>::WalkTriangles(uint32_t, const Vertex<float> &) const;
template void Triangulator<float>::ReplaceNeighbour(uint32_t, uint32_t, uint32_t);
template Triangulator<float>::IndexStack Triangulator<float>::InsertVertexInsideTriangle(uint32_t, uint32_t);
template Triangulator<float>::IndexStack Triangulator<float>::InsertVertexOnEdge(uint32_t, uint32_t, uint32_t, bool);
template void Triangulator<float>::EnsureDelaunayByEdgeFlips(uint32_t, IndexStack &);
template bool Triangulator<float>::IsFlipNeeded(uint32_t, uint32_t, uint32_t, uint32_t) const;
template float Triangulator<float>::Orient(uint32_t, uint32_t, uint32_t) const;
template void Triangulator<float>::FlipEdge(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                                            uint32_t, uint32_t, uint32_t);

}  // namespace kzo::mlw
