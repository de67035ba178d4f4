/*
 * Smooths a polyline by evaluating a cubic B-spline at one parameter per point, or nearly twice as
 * many. BSplineSmooth derives the parameters from the distances walked, blends them with even
 * spacing, and passes each interior one to DeBoorAlgorithm with the shared knots. The functions
 * keep no state; the input serves as control points until the result is swapped in.
 */
#include "relief/mesh/bspline_smoother.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr int kDegree = 3;

BSplineSmoother::Point Mix(const BSplineSmoother::Point &from, const BSplineSmoother::Point &to, double a) {
    return {static_cast<float>((1.0 - a) * from.first + a * to.first),
            static_cast<float>((1.0 - a) * from.second + a * to.second)};
}

// Position of t between two knots, which must differ.
double Weight(float t, float low, float high) {
    return (static_cast<double>(t) - low) / (static_cast<double>(high) - low);
}

}  // namespace

float BSplineSmoother::Distance(const Point &a, const Point &b) {
    const float dx = a.first - b.first;
    const float dy = a.second - b.second;
    return std::sqrt(dx * dx + dy * dy);
}

std::vector<float> BSplineSmoother::ChordLengthParameterization(const std::vector<Point> &points) {
    const size_t n = points.size();
    std::vector<float> t(n, 0.0f);
    if (n < 2) {
        return t;
    }
    std::vector<float> walked(n, 0.0f);
    for (size_t i = 1; i < n; ++i) {
        walked[i] = walked[i - 1] + Distance(points[i], points[i - 1]);
    }
    const float total = walked[n - 1];
    for (size_t i = 0; i < n; ++i) {
        // Lengths of 5 and 15 between three points give 0, 0.25 and 1. Coinciding points have no
        // length to divide by.
        t[i] = total > 0.0f ? walked[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
    }
    return t;
}

// For n = 6 the knots are four zeros, 1/3, 2/3 and four ones.
std::vector<float> BSplineSmoother::GenerateUniformKnots(int n) {
    std::vector<float> knots(static_cast<size_t>(n) + kDegree + 1, 0.0f);
    for (int j = kDegree + 1; j < n; ++j) {
        knots[j] = static_cast<float>(j - kDegree) / static_cast<float>(n - kDegree);
    }
    for (int j = n; j < n + kDegree + 1; ++j) {
        knots[j] = 1.0f;
    }
    return knots;
}

BSplineSmoother::Point BSplineSmoother::DeBoorAlgorithm(float t, const std::vector<Point> &controlPoints,
                                                        const std::vector<float> &knots) {
    const int n = static_cast<int>(controlPoints.size());
    // Finds the span with knots[b] <= t < knots[b + 1]; the last span is the default.
    int b = n - 1;
    for (int i = 0; i <= n - 2; ++i) {
        if (t < knots[i + 1]) {
            b = i;
            break;
        }
    }
    if (knots[b + 1] == t) {
        ++b;
    }
    // t = 1 (a polyline ending in repeated points) would reach past the last control point.
    if (b > n - 1) {
        b = n - 1;
    }
    // The first real span starts at index 3, and b - 3 below must not go negative.
    if (b < kDegree) {
        b = kDegree;
    }
    Point d0 = controlPoints[b - 3];
    Point d1 = controlPoints[b - 2];
    Point d2 = controlPoints[b - 1];
    const Point d3 = controlPoints[b];
    // Three rounds of mixing, each with one point fewer. Every knot pair encloses the span of t,
    // so no weight divides by zero. With 4 points and t = 0.5 all weights are 0.5, giving (P0 + 3
    // P1 + 3 P2 + P3) / 8.
    d0 = Mix(d0, d1, Weight(t, knots[b - 2], knots[b + 1]));
    d1 = Mix(d1, d2, Weight(t, knots[b - 1], knots[b + 2]));
    d2 = Mix(d2, d3, Weight(t, knots[b], knots[b + 3]));
    d0 = Mix(d0, d1, Weight(t, knots[b - 1], knots[b + 1]));
    d1 = Mix(d1, d2, Weight(t, knots[b], knots[b + 2]));
    return Mix(d0, d1, Weight(t, knots[b], knots[b + 1]));
}

void BSplineSmoother::BSplineSmooth(std::vector<Point> &points, float weight, bool densify) {
    const size_t n = points.size();
    if (n < kDegree + 1) {
        return;
    }
    const std::vector<float> chord = ChordLengthParameterization(points);
    const std::vector<float> knots = GenerateUniformKnots(static_cast<int>(n));
    std::vector<float> t(n);
    for (size_t i = 0; i < n; ++i) {
        const double uniform = static_cast<double>(i) / static_cast<double>(n - 1);
        t[i] = static_cast<float>(chord[i] * (1.0 - weight) + uniform * weight);
    }
    if (densify) {
        // Midpoints go to the odd places: 0, 0.3, 0.6, 1 becomes 0, 0.15, 0.3, 0.45, 0.6, 0.8, 1.
        std::vector<float> doubled(2 * n - 1);
        for (size_t i = 0; i < n; ++i) {
            doubled[2 * i] = t[i];
            if (i + 1 < n) {
                doubled[2 * i + 1] = (t[i] + t[i + 1]) / 2.0f;
            }
        }
        t.swap(doubled);
    }
    std::vector<Point> result;
    result.reserve(t.size());
    // The ends are copied and not evaluated, so they stay exact.
    result.push_back(points.front());
    for (size_t i = 1; i + 1 < t.size(); ++i) {
        result.push_back(DeBoorAlgorithm(t[i], points, knots));
    }
    result.push_back(points.back());
    points.swap(result);
}
