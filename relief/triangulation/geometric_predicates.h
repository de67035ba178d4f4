// The two geometric predicates of the triangulator. Both first snap every coordinate to a grid of
// 1e-6 (the float widened exactly to IEEE binary128, times 10^6, rounded half away from zero) and then
// decide in binary128 arithmetic, so the answers are the same on every platform. Faster exact paths
// give bit-identical answers (see geometric_predicates.cpp for the bounds that make them safe).
#ifndef RELIEF_TRIANGULATION_GEOMETRIC_PREDICATES_H
#define RELIEF_TRIANGULATION_GEOMETRIC_PREDICATES_H

#include <cmath>
#include <cstdint>

#include "relief/triangulation/triangulator_types.h"

namespace kzo::mlw {

// +1 when p, a, b turn counter-clockwise (p left of a→b), −1 clockwise, 0 collinear or not finite.
float Orient2D(const Vertex<float> &p, const Vertex<float> &a, const Vertex<float> &b);

// True when p lies strictly inside the circle through the positively oriented q1, q2, q3.
bool IsInCircumcircle(const Vertex<float> &p, const Vertex<float> &q1, const Vertex<float> &q2,
                      const Vertex<float> &q3);

// A point already snapped to the 1e-6 grid, in units of the grid. Every finite float times 10^6 is
// exact in double, so these integral doubles hold the snapped values
// exactly (24 + 14 significant bits: 10^6 = 2^6 · 15625); a triangulation snaps each vertex once and
// decides on these.
struct SnappedVertex {
    double x = 0;
    double y = 0;
};
SnappedVertex SnapVertex(const Vertex<float> &v);

namespace predicate_detail {

// Below this sum of magnitudes every snapped coordinate is below 2^51 (the rounded sum of
// non-negative terms is at least each term times 1 − 5u), inside the exact paths' 2^52.
constexpr double kExactSumLimit = 2251799813685248.0;  // 2^51

// A NaN makes the sum NaN, which is not below the limit.
inline bool SmallEnough(double sum) { return sum < kExactSumLimit; }

// The cases the inline paths below do not decide (geometric_predicates.cpp).
float Orient2DBeyondExact(const SnappedVertex &p, const SnappedVertex &a, const SnappedVertex &b);
bool IsInCircumcircleUndecided(const SnappedVertex &p, const SnappedVertex &q1, const SnappedVertex &q2,
                               const SnappedVertex &q3);

}  // namespace predicate_detail

// The same predicates on snapped points: equal answers to the two above for the points they snap.
// Inline, as the triangulation calls them most: the common cases are decided here.
inline float Orient2DSnapped(const SnappedVertex &p, const SnappedVertex &a, const SnappedVertex &b) {
    const double sum =
        std::fabs(p.x) + std::fabs(p.y) + std::fabs(a.x) + std::fabs(a.y) + std::fabs(b.x) + std::fabs(b.y);
    if (!predicate_detail::SmallEnough(sum)) return predicate_detail::Orient2DBeyondExact(p, a, b);
    // Exact integers: differences below 2^53, products below 2^106.
    const auto px = static_cast<int64_t>(p.x), py = static_cast<int64_t>(p.y);
    const __int128 det = __int128{static_cast<int64_t>(a.x) - px} * (static_cast<int64_t>(b.y) - py) -
                         __int128{static_cast<int64_t>(b.x) - px} * (static_cast<int64_t>(a.y) - py);
    return det > 0 ? 1.0f : (det < 0 ? -1.0f : 0.0f);
}

inline bool IsInCircumcircleSnapped(const SnappedVertex &p, const SnappedVertex &q1, const SnappedVertex &q2,
                                    const SnappedVertex &q3) {
    const double sum = std::fabs(p.x) + std::fabs(p.y) + std::fabs(q1.x) + std::fabs(q1.y) + std::fabs(q2.x) +
                       std::fabs(q2.y) + std::fabs(q3.x) + std::fabs(q3.y);
    if (predicate_detail::SmallEnough(sum)) {
        // The double filter of geometric_predicates.cpp: exact differences, the determinant in the
        // binary128 order, trusted beyond twice its error bound.
        const double ax = q1.x - p.x, ay = q1.y - p.y, bx = q2.x - p.x, by = q2.y - p.y;
        const double cx = q3.x - p.x, cy = q3.y - p.y;
        const double m = ax * ax + ay * ay, r = bx * bx + by * by, u = cx * cx + cy * cy;
        const double value = m * (bx * cy - by * cx) + (ax * (by * u - r * cy) - (bx * u - r * cx) * ay);
        const double aax = std::fabs(ax), aay = std::fabs(ay), abx = std::fabs(bx), aby = std::fabs(by);
        const double acx = std::fabs(cx), acy = std::fabs(cy);
        const double permanent = m * (abx * acy + aby * acx) + aax * (aby * u + r * acy) + (abx * u + r * acx) * aay;
        const double bound = 2e-15 * permanent;
        if (value > bound) return true;
        if (value < -bound) return false;
    }
    return predicate_detail::IsInCircumcircleUndecided(p, q1, q2, q3);
}

// The literal binary128 evaluations, without the fast paths: the reference those must agree with.
float Orient2DBinary128(const Vertex<float> &p, const Vertex<float> &a, const Vertex<float> &b);
bool IsInCircumcircleBinary128(const Vertex<float> &p, const Vertex<float> &q1, const Vertex<float> &q2,
                               const Vertex<float> &q3);

}  // namespace kzo::mlw

#endif
