// Ear-clipping triangulation of a polygon with holes.
//
// Method: D. Eberly, "Triangulation by Ear Clipping" (Geometric Tools, 2002): holes are bridged into the
// outer ring by a mutually visible vertex pair, then ears are cut. An ear test only needs the reflex
// vertices inside the candidate triangle, so above a size threshold the vertices are kept in a z-order
// (Morton) list and only those within the triangle's bounding box are looked at.
//
// Contract:
// - `polygon` is a sequence of rings, each a sequence of points read with std::get<0> (x) and std::get<1> (y);
//   ring 0 is the outer outline, the others holes. Rings may have either orientation.
// - The answer holds 3 indices per triangle into the concatenation of all rings, ring 0 first.
// - Every triangle (a, b, c) has (b - a) x (c - a) > 0. Consecutive duplicates, collinear runs and
//   zero-area spikes are dropped; rings under 3 distinct points are ignored (an outer ring that short gives
//   an empty answer).
// - Degenerate input (touching or overlapping holes, holes outside the outline, self-intersections) never
//   yields an index out of range or a non-positive triangle; area may be lost there.
#ifndef RELIEF_MESH_EARCUT_H
#define RELIEF_MESH_EARCUT_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace relief {

namespace earcut_detail {

struct Node {
    std::size_t index = 0;  // position in the concatenated input
    double x = 0.0;
    double y = 0.0;
    Node *prev = nullptr;  // ring neighbours
    Node *next = nullptr;
    uint32_t z = 0;  // Morton code of the position, when the z-order list is used
    Node *prevZ = nullptr;
    Node *nextZ = nullptr;
    bool inLoop = false;   // visited while the loops are collected
    bool dropped = false;  // removed from the ring while holes are bridged
    uint32_t loop = 0;     // which of the rings being cut holds the node
};

// Twice the signed area of (a, b, c): positive when the turn a -> b -> c is counter-clockwise.
inline double Cross(const Node *a, const Node *b, const Node *c) {
    return (b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x);
}

inline bool SamePosition(const Node *a, const Node *b) { return a->x == b->x && a->y == b->y; }

// Inclusive test against a counter-clockwise triangle.
inline bool InsideCcwTriangle(const Node *a, const Node *b, const Node *c, const Node *p) {
    return Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0;
}

// Inclusive test for a triangle of either orientation, on raw coordinates.
inline bool InsideAnyTriangle(double ax, double ay, double bx, double by, double cx, double cy, double px, double py) {
    const double d1 = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    const double d2 = (cx - bx) * (py - by) - (cy - by) * (px - bx);
    const double d3 = (ax - cx) * (py - cy) - (ay - cy) * (px - cx);
    const bool hasNegative = d1 < 0.0 || d2 < 0.0 || d3 < 0.0;
    const bool hasPositive = d1 > 0.0 || d2 > 0.0 || d3 > 0.0;
    return !(hasNegative && hasPositive);
}

inline int Sign(double v) { return (v > 0.0) - (v < 0.0); }

// Whether p lies on segment ab, given that the three are collinear.
inline bool WithinBox(const Node *a, const Node *b, const Node *p) {
    return p->x <= std::max(a->x, b->x) && p->x >= std::min(a->x, b->x) && p->y <= std::max(a->y, b->y) &&
           p->y >= std::min(a->y, b->y);
}

// Segments p1q1 and p2q2 share at least one point.
inline bool SegmentsMeet(const Node *p1, const Node *q1, const Node *p2, const Node *q2) {
    const int o1 = Sign(Cross(p1, q1, p2));
    const int o2 = Sign(Cross(p1, q1, q2));
    const int o3 = Sign(Cross(p2, q2, p1));
    const int o4 = Sign(Cross(p2, q2, q1));
    if (o1 != o2 && o3 != o4) {
        return true;
    }
    return (o1 == 0 && WithinBox(p1, q1, p2)) || (o2 == 0 && WithinBox(p1, q1, q2)) ||
           (o3 == 0 && WithinBox(p2, q2, p1)) || (o4 == 0 && WithinBox(p2, q2, q1));
}

// Segments p1q1 and p2q2 cross at a point inside both.
inline bool ProperlyCross(const Node *p1, const Node *q1, const Node *p2, const Node *q2) {
    const int o1 = Sign(Cross(p1, q1, p2));
    const int o2 = Sign(Cross(p1, q1, q2));
    const int o3 = Sign(Cross(p2, q2, p1));
    const int o4 = Sign(Cross(p2, q2, q1));
    return o1 != 0 && o2 != 0 && o3 != 0 && o4 != 0 && o1 != o2 && o3 != o4;
}

// Whether the direction from a to b starts inside the polygon's interior angle at a (counter-clockwise rings).
inline bool OpensInward(const Node *a, const Node *b) {
    if (Cross(a->prev, a, a->next) >= 0.0) {
        return Cross(a->prev, a, b) >= 0.0 && Cross(a, a->next, b) >= 0.0;
    }
    return Cross(a->prev, a, b) >= 0.0 || Cross(a, a->next, b) >= 0.0;
}

struct Direction {
    double x;
    double y;
};

inline Direction Towards(const Node *from, const Node *to) { return {to->x - from->x, to->y - from->y}; }

inline double Perp(Direction u, Direction v) { return u.x * v.y - u.y * v.x; }

inline bool SameDirection(Direction u, Direction v) { return Perp(u, v) == 0.0 && u.x * v.x + u.y * v.y > 0.0; }

// Whether d lies strictly inside the angle swept counter-clockwise from `from` to `to`.
inline bool StrictlyWithin(Direction from, Direction to, Direction d) {
    if (Perp(from, to) > 0.0) {
        return Perp(from, d) > 0.0 && Perp(d, to) > 0.0;
    }
    return !(Perp(to, d) >= 0.0 && Perp(d, from) >= 0.0);
}

// Whether two angles at one point, each swept counter-clockwise, share interior directions.
inline bool WedgesOverlap(Direction t1, Direction t2, Direction u1, Direction u2) {
    if (SameDirection(t1, u1) && SameDirection(t2, u2)) {
        return true;
    }
    return StrictlyWithin(u1, u2, t1) || StrictlyWithin(u1, u2, t2) || StrictlyWithin(t1, t2, u1) ||
           StrictlyWithin(t1, t2, u2);
}

// Joining distinct nodes a and b at one place leaves the corners (a.prev, *, b.next) and
// (b.prev, *, a.next); the join is sound when those corners do not overlap.
inline bool CornersApart(const Node *a, const Node *b) {
    return !WedgesOverlap(Towards(a, b->next), Towards(a, a->prev), Towards(a, a->next), Towards(a, b->prev));
}

// Morton code of a point already scaled to 0 ... 32767 on both axes.
inline uint32_t Interleave(uint32_t x, uint32_t y) {
    auto spread = [](uint32_t v) {
        v = (v | (v << 8)) & 0x00FF00FFu;
        v = (v | (v << 4)) & 0x0F0F0F0Fu;
        v = (v | (v << 2)) & 0x33333333u;
        v = (v | (v << 1)) & 0x55555555u;
        return v;
    };
    return spread(x) | (spread(y) << 1);
}

// The merged outline's edges by horizontal strip and its points by grid cell, kept up to date while holes are
// bridged, so that a bridge search looks only near its hole instead of round the whole ring. Entries go stale
// as the ring changes (a node dropped, an edge replaced by a cut): every candidate is tested as the ring is
// now, and an edge is filed again whenever its end changes. A query whose answer would depend on the walk
// order round the ring (two candidates equally good) says so, and the caller walks the ring instead.
struct BridgeIndex {
    bool active = false;
    double minX = 0.0;
    double minY = 0.0;
    double stripScale = 0.0;
    double cellScaleX = 0.0;
    double cellScaleY = 0.0;
    std::size_t strips = 1;
    std::size_t cols = 1;
    std::size_t rows = 1;
    std::vector<std::vector<Node *>> edgesByStrip;  // edge (p, p->next) filed under p
    std::vector<std::vector<Node *>> pointsByCell;

    // Monotone in v, so a range of values maps onto a range of slots.
    static std::size_t Slot(double v, double lo, double scale, std::size_t count) {
        const double s = (v - lo) * scale;
        if (!(s > 0.0)) {
            return 0;
        }
        if (s >= static_cast<double>(count - 1)) {
            return count - 1;
        }
        return static_cast<std::size_t>(s);
    }

    std::size_t Strip(double y) const { return Slot(y, minY, stripScale, strips); }
    std::size_t Column(double x) const { return Slot(x, minX, cellScaleX, cols); }
    std::size_t Row(double y) const { return Slot(y, minY, cellScaleY, rows); }

    void Build(Node *outer, const std::vector<Node *> &holes) {
        double maxX = outer->x;
        double maxY = outer->y;
        minX = outer->x;
        minY = outer->y;
        std::size_t count = 0;
        const auto extend = [&](const Node *start) {
            const Node *p = start;
            do {
                minX = std::min(minX, p->x);
                minY = std::min(minY, p->y);
                maxX = std::max(maxX, p->x);
                maxY = std::max(maxY, p->y);
                ++count;
                p = p->next;
            } while (p != start);
        };
        extend(outer);
        for (const Node *hole : holes) {
            extend(hole);
        }
        // About four points a cell, and strips a little finer than the cells' rows.
        const double side = std::sqrt(static_cast<double>(count));
        strips = std::max<std::size_t>(1, static_cast<std::size_t>(2.0 * side));
        cols = rows = std::max<std::size_t>(1, static_cast<std::size_t>(side / 2.0));
        stripScale = maxY > minY ? static_cast<double>(strips) / (maxY - minY) : 0.0;
        cellScaleX = maxX > minX ? static_cast<double>(cols) / (maxX - minX) : 0.0;
        cellScaleY = maxY > minY ? static_cast<double>(rows) / (maxY - minY) : 0.0;
        edgesByStrip.assign(strips, {});
        pointsByCell.assign(cols * rows, {});
        active = true;
        AddRing(outer);
    }

    void AddEdge(Node *p) {
        if (!active) {
            return;
        }
        const Node *q = p->next;
        const std::size_t last = Strip(std::max(p->y, q->y));
        for (std::size_t k = Strip(std::min(p->y, q->y)); k <= last; ++k) {
            edgesByStrip[k].push_back(p);
        }
    }

    void AddPoint(Node *p) {
        if (active) {
            pointsByCell[Column(p->x) + cols * Row(p->y)].push_back(p);
        }
    }

    void AddRing(Node *start) {
        if (!active) {
            return;
        }
        Node *p = start;
        do {
            AddPoint(p);
            AddEdge(p);
            p = p->next;
        } while (p != start);
    }

    // After a cut from `bridge` to a hole: the two new nodes and the four edges whose ends changed.
    void AddCut(Node *bridge, Node *copy) {
        if (!active) {
            return;
        }
        AddPoint(copy);
        AddPoint(copy->next);
        AddEdge(bridge);
        AddEdge(copy);
        AddEdge(copy->next);
        AddEdge(copy->prev);
    }

    // The first edge met by a ray from (hx, hy) towards -x, as the bridge search's walk from `start` takes it:
    // a downward edge through hy, nearest at or left of hx. Two edges meeting the ray at the same nearest x
    // (at their shared vertex) are taken in walk order; false when the order of others would decide.
    bool NearestEdgeLeft(double hx, double hy, const Node *start, Node *&edge, double &hitX) const {
        edge = nullptr;
        hitX = -INFINITY;
        Node *other = nullptr;  // an edge as near as `edge`
        bool undecided = false;
        for (Node *p : edgesByStrip[Strip(hy)]) {
            const Node *q = p->next;
            if (p->dropped || !(hy <= p->y && hy >= q->y && q->y != p->y)) {
                continue;
            }
            const double x = p->x + (hy - p->y) * (q->x - p->x) / (q->y - p->y);
            if (!(x <= hx) || x == -INFINITY) {
                continue;
            }
            if (x > hitX) {
                hitX = x;
                edge = p;
                other = nullptr;
                undecided = false;
            } else if (x == hitX && p != edge && p != other) {
                undecided = other != nullptr;
                other = p;
            }
        }
        if (other == nullptr) {
            return true;
        }
        if (undecided) {
            return false;
        }
        // The walk meets the earlier of two neighbouring edges first, unless the later one is where it starts.
        if (edge->next == other) {
            edge = other == start ? other : edge;
            return true;
        }
        if (other->next == edge) {
            edge = edge == start ? edge : other;
            return true;
        }
        return false;
    }

    // Among the outline points in the triangle (h, (hitX, hy), far) that see h, the one at the smallest angle
    // from the ray, then the rightmost (`far` when there is none). False when two nodes rank the same.
    bool SteepestVisible(const Node *h, double hitX, Node *far, Node *&best) const {
        const double hx = h->x;
        const double hy = h->y;
        const double mx = far->x;
        // One row more on each side: the triangle test is not exact at its slanted sides.
        const std::size_t firstRow = Row(std::min(hy, far->y));
        const std::size_t lastRow = std::min(rows - 1, Row(std::max(hy, far->y)) + 1);
        const std::size_t lastColumn = Column(hx);
        best = far;
        double bestTan = INFINITY;
        bool tie = false;
        for (std::size_t r = firstRow > 0 ? firstRow - 1 : 0; r <= lastRow; ++r) {
            for (std::size_t c = Column(mx); c <= lastColumn; ++c) {
                for (Node *p : pointsByCell[c + cols * r]) {
                    if (p->dropped || !(hx >= p->x && p->x >= mx && hx != p->x) ||
                        !InsideAnyTriangle(hx, hy, hitX, hy, far->x, far->y, p->x, p->y)) {
                        continue;
                    }
                    const double tan = std::fabs(hy - p->y) / (hx - p->x);
                    if (!std::isfinite(tan)) {
                        return false;
                    }
                    if (!OpensInward(p, h)) {
                        continue;
                    }
                    if (tan < bestTan || (tan == bestTan && p->x > best->x)) {
                        best = p;
                        bestTan = tan;
                        tie = false;
                    } else if (tan == bestTan && p->x == best->x && p != best) {
                        tie = true;
                    }
                }
            }
        }
        return !tie;
    }
};

template <typename N>
class EarClipper {
public:
    template <typename Polygon>
    std::vector<N> Run(const Polygon &polygon) {
        if (polygon.empty()) {
            return {};
        }
        std::size_t offset = 0;
        Node *outer = LinkRing(polygon[0], offset, true);
        offset += polygon[0].size();
        if (outer == nullptr || outer->next == outer->prev) {
            return {};
        }
        std::vector<Node *> holes;
        for (std::size_t r = 1; r < polygon.size(); ++r) {
            Node *hole = LinkRing(polygon[r], offset, false);
            offset += polygon[r].size();
            if (hole != nullptr && hole->next != hole->prev) {
                holes.push_back(Leftmost(hole));
            }
        }
        outer = BridgeHoles(outer, std::move(holes));
        if (outer == nullptr) {
            return {};
        }
        std::vector<Node *> live = RingNodes(outer);
        const std::vector<Node *> loops = UntieTouchingPoints(live);
        triangles_.reserve(3 * (live.size() + 2));
        if (live.size() > kIndexThreshold) {
            BuildZOrder(std::move(live));
        }
        std::vector<Work> pending;
        for (Node *loop : loops) {
            pending.push_back({Label(DropDegenerate(loop)), Stage::kEars});
        }
        ClipAll(std::move(pending));
        return std::move(triangles_);
    }

private:
    static constexpr std::size_t kIndexThreshold = 80;
    // From this many holes the bridge searches use the merged outline's edge and point index.
    static constexpr std::size_t kBridgeIndexHoles = 8;

    enum class Stage { kEars, kEarsAfterCleanup, kEarsAfterCuring };

    struct Work {
        Node *start;
        Stage stage;
    };

    Node *NewNode(std::size_t index, double x, double y) {
        nodes_.push_back(Node{});
        Node *n = &nodes_.back();
        n->index = index;
        n->x = x;
        n->y = y;
        n->prev = n;
        n->next = n;
        return n;
    }

    // Links one ring into a circular list with the wanted orientation, without consecutive duplicates.
    template <typename Ring>
    Node *LinkRing(const Ring &ring, std::size_t offset, bool counterClockwise) {
        const std::size_t count = ring.size();
        if (count < 3) {
            return nullptr;
        }
        double twiceArea = 0.0;
        for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
            const double xi = static_cast<double>(std::get<0>(ring[i]));
            const double yi = static_cast<double>(std::get<1>(ring[i]));
            const double xj = static_cast<double>(std::get<0>(ring[j]));
            const double yj = static_cast<double>(std::get<1>(ring[j]));
            twiceArea += xj * yi - xi * yj;
        }
        const bool keepOrder = (twiceArea > 0.0) == counterClockwise;
        Node *last = nullptr;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = keepOrder ? k : count - 1 - k;
            const double x = static_cast<double>(std::get<0>(ring[i]));
            const double y = static_cast<double>(std::get<1>(ring[i]));
            if (!std::isfinite(x) || !std::isfinite(y)) {
                continue;
            }
            if (last != nullptr && last->x == x && last->y == y) {
                continue;
            }
            Node *n = NewNode(offset + i, x, y);
            if (last != nullptr) {
                n->prev = last;
                n->next = last->next;
                last->next->prev = n;
                last->next = n;
            }
            last = n;
        }
        if (last == nullptr) {
            return nullptr;
        }
        if (last != last->next && SamePosition(last, last->next)) {
            Node *first = last->next;
            Remove(last);
            last = first;
        }
        return DropDegenerate(last, true);
    }

    void Remove(Node *p) {
        if (indexing_) {
            Unindex(p);
        }
        p->next->prev = p->prev;
        p->prev->next = p->next;
        if (bridgeIndex_.active) {
            p->dropped = true;
            bridgeIndex_.AddEdge(p->prev);
        }
        if (p->prevZ != nullptr) {
            p->prevZ->nextZ = p->nextZ;
        }
        if (p->nextZ != nullptr) {
            p->nextZ->prevZ = p->prevZ;
        }
        p->prevZ = nullptr;
        p->nextZ = nullptr;
    }

    // Removes consecutive duplicates and spikes (and, unless `keepStraight`, points on a straight run) round the
    // ring. Returns a node of what is left, or null when fewer than 3 nodes remain. Straight points are kept
    // until touching points are untied, where one may be the only sign of a pass through the point.
    Node *DropDegenerate(Node *start, bool keepStraight = false) {
        if (start == nullptr) {
            return nullptr;
        }
        Node *p = start;
        Node *end = start;
        bool removed;
        do {
            removed = false;
            if (p->next == p || p->next == p->prev) {
                return nullptr;
            }
            if (SamePosition(p, p->next) || IsDegenerateCorner(p, keepStraight)) {
                Node *back = p->prev;
                Remove(p);
                p = end = back;
                removed = true;
            } else {
                p = p->next;
            }
        } while (removed || p != end);
        if (p->next == p || p->next == p->prev) {
            return nullptr;
        }
        return p;
    }

    static bool IsDegenerateCorner(const Node *p, bool keepStraight) {
        if (Cross(p->prev, p, p->next) != 0.0) {
            return false;
        }
        const double along = (p->x - p->prev->x) * (p->next->x - p->x) + (p->y - p->prev->y) * (p->next->y - p->y);
        return !keepStraight || along <= 0.0;
    }

    static Node *Leftmost(Node *start) {
        Node *best = start;
        Node *p = start->next;
        while (p != start) {
            if (p->x < best->x || (p->x == best->x && p->y < best->y)) {
                best = p;
            }
            p = p->next;
        }
        return best;
    }

    // Joins a to b with a doubled diagonal: the ring a ... becomes two rings, or a ring and a hole become one.
    // Returns the copy of b, which starts the second part (b2 -> a2 -> a's old successor ...).
    Node *Split(Node *a, Node *b) {
        Node *a2 = NewNode(a->index, a->x, a->y);
        Node *b2 = NewNode(b->index, b->x, b->y);
        Node *aNext = a->next;
        Node *bPrev = b->prev;
        a->next = b;
        b->prev = a;
        a2->next = aNext;
        aNext->prev = a2;
        b2->next = a2;
        a2->prev = b2;
        bPrev->next = b2;
        b2->prev = bPrev;
        LinkZCopy(a, a2);
        LinkZCopy(b, b2);
        return b2;
    }

    void LinkZCopy(Node *original, Node *copy) {
        if (!zOrdered_) {
            return;
        }
        copy->z = original->z;
        copy->prevZ = original;
        copy->nextZ = original->nextZ;
        if (original->nextZ != nullptr) {
            original->nextZ->prevZ = copy;
        }
        original->nextZ = copy;
    }

    Node *BridgeHoles(Node *outer, std::vector<Node *> holes) {
        std::sort(holes.begin(), holes.end(), [](const Node *a, const Node *b) {
            if (a->x != b->x) {
                return a->x < b->x;
            }
            return a->y < b->y;
        });
        if (holes.empty()) {
            return outer;
        }
        // The merged outline's points by position, so that a hole touching it is found without a walk round it.
        IndexPositions(outer);
        if (holes.size() >= kBridgeIndexHoles) {
            bridgeIndex_.Build(outer, holes);
        }
        for (Node *hole : holes) {
            Node *bridge = FindBridge(hole, outer);
            if (bridge == nullptr) {
                continue;  // the hole lies outside the outline
            }
            IndexPositions(hole);
            bridgeIndex_.AddRing(hole);
            Node *copy = Split(bridge, hole);
            Index(copy);
            Index(copy->next);
            bridgeIndex_.AddCut(bridge, copy);
            // Only the four corners at the cut changed neighbours: they alone can have become degenerate.
            Node *kept = DropDegenerateAtCut(copy, bridge);
            if (kept == nullptr) {
                return nullptr;
            }
            outer = kept;
        }
        positions_.clear();
        indexing_ = false;
        bridgeIndex_ = BridgeIndex{};
        return outer;
    }

    struct PositionHash {
        std::size_t operator()(const std::pair<double, double> &p) const {
            const std::size_t hx = std::hash<double>()(p.first);
            return hx ^ (std::hash<double>()(p.second) + 0x9e3779b97f4a7c15ull + (hx << 6) + (hx >> 2));
        }
    };

    // +0.0 for -0.0, which compares equal to it.
    static std::pair<double, double> PositionOf(const Node *n) { return {n->x + 0.0, n->y + 0.0}; }

    void Index(Node *n) { positions_[PositionOf(n)].push_back(n); }

    // Adds every node of the ring through `start`.
    void IndexPositions(Node *start) {
        indexing_ = true;
        Node *p = start;
        do {
            Index(p);
            p = p->next;
        } while (p != start);
    }

    void Unindex(Node *n) {
        const auto found = positions_.find(PositionOf(n));
        if (found == positions_.end()) {
            return;
        }
        std::vector<Node *> &same = found->second;
        same.erase(std::remove(same.begin(), same.end(), n), same.end());
    }

    static bool Linked(const Node *n) { return n->prev->next == n && n->next->prev == n; }

    // Drops duplicates and spikes at the two places a cut changed, walking each forward from its first corner
    // and stepping back after a removal, as a walk round the whole ring from `copy` would (nodes away from the
    // cut cannot have changed). Returns the node before the last removal (`copy` when none), or null when
    // fewer than 3 nodes remain.
    Node *DropDegenerateAtCut(Node *copy, Node *bridge) {
        Node *kept = copy;
        for (Node *start : {copy, bridge}) {
            if (!Linked(start)) {
                continue;
            }
            // The corners of this place: the start and the one after it (copy, its twin; bridge, the hole point).
            Node *p = start;
            Node *last = start->next;
            while (true) {
                if (p->next == p || p->next == p->prev) {
                    return nullptr;
                }
                if (SamePosition(p, p->next) || IsDegenerateCorner(p, true)) {
                    Node *back = p->prev;
                    if (p == last) {
                        last = p->next;
                    }
                    Remove(p);
                    p = back;
                    kept = back;
                    continue;
                }
                if (p == last) {
                    break;
                }
                p = p->next;
            }
        }
        if (!Linked(kept) || kept->next == kept || kept->next == kept->prev) {
            return nullptr;
        }
        return kept;
    }

    // The outline vertex that sees hole vertex h (the hole's leftmost): cast a ray towards -x, take the
    // nearest edge hit, then prefer a vertex inside the triangle (h, hit, far end) with the smallest angle.
    Node *FindBridge(Node *h, Node *outer) {
        const double hx = h->x;
        const double hy = h->y;
        // A hole touching the outline (or an earlier hole) at a vertex joins there, at the copy whose
        // corners stay apart.
        Node *p = outer;
        const auto same = positions_.find(PositionOf(h));
        const std::size_t touchingCount = same == positions_.end() ? 0 : same->second.size();
        if (touchingCount == 1) {
            return same->second.front();
        }
        if (touchingCount > 1) {
            // Several copies: the first one round the ring from `outer` whose corners stay apart, else the first.
            Node *touching = nullptr;
            do {
                if (SamePosition(p, h)) {
                    if (CornersApart(p, h)) {
                        return p;
                    }
                    touching = touching != nullptr ? touching : p;
                }
                p = p->next;
            } while (p != outer);
            return touching;
        }
        double hitX = -INFINITY;
        Node *m = nullptr;
        Node *edge = nullptr;
        if (bridgeIndex_.active && bridgeIndex_.NearestEdgeLeft(hx, hy, outer, edge, hitX)) {
            if (edge == nullptr) {
                return nullptr;
            }
            Node *end = edge->next;
            if (hitX == hx) {
                if (edge->y == hy) {
                    return edge;
                }
                if (end->y == hy) {
                    return end;
                }
                return edge->x < end->x ? edge : end;
            }
            m = edge->x < end->x ? edge : end;
            Node *best = nullptr;
            if (bridgeIndex_.SteepestVisible(h, hitX, m, best)) {
                return best;
            }
            return SteepestVisibleByWalk(h, hitX, m);
        }
        hitX = -INFINITY;  // the index could not decide: walk the ring
        p = outer;
        do {
            const Node *q = p->next;
            if (hy <= p->y && hy >= q->y && q->y != p->y) {
                const double x = p->x + (hy - p->y) * (q->x - p->x) / (q->y - p->y);
                if (x <= hx && x > hitX) {
                    hitX = x;
                    if (x == hx) {
                        if (p->y == hy) {
                            return p;
                        }
                        if (q->y == hy) {
                            return p->next;
                        }
                    }
                    m = p->x < q->x ? p : p->next;
                }
            }
            p = p->next;
        } while (p != outer);
        if (m == nullptr) {
            return nullptr;
        }
        if (hitX == hx) {
            return m;  // the hole touches the outline's edge
        }
        if (bridgeIndex_.active) {
            Node *best = nullptr;
            if (bridgeIndex_.SteepestVisible(h, hitX, m, best)) {
                return best;
            }
        }
        return SteepestVisibleByWalk(h, hitX, m);
    }

    // The vertex inside the triangle (h, (hitX, hy), m) seen from h at the smallest angle, walking from m.
    static Node *SteepestVisibleByWalk(Node *h, double hitX, Node *m) {
        const double hx = h->x;
        const double hy = h->y;
        const Node *far = m;
        const double mx = m->x;
        double bestTan = INFINITY;
        Node *p = m;
        do {
            if (hx >= p->x && p->x >= mx && hx != p->x &&
                InsideAnyTriangle(hx, hy, hitX, hy, far->x, far->y, p->x, p->y)) {
                const double tan = std::fabs(hy - p->y) / (hx - p->x);
                if (OpensInward(p, h) && (tan < bestTan || (tan == bestTan && p->x > m->x))) {
                    m = p;
                    bestTan = tan;
                }
            }
            p = p->next;
        } while (p != far);
        return m;
    }

    static std::vector<Node *> RingNodes(Node *start) {
        std::vector<Node *> nodes;
        Node *p = start;
        do {
            nodes.push_back(p);
            p = p->next;
        } while (p != start);
        return nodes;
    }

    // Where the ring passes one point several times, the input's pairing of arriving and leaving edges may
    // cross (a figure eight, holes sharing a vertex). Each arriving edge is paired again with the leaving
    // edge that precedes it counter-clockwise round the point, so the corners there no longer overlap; the
    // ring may fall apart into several loops, which are returned.
    std::vector<Node *> UntieTouchingPoints(const std::vector<Node *> &nodes) {
        std::vector<Node *> byPosition = nodes;
        std::sort(byPosition.begin(), byPosition.end(),
                  [](const Node *l, const Node *r) { return l->x < r->x || (l->x == r->x && l->y < r->y); });
        for (std::size_t i = 0; i < byPosition.size();) {
            std::size_t j = i + 1;
            while (j < byPosition.size() && SamePosition(byPosition[i], byPosition[j])) {
                ++j;
            }
            if (j - i > 1) {
                Repair(byPosition.data() + i, j - i);
            }
            i = j;
        }
        std::vector<Node *> loops;
        for (Node *start : nodes) {
            if (start->inLoop) {
                continue;
            }
            Node *p = start;
            do {
                p->inLoop = true;
                p = p->next;
            } while (p != start);
            loops.push_back(start);
        }
        return loops;
    }

    struct Spoke {
        Direction d;
        bool leaving;
        Node *owner;
    };

    // Upper or lower half-plane first, then counter-clockwise: an exact angular order.
    static bool SpokeBefore(const Spoke &l, const Spoke &r) {
        const bool lowerL = l.d.y < 0.0 || (l.d.y == 0.0 && l.d.x < 0.0);
        const bool lowerR = r.d.y < 0.0 || (r.d.y == 0.0 && r.d.x < 0.0);
        if (lowerL != lowerR) {
            return !lowerL;
        }
        const double turn = Perp(l.d, r.d);
        if (turn != 0.0) {
            return turn > 0.0;
        }
        // Along a bridge the arriving edge closes one corner before the leaving edge opens the next.
        return !l.leaving && r.leaving;
    }

    static void Repair(Node **group, std::size_t count) {
        std::vector<Spoke> spokes;
        for (std::size_t k = 0; k < count; ++k) {
            Node *v = group[k];
            spokes.push_back({Towards(v, v->next), true, v});
            spokes.push_back({Towards(v, v->prev), false, v});
        }
        for (const Spoke &s : spokes) {
            if (s.d.x == 0.0 && s.d.y == 0.0) {
                return;
            }
        }
        std::sort(spokes.begin(), spokes.end(), SpokeBefore);
        const std::size_t n = spokes.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Spoke &a = spokes[k];
            const Spoke &b = spokes[(k + 1) % n];
            if (a.leaving == b.leaving || (a.leaving && SameDirection(a.d, b.d))) {
                return;  // edges overlap or do not alternate: no pairing is free of overlaps
            }
        }
        std::vector<Node *> targets(count);
        for (std::size_t k = 0; k < count; ++k) {
            targets[k] = group[k]->next;
        }
        const auto ownerSlot = [group, count](const Node *v) {
            return static_cast<std::size_t>(std::find(group, group + count, v) - group);
        };
        for (std::size_t k = 0; k < n; ++k) {
            const Spoke &out = spokes[k];
            const Spoke &in = spokes[(k + 1) % n];
            if (!out.leaving) {
                continue;
            }
            Node *corner = in.owner;
            Node *target = targets[ownerSlot(out.owner)];
            corner->next = target;
            target->prev = corner;
        }
    }

    void BuildZOrder(std::vector<Node *> order) {
        minX_ = maxX_ = order.front()->x;
        minY_ = maxY_ = order.front()->y;
        for (const Node *p : order) {
            minX_ = std::min(minX_, p->x);
            minY_ = std::min(minY_, p->y);
            maxX_ = std::max(maxX_, p->x);
            maxY_ = std::max(maxY_, p->y);
        }
        const double extent = std::max(maxX_ - minX_, maxY_ - minY_);
        scale_ = extent > 0.0 ? 32767.0 / extent : 0.0;
        for (Node *n : order) {
            n->z = ZCode(n->x, n->y);
        }
        std::sort(order.begin(), order.end(), [](const Node *a, const Node *b) { return a->z < b->z; });
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i]->prevZ = i > 0 ? order[i - 1] : nullptr;
            order[i]->nextZ = i + 1 < order.size() ? order[i + 1] : nullptr;
        }
        zOrdered_ = true;
    }

    uint32_t ZCode(double x, double y) const {
        const auto cell = [this](double v, double lo) {
            const double s = (v - lo) * scale_;
            return static_cast<uint32_t>(std::clamp(s, 0.0, 32767.0));
        };
        return Interleave(cell(x, minX_), cell(y, minY_));
    }

    // A reflex (or flat) vertex inside the triangle keeps it from being an ear. A vertex at one of the
    // triangle's corners (a bridge copy, a touching point, a spike's tip) blocks when the polygon's interior
    // angle there overlaps the triangle's angle at that corner.
    struct Box {
        double minX;
        double minY;
        double maxX;
        double maxY;
    };

    static Box BoxOf(const Node *a, const Node *b, const Node *c) {
        return {std::min({a->x, b->x, c->x}), std::min({a->y, b->y, c->y}), std::max({a->x, b->x, c->x}),
                std::max({a->y, b->y, c->y})};
    }

    static bool Blocks(const Node *a, const Node *b, const Node *c, const Box &box, const Node *p) {
        if (p == a || p == b || p == c || p->loop != b->loop) {
            return false;
        }
        const Node *q = p->next;
        // Neither p nor its edge to q can touch a triangle whose box they miss.
        if (std::max(p->x, q->x) < box.minX || std::min(p->x, q->x) > box.maxX || std::max(p->y, q->y) < box.minY ||
            std::min(p->y, q->y) > box.maxY) {
            return false;
        }
        if (SamePosition(p, a)) {
            return AnglesOverlap(a, b, c, p);
        }
        if (SamePosition(p, b)) {
            return AnglesOverlap(b, c, a, p);
        }
        if (SamePosition(p, c)) {
            return AnglesOverlap(c, a, b, p);
        }
        if (InsideCcwTriangle(a, b, c, p) && Cross(p->prev, p, p->next) <= 0.0) {
            return true;
        }
        // On a simple ring no edge crosses an ear's diagonal; one that does marks a self-intersection.
        return q != a && q != b && q != c && ProperlyCross(p, q, a, c);
    }

    // The triangle's angle at corner v (from v->first counter-clockwise to v->second) against the polygon's
    // interior angle at p, a different node at the same place.
    static bool AnglesOverlap(const Node *v, const Node *first, const Node *second, const Node *p) {
        return WedgesOverlap(Towards(v, first), Towards(v, second), Towards(p, p->next), Towards(p, p->prev));
    }

    bool IsEar(const Node *ear) const {
        const Node *a = ear->prev;
        const Node *c = ear->next;
        if (Cross(a, ear, c) <= 0.0) {
            return false;
        }
        const Box box = BoxOf(a, ear, c);
        if (!zOrdered_) {
            for (const Node *p = c->next; p != a; p = p->next) {
                if (Blocks(a, ear, c, box, p)) {
                    return false;
                }
            }
            return true;
        }
        const uint32_t lowZ = ZCode(box.minX, box.minY);
        const uint32_t highZ = ZCode(box.maxX, box.maxY);
        for (const Node *p = ear->prevZ; p != nullptr && p->z >= lowZ; p = p->prevZ) {
            if (Blocks(a, ear, c, box, p)) {
                return false;
            }
        }
        for (const Node *p = ear->nextZ; p != nullptr && p->z <= highZ; p = p->nextZ) {
            if (Blocks(a, ear, c, box, p)) {
                return false;
            }
        }
        return true;
    }

    void Emit(const Node *a, const Node *b, const Node *c) {
        if (Cross(a, b, c) > 0.0) {
            triangles_.push_back(static_cast<N>(a->index));
            triangles_.push_back(static_cast<N>(b->index));
            triangles_.push_back(static_cast<N>(c->index));
        }
    }

    void ClipAll(std::vector<Work> pending) {
        while (!pending.empty()) {
            const Work work = pending.back();
            pending.pop_back();
            ClipRing(work, pending);
        }
    }

    // Cuts ears until the ring is used up; when a full turn finds none, queues the ring again at the
    // next, more forgiving stage.
    void ClipRing(Work work, std::vector<Work> &pending) {
        Node *ear = work.start;
        if (ear == nullptr) {
            return;
        }
        Node *stop = ear;
        while (ear->prev != ear->next) {
            Node *prev = ear->prev;
            Node *next = ear->next;
            if (IsEar(ear)) {
                Emit(prev, ear, next);
                Remove(ear);
                // Skipping one vertex after a cut spreads the cuts round the ring: fewer slivers.
                ear = next->next;
                stop = ear;
                continue;
            }
            ear = next;
            if (ear != stop) {
                continue;
            }
            switch (work.stage) {
                case Stage::kEars:
                    pending.push_back({DropDegenerate(ear), Stage::kEarsAfterCleanup});
                    break;
                case Stage::kEarsAfterCleanup:
                    pending.push_back({UntangleLocalCrossings(DropDegenerate(ear)), Stage::kEarsAfterCuring});
                    break;
                case Stage::kEarsAfterCuring:
                    SplitAndQueue(ear, pending);
                    break;
            }
            return;
        }
    }

    // Where edge (a, p) crosses edge (p.next, b) the ring twists into a small loop whose two lobes turn
    // opposite ways; p and p.next are dropped so that a -> b closes it. The loop's area is given up: a
    // triangle over it would overlap what is cut elsewhere.
    Node *UntangleLocalCrossings(Node *start) {
        if (start == nullptr) {
            return nullptr;
        }
        Node *p = start;
        do {
            Node *a = p->prev;
            Node *b = p->next->next;
            if (!SamePosition(a, b) && ProperlyCross(a, p, p->next, b) && OpensInward(a, b) && OpensInward(b, a)) {
                Remove(p);
                Remove(p->next);
                p = start = b;
            }
            p = p->next;
            if (p->next == p || p->next == p->prev) {
                return p;
            }
        } while (p != start);
        return DropDegenerate(p);
    }

    // Splits the ring along the first valid diagonal and queues both halves; gives the ring up when
    // there is none (area is lost only on input that is not a simple polygon).
    void SplitAndQueue(Node *start, std::vector<Work> &pending) {
        if (start == nullptr) {
            return;
        }
        // A ring that passes a point twice with crossed corners is first untied there.
        std::vector<Node *> byPosition;
        Node *p = start;
        do {
            byPosition.push_back(p);
            p = p->next;
        } while (p != start);
        std::sort(byPosition.begin(), byPosition.end(),
                  [](const Node *l, const Node *r) { return l->x < r->x || (l->x == r->x && l->y < r->y); });
        for (std::size_t i = 0; i + 1 < byPosition.size(); ++i) {
            for (std::size_t j = i + 1; j < byPosition.size() && SamePosition(byPosition[i], byPosition[j]); ++j) {
                if (IsDiagonal(byPosition[i], byPosition[j])) {
                    QueueHalves(byPosition[i], byPosition[j], pending);
                    return;
                }
            }
        }
        Node *a = start;
        do {
            for (Node *b = a->next->next; b != a->prev; b = b->next) {
                if (a->index != b->index && IsDiagonal(a, b)) {
                    QueueHalves(a, b, pending);
                    return;
                }
            }
            a = a->next;
        } while (a != start);
    }

    void QueueHalves(Node *a, Node *b, std::vector<Work> &pending) {
        Node *c = Split(a, b);
        pending.push_back({Label(DropDegenerate(a)), Stage::kEars});
        pending.push_back({Label(DropDegenerate(c)), Stage::kEars});
    }

    // Gives the ring a new loop id, so that the ear tests of other rings ignore its vertices.
    Node *Label(Node *start) {
        if (start == nullptr) {
            return nullptr;
        }
        ++loopCount_;
        Node *p = start;
        do {
            p->loop = loopCount_;
            p = p->next;
        } while (p != start);
        return start;
    }

    bool IsDiagonal(const Node *a, const Node *b) const {
        if (a->next == b || a->prev == b) {
            return false;
        }
        if (SamePosition(a, b)) {
            // A touching point: split there when the corners it leaves are apart and both loops it
            // separates turn counter-clockwise.
            return CornersApart(a, b) && LoopArea(b, a->prev) > 0.0 && LoopArea(a, b->prev) > 0.0;
        }
        return OpensInward(a, b) && OpensInward(b, a) && !CrossesRing(a, b) && MidpointInside(a, b);
    }

    // Twice the signed area of the loop first -> ... -> last, closed back to first.
    static double LoopArea(const Node *first, const Node *last) {
        double twice = 0.0;
        const Node *p = first;
        while (true) {
            const Node *q = p == last ? first : p->next;
            twice += (q->x - p->x) * (q->y + p->y);
            if (p == last) {
                break;
            }
            p = p->next;
        }
        return -twice;
    }

    // Whether segment ab meets an edge of the ring other than those at a or b.
    static bool CrossesRing(const Node *a, const Node *b) {
        const Node *p = a;
        do {
            const Node *q = p->next;
            if (p != a && q != a && p != b && q != b && !SamePosition(p, a) && !SamePosition(p, b) &&
                !SamePosition(q, a) && !SamePosition(q, b) && SegmentsMeet(p, q, a, b)) {
                return true;
            }
            p = q;
        } while (p != a);
        return false;
    }

    static bool MidpointInside(const Node *a, const Node *b) {
        const double mx = (a->x + b->x) / 2.0;
        const double my = (a->y + b->y) / 2.0;
        bool inside = false;
        const Node *p = a;
        do {
            const Node *q = p->next;
            if ((p->y > my) != (q->y > my) && q->y != p->y && mx < (q->x - p->x) * (my - p->y) / (q->y - p->y) + p->x) {
                inside = !inside;
            }
            p = q;
        } while (p != a);
        return inside;
    }

    BridgeIndex bridgeIndex_;
    std::deque<Node> nodes_;  // stable addresses while nodes are added
    // While holes are bridged: the merged outline's nodes by position.
    std::unordered_map<std::pair<double, double>, std::vector<Node *>, PositionHash> positions_;
    bool indexing_ = false;
    std::vector<N> triangles_;
    bool zOrdered_ = false;
    uint32_t loopCount_ = 0;
    double minX_ = 0.0;
    double minY_ = 0.0;
    double maxX_ = 0.0;
    double maxY_ = 0.0;
    double scale_ = 0.0;
};

}  // namespace earcut_detail

// Triangulates `polygon` (ring 0 outer, the rest holes); see the contract at the top of this file.
template <typename N = uint32_t, typename Polygon>
std::vector<N> earcut(const Polygon &polygon) {
    earcut_detail::EarClipper<N> clipper;
    return clipper.Run(polygon);
}

}  // namespace relief

#endif
