// The two geometric predicates of the triangulator. Both first snap every coordinate to a grid of
// 1e-6 (the float widened exactly to IEEE binary128, times 10^6, rounded half away from zero) and then
// decide in binary128 arithmetic, so the answers are the same on every platform. Faster exact paths
// give bit-identical answers (see geometric_predicates.cpp for the bounds that make them safe).
#ifndef RELIEF_TRIANGULATION_GEOMETRIC_PREDICATES_H
#define RELIEF_TRIANGULATION_GEOMETRIC_PREDICATES_H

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

// The same predicates on snapped points: equal answers to the two above for the points they snap.
float Orient2DSnapped(const SnappedVertex &p, const SnappedVertex &a, const SnappedVertex &b);
bool IsInCircumcircleSnapped(const SnappedVertex &p, const SnappedVertex &q1, const SnappedVertex &q2,
                             const SnappedVertex &q3);

// The literal binary128 evaluations, without the fast paths: the reference those must agree with.
float Orient2DBinary128(const Vertex<float> &p, const Vertex<float> &a, const Vertex<float> &b);
bool IsInCircumcircleBinary128(const Vertex<float> &p, const Vertex<float> &q1, const Vertex<float> &q2,
                               const Vertex<float> &q3);

}  // namespace kzo::mlw

#endif
