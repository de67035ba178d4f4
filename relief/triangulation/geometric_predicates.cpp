// Snapped binary128 predicates with exact fast paths.
//
// Snapping in double is exact: a float has 24 significant bits and 10^6 = 2^6 · 15625 needs 14, so the
// product needs at most 38 bits and is the same value binary128 computes; Snap rounds halfway cases
// away from zero, as the binary128 rounding does. From there (the inline paths are in the header):
//
// Orient2D. When the snapped coordinates' magnitudes sum below 2^51, each is below 2^51, the
// differences are integers below 2^52, their products below 2^104 and the determinant below 2^105:
// every binary128 step is exact (113-bit significand), so the exact __int128 sign is binary128's sign.
// Beyond, binary128 is evaluated literally.
//
// IsInCircumcircle. First, with every coordinate below 2^51, the differences (below 2^52) are exact in
// double, and a double evaluation of the binary128 expression (m, r, u, w, k, x, f; f + x) has, by the
// standard bound for a depth-7 sum of products, an error of at most γ7 · P ≈ 7.8e-16 · P, P being the
// expression with absolute values; the computed P̃ is within a few ulps of P. When the double value
// exceeds 2e-15 · P̃, the exact value exceeds 1e-15 · P, far above binary128's own error (γ7 with
// u = 2^-113), so binary128 has the same sign. Otherwise: with differences below D = 2^27 in
// magnitude, m, r, u < 2D²; w < 4D³; k < 4D⁴; x < 8D⁴; f < 4D⁴; f + x < 12D⁴ < 2^112, so every
// binary128 step is exact and __int128 computes the same integers. Everything else is evaluated in
// binary128 literally.
#include "relief/triangulation/geometric_predicates.h"

#include <cmath>

namespace kzo::mlw {
namespace {

using Quad = __float128;

constexpr double kScale = 1e6;
constexpr double kTwo52 = 4503599627370496.0;
constexpr int64_t kTwo27 = int64_t{1} << 27;

bool Below(double value, double limit) { return value < limit && value > -limit; }

// std::round without the library call: below 2^52 the truncation to int64 and the fraction are
// exact; from 2^52 on (and for NaN and infinities) the product is its own rounding.
double Snap(float value) {
    const double scaled = static_cast<double>(value) * kScale;
    if (!Below(scaled, kTwo52)) return scaled;
    const auto whole = static_cast<double>(static_cast<int64_t>(scaled));
    const double fraction = scaled - whole;
    if (fraction >= 0.5) return whole + 1.0;
    if (fraction <= -0.5) return whole - 1.0;
    return whole;
}

// Binary128 rounding half away from zero, without a maths library: values of 2^112 and above are
// integers already (as are NaN and infinities, passed through).
Quad RoundHalfAway(Quad value) {
    const Quad limit = static_cast<Quad>(kTwo52) * static_cast<Quad>(kTwo52) * static_cast<Quad>(256.0);
    if (!(value < limit && value > -limit)) return value;
    const Quad whole = static_cast<Quad>(static_cast<__int128>(value));
    const Quad fraction = value - whole;
    if (fraction >= static_cast<Quad>(0.5)) return whole + 1;
    if (fraction <= static_cast<Quad>(-0.5)) return whole - 1;
    return whole;
}

Quad SnapQuad(float value) { return RoundHalfAway(static_cast<Quad>(value) * static_cast<Quad>(kScale)); }

float SignOf(Quad value) {
    if (value > 0) return 1.0f;
    if (value < 0) return -1.0f;
    return 0.0f;
}

bool InCircleInt128(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy) {
    using I = __int128;
    const I m = I{ax} * ax + I{ay} * ay;
    const I r = I{bx} * bx + I{by} * by;
    const I u = I{cx} * cx + I{cy} * cy;
    const I w = by * u - r * cy;
    const I k = (bx * u - r * cx) * ay;
    const I x = ax * w - k;
    const I f = m * (I{bx} * cy - I{by} * cx);
    return f + x > 0;
}

bool InCircleQuad(Quad ax, Quad ay, Quad bx, Quad by, Quad cx, Quad cy) {
    const Quad m = ax * ax + ay * ay;
    const Quad r = bx * bx + by * by;
    const Quad u = cx * cx + cy * cy;
    const Quad w = by * u - r * cy;
    const Quad k = (bx * u - r * cx) * ay;
    const Quad x = ax * w - k;
    const Quad f = m * (bx * cy - by * cx);
    return (f + x) > 0;
}

}  // namespace

float Orient2DBinary128(const Vertex<float> &p, const Vertex<float> &a, const Vertex<float> &b) {
    const Quad px = SnapQuad(p.x), py = SnapQuad(p.y);
    const Quad det = (SnapQuad(a.x) - px) * (SnapQuad(b.y) - py) - (SnapQuad(b.x) - px) * (SnapQuad(a.y) - py);
    return SignOf(det);
}

bool IsInCircumcircleBinary128(const Vertex<float> &p, const Vertex<float> &q1, const Vertex<float> &q2,
                               const Vertex<float> &q3) {
    const Quad px = SnapQuad(p.x), py = SnapQuad(p.y);
    return InCircleQuad(SnapQuad(q1.x) - px, SnapQuad(q1.y) - py, SnapQuad(q2.x) - px, SnapQuad(q2.y) - py,
                        SnapQuad(q3.x) - px, SnapQuad(q3.y) - py);
}

SnappedVertex SnapVertex(const Vertex<float> &v) { return {Snap(v.x), Snap(v.y)}; }

namespace predicate_detail {

float Orient2DBeyondExact(const SnappedVertex &p, const SnappedVertex &a, const SnappedVertex &b) {
    // The snapped values convert to binary128 exactly: this is the literal evaluation.
    const Quad px = p.x, py = p.y;
    return SignOf((Quad{a.x} - px) * (Quad{b.y} - py) - (Quad{b.x} - px) * (Quad{a.y} - py));
}

bool IsInCircumcircleUndecided(const SnappedVertex &p, const SnappedVertex &q1, const SnappedVertex &q2,
                               const SnappedVertex &q3) {
    if (Below(p.x, kTwo52) && Below(p.y, kTwo52) && Below(q1.x, kTwo52) && Below(q1.y, kTwo52) && Below(q2.x, kTwo52) &&
        Below(q2.y, kTwo52) && Below(q3.x, kTwo52) && Below(q3.y, kTwo52)) {
        // Differences of integers below 2^52 are exact in double and below 2^53.
        const double ax = q1.x - p.x, ay = q1.y - p.y, bx = q2.x - p.x, by = q2.y - p.y;
        const double cx = q3.x - p.x, cy = q3.y - p.y;
        const double d27 = static_cast<double>(kTwo27);
        if (Below(ax, d27) && Below(ay, d27) && Below(bx, d27) && Below(by, d27) && Below(cx, d27) && Below(cy, d27)) {
            return InCircleInt128(static_cast<int64_t>(ax), static_cast<int64_t>(ay), static_cast<int64_t>(bx),
                                  static_cast<int64_t>(by), static_cast<int64_t>(cx), static_cast<int64_t>(cy));
        }
        return InCircleQuad(ax, ay, bx, by, cx, cy);
    }
    const Quad px = p.x, py = p.y;
    return InCircleQuad(Quad{q1.x} - px, Quad{q1.y} - py, Quad{q2.x} - px, Quad{q2.y} - py, Quad{q3.x} - px,
                        Quad{q3.y} - py);
}

}  // namespace predicate_detail

float Orient2D(const Vertex<float> &p, const Vertex<float> &a, const Vertex<float> &b) {
    return Orient2DSnapped(SnapVertex(p), SnapVertex(a), SnapVertex(b));
}

bool IsInCircumcircle(const Vertex<float> &p, const Vertex<float> &q1, const Vertex<float> &q2,
                      const Vertex<float> &q3) {
    return IsInCircumcircleSnapped(SnapVertex(p), SnapVertex(q1), SnapVertex(q2), SnapVertex(q3));
}

}  // namespace kzo::mlw
