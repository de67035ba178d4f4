// Smoothing of an open polyline by a clamped uniform cubic B-spline whose control points are the
// polyline's points: the end points stay, the interior points move onto the curve.
#ifndef RELIEF_MESH_BSPLINE_SMOOTHER_H
#define RELIEF_MESH_BSPLINE_SMOOTHER_H

#include <utility>
#include <vector>

class BSplineSmoother {
public:
    using Point = std::pair<float, float>;

    // Replaces `points` (4 or more; fewer stay as they are) by the curve at their chord-length parameters,
    // blended towards uniform spacing by `weight` (0 keeps chord length). With `densify` a curve point is
    // added between each two: n points become 2n - 1.
    static void BSplineSmooth(std::vector<Point> &points, float weight, bool densify);
    // n parameters from 0 to 1 in proportion to the length walked; uniform when the length is 0.
    static std::vector<float> ChordLengthParameterization(const std::vector<Point> &points);
    // n + 4 knots of a clamped cubic curve over n control points (n >= 4).
    static std::vector<float> GenerateUniformKnots(int n);
    // The curve of degree 3 at t in [0, 1]. Needs at least 4 control points and their n + 4 knots.
    static Point DeBoorAlgorithm(float t, const std::vector<Point> &controlPoints, const std::vector<float> &knots);
    static float Distance(const Point &a, const Point &b);
};

#endif
