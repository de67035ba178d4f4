// The B-spline smoother: curve properties that the outline smoothing relies on.
#include "relief/mesh/bspline_smoother.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Point = BSplineSmoother::Point;

// Seven control points of a cubic curve need 7 + 4 = 11 knots. Four equal knots at each end clamp
// the curve, and the three inner ones split the range into quarters.
TEST(BSplineSmoother, KnotsAreClampedAndUniform) {
    const std::vector<float> knots = BSplineSmoother::GenerateUniformKnots(7);
    const std::vector<float> expected = {0, 0, 0, 0, 0.25f, 0.5f, 0.75f, 1, 1, 1, 1};
    ASSERT_EQ(knots.size(), expected.size());
    for (size_t i = 0; i < knots.size(); ++i) {
        EXPECT_FLOAT_EQ(knots[i], expected[i]) << i;
    }
    // With four control points there is no inner knot, so the curve is a single span from 0 to 1.
    EXPECT_EQ(BSplineSmoother::GenerateUniformKnots(4), std::vector<float>({0, 0, 0, 0, 1, 1, 1, 1}));
}

// The steps are 5, 1 and 4 long, 10 in total, so the running sums 0, 5, 6 and 10 become 0, 0.5,
// 0.6 and 1.
TEST(BSplineSmoother, ChordLengthFollowsTheWalkedLength) {
    const std::vector<float> t = BSplineSmoother::ChordLengthParameterization({{0, 0}, {3, 4}, {3, 5}, {3, 9}});
    ASSERT_EQ(t.size(), 4u);
    EXPECT_FLOAT_EQ(t[0], 0.0f);
    EXPECT_FLOAT_EQ(t[1], 0.5f);
    EXPECT_FLOAT_EQ(t[2], 0.6f);
    EXPECT_FLOAT_EQ(t[3], 1.0f);
}

// The walked length is 0 here and cannot be divided by, so i / (n - 1) takes its place. Quarters
// are exact in a float, which allows the exact comparison.
TEST(BSplineSmoother, CoincidentPointsUseUniformParameters) {
    const std::vector<float> t = BSplineSmoother::ChordLengthParameterization({{2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}});
    EXPECT_EQ(t, std::vector<float>({0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    std::vector<Point> points(5, {2.0f, 2.0f});
    BSplineSmoother::BSplineSmooth(points, 0.0f, false);
    for (const Point &p : points) {
        EXPECT_EQ(p, Point(2.0f, 2.0f));
    }
}

TEST(BSplineSmoother, CurveEndsAtTheEndControlPoints) {
    const std::vector<Point> control = {{0, 0}, {1, 3}, {4, 3}, {6, -1}, {9, 0}};
    const std::vector<float> knots = BSplineSmoother::GenerateUniformKnots(5);
    EXPECT_EQ(BSplineSmoother::DeBoorAlgorithm(0.0f, control, knots), control.front());
    const Point end = BSplineSmoother::DeBoorAlgorithm(1.0f, control, knots);
    EXPECT_FLOAT_EQ(end.first, 9.0f);
    EXPECT_FLOAT_EQ(end.second, 0.0f);
}

// A cubic needs four control points. Below that even the densify flag has no effect: the count
// stays 3 instead of growing to 5.
TEST(BSplineSmoother, FewerThanFourPointsStayAsTheyAre) {
    std::vector<Point> three = {{0, 0}, {5, 9}, {10, 0}};
    const std::vector<Point> before = three;
    BSplineSmoother::BSplineSmooth(three, 0.0f, true);
    EXPECT_EQ(three, before);
}

// With four points the curve has height y = 18t(1 - t), at most 4.5. Both inner points therefore
// land between 0 and 6 at whatever inner parameter they are sampled.
TEST(BSplineSmoother, FourPointsMoveTheInnerTwoTowardsTheChord) {
    std::vector<Point> points = {{0, 0}, {3, 6}, {6, 6}, {9, 0}};
    const std::vector<Point> before = points;
    BSplineSmoother::BSplineSmooth(points, 0.0f, false);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points.front(), before.front());
    EXPECT_EQ(points.back(), before.back());
    for (size_t i = 1; i <= 2; ++i) {
        EXPECT_LT(points[i].second, before[i].second) << i;  // the chord is the line y = 0
        EXPECT_GT(points[i].second, 0.0f) << i;
    }
}

// Each curve point is a weighted mean of control points, so it cannot leave their line x + 2y = 7.
// The squares in s space the points unevenly; the tolerance covers float rounding.
TEST(BSplineSmoother, CollinearPointsStayOnTheirLine) {
    std::vector<Point> points;
    for (int i = 0; i < 12; ++i) {
        const float s = static_cast<float>(i * i) / 4.0f;
        points.push_back({1.0f + 2.0f * s, 3.0f - s});
    }
    BSplineSmoother::BSplineSmooth(points, 0.0f, true);
    ASSERT_EQ(points.size(), 23u);
    for (const Point &p : points) {
        EXPECT_NEAR(p.first + 2.0f * p.second, 7.0f, 1e-4f);
    }
}

TEST(BSplineSmoother, DensifyGivesTwoNMinusOnePoints) {
    for (size_t n : {4u, 5u, 10u, 33u}) {
        std::vector<Point> points;
        for (size_t i = 0; i < n; ++i) {
            points.push_back({static_cast<float>(i), static_cast<float>((i * 7) % 5)});
        }
        BSplineSmoother::BSplineSmooth(points, 0.0f, true);
        EXPECT_EQ(points.size(), 2 * n - 1);
    }
}

// The second point lies close to the first, so its chord-length parameter would be about 0.02.
// Weight 1 must ignore that and sample at 1/4.
TEST(BSplineSmoother, FullWeightSamplesAtUniformParameters) {
    const std::vector<Point> control = {{0, 0}, {0.1f, 0.2f}, {2, 3}, {3, 1}, {7, 0}};
    const std::vector<float> knots = BSplineSmoother::GenerateUniformKnots(5);
    std::vector<Point> points = control;
    BSplineSmoother::BSplineSmooth(points, 1.0f, false);
    for (size_t i = 1; i + 1 < control.size(); ++i) {
        const Point expected = BSplineSmoother::DeBoorAlgorithm(static_cast<float>(i) / 4.0f, control, knots);
        EXPECT_FLOAT_EQ(points[i].first, expected.first) << i;
        EXPECT_FLOAT_EQ(points[i].second, expected.second) << i;
    }
}

TEST(BSplineSmoother, RepeatedLastPointStaysInRange) {
    // The interior parameter of the repeated point is 1: the span search must not pass the last point.
    std::vector<Point> points = {{0, 0}, {2, 3}, {5, 4}, {8, 1}, {8, 1}, {8, 1}};
    BSplineSmoother::BSplineSmooth(points, 0.0f, true);
    ASSERT_EQ(points.size(), 11u);
    for (const Point &p : points) {
        EXPECT_TRUE(std::isfinite(p.first) && std::isfinite(p.second));
        EXPECT_GE(p.first, 0.0f);
        EXPECT_LE(p.first, 8.0f);
    }
    // The point before the last already sits on the repeated end point, because the curve is
    // sampled there at parameter 1.
    EXPECT_EQ(points[points.size() - 2], Point(8.0f, 1.0f));
}

}  // namespace
