// The fast predicate paths must answer exactly as the literal binary128 evaluation does, on random
// input and on the degenerate cases where a sloppy path would differ.
#include "relief/triangulation/geometric_predicates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using kzo::mlw::IsInCircumcircle;
using kzo::mlw::IsInCircumcircleBinary128;
using kzo::mlw::Orient2D;
using kzo::mlw::Orient2DBinary128;
using kzo::mlw::Vertex;
using V = Vertex<float>;

// An independent reference: coordinates are rounded to a grid of 1e-6 and the determinant is taken
// in integers. The nearly collinear b can lie 20000 from p, or 2e10 grid steps, and times 1e10
// that gives 2e20, too much for 64 bits. The coordinates must stay small enough for llround, so
// the huge ones below do not use it.
int ExactSign(const V &p, const V &a, const V &b) {
    const auto snap = [](float f) { return std::llround(static_cast<double>(f) * 1e6); };
    const __int128 det = static_cast<__int128>(snap(a.x) - snap(p.x)) * (snap(b.y) - snap(p.y)) -
                         static_cast<__int128>(snap(b.x) - snap(p.x)) * (snap(a.y) - snap(p.y));
    return det > 0 ? 1 : (det < 0 ? -1 : 0);
}

// A failed ASSERT leaves only this helper, so the calling loop goes on to its next points.
void ExpectSameAnswers(const V &p, const V &a, const V &b, const V &c) {
    ASSERT_EQ(Orient2D(p, a, b), Orient2DBinary128(p, a, b))
        << p.x << "," << p.y << " " << a.x << "," << a.y << " " << b.x << "," << b.y;
    ASSERT_EQ(IsInCircumcircle(p, a, b, c), IsInCircumcircleBinary128(p, a, b, c))
        << p.x << "," << p.y << " " << a.x << "," << a.y << " " << b.x << "," << b.y << " " << c.x << "," << c.y;
}

// Spans from a pixel to far beyond the exact integer range, so every path is taken.
TEST(GeometricPredicates, FastPathsAgreeWithBinary128OnRandomQuadruples) {
    std::mt19937 random(99);
    const std::vector<float> spans{1.0f, 100.0f, 170.0f, 3000.0f, 1e5f, 1e9f, 1e12f};
    for (int i = 0; i < 1000000; ++i) {
        // The spans take turns by index, so each gets about 143000 of the million rounds.
        const float span = spans[static_cast<size_t>(i) % spans.size()];
        std::uniform_real_distribution<float> coordinate(-span, span);
        const V p{coordinate(random), coordinate(random)}, a{coordinate(random), coordinate(random)};
        const V b{coordinate(random), coordinate(random)}, c{coordinate(random), coordinate(random)};
        ExpectSameAnswers(p, a, b, c);
    }
}

// Nearly co-circular points: a corner of a grid square nudged by a grid step or less.
TEST(GeometricPredicates, FastPathsAgreeNearAndOnCircles) {
    std::mt19937 random(5);
    for (const float scale : {0.25f, 4.0f, 300.0f, 2000.0f}) {
        std::uniform_int_distribution<int> cell(-50, 50);
        std::uniform_int_distribution<int> nudge(-2, 2);
        for (int i = 0; i < 20000; ++i) {
            const float x = cell(random) * scale, y = cell(random) * scale;
            // cell % 3 lies between -2 and 2, so the side is 2 to 6 times scale and never 0. The
            // square cannot collapse, and q1, q2, q3 stay counterclockwise.
            const float s = scale * (1 + cell(random) % 3 + 3);
            const V q1{x, y}, q2{x + s, y}, q3{x + s, y + s};
            // The fourth corner, moved by at most two grid steps. At the larger scales float
            // spacing is coarser than the nudge, which often vanishes and leaves the point exactly
            // on the circle.
            const V p{x + nudge(random) * 1e-6f, y + s + nudge(random) * 1e-6f};
            ExpectSameAnswers(p, q1, q2, q3);
            EXPECT_FALSE(IsInCircumcircle({x, y + s}, q1, q2, q3)) << "exactly on the circle";
        }
    }
}

TEST(GeometricPredicates, CollinearAndSnappedEqualPointsAreZero) {
    EXPECT_EQ(Orient2D({0, 0}, {1, 1}, {2, 2}), 0.0f);
    EXPECT_EQ(Orient2D({-3, 7}, {1, 7}, {1e6f, 7}), 0.0f);
    // 1.0000004 snaps to the grid value of 1: the three points are collinear after snapping.
    EXPECT_EQ(Orient2D({1, 1}, {1.0000004f, 1}, {1, 5}), 0.0f);
    // The result is a bare sign: 1 for a counterclockwise turn, -1 once two points are swapped,
    // whatever the size of the triangle.
    EXPECT_EQ(Orient2D({0, 0}, {1, 0}, {0, 1}), 1.0f);
    EXPECT_EQ(Orient2D({0, 0}, {0, 1}, {1, 0}), -1.0f);
}

TEST(GeometricPredicates, Orient2DIsTheExactSignOnSnappedIntegers) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> coordinate(-5000.0f, 5000.0f);
    std::uniform_int_distribution<int> pick(0, 2);
    for (int i = 0; i < 200000; ++i) {
        V p{coordinate(random), coordinate(random)}, a{coordinate(random), coordinate(random)};
        V b{coordinate(random), coordinate(random)};
        // Mirrors p through a for about a third of the draws. Float rounding then leaves b on the
        // line or just off it, where a wrong sign is most likely.
        if (pick(random) == 0) b = {a.x + (a.x - p.x), a.y + (a.y - p.y)};  // near collinear
        ASSERT_EQ(Orient2D(p, a, b), static_cast<float>(ExactSign(p, a, b)));
    }
}

TEST(GeometricPredicates, HugeCoordinatesAndSuperTriangleSizes) {
    // Close to the float maximum: big - (-big) is 6e38 and overflows a float, so differences must
    // be taken in a wider type.
    const float big = 3e38f;
    const std::vector<V> points{{-big, -big},     {big, -big},     {0, big}, {1, 1},       {-1e37f, 5},
                                {2.5e38f, 1e30f}, {3e20f, -3e20f}, {0, 0},   {-1e9f, 4e9f}};
    for (const V &p : points) {
        for (const V &a : points) {
            for (const V &b : points) {
                // Three choices of c keep this to 9 * 9 * 9 * 3 = 2187 calls, which include
                // repeated points.
                for (const V &c : {points[0], points[3], points[5]}) ExpectSameAnswers(p, a, b, c);
            }
        }
    }
    EXPECT_EQ(Orient2D({-big, -big}, {big, -big}, {0, big}), 1.0f);
}

}  // namespace
