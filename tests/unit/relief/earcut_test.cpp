// Properties of the ear-clipping triangulator on small shapes, valid and degenerate.
#include "relief/mesh/earcut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Point = std::array<float, 2>;
using Ring = std::vector<Point>;
using Polygon = std::vector<Ring>;

// The shoelace sum gives the area and fabs drops its sign, so the ring may run either way. j
// trails i by one and starts at the last point, which closes the ring. For an empty ring size() -
// 1 wraps, but the loop body does not run and the result is 0.
double RingArea(const Ring &ring) {
    double twice = 0.0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        // Widening to double first keeps the float products exact. For Square(0, 0, 10) the four
        // terms are 0, 0, 100 and 100, so twice is 200 and the area 100.
        twice += static_cast<double>(ring[j][0]) * ring[i][1] - static_cast<double>(ring[i][0]) * ring[j][1];
    }
    return std::fabs(twice) / 2.0;
}

// Joins the rings in order, outline first, so that a position here equals the index earcut gives
// that point. Rings that earcut ignores are kept too, or later indices would name the wrong
// vertices.
std::vector<Point> Flatten(const Polygon &polygon) {
    std::vector<Point> all;
    for (const Ring &ring : polygon) {
        all.insert(all.end(), ring.begin(), ring.end());
    }
    return all;
}

// Twice the signed area with x = first coordinate, y = second.
double SignedTwiceArea(const Point &a, const Point &b, const Point &c) {
    // Positive when a, b, c turn counterclockwise with y up: (0,0), (10,0), (10,10) gives 10 * 10
    // - 0 * 10 = 100.
    return (static_cast<double>(b[0]) - a[0]) * (static_cast<double>(c[1]) - a[1]) -
           (static_cast<double>(b[1]) - a[1]) * (static_cast<double>(c[0]) - a[0]);
}

// After an index out of range, CheckContract returns this with triangles still 0 and only the area
// summed so far.
struct Summary {
    size_t triangles = 0;
    double area = 0.0;
};

// Checks the contract that holds for every input and sums the triangles' area.
Summary CheckContract(const Polygon &polygon, const std::vector<uint32_t> &indices) {
    const std::vector<Point> all = Flatten(polygon);
    EXPECT_EQ(indices.size() % 3, 0u);
    Summary s;
    // Testing t + 2 keeps a trailing partial triple from being read past the end, and ends the
    // loop at once on an empty list.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_LT(indices[t + k], all.size()) << "triangle " << t / 3;
            // EXPECT_LT records the failure but carries on, so this return is what prevents a read
            // beyond the end of all.
            if (indices[t + k] >= all.size()) {
                return s;
            }
        }
        const double twice = SignedTwiceArea(all[indices[t]], all[indices[t + 1]], all[indices[t + 2]]);
        // The bound is strict: a clockwise triangle, a flat one and one with a NaN corner all
        // fail, whichever way the input rings ran.
        EXPECT_GT(twice, 0.0) << "triangle " << t / 3;
        s.area += twice / 2.0;
    }
    s.triangles = indices.size() / 3;
    return s;
}

Ring Square(float x, float y, float side, bool counterClockwise = true) {
    Ring r = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    if (!counterClockwise) {
        std::reverse(r.begin(), r.end());
    }
    return r;
}

// Even steps lie on the outer radius and odd ones on the inner, each pi / points further round, so
// Star(50, 40, 100) has 100 vertices in counterclockwise order.
Ring Star(int points, float inner, float outer) {
    Ring r;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = M_PI * i / points;
        const double radius = (i % 2 == 0) ? outer : inner;
        r.push_back({static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))});
    }
    return r;
}

struct ValidCase {
    std::string name;
    Polygon polygon;
    size_t triangles;  // n + 2h - 2 for n distinct, non-collinear points and h holes
    double area;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name where it would
// otherwise dump the object's bytes.
void PrintTo(const ValidCase &c, std::ostream *os) { *os << c.name; }

class ValidPolygon : public ::testing::TestWithParam<ValidCase> {};

TEST_P(ValidPolygon, CoversTheAreaWithTheExpectedTriangleCount) {
    const ValidCase &c = GetParam();
    const Summary s = CheckContract(c.polygon, relief::earcut(c.polygon));
    EXPECT_EQ(s.triangles, c.triangles);
    // The tolerance is relative: an area of 100 may be off by 1e-4.
    EXPECT_NEAR(s.area, c.area, 1e-6 * c.area);
}

Ring Comb() {
    // An outline with five deep notches: many reflex vertices.
    Ring r = {{0, 0}, {50, 0}, {50, 30}};
    // The top edge is walked from right to left to keep the outline counterclockwise. Each notch
    // is 6 wide and reaches from y 30 down to 5, so it removes 6 * 25 = 150. Five notches of 4
    // points plus the 4 corners make 24 points, hence 22 triangles.
    for (int k = 4; k >= 0; --k) {
        r.push_back({static_cast<float>(10 * k + 8), 30});
        r.push_back({static_cast<float>(10 * k + 8), 5});
        r.push_back({static_cast<float>(10 * k + 2), 5});
        r.push_back({static_cast<float>(10 * k + 2), 30});
    }
    r.push_back({0, 30});
    return r;
}

// A 50 x 50 square with a 4 x 4 grid of diamond holes (area 8 each) in rows: the ray from one hole's leftmost
// point meets the hole to its left at its rightmost point, where two edges end.
Polygon DiamondGrid() {
    Polygon p = {Square(0, 0, 50)};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Centres fall on 6, 18, 30 and 42 in both directions, and a diamond reaches 2 from
            // its centre, so neighbours stay 8 apart. The 16 holes bring the points to 4 + 64 =
            // 68, hence 68 + 32 - 2 = 98 triangles.
            const float cx = static_cast<float>(6 + 12 * i);
            const float cy = static_cast<float>(6 + 12 * j);
            p.push_back({{cx - 2, cy}, {cx, cy + 2}, {cx + 2, cy}, {cx, cy - 2}});
        }
    }
    return p;
}

// Expected counts follow the formula in ValidCase: twoHoles has 12 points and 2 holes, so 12 + 4 -
// 2 = 14, with area 400 - 25 - 36 = 339. The names become part of the test names, so they must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ValidPolygon,
    ::testing::Values(ValidCase{"square", {Square(0, 0, 10)}, 2, 100.0},
                      ValidCase{"squareClockwise", {Square(0, 0, 10, false)}, 2, 100.0},
                      ValidCase{"squareWithHole", {Square(0, 0, 10), Square(3, 3, 4, false)}, 8, 84.0},
                      ValidCase{"holeSameOrientationAsOutline", {Square(0, 0, 10), Square(3, 3, 4, true)}, 8, 84.0},
                      ValidCase{"twoHoles", {Square(0, 0, 20), Square(2, 2, 5), Square(10, 10, 6)}, 14, 339.0},
                      ValidCase{"twoPointHoleIgnored", {Square(0, 0, 10), {{4, 4}, {5, 5}}}, 2, 100.0},
                      ValidCase{"comb", {Comb()}, 22, 50.0 * 30.0 - 5 * 6.0 * 25.0},
                      ValidCase{"diamondHoleGrid", DiamondGrid(), 68 + 2 * 16 - 2, 2500.0 - 16 * 8.0}),
    [](const ::testing::TestParamInfo<ValidCase> &info) { return info.param.name; });

TEST(Earcut, StarWithHoleCoversItsArea) {
    const Polygon p = {Star(50, 40, 100), Square(-10, -10, 20, false)};
    const Summary s = CheckContract(p, relief::earcut(p));
    const double expected = RingArea(p[0]) - RingArea(p[1]);
    // 100 star points, 4 hole points and one hole give 104 triangles.
    EXPECT_EQ(s.triangles, 100u + 2 * 1 + 4 - 2);
    EXPECT_NEAR(s.area, expected, 1e-6 * expected);
}

TEST(Earcut, BothOrientationsGiveTheSameArea) {
    Ring ccw = Comb();
    // The reverse iterators yield the same points in the opposite order, so only the direction of
    // the outline differs between the two runs.
    Ring cw(ccw.rbegin(), ccw.rend());
    const Summary a = CheckContract({ccw}, relief::earcut(Polygon{ccw}));
    const Summary b = CheckContract({cw}, relief::earcut(Polygon{cw}));
    EXPECT_EQ(a.triangles, b.triangles);
    EXPECT_DOUBLE_EQ(a.area, b.area);
}

TEST(Earcut, IndicesCountShortRingsAndDuplicates) {
    // The first hole is too short and ignored, but its points still take index places.
    const Polygon p = {{{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{1, 1}, {2, 2}}, Square(4, 4, 2)};
    // Index places are 0 to 4 for the outline, 5 and 6 for the short ring and 7 to 10 for the
    // square. Points 0 and 1 coincide, leaving 8 distinct points and one hole that counts: 8 + 2 -
    // 2 = 8 triangles over 100 - 4 = 96.
    const std::vector<uint32_t> indices = relief::earcut(p);
    const Summary s = CheckContract(p, indices);
    EXPECT_EQ(s.triangles, 8u);
    EXPECT_NEAR(s.area, 96.0, 1e-9);
    for (uint32_t i : indices) {
        EXPECT_NE(i, 5u);
        EXPECT_NE(i, 6u);
    }
}

struct CleanupCase {
    std::string name;
    Ring ring;
    size_t triangles;
    double area;
};

void PrintTo(const CleanupCase &c, std::ostream *os) { *os << c.name; }

class CleanedPolygon : public ::testing::TestWithParam<CleanupCase> {};

TEST_P(CleanedPolygon, DropsDegeneratePoints) {
    const CleanupCase &c = GetParam();
    const Polygon p = {c.ring};
    const Summary s = CheckContract(p, relief::earcut(p));
    EXPECT_EQ(s.triangles, c.triangles);
    // An absolute tolerance is needed here, as a relative one would shrink to nothing for the
    // cases whose area is 0.
    EXPECT_NEAR(s.area, c.area, 1e-9);
}

// Each 100.0 case reduces to the four corners of one square; the spike runs out to (20,5) and
// straight back, so it encloses nothing. The "empty" case still passes a polygon with one ring,
// which holds no points.
INSTANTIATE_TEST_SUITE_P(
    Degenerate, CleanedPolygon,
    ::testing::Values(
        CleanupCase{"consecutiveDuplicates", {{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 2, 100.0},
        CleanupCase{"collinearRun", {{0, 0}, {2, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}}, 2, 100.0},
        CleanupCase{"spike", {{0, 0}, {10, 0}, {10, 5}, {20, 5}, {10, 5}, {10, 10}, {0, 10}}, 2, 100.0},
        CleanupCase{"allOnALine", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0, 0.0},
        CleanupCase{"allCoincident", {{4, 4}, {4, 4}, {4, 4}, {4, 4}}, 0, 0.0},
        CleanupCase{"twoPointOuter", {{0, 0}, {10, 10}}, 0, 0.0}, CleanupCase{"empty", {}, 0, 0.0}),
    [](const ::testing::TestParamInfo<CleanupCase> &info) { return info.param.name; });

// Carries no expected count or area, because these shapes are only held to the rules in
// CheckContract.
struct BrokenCase {
    std::string name;
    Polygon polygon;
};

void PrintTo(const BrokenCase &c, std::ostream *os) { *os << c.name; }

class BrokenPolygon : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPolygon, StaysInRangeAndPositive) {
    const Polygon &p = GetParam().polygon;
    const Summary s = CheckContract(p, relief::earcut(p));
    EXPECT_TRUE(std::isfinite(s.area));
}

// A triangle using the NaN point would have a NaN area and fail the EXPECT_GT in CheckContract, so
// nanPoint passes only if index 2 is left out of the result.
INSTANTIATE_TEST_SUITE_P(
    Degenerate, BrokenPolygon,
    ::testing::Values(BrokenCase{"holeTouchingOutline", {Square(0, 0, 10), {{0, 4}, {3, 5}, {0, 6}}}},
                      BrokenCase{"holeSharingOutlineVertex", {Square(0, 0, 10), {{0, 0}, {3, 1}, {1, 3}}}},
                      BrokenCase{"holePartlyOutside", {Square(0, 0, 10), Square(8, 4, 4)}},
                      BrokenCase{"holeOutside", {Square(0, 0, 10), Square(20, 20, 4)}},
                      BrokenCase{"holesTouchingEachOther", {Square(0, 0, 10), Square(2, 2, 3), Square(5, 2, 3)}},
                      BrokenCase{"overlappingHoles", {Square(0, 0, 10), Square(2, 2, 4), Square(4, 4, 4)}},
                      BrokenCase{"holeEqualToOutline", {Square(0, 0, 10), Square(0, 0, 10)}},
                      BrokenCase{"bowTie", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}},
                      BrokenCase{"selfCrossingStar", {{{0, 0}, {6, 10}, {12, 0}, {-2, 7}, {14, 7}}}},
                      BrokenCase{"nanPoint", {{{0, 0}, {10, 0}, {NAN, 5}, {10, 10}, {0, 10}}}}),
    [](const ::testing::TestParamInfo<BrokenCase> &info) { return info.param.name; });

TEST(Earcut, AcceptsPairsAndOtherIndexTypes) {
    const std::vector<std::vector<std::pair<float, float>>> p = {{{0.f, 0.f}, {4.f, 0.f}, {4.f, 3.f}, {0.f, 3.f}}};
    const std::vector<uint16_t> indices = relief::earcut<uint16_t>(p);
    // The loop below indexes p[0] without a range check and reads whole triples, so a wrong size
    // must end the test here. Four points give 4 - 2 = 2 triangles, or 6 indices.
    ASSERT_EQ(indices.size(), 6u);
    double area = 0.0;
    for (size_t t = 0; t < indices.size(); t += 3) {
        const auto &a = p[0][indices[t]];
        const auto &b = p[0][indices[t + 1]];
        const auto &c = p[0][indices[t + 2]];
        const double twice = (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
        EXPECT_GT(twice, 0.0);
        area += twice / 2.0;
    }
    EXPECT_DOUBLE_EQ(area, 12.0);
}

}  // namespace
