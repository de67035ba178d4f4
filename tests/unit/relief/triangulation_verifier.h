// An independent check of a constrained triangulation's result, using only the output triangles, the
// input points and the input constraints (nothing of the triangulator's own code). Each failed
// property adds a line to the returned list.
#ifndef TESTS_UNIT_RELIEF_TRIANGULATION_VERIFIER_H
#define TESTS_UNIT_RELIEF_TRIANGULATION_VERIFIER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "relief/triangulation/triangulator_types.h"

namespace triangulation_check {

using kzo::mlw::Edge;
using kzo::mlw::Triangle;
using kzo::mlw::Vertex;

// A 256-bit two's-complement integer: enough for the in-circle determinant of any snapped float
// coordinates used by the tests.
struct Int256 {
    std::array<uint64_t, 4> limb{};  // least significant first

    // Sign-extends: the upper two limbs are filled with copies of the sign, so -1 becomes four
    // limbs of all ones.
    static Int256 From(__int128 value) {
        Int256 r;
        const auto bits = static_cast<unsigned __int128>(value);
        r.limb[0] = static_cast<uint64_t>(bits);
        r.limb[1] = static_cast<uint64_t>(bits >> 64);
        const uint64_t fill = value < 0 ? ~uint64_t{0} : 0;
        r.limb[2] = fill;
        r.limb[3] = fill;
        return r;
    }
    Int256 operator+(const Int256 &o) const {
        Int256 r;
        unsigned __int128 carry = 0;
        for (int i = 0; i < 4; ++i) {
            // The sum is formed in 128 bits so that its upper half is the carry. The carry out of
            // the last limb is dropped, which is what makes -1 + 1 come out as 0.
            const unsigned __int128 s = static_cast<unsigned __int128>(limb[i]) + o.limb[i] + carry;
            r.limb[i] = static_cast<uint64_t>(s);
            carry = s >> 64;
        }
        return r;
    }
    Int256 operator-() const {
        Int256 r;
        // Two's-complement negation: invert every bit, then add one.
        for (int i = 0; i < 4; ++i) r.limb[i] = ~limb[i];
        return r + From(1);
    }
    Int256 operator-(const Int256 &o) const { return *this + (-o); }
    Int256 operator*(const Int256 &o) const {  // modulo 2^256, which is exact while no overflow occurs
        Int256 r;
        for (int i = 0; i < 4; ++i) {
            unsigned __int128 carry = 0;
            // Partial products at or above 2^256 are skipped. Working modulo 2^256 also gives the
            // right result for negative operands without handling signs.
            for (int j = 0; i + j < 4; ++j) {
                // This cannot overflow: (2^64 - 1)^2 plus two addends of at most 2^64 - 1 is at
                // most 2^128 - 1.
                const unsigned __int128 p = static_cast<unsigned __int128>(limb[i]) * o.limb[j] + r.limb[i + j] + carry;
                r.limb[i + j] = static_cast<uint64_t>(p);
                carry = p >> 64;
            }
        }
        return r;
    }
    bool Negative() const { return (limb[3] >> 63) != 0; }
    bool Zero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
    double ToDouble() const {
        // The magnitude is converted and the sign put back afterwards, since the raw limbs of a
        // small negative number would read as a huge positive one. The result is rounded, so exact
        // sign decisions use Negative() and Zero().
        const Int256 m = Negative() ? -*this : *this;
        const double v = std::ldexp(static_cast<double>(m.limb[3]), 192) +
                         std::ldexp(static_cast<double>(m.limb[2]), 128) +
                         std::ldexp(static_cast<double>(m.limb[1]), 64) + static_cast<double>(m.limb[0]);
        return Negative() ? -v : v;
    }
};

// Converts to whole units of 1e-6, with halves rounded away from zero: 0.5 becomes 500000.
// Widening to double first keeps the multiplication out of float precision.
inline int64_t Snap(float value) { return std::llround(static_cast<double>(value) * 1e6); }

struct IntPoint {
    int64_t x;
    int64_t y;
};

inline IntPoint SnapPoint(const Vertex<float> &v) { return {Snap(v.x), Snap(v.y)}; }

// Sign of the cross product (a - p) × (b - p): 1 when p, a, b turn counter-clockwise, -1 when
// clockwise, 0 when collinear. For p (0,0), a (1,0), b (0,1) it is 1·1 - 0·0, so 1. Widening
// before the multiplication keeps the products from overflowing 64 bits.
inline int ExactOrient(const IntPoint &p, const IntPoint &a, const IntPoint &b) {
    const __int128 det =
        static_cast<__int128>(a.x - p.x) * (b.y - p.y) - static_cast<__int128>(b.x - p.x) * (a.y - p.y);
    return det > 0 ? 1 : (det < 0 ? -1 : 0);
}

// Twice the shoelace area of a ring of points (positive counter-clockwise).
inline double TwiceSignedArea(const std::vector<Vertex<float>> &ring) {
    double twice = 0.0;
    // j trails i by one and starts at the last point, so the closing edge is counted. For an empty
    // ring the loop does not run and the result is 0. A counter-clockwise unit square gives 2.
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        twice += static_cast<double>(ring[j].x) * ring[i].y - static_cast<double>(ring[i].x) * ring[j].y;
    }
    return twice;
}

// The letters match those at the start of the failure messages. An optional left unset skips its
// check.
struct Expectations {
    std::optional<double> area;              // (e): the even–odd area of the rings
    std::optional<size_t> triangleCount;     // (g)
    bool constraintsInTriangulation = true;  // (d): off where both sides of a ring are removed
};

// Runs the checks over shared tables that are filled along the way and never cleared, so each
// result needs a fresh Verifier, as Verify makes. The inputs are held by reference and must
// outlive the object.
class Verifier {
public:
    Verifier(const std::vector<Vertex<float>> &points, const std::vector<Edge> &constraints,
             const std::vector<Triangle> &triangles)
        : points_(points), constraints_(constraints), triangles_(triangles) {
        // snapped_ runs parallel to points_, so a corner number indexes both.
        for (const Vertex<float> &p : points_) snapped_.push_back(SnapPoint(p));
    }

    std::vector<std::string> Check(const Expectations &expect) {
        // The later checks use corners and neighbours as indices without testing them, so a bad
        // index has to end the run here.
        if (!CheckIndices()) return failures_;
        // Fills edgeTriangles_, which the neighbour and constraint checks look up.
        CollectEdges();
        CheckOrientation();
        CheckNeighbours();
        // Has to come before CheckDelaunay, which skips the edges recorded here.
        CollectConstraintPieces(expect.constraintsInTriangulation);
        if (expect.area) CheckArea(*expect.area);
        CheckDelaunay();
        if (expect.triangleCount && triangles_.size() != *expect.triangleCount) {
            Fail() << "(g) " << triangles_.size() << " triangles, expected " << *expect.triangleCount;
        }
        return failures_;
    }

private:
    // Gathers one message. Fail() returns a temporary, and its destructor appends the text at the
    // end of the full statement, so each Fail() << ... statement adds exactly one line.
    struct Collector {
        std::vector<std::string> &out;
        std::ostringstream text;
        ~Collector() { out.push_back(text.str()); }
        template <typename V>
        Collector &operator<<(const V &v) {
            text << v;
            return *this;
        }
    };
    Collector Fail() { return Collector{failures_, {}}; }

    // Goes on after a failure so that every bad index is reported in one run.
    bool CheckIndices() {
        bool ok = true;
        for (size_t t = 0; t < triangles_.size(); ++t) {
            const auto &c = triangles_[t].corners;
            for (uint32_t v : c) {
                if (v >= points_.size()) {
                    Fail() << "(a) triangle " << t << " has corner " << v;
                    ok = false;
                }
            }
            if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) {
                Fail() << "(a) triangle " << t << " repeats a corner";
                ok = false;
            }
            for (uint32_t n : triangles_[t].neighbours) {
                if (n != kzo::mlw::kNone && n >= triangles_.size()) {
                    Fail() << "(c) triangle " << t << " has neighbour " << n;
                    ok = false;
                }
            }
        }
        return ok;
    }

    void CollectEdges() {
        for (size_t t = 0; t < triangles_.size(); ++t) {
            const auto &c = triangles_[t].corners;
            for (int i = 0; i < 3; ++i) {
                // The key ignores direction, so both triangles at an inner edge land in the same
                // entry. A sound mesh has one or two triangles per entry.
                edgeTriangles_[Key(c[i], c[(i + 1) % 3])].push_back(static_cast<uint32_t>(t));
            }
        }
    }

    void CheckOrientation() {
        for (size_t t = 0; t < triangles_.size(); ++t) {
            const auto &c = triangles_[t].corners;
            // Corners 2, 0, 1 are a rotation of 0, 1, 2, so the sign is that of the triangle
            // itself. A triangle that collapses to a line after snapping gives 0 and fails too.
            if (ExactOrient(snapped_[c[2]], snapped_[c[0]], snapped_[c[1]]) <= 0) {
                Fail() << "(b) triangle " << t << " is not positively oriented";
            }
        }
    }

    // neighbours[i] is taken to lie across the edge from corner i to corner i + 1, wrapping after
    // 2.
    void CheckNeighbours() {
        for (size_t t = 0; t < triangles_.size(); ++t) {
            const auto &tri = triangles_[t];
            for (int i = 0; i < 3; ++i) {
                const uint32_t a = tri.corners[i], b = tri.corners[(i + 1) % 3];
                const std::vector<uint32_t> &sharing = edgeTriangles_[Key(a, b)];
                const uint32_t n = tri.neighbours[i];
                if (sharing.size() > 2)
                    Fail() << "(c) edge " << a << "-" << b << " has " << sharing.size() << " triangles";
                if (n == kzo::mlw::kNone) {
                    // A missing neighbour is right only on the border, where this triangle is the
                    // edge's sole user.
                    if (sharing.size() != 1) Fail() << "(c) triangle " << t << " has no neighbour " << i << " inside";
                    continue;
                }
                const auto &other = triangles_[n];
                bool back = false;
                for (int k = 0; k < 3; ++k) {
                    // Two triangles of the same orientation run along their shared edge in
                    // opposite directions, so the neighbour must hold it as b to a and point back
                    // to t.
                    if (other.neighbours[k] == t && other.corners[k] == b && other.corners[(k + 1) % 3] == a)
                        back = true;
                }
                if (!back)
                    Fail() << "(c) triangles " << t << " and " << n << " are not mutual across " << a << "-" << b;
            }
        }
    }

    // The vertices used by the triangles that lie on each constraint, in order along it.
    void CollectConstraintPieces(bool mustExist) {
        // Points that no output triangle uses are left out, so they do not split a constraint into
        // pieces that could not exist.
        std::set<uint32_t> used;
        for (const Triangle &t : triangles_) used.insert(t.corners.begin(), t.corners.end());
        for (const Edge &e : constraints_) {
            // A constraint from a point to itself has no pieces.
            if (e.low == e.high || e.high >= points_.size()) continue;
            const IntPoint a = snapped_[e.low], b = snapped_[e.high];
            std::vector<std::pair<__int128, uint32_t>> along;
            for (uint32_t v : used) {
                const IntPoint &p = snapped_[v];
                if (ExactOrient(p, a, b) != 0) continue;
                const __int128 dot =
                    static_cast<__int128>(p.x - a.x) * (b.x - a.x) + static_cast<__int128>(p.y - a.y) * (b.y - a.y);
                const __int128 length =
                    static_cast<__int128>(b.x - a.x) * (b.x - a.x) + static_cast<__int128>(b.y - a.y) * (b.y - a.y);
                // Keeps collinear vertices between the ends: dot is 0 at a and equals the squared
                // length at b. With a (0,0) and b (4,0), the point (1,0) gives 4 of 16 and stays,
                // while (5,0) gives 20 and is dropped.
                if (dot >= 0 && dot <= length) along.emplace_back(dot, v);
            }
            // Sorting by dot walks from a to b. Vertices 3, 7, 5 in that order give the pieces 3-7
            // and 5-7.
            std::sort(along.begin(), along.end());
            for (size_t i = 0; i + 1 < along.size(); ++i) {
                const auto key = Key(along[i].second, along[i + 1].second);
                // Recorded even when mustExist is off, because CheckDelaunay needs the pieces
                // either way.
                constraintPieces_.insert(key);
                if (mustExist && edgeTriangles_.count(key) == 0) {
                    Fail() << "(d) constraint " << e.low << "-" << e.high << " misses piece " << key.first << "-"
                           << key.second;
                }
            }
        }
    }

    void CheckArea(double expected) {
        double sum = 0.0;
        for (const Triangle &t : triangles_) {
            const Vertex<float> &a = points_[t.corners[0]], &b = points_[t.corners[1]], &c = points_[t.corners[2]];
            // Each term is twice a triangle's signed area, from the original coordinates rather
            // than the snapped ones; the sum is halved after the loop.
            sum += (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                   (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y);
        }
        sum /= 2.0;
        // The tolerance is relative for areas above 1 and absolute below: an expected area of 1000
        // allows a difference of 1e-6.
        if (std::fabs(sum - expected) > 1e-9 * std::max(1.0, std::fabs(expected))) {
            Fail() << "(e) area " << sum << ", expected " << expected;
        }
    }

    // No vertex strictly inside the circle of a triangle across a non-constraint edge, wherever the
    // exact determinant is above what binary128 rounding could hide.
    void CheckDelaunay() {
        for (size_t t = 0; t < triangles_.size(); ++t) {
            const auto &tri = triangles_[t];
            for (int i = 0; i < 3; ++i) {
                const uint32_t n = tri.neighbours[i];
                if (n == kzo::mlw::kNone) continue;
                const uint32_t a = tri.corners[i], b = tri.corners[(i + 1) % 3];
                // A constrained edge must stay even when it breaks the circle rule, so it is
                // exempt.
                if (constraintPieces_.count(Key(a, b)) != 0) continue;
                // CheckIndices has made sure the neighbour's three corners differ, so at least one
                // is neither a nor b and opposite is set.
                uint32_t opposite = kzo::mlw::kNone;
                for (uint32_t v : triangles_[n].corners) {
                    if (v != a && v != b) opposite = v;
                }
                if (InCircleBeyondRounding(snapped_[opposite], snapped_[tri.corners[0]], snapped_[tri.corners[1]],
                                           snapped_[tri.corners[2]])) {
                    Fail() << "(f) vertex " << opposite << " inside the circle of triangle " << t;
                }
            }
        }
    }

    // The determinant is positive when p lies inside the circle through q1, q2, q3, given
    // counter-clockwise. Coordinates are taken relative to p. For p (0,0) and the corners (1,0),
    // (0,1), (-1,-1) it is 1 + 3 - 0 = 4, so p is inside.
    static bool InCircleBeyondRounding(const IntPoint &p, const IntPoint &q1, const IntPoint &q2, const IntPoint &q3) {
        const Int256 ax = Int256::From(q1.x - p.x), ay = Int256::From(q1.y - p.y);
        const Int256 bx = Int256::From(q2.x - p.x), by = Int256::From(q2.y - p.y);
        const Int256 cx = Int256::From(q3.x - p.x), cy = Int256::From(q3.y - p.y);
        const Int256 m = ax * ax + ay * ay, r = bx * bx + by * by, u = cx * cx + cy * cy;
        const Int256 det = m * (bx * cy - by * cx) + ax * (by * u - r * cy) - (bx * u - r * cx) * ay;
        // Zero means four points on one circle, where either diagonal is a valid Delaunay choice.
        if (det.Negative() || det.Zero()) return false;
        const double fax = std::fabs(ax.ToDouble()), fay = std::fabs(ay.ToDouble());
        const double fbx = std::fabs(bx.ToDouble()), fby = std::fabs(by.ToDouble());
        const double fcx = std::fabs(cx.ToDouble()), fcy = std::fabs(cy.ToDouble());
        const double fm = m.ToDouble(), fr = r.ToDouble(), fu = u.ToDouble();
        // The determinant's formula with absolute values and every subtraction turned into an
        // addition, so it measures the size of the terms before they cancel. Rounding error scales
        // with this, not with the determinant.
        const double permanent =
            fm * (fbx * fcy + fby * fcx) + fax * (fby * fu + fr * fcy) + (fbx * fu + fr * fcx) * fay;
        const double binary128Bound = 8.0 * std::ldexp(permanent, -112);
        return det.ToDouble() > binary128Bound;
    }

    // Puts the smaller index first, so Key(7, 3) and Key(3, 7) are the same entry.
    static std::pair<uint32_t, uint32_t> Key(uint32_t a, uint32_t b) { return {std::min(a, b), std::max(a, b)}; }

    const std::vector<Vertex<float>> &points_;
    const std::vector<Edge> &constraints_;
    const std::vector<Triangle> &triangles_;
    std::vector<IntPoint> snapped_;
    std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> edgeTriangles_;
    std::set<std::pair<uint32_t, uint32_t>> constraintPieces_;
    std::vector<std::string> failures_;
};

// An empty list means that every requested check passed. By default the area and the triangle
// count are not checked.
inline std::vector<std::string> Verify(const std::vector<Vertex<float>> &points, const std::vector<Edge> &constraints,
                                       const std::vector<Triangle> &triangles, const Expectations &expect = {}) {
    return Verifier(points, constraints, triangles).Check(expect);
}

}  // namespace triangulation_check

#endif
