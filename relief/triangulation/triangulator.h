// Constrained Delaunay triangulation of a planar point set, keeping only the triangles inside the
// constraint rings (an even–odd rule: the foreground, holes removed, islands in holes kept).
//
// StartTriangulation(points, constraints) — the one entry point; a fresh object per use.
//   Preconditions:
//   - constraints index `points` (0 … n − 1); an edge with an end ≥ n, or with equal ends, is ignored;
//   - points should be distinct after snapping to the 1e-6 grid of the predicates: a point equal to
//     an earlier one (or one that cannot be located) is skipped and appears in no triangle;
//   - every coordinate finite: a point with a NaN or infinite coordinate gives an empty result and
//     one error line.
//   Postconditions (on the returned triangles, which are also left in `triangles`):
//   - every corner is a caller index 0 … n − 1 (the super triangle is gone);
//   - positive orientation: Orient2D(corners[2]; corners[0], corners[1]) > 0;
//   - neighbours[i] is the returned triangle across corners[i] → corners[(i + 1) % 3], or kNone where
//     the neighbour was removed (the boundary of the kept set) or never existed;
//   - only triangles separated from the outside by an odd number of constraint crossings are kept
//     (an edge given k times counts k crossings);
//   - the triangles keep the order of their slots, which depends only on the input and on the
//     breadth-first k-d insertion order, so equal input gives equal output everywhere;
//   - `vertexTriangles` is released: the object accepts no further insertion.
//   Nothing throws out of StartTriangulation for any input.
//
// The steps are public so that tests can drive insertion and constraint fixing one by one.
#ifndef RELIEF_TRIANGULATION_TRIANGULATOR_H
#define RELIEF_TRIANGULATION_TRIANGULATOR_H

#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "relief/triangulation/geometric_predicates.h"
#include "relief/triangulation/triangulator_types.h"

namespace kzo::mlw {

template <typename T>
class Triangulator {
public:
    using IndexStack = std::vector<uint32_t>;  // last in, first out
    using EdgeSet = std::unordered_set<Edge, EdgeHash>;
    using OuterTriangles = std::unordered_map<Edge, uint32_t, EdgeHash>;

    // One pending piece of a pseudo-polygon: chain positions first … last, the slot to fill, its
    // parent triangle and which of the parent's neighbours the new triangle becomes.
    struct PolygonTask {
        uint32_t first;
        uint32_t last;
        uint32_t triangle;
        uint32_t parent;
        uint8_t indexInParent;
    };
    using PolygonTasks = std::vector<PolygonTask>;

    Triangulator();

    std::vector<Triangle> StartTriangulation(const std::vector<Vertex<T>> &points,
                                             const std::vector<Edge> &constraints);
    void Clear();

    // Vertex insertion.
    void InsertVertices(const std::vector<Vertex<T>> &points);
    void AddSuperTriangle(const Box2d<T> &box);
    void AddNewVertex(const Vertex<T> &point, uint32_t triangle);
    uint32_t AddTriangle(const Triangle &triangle);
    void InsertVerticesKDTreeBFS(uint32_t firstVertex, Box2d<T> box);
    // False when the vertex could not be located (a duplicate, or outside): it is then skipped.
    bool InsertVertex(uint32_t vertex, uint32_t walkStartVertex);
    // (triangle, kNone) inside the triangle; (triangle, neighbour) on their shared edge;
    // (kNone, kNone) when no valid location exists.
    std::pair<uint32_t, uint32_t> WalkingSearchTrianglesAt(uint32_t vertex, uint32_t walkStartVertex) const;
    // kNone when the walk does not settle (it can only cycle on input that is not Delaunay).
    uint32_t WalkTriangles(uint32_t startTriangle, const Vertex<T> &point) const;
    IndexStack InsertVertexInsideTriangle(uint32_t vertex, uint32_t triangle);
    IndexStack InsertVertexOnEdge(uint32_t vertex, uint32_t triangle1, uint32_t triangle2, bool splitConstraint);
    void EnsureDelaunayByEdgeFlips(uint32_t vertex, IndexStack &stack);
    bool IsFlipNeeded(uint32_t p, uint32_t e1, uint32_t o, uint32_t e2) const;
    void FlipEdge(uint32_t t, uint32_t topo, uint32_t p, uint32_t e, uint32_t o, uint32_t d, uint32_t nPE, uint32_t nEO,
                  uint32_t nDP, uint32_t nOD);

    // Constraint edges (indices of the caller's points).
    void InsertEdges(const std::vector<Edge> &edges);
    void InsertEdgeIteration(Edge edge, Edge inputEdge, std::vector<Edge> &remaining, PolygonTasks &tasks);
    // (first crossed triangle, left end, right end of its crossed edge); (kNone, v, v) when the
    // segment runs exactly through vertex v; all kNone without result.
    std::tuple<uint32_t, uint32_t, uint32_t> IntersectedTriangle(uint32_t startVertex, const Vertex<T> &a,
                                                                 const Vertex<T> &b) const;
    void TriangulatePseudoPolygon(const std::vector<uint32_t> &chain, OuterTriangles &outer, uint32_t triangle,
                                  uint32_t neighbour, std::vector<uint32_t> &freeSlots, PolygonTasks &tasks);
    void TriangulatePseudoPolygonIteration(const std::vector<uint32_t> &chain, OuterTriangles &outer,
                                           std::vector<uint32_t> &freeSlots, PolygonTasks &tasks);
    void FixEdge(const Edge &edge, const Edge &inputEdge);
    void SplitFixedEdge(const Edge &edge, uint32_t splitVertex);

    // Hole removal and the final renumbering.
    void EraseOuterTrianglesAndHoles();
    std::vector<uint8_t> CalculateTriangleDepths() const;
    std::unordered_map<uint32_t, uint8_t> PeelLayer(IndexStack seeds, uint8_t layer,
                                                    std::vector<uint8_t> &depths) const;
    void FinalizeTriangulation(const std::unordered_set<uint32_t> &remove);
    void RemoveTriangles(const std::unordered_set<uint32_t> &remove);

    std::vector<Vertex<T>> vertices;        // super-triangle vertices 0 … 2, then input i as i + 3
    std::vector<Triangle> triangles;        // slot index = triangle index
    std::vector<uint32_t> vertexTriangles;  // per vertex one triangle with it as a corner, or kNone
    EdgeSet constraintEdges;
    std::unordered_map<Edge, uint8_t, EdgeHash> overlapCounts;          // fixings beyond the first
    std::unordered_map<Edge, std::vector<Edge>, EdgeHash> edgeOrigins;  // input edges of split pieces

private:
    void ReplaceNeighbour(uint32_t triangle, uint32_t oldNeighbour, uint32_t newNeighbour);
    float Orient(uint32_t p, uint32_t a, uint32_t b) const {
        return Orient2DSnapped(snapped_[p], snapped_[a], snapped_[b]);
    }

    std::vector<SnappedVertex> snapped_;  // `vertices` on the predicates' grid, snapped once
    // Working lists of one constraint edge's insertion, kept between edges so their room is reused.
    std::vector<uint32_t> crossed_;
    std::vector<uint32_t> leftChain_;
    std::vector<uint32_t> rightChain_;
    OuterTriangles outer_;
    bool finalized_ = false;
};

// Appends each edge not yet present (linear search: the lists are short).
void InsertUnique(std::vector<Edge> &edges, const Edge &edge);
void InsertUnique(std::vector<Edge> &edges, const std::vector<Edge> &more);

extern template class Triangulator<float>;

}  // namespace kzo::mlw

#endif
