// Constraint edges forced into the triangulation: the triangles an edge crosses are removed and the
// two pseudo-polygons on its sides retriangulated in the freed slots; an edge running exactly through
// a vertex is split there.
#include <algorithm>

#include "relief/mesh/relief_log.h"
#include "relief/triangulation/triangulator.h"

namespace kzo::mlw {
namespace {

// Forces each input edge into the existing triangulation piece by piece, without adding or losing
// triangle slots. InsertEdges hands a piece to InsertEdgeIteration, which fixes it at once if it
// is already a triangle side, or else asks IntersectedTriangle where the segment leaves its start
// vertex. It then walks the crossed triangles, gathering the vertices left and right of the
// segment in two chains and the triangles around the region in a map. TriangulatePseudoPolygon
// refills the region from those chains, and FixEdge records the result. The vertices must already
// be inserted, since all walks start from vertexTriangles and follow neighbour links.
uint32_t IndexOf(const std::array<uint32_t, 3> &corners, uint32_t vertex) {
    for (uint32_t i = 0; i < 3; ++i) {
        if (corners[i] == vertex) return i;
    }
    return kNone;
}

// Records the triangle outside a boundary edge of the crossed region. An edge met a second time is
// a hanging edge: a vertex whose every triangle is crossed sits at its tip, and the triangles on both
// sides of it are crossed too. Its entry becomes none, so the two new triangles built along it are
// joined to each other instead of to a slot being rebuilt.
void AddBoundary(std::unordered_map<Edge, uint32_t, EdgeHash> &outer, const Triangle &opposite, const Edge &edge) {
    const uint32_t outside = opposite.neighbours[EdgeNeighborInd(opposite.corners, edge.low, edge.high)];
    const auto [entry, added] = outer.emplace(edge, outside);
    if (!added) entry->second = kNone;
}

}  // namespace

void InsertUnique(std::vector<Edge> &edges, const Edge &edge) {
    if (std::find(edges.begin(), edges.end(), edge) == edges.end()) edges.push_back(edge);
}

void InsertUnique(std::vector<Edge> &edges, const std::vector<Edge> &more) {
    for (const Edge &edge : more) InsertUnique(edges, edge);
}

template <typename T>
void Triangulator<T>::InsertEdges(const std::vector<Edge> &edges) {
    std::vector<Edge> remaining;
    PolygonTasks tasks;
    for (const Edge &input : edges) {
        // Vertices 0 to 2 belong to the super triangle, so the input edge (4, 9) becomes (7, 12);
        // the log lines subtract 3 to show the caller's numbers again.
        const Edge edge(input.low + 3, input.high + 3);
        remaining.assign(1, edge);
        // Every piece ends at a vertex on the segment, so there are fewer pieces than vertices.
        size_t pieces = 0;
        while (!remaining.empty() && pieces++ <= vertices.size()) {
            const Edge piece = remaining.back();
            remaining.pop_back();
            // Each call takes one piece and puts back at most one, the rest beyond a vertex it ran
            // into. The original edge goes along so that every piece can be traced to it.
            InsertEdgeIteration(piece, edge, remaining, tasks);
        }
    }
}

template <typename T>
void Triangulator<T>::InsertEdgeIteration(Edge edge, Edge inputEdge, std::vector<Edge> &remaining,
                                          PolygonTasks &tasks) {
    const uint32_t a = edge.low;
    uint32_t b = edge.high;
    if (a == b) return;
    if (vertexTriangles[a] == kNone || vertexTriangles[b] == kNone) {
        RK_LOGE("Triangulator: edge (%{public}u, %{public}u) has an end that was not inserted, left out", a - 3, b - 3);
        return;
    }
    // Existing edge: turn around a.
    const uint32_t start = vertexTriangles[a];
    uint32_t t = start;
    // Crossing the side from a to its next corner moves to the adjacent triangle of the fan.
    // Testing one corner per triangle is enough, because around a closed fan each spoke is once
    // the side to the next corner. The turn limit ends the loop if the links never lead back to
    // the start.
    for (size_t turns = 0; turns <= triangles.size(); ++turns) {
        const Triangle &tri = triangles[t];
        const uint32_t ia = IndexOf(tri.corners, a);
        if (ia == kNone) break;
        if (tri.corners[(ia + 1) % 3] == b) {
            FixEdge(edge, inputEdge);
            return;
        }
        const uint32_t n = tri.neighbours[ia];
        if (n == kNone || n == start) break;
        t = n;
    }

    const Vertex<T> va = vertices[a];
    const Vertex<T> vb = vertices[b];
    auto [first, left, right] = IntersectedTriangle(a, va, vb);
    if (first == kNone) {
        if (left == kNone) {
            RK_LOGE("Triangulator: edge (%{public}u, %{public}u) crosses no triangle at its start, left out", a - 3,
                    b - 3);
            return;
        }
        // The vertex that was hit is a corner of the fan around a, so the side to it already
        // exists and only needs fixing. The search goes on with the rest of the segment.
        FixEdge(Edge(a, left), inputEdge);
        remaining.emplace_back(left, b);
        return;
    }

    std::vector<uint32_t> &crossed = crossed_;
    std::vector<uint32_t> &leftChain = leftChain_;
    std::vector<uint32_t> &rightChain = rightChain_;
    OuterTriangles &outer = outer_;
    // crossed collects the slots to be rebuilt. The chains both begin at a and run along the two
    // sides of the segment; left and right are always the ends of the side that is crossed next.
    crossed.assign({first});
    leftChain.assign({a, left});
    rightChain.assign({a, right});
    outer.clear();
    const Triangle &firstTri = triangles[first];
    // The two sides of the first triangle that meet at a are already part of the region's
    // boundary.
    outer[Edge(a, left)] = firstTri.neighbours[EdgeNeighborInd(firstTri.corners, a, left)];
    outer[Edge(a, right)] = firstTri.neighbours[EdgeNeighborInd(firstTri.corners, a, right)];
    uint32_t v = a;
    t = first;
    for (size_t steps = 0; IndexOf(triangles[t].corners, b) == kNone; ++steps) {
        const Triangle &tri = triangles[t];
        const uint32_t iv = IndexOf(tri.corners, v);
        // v is the corner of t that faces the crossed side, so the side after v in corner order is
        // the one between left and right, and its neighbour is the next triangle on the way.
        const uint32_t topo = iv == kNone ? kNone : tri.neighbours[(iv + 1) % 3];
        if (topo == kNone || steps > triangles.size()) {
            RK_LOGE("Triangulator: edge (%{public}u, %{public}u) leaves the triangulation, left out", a - 3, b - 3);
            return;
        }
        const Triangle &opposite = triangles[topo];
        const uint32_t o = opposite.corners[OpposedVertexInd(opposite.neighbours, t)];
        const float side = Orient(o, a, edge.high);
        if (side < 0) {
            AddBoundary(outer, opposite, Edge(rightChain.back(), o));
            rightChain.push_back(o);
            // With o on the right, the segment goes on between left and o. The old right end is
            // now the corner facing that side, so it becomes v; the left case mirrors this.
            v = right;
            right = o;
        } else if (side > 0) {
            AddBoundary(outer, opposite, Edge(leftChain.back(), o));
            leftChain.push_back(o);
            v = left;
            left = o;
        } else {
            // A vertex exactly on the line ends the walk, because t then contains b. This is
            // either the real end or a vertex in between, where the edge is split.
            b = o;
        }
        crossed.push_back(topo);
        t = topo;
    }
    const Triangle &lastTri = triangles[t];
    // The loop records no boundary for the step that reaches b, so the last triangle's two sides
    // at b are added here.
    outer[Edge(leftChain.back(), b)] = lastTri.neighbours[EdgeNeighborInd(lastTri.corners, leftChain.back(), b)];
    outer[Edge(rightChain.back(), b)] = lastTri.neighbours[EdgeNeighborInd(lastTri.corners, rightChain.back(), b)];
    leftChain.push_back(b);
    rightChain.push_back(b);

    // The ends keep a triangle outside the region about to be rebuilt.
    if (vertexTriangles[a] == crossed.front()) {
        const Triangle &tri = triangles[crossed.front()];
        vertexTriangles[a] = tri.neighbours[IndexOf(tri.corners, a)];
    }
    if (vertexTriangles[b] == crossed.back()) {
        const Triangle &tri = triangles[crossed.back()];
        vertexTriangles[b] = tri.neighbours[IndexOf(tri.corners, b)];
    }
    // Read from b back to a, the right chain has its region on the same side as the left chain
    // has, so both give triangles of the same orientation.
    std::reverse(rightChain.begin(), rightChain.end());
    if (crossed.size() < 2) return;
    // The last two slots become the triangles on either side of the new edge, and each is named as
    // the other's neighbour. The remaining slots are just enough: a chain with p inner vertices
    // needs p triangles, and the inner vertices of both chains together equal the crossed
    // triangles. With two crossed triangles each chain has one inner vertex, and the result is a
    // plain edge flip.
    const uint32_t x = crossed.back();
    crossed.pop_back();
    const uint32_t w = crossed.back();
    crossed.pop_back();
    TriangulatePseudoPolygon(leftChain, outer, x, w, crossed, tasks);
    TriangulatePseudoPolygon(rightChain, outer, w, x, crossed, tasks);
    if (!crossed.empty()) {
        RK_LOGE("Triangulator: edge (%{public}u, %{public}u) left %{public}zu triangles unused", a - 3, b - 3,
                crossed.size());
        return;
    }
    // A walk that stopped early has built only the part from a to b; the part beyond is queued as
    // a new piece.
    if (b == edge.high) {
        FixEdge(edge, inputEdge);
    } else {
        FixEdge(Edge(a, b), inputEdge);
        remaining.emplace_back(b, edge.high);
    }
}

template <typename T>
std::tuple<uint32_t, uint32_t, uint32_t> Triangulator<T>::IntersectedTriangle(uint32_t startVertex, const Vertex<T> &a,
                                                                              const Vertex<T> &b) const {
    const uint32_t start = vertexTriangles[startVertex];
    const SnappedVertex sa = SnapVertex(a), sb = SnapVertex(b);
    uint32_t t = start;
    for (size_t turns = 0; t != kNone && turns <= triangles.size(); ++turns) {
        const Triangle &tri = triangles[t];
        const uint32_t i = IndexOf(tri.corners, startVertex);
        if (i == kNone) break;
        const uint32_t f = tri.corners[(i + 1) % 3];
        const uint32_t g = tri.corners[(i + 2) % 3];
        // With the next corner on the right and the one after it on the left, the segment leaves
        // through the side between them. Behind the start vertex the two lie the other way round,
        // so the backward extension of the segment does not match. If the second corner is exactly
        // on the line, the segment runs through it.
        if (Orient2DSnapped(snapped_[f], sa, sb) < 0) {
            const float x = Orient2DSnapped(snapped_[g], sa, sb);
            if (x == 0) return {kNone, g, g};
            if (x > 0) return {t, g, f};
        }
        t = tri.neighbours[i];
        if (t == start) break;
    }
    return {kNone, kNone, kNone};
}

// Fills one side of the edge using a list of pending pieces instead of recursion, so a long chain
// cannot exhaust the call stack. A chain of 5 with its first apex at position 2 leaves the pieces
// 0 to 2 and 2 to 4, which makes three triangles.
template <typename T>
void Triangulator<T>::TriangulatePseudoPolygon(const std::vector<uint32_t> &chain, OuterTriangles &outer,
                                               uint32_t triangle, uint32_t neighbour, std::vector<uint32_t> &freeSlots,
                                               PolygonTasks &tasks) {
    if (chain.size() < 3) return;
    tasks.clear();
    tasks.push_back({0, static_cast<uint32_t>(chain.size() - 1), triangle, neighbour, 0});
    while (!tasks.empty()) TriangulatePseudoPolygonIteration(chain, outer, freeSlots, tasks);
}

// Builds one triangle on the base from a to b with an inner chain vertex as its apex. Each side
// towards the apex is either a boundary edge, linked at once, or the base of a further piece.
template <typename T>
void Triangulator<T>::TriangulatePseudoPolygonIteration(const std::vector<uint32_t> &chain, OuterTriangles &outer,
                                                        std::vector<uint32_t> &freeSlots, PolygonTasks &tasks) {
    const PolygonTask task = tasks.back();
    tasks.pop_back();
    const uint32_t i = task.first, j = task.last, t = task.triangle, parent = task.parent;
    if (!(j - i > 1 && t != kNone && parent != kNone)) return;
    const uint32_t a = chain[i], b = chain[j];
    uint32_t c = i + 1;
    // m = i + 1 would test the candidate against its own circle: exactly zero, never inside.
    for (uint32_t m = i + 2; m < j; ++m) {
        // A vertex inside the circle through a, b and the current apex takes its place, which
        // moves the choice towards the Delaunay triangle on this base.
        if (IsInCircumcircleSnapped(snapped_[chain[m]], snapped_[a], snapped_[b], snapped_[chain[c]])) c = m;
    }
    const uint32_t cv = chain[c];
    // A boundary edge joins t to the triangle outside it (or records t for the other side).
    const auto linkBoundary = [&](const Edge &edge, uint32_t slot) {
        uint32_t outside = kNone;
        const auto found = outer.find(edge);
        if (found == outer.end()) {
            RK_LOGE("Triangulator: no outer triangle for edge (%{public}u, %{public}u), taken as none", edge.low - 3,
                    edge.high - 3);
        } else {
            outside = found->second;
        }
        triangles[t].neighbours[slot] = outside;
        if (outside != kNone) {
            Triangle &other = triangles[outside];
            other.neighbours[EdgeNeighborInd(other.corners, edge.low, edge.high)] = t;
        } else {
            // For a hanging edge the first triangle built finds no outside and leaves its own slot
            // here. The second one finds that slot and links both directions; by then the first
            // has its new corners, which the lookup of the shared side needs.
            outer[edge] = t;
        }
    };
    // Slots come from the crossed triangles, so triangles neither grows nor moves while references
    // into it are in use.
    const auto takeSlot = [&]() {
        if (freeSlots.empty()) return kNone;
        const uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    };
    // Neighbouring chain positions mean that the side is on the region's boundary. Otherwise the
    // chain between them forms a smaller polygon on that side. Slot 1 is the side from b to the
    // apex, slot 2 the side from the apex to a, matching the corner order set below.
    if (j - c < 2) {
        linkBoundary(Edge(cv, b), 1);
    } else {
        tasks.push_back({c, j, takeSlot(), t, 1});
    }
    if (c - i < 2) {
        linkBoundary(Edge(cv, a), 2);
    } else {
        tasks.push_back({i, c, takeSlot(), t, 2});
    }
    triangles[parent].neighbours[task.indexInParent] = t;
    triangles[t].corners = {a, b, cv};
    triangles[t].neighbours[0] = parent;
    // Each inner chain position becomes an apex once, so this single line renews the entry of
    // every vertex between the ends.
    vertexTriangles[cv] = t;
}

template <typename T>
void Triangulator<T>::FixEdge(const Edge &edge, const Edge &inputEdge) {
    // The set holds the edge once and the counter the repeats: an edge fixed three times has a
    // count of 2.
    if (!constraintEdges.insert(edge).second) ++overlapCounts[edge];
    // A whole input edge is its own origin and needs no entry; only pieces of a split edge are
    // traced.
    if (edge != inputEdge) InsertUnique(edgeOrigins[edge], inputEdge);
}

// Replaces a fixed edge by its two halves, which inherit its repeats and its origins. An edge with
// count 2 stands for three fixings: a new half ends with count 2, a half that was already fixed
// once with 1 + 2 = 3, that is four fixings.
template <typename T>
void Triangulator<T>::SplitFixedEdge(const Edge &edge, uint32_t splitVertex) {
    const Edge e1(edge.low, splitVertex);
    const Edge e2(splitVertex, edge.high);
    constraintEdges.erase(edge);
    if (!constraintEdges.insert(e1).second) ++overlapCounts[e1];
    if (!constraintEdges.insert(e2).second) ++overlapCounts[e2];
    const auto count = overlapCounts.find(edge);
    if (count != overlapCounts.end()) {
        // The count is copied out first, because erasing the entry invalidates the iterator.
        const uint8_t c = count->second;
        overlapCounts.erase(count);
        overlapCounts[e1] = static_cast<uint8_t>(overlapCounts[e1] + c);
        overlapCounts[e2] = static_cast<uint8_t>(overlapCounts[e2] + c);
    }
    // An edge that is itself a piece passes on the input edges it came from; otherwise it is the
    // origin of both halves.
    std::vector<Edge> origins{edge};
    const auto known = edgeOrigins.find(edge);
    if (known != edgeOrigins.end()) {
        origins = std::move(known->second);
        edgeOrigins.erase(known);
    }
    InsertUnique(edgeOrigins[e1], origins);
    InsertUnique(edgeOrigins[e2], origins);
}

// The template bodies are visible only in this source file, so the float versions that others link
// against are instantiated here; a member defined in this file needs its own line.
template void Triangulator<float>::InsertEdges(const std::vector<Edge> &);
template void Triangulator<float>::InsertEdgeIteration(Edge, Edge, std::vector<Edge> &, PolygonTasks &);
template std::tuple<uint32_t, uint32_t, uint32_t> Triangulator<float>::IntersectedTriangle(uint32_t,
                                                                                           const Vertex<float> &,
                                                                                           const Vertex<float> &) const;
template void Triangulator<float>::TriangulatePseudoPolygon(const std::vector<uint32_t> &, OuterTriangles &, uint32_t,
                                                            uint32_t, std::vector<uint32_t> &, PolygonTasks &);
template void Triangulator<float>::TriangulatePseudoPolygonIteration(const std::vector<uint32_t> &, OuterTriangles &,
                                                                     std::vector<uint32_t> &, PolygonTasks &);
template void Triangulator<float>::FixEdge(const Edge &, const Edge &);
template void Triangulator<float>::SplitFixedEdge(const Edge &, uint32_t);

}  // namespace kzo::mlw
