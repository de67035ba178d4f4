// The constrained Delaunay triangulator on worked shapes, insertion and constraint corner cases and
// seeded random input; every result goes through the independent verifier.
#include "relief/triangulation/triangulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/unit/relief/triangulation_verifier.h"

namespace {

using kzo::mlw::Box2d;
using kzo::mlw::Edge;
using kzo::mlw::kNone;
using kzo::mlw::Triangle;
using kzo::mlw::Triangulator;
using kzo::mlw::Vertex;
using Points = std::vector<Vertex<float>>;
using triangulation_check::Expectations;

// Each line is followed by a newline, so an empty list gives an empty string. EXPECT_VERIFIED
// relies on that: it compares with "", and a failure prints whatever Verify reported, one problem
// per line.
std::string Joined(const std::vector<std::string> &lines) {
    std::string all;
    for (const std::string &line : lines) all += line + "\n";
    return all;
}

// A macro, so that a failure is reported at the line of the test that uses it. The missing final
// semicolon lets callers stream more text after it, such as the round number.
#define EXPECT_VERIFIED(points, edges, triangles, expect) \
    EXPECT_EQ(Joined(triangulation_check::Verify(points, edges, triangles, expect)), "")

// Appends a closed ring over the given points; returns its edges.
std::vector<Edge> Ring(uint32_t first, uint32_t count) {
    std::vector<Edge> edges;
    // The modulo closes the ring: first 4 and count 4 give 4–5, 5–6, 6–7 and 7–4. With count 0 the
    // loop never runs and no modulo by zero happens.
    for (uint32_t i = 0; i < count; ++i) edges.emplace_back(first + i, first + (i + 1) % count);
    return edges;
}

void Append(std::vector<Edge> &to, const std::vector<Edge> &more) { to.insert(to.end(), more.begin(), more.end()); }

// Square ring of side `size` at (x, y), counter-clockwise.
void AddSquare(Points &points, float x, float y, float size) {
    points.push_back({x, y});
    points.push_back({x + size, y});
    points.push_back({x + size, y + size});
    points.push_back({x, y + size});
}

// Sets forget the order of triangles and of corners, so a comparison does not depend on winding or
// on which corner comes first. They also merge repeated triangles, which is why the tests check
// the number of triangles separately.
std::set<std::set<uint32_t>> CornerSets(const std::vector<Triangle> &triangles) {
    std::set<std::set<uint32_t>> sets;
    for (const Triangle &t : triangles) sets.insert({t.corners.begin(), t.corners.end()});
    return sets;
}

TEST(Triangulator, UnitSquareKeepsTheDiagonalOfItsInsertionOrder) {
    const Points points{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Edge> edges = Ring(0, 4);
    Triangulator<float> triangulator;
    const std::vector<Triangle> result = triangulator.StartTriangulation(points, edges);
    // The two triangles share 1 and 3, so the diagonal is 1–3. The four corners lie on one circle
    // and 0–2 would be just as much a Delaunay diagonal; this line pins the choice, which the area
    // and the count cannot tell apart.
    EXPECT_EQ(CornerSets(result), (std::set<std::set<uint32_t>>{{0, 1, 3}, {1, 2, 3}}));
    Expectations expect;
    expect.area = 1.0;
    expect.triangleCount = 2;
    EXPECT_VERIFIED(points, edges, result, expect);
    // After a full run the working data is gone: the per-vertex list is empty, and the vertex list
    // holds just the four input points without the super triangle's corners.
    EXPECT_TRUE(triangulator.vertexTriangles.empty());
    EXPECT_EQ(triangulator.vertices.size(), 4u);
}

TEST(Triangulator, SquareWithCentreGivesFourTrianglesAroundIt) {
    // Point 4 is in no edge. It must still become a corner, because points inside the ring take
    // part in the triangulation without being constrained.
    const Points points{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}};
    const std::vector<Edge> edges = Ring(0, 4);
    const std::vector<Triangle> result = Triangulator<float>().StartTriangulation(points, edges);
    EXPECT_EQ(CornerSets(result), (std::set<std::set<uint32_t>>{{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}));
    Expectations expect;
    expect.area = 4.0;
    expect.triangleCount = 4;
    EXPECT_VERIFIED(points, edges, result, expect);
}

// Builds the super triangle over a box and inserts the given points in the given order.
struct ManualInsertion {
    // The super triangle goes first and takes vertices 0 to 2, so points[i] becomes vertex i + 3.
    // Here the points are only stored; the tests call InsertVertex themselves and so choose the
    // order.
    explicit ManualInsertion(const Points &points, Box2d<float> box) {
        triangulator.AddSuperTriangle(box);
        for (const Vertex<float> &p : points) triangulator.AddNewVertex(p, kNone);
    }
    // Counts corners equal to v, which is the number of triangles around v as long as no triangle
    // repeats a corner. Triangles that touch the super triangle are counted too.
    size_t TrianglesWithVertex(uint32_t v) const {
        size_t n = 0;
        for (const Triangle &t : triangulator.triangles) {
            n += std::count(t.corners.begin(), t.corners.end(), v);
        }
        return n;
    }
    Triangulator<float> triangulator;
};

TEST(TriangulatorInsertion, PointOnAnEdgeSplitsBothTrianglesIntoFour) {
    const Points points{{0, 0}, {4, 0}, {2, 3}, {2, -3}, {2, 0}};
    ManualInsertion m(points, {{0, -3}, {4, 3}});
    // Vertices 3 to 6 are the first four points. The midpoint, vertex 7, is held back so that the
    // search below can be checked before it becomes a corner.
    for (uint32_t v = 3; v < 7; ++v) ASSERT_TRUE(m.triangulator.InsertVertex(v, 0));
    // 0–1 (vertices 3–4) is an edge now: the midpoint lies on it.
    const size_t before = m.triangulator.triangles.size();
    const auto [t, u] = m.triangulator.WalkingSearchTrianglesAt(7, 3);
    ASSERT_NE(t, kNone);
    ASSERT_NE(u, kNone) << "the midpoint is found on an edge";
    ASSERT_TRUE(m.triangulator.InsertVertex(7, 3));
    // The two triangles beside the edge give way to four, hence two more in total. A flip would
    // leave that total alone but bring another triangle to vertex 7, so the count of 4 below also
    // shows that no outer edge was flipped.
    EXPECT_EQ(m.triangulator.triangles.size(), before + 2);
    EXPECT_EQ(m.TrianglesWithVertex(7), 4u);
}

TEST(TriangulatorInsertion, FourthCocircularPointFlipsNothing) {
    // The square's corners in k-d order leave the diagonal 0–2 or 1–3 they produce; inserting the
    // last corner must not flip it either way (determinant exactly zero).
    const Points points{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const std::vector<uint32_t> &order : std::vector<std::vector<uint32_t>>{{0, 1, 2, 3}, {1, 2, 3, 0}}) {
        // A fresh triangulator for each order, so the second order does not start from the
        // triangles of the first.
        ManualInsertion m(points, {{0, 0}, {1, 1}});
        for (uint32_t v : order) ASSERT_TRUE(m.triangulator.InsertVertex(v + 3, 0));
        Triangulator<float> &tr = m.triangulator;
        // The last inserted corner joins both of its neighbours in the ring and not the opposite corner.
        const uint32_t last = order.back() + 3;
        // Opposite corners are two steps apart in the ring. For the first order the last corner is
        // 3, its opposite is (3 + 2) % 4 = 1, and with the offset of 3 they are vertices 6 and 4.
        const uint32_t opposite = (order.back() + 2) % 4 + 3;
        bool joined = false;
        for (const Triangle &t : tr.triangles) {
            const bool hasLast = std::count(t.corners.begin(), t.corners.end(), last) != 0;
            const bool hasOpposite = std::count(t.corners.begin(), t.corners.end(), opposite) != 0;
            // Two vertices in one triangle are joined by an edge, so a single triangle holding
            // both corners proves that the diagonal exists.
            joined = joined || (hasLast && hasOpposite);
        }
        EXPECT_FALSE(joined) << "a flip brought in the diagonal through the last corner";
    }
}

struct EmptyCase {
    const char *name;
    Points points;
    std::vector<Edge> edges;
};

class TriangulatorEmpty : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(TriangulatorEmpty, GivesNoTriangle) {
    Triangulator<float> triangulator;
    // Input that encloses no area must end in an empty result. The parameters cover too few
    // points, collinear points, missing constraints and coordinates that are not finite.
    EXPECT_TRUE(triangulator.StartTriangulation(GetParam().points, GetParam().edges).empty());
}

const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Regions are kept where the number of constraint crossings from outside is odd. Points without
// constraints stay at depth 0, and a ring fixed twice puts its inside at depth 2, so in both cases
// everything is dropped although the points do span an area.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriangulatorEmpty,
    ::testing::Values(EmptyCase{"no points", {}, {}}, EmptyCase{"one point", {{3, 4}}, {}},
                      EmptyCase{"collinear, no ring", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 1}, {1, 2}, {2, 3}}},
                      EmptyCase{"collinear ring", {{0, 0}, {1, 1}, {2, 2}}, Ring(0, 3)},
                      EmptyCase{"points without constraints", {{0, 0}, {1, 0}, {0, 1}}, {}},
                      EmptyCase{"NaN point", {{0, 0}, {1, 0}, {kNan, 1}}, Ring(0, 3)},
                      EmptyCase{"infinite point", {{0, 0}, {1, 0}, {0, kInf}}, Ring(0, 3)},
                      EmptyCase{"ring fixed twice cancels", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, [] {
                                    // The lambda is called on the spot, because the doubled ring
                                    // takes two steps to build and the case needs a finished
                                    // vector.
                                    std::vector<Edge> e = Ring(0, 4);
                                    Append(e, Ring(0, 4));
                                    return e;
                                }()}));

TEST(TriangulatorInsertion, DuplicateAfterSnappingIsSkippedAndTheRestIntact) {
    // 1.0000004 snaps to the same grid value as 1.
    const Points points{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}, {1.0000004f, 1.0f}};
    ManualInsertion m(points, {{0, 0}, {1.0000004f, 1}});
    for (uint32_t v = 3; v < 8; ++v) ASSERT_TRUE(m.triangulator.InsertVertex(v, 0));
    // A false result means that the vertex was not inserted because its place is already taken by
    // vertex 5.
    EXPECT_FALSE(m.triangulator.InsertVertex(8, 3));
    const std::vector<Edge> edges = Ring(0, 4);
    // InsertEdges takes input indices and adds the offset of 3 itself. It has to run before the
    // erasing step, which needs the fixed ring to tell inside from outside.
    m.triangulator.InsertEdges(edges);
    m.triangulator.EraseOuterTrianglesAndHoles();
    const std::vector<Triangle> &result = m.triangulator.triangles;
    // After the erasing step corners are input indices again, so the skipped duplicate is looked
    // for as 5 and not as 8.
    for (const Triangle &t : result) EXPECT_EQ(std::count(t.corners.begin(), t.corners.end(), 5u), 0);
    Expectations expect;
    expect.area = 1.0;
    expect.triangleCount = 4;
    EXPECT_VERIFIED(points, edges, result, expect);
}

TEST(TriangulatorConstraints, ExistingEdgeIsOnlyRecorded) {
    const Points points{{0, 0}, {2, 0}, {1, 2}};
    Triangulator<float> triangulator;
    triangulator.InsertVertices(points);
    // A copy, because InsertEdges works on the triangulator's own list. The comparison below goes
    // index by index, so even a reordering of unchanged triangles would fail.
    const std::vector<Triangle> before = triangulator.triangles;
    triangulator.InsertEdges({Edge(0, 1)});
    ASSERT_EQ(triangulator.triangles.size(), before.size());
    for (size_t t = 0; t < before.size(); ++t) {
        EXPECT_EQ(triangulator.triangles[t].corners, before[t].corners);
        EXPECT_EQ(triangulator.triangles[t].neighbours, before[t].neighbours);
    }
    // Input edge 0–1 is stored with the offset, as 3–4. No origin is recorded, since the fixed
    // edge is the input edge itself and not a piece of it.
    EXPECT_EQ(triangulator.constraintEdges.count(Edge(3, 4)), 1u);
    EXPECT_TRUE(triangulator.edgeOrigins.empty());
}

TEST(TriangulatorConstraints, EdgeThroughAVertexIsFixedInTwoPiecesWithTheirOrigin) {
    // Vertex 2 lies exactly on 0–1; the pairs 3, 4 and 5, 6 keep 0–2 and 2–1 from being edges.
    const Points points{{0, 0}, {4, 0}, {2, 0}, {1, 0.05f}, {1, -0.05f}, {3, 0.05f}, {3, -0.05f}, {2, 3}, {2, -3}};
    Triangulator<float> triangulator;
    triangulator.InsertVertices(points);
    triangulator.InsertEdges({Edge(0, 1)});
    // With the offset of 3, input edge 0–1 is 3–4 and the vertex in its middle is 5, so the
    // expected pieces are 3–5 and 5–4.
    const Edge input(3, 4);
    for (const Edge &piece : {Edge(3, 5), Edge(5, 4)}) {
        EXPECT_EQ(triangulator.constraintEdges.count(piece), 1u) << piece.low << "-" << piece.high;
        ASSERT_EQ(triangulator.edgeOrigins.count(piece), 1u);
        EXPECT_EQ(triangulator.edgeOrigins.at(piece), std::vector<Edge>{input});
    }
    // The whole edge must not stay fixed beside its pieces: it is no edge of the triangulation, as
    // vertex 5 lies on it.
    EXPECT_EQ(triangulator.constraintEdges.count(input), 0u);
}

TEST(TriangulatorConstraints, SplitOfAFixedEdgeCarriesCountsAndOrigins) {
    Triangulator<float> triangulator;
    const Edge edge(3, 4);
    // No vertex was ever added here. Fixing and splitting work on the edge records alone, so 3, 4
    // and 7 are mere numbers.
    triangulator.FixEdge(edge, edge);
    triangulator.FixEdge(edge, edge);
    triangulator.SplitFixedEdge(edge, 7);
    EXPECT_EQ(triangulator.constraintEdges.count(edge), 0u);
    for (const Edge &piece : {Edge(3, 7), Edge(7, 4)}) {
        // The overlap count holds the fixings beyond the first, so two fixings give 1, and both
        // pieces inherit it. A piece without an entry would read as 0 through the subscript and
        // fail.
        EXPECT_EQ(triangulator.overlapCounts[piece], 1);
        // The origin is listed once although the edge was fixed twice.
        EXPECT_EQ(triangulator.edgeOrigins[piece], std::vector<Edge>{edge});
    }
}

TEST(TriangulatorConstraints, RingHoleAndIslandKeepOddDepths) {
    Points points;
    AddSquare(points, 0, 0, 10);
    AddSquare(points, 2, 2, 6);
    AddSquare(points, 4, 4, 2);
    std::vector<Edge> edges = Ring(0, 4);
    Append(edges, Ring(4, 4));
    Append(edges, Ring(8, 4));
    Triangulator<float> triangulator;
    const std::vector<Triangle> result = triangulator.StartTriangulation(points, edges);
    Expectations expect;
    // The outer band has depth 1, the hole 2 and the island 3. The odd ones stay, which gives 68.
    expect.area = 100.0 - 36.0 + 4.0;
    EXPECT_VERIFIED(points, edges, result, expect);
    // Every kept triangle's centroid lies in the ring or in the island, never in the hole.
    for (const Triangle &t : result) {
        // Triangles do not cross the fixed rings, so one inner point decides for the whole
        // triangle. The centroid is never on a side, which keeps the strict comparisons below
        // clear of the borders.
        float cx = 0, cy = 0;
        for (uint32_t c : t.corners) {
            cx += points[c].x / 3;
            cy += points[c].y / 3;
        }
        const bool inHole = cx > 2 && cx < 8 && cy > 2 && cy < 8 && !(cx > 4 && cx < 6 && cy > 4 && cy < 6);
        EXPECT_FALSE(inHole) << cx << ", " << cy;
    }
}

// A ring given twice counts two crossings: the band inside it has depth 2 and goes, the square in
// the middle (one crossing more) has depth 3 and stays.
TEST(TriangulatorConstraints, RingGivenTwiceAddsTwoToTheDepth) {
    Points points;
    AddSquare(points, 0, 0, 10);
    AddSquare(points, 3, 3, 4);
    std::vector<Edge> edges = Ring(0, 4);
    Append(edges, Ring(0, 4));
    Append(edges, Ring(4, 4));
    Triangulator<float> triangulator;
    const std::vector<Triangle> result = triangulator.StartTriangulation(points, edges);
    // After the full run the keys are input indices again, so the sides are looked up as 0–1 and
    // so on, without the offset of 3.
    for (const Edge &side : Ring(0, 4)) EXPECT_EQ(triangulator.overlapCounts[side], 1) << side.low << "-" << side.high;
    Expectations expect;
    // Only the inner square of side 4 remains.
    expect.area = 16.0;
    // No kept triangle touches the doubled ring, so its sides are missing from the result and the
    // verifier must not ask for them.
    expect.constraintsInTriangulation = false;
    EXPECT_VERIFIED(points, edges, result, expect);
    for (const Triangle &t : result) {
        for (uint32_t c : t.corners) EXPECT_GE(c, 4u) << "a corner of the doubled ring is kept";
    }
}

TEST(TriangulatorConstraints, EqualEndsAreIgnoredAndOutOfRangeEdgesLeftOut) {
    const Points points{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<Edge> edges = Ring(0, 4);
    edges.emplace_back(2, 2);
    // There are four points, so index 99 names none. The expected area and count are those of the
    // plain square, which shows that neither extra edge has an effect.
    edges.emplace_back(1, 99);
    const std::vector<Triangle> result = Triangulator<float>().StartTriangulation(points, edges);
    Expectations expect;
    expect.area = 1.0;
    expect.triangleCount = 2;
    EXPECT_VERIFIED(points, edges, result, expect);
}

TEST(TriangulatorConstraints, LongDiagonalThroughAGrid) {
    Points points;
    constexpr int kSide = 20;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    // A ring whose first side runs from one corner to the far one, off every grid point but its ends.
    points.push_back({0.3f, 0.1f});
    points.push_back({18.7f, 18.3f});
    points.push_back({0.2f, 18.9f});
    // The grid takes indices 0 to 399, so the ring is 400, 401 and 402. Grid points outside the
    // ring must vanish with the outer triangles.
    const auto first = static_cast<uint32_t>(kSide * kSide);
    const std::vector<Edge> edges = Ring(first, 3);
    const std::vector<Triangle> result = Triangulator<float>().StartTriangulation(points, edges);
    std::vector<Vertex<float>> ring{points[first], points[first + 1], points[first + 2]};
    Expectations expect;
    // The sign of the area depends on the ring's direction, hence the absolute value. Here twice
    // the area is 18.4 × 18.8 + 18.2 × 0.1 = 347.74, so about 173.87 is expected. No triangle
    // count is set, as the grid points inside are not counted.
    expect.area = std::fabs(triangulation_check::TwiceSignedArea(ring)) / 2.0;
    EXPECT_VERIFIED(points, edges, result, expect);
}

// The edge 0–1 crosses all three triangles around (6, 5), so the region it clears holds the hanging
// edge from (6, 5) to one chain vertex on both of its sides; the triangles rebuilt along it must meet.
TEST(TriangulatorConstraints, EdgeAroundAVertexWhoseTrianglesItAllCrosses) {
    Points points{{12, 9}, {2, 2}, {6, 4}, {9, 5}, {6, 5}, {5, 6}};
    AddSquare(points, -10, -10, 40);
    std::vector<Edge> edges = Ring(6, 4);
    // This edge lies inside the square and encloses nothing, so it must not change what is kept:
    // the full 40 × 40 is expected.
    edges.emplace_back(0, 1);
    const std::vector<Triangle> result = Triangulator<float>().StartTriangulation(points, edges);
    Expectations expect;
    expect.area = 1600.0;
    // Four ring corners and six inner points: 4 + 12 − 2 = 14 triangles.
    expect.triangleCount = 4 + 2 * 6 - 2;
    EXPECT_VERIFIED(points, edges, result, expect);
}

// Rings without islands: T = V + 2i + 2h − 2.
TEST(TriangulatorConstraints, TriangleCountOfARingWithAHoleAndInteriorPoints) {
    Points points;
    AddSquare(points, 0, 0, 10);
    AddSquare(points, 6, 6, 2);
    points.push_back({2, 3});
    points.push_back({3, 7});
    points.push_back({5, 2});
    std::vector<Edge> edges = Ring(0, 4);
    Append(edges, Ring(4, 4));
    const std::vector<Triangle> result = Triangulator<float>().StartTriangulation(points, edges);
    Expectations expect;
    expect.area = 96.0;
    // Eight ring corners, three inner points and one hole: 8 + 6 + 2 − 2 = 14.
    expect.triangleCount = 8 + 2 * 3 + 2 * 1 - 2;
    EXPECT_VERIFIED(points, edges, result, expect);
}

// A star-shaped ragged ring with a hole and random interior points, all seeded.
TEST(TriangulatorRandom, RaggedRingsWithHolesVerify) {
    // The seed makes runs repeatable with one standard library, but another may draw other numbers
    // from its distributions. The expected values are therefore computed from the points actually
    // drawn.
    std::mt19937 random(12345);
    for (int round = 0; round < 30; ++round) {
        std::uniform_real_distribution<float> radius(60.0f, 100.0f);
        Points points;
        const int outer = 20 + round * 7;
        std::vector<Vertex<float>> outerRing;
        for (int i = 0; i < outer; ++i) {
            // The angle grows steadily around the origin, so the ring cannot cross itself whatever
            // radii are drawn.
            const double angle = 2 * M_PI * i / outer;
            const float r = radius(random);
            points.push_back({static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle))});
        }
        // Copied before the hole and the inner points are appended, because the area needs the
        // outer ring alone.
        outerRing.assign(points.begin(), points.end());
        // A small square hole near the centre, clockwise or not does not matter.
        const auto holeStart = static_cast<uint32_t>(points.size());
        AddSquare(points, -10, -10, 20);
        std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
        int interior = 0;
        for (int i = 0; i < 40; ++i) {
            const Vertex<float> p{coordinate(random), coordinate(random)};
            // A margin of 1 around the hole. A point in it would be dropped and one on its border
            // would split a side, and either would spoil the count below.
            if (std::fabs(p.x) <= 11 && std::fabs(p.y) <= 11) continue;
            // With radii of at least 60 and steps of at most 18 degrees, no side comes nearer to
            // the origin than about 59, so points within 55 are strictly inside.
            if (std::hypot(p.x, p.y) >= 55) continue;
            points.push_back(p);
            ++interior;
        }
        std::vector<Edge> edges = Ring(0, static_cast<uint32_t>(outer));
        Append(edges, Ring(holeStart, 4));
        const std::vector<Triangle> result = Triangulator<float>().StartTriangulation(points, edges);
        Expectations expect;
        expect.area = std::fabs(triangulation_check::TwiceSignedArea(outerRing)) / 2.0 - 400.0;
        // The terms are the corners of both rings, two per inner point, two for the hole, minus
        // two. Round 0 has 20 outer corners and so expects 24 + 2 × interior.
        expect.triangleCount = static_cast<size_t>(outer + 4 + 2 * interior + 2 - 2);
        EXPECT_VERIFIED(points, edges, result, expect) << "round " << round;
    }
}

// Coordinates near 1e33 beside 1e-3 lie far beyond the exact range: the binary128 orientations there
// can contradict each other, and the flips must still come to an end.
TEST(TriangulatorRandom, HugeBesideTinyCoordinatesEnd) {
    Points points{{-243232608.0f, -2.5045051e33f}, {-2.6324853e-23f, 0.0021057129f}};
    // Six equal points, indices 2 to 7, of which the ring uses the first. The result is not
    // verified; the test asks that the run ends and its indices are in range.
    for (int i = 0; i < 6; ++i) points.push_back({0, 0});
    const std::vector<Triangle> result = Triangulator<float>().StartTriangulation(points, Ring(0, 3));
    for (const Triangle &t : result) {
        for (uint32_t c : t.corners) EXPECT_LT(c, points.size());
    }
}

// Random points and edges that cross, near duplicates and repeated rings: nothing crashes or hangs
// and every index is in range.
TEST(TriangulatorRandom, CrossingEdgesAndNearDuplicatesStayInRange) {
    std::mt19937 random(777);
    for (int round = 0; round < 200; ++round) {
        std::uniform_int_distribution<int> count(0, 60);
        std::uniform_real_distribution<float> coordinate(0.0f, 50.0f);
        Points points(static_cast<size_t>(count(random)));
        for (Vertex<float> &p : points) p = {std::round(coordinate(random)), std::round(coordinate(random))};
        // Adding 1e-7 leaves a different float at x = 0 and x = 1, but from 2 upwards the sum
        // rounds back to x. The pairs are therefore sometimes near duplicates and sometimes exact
        // ones.
        for (size_t i = 0; i + 1 < points.size(); i += 7) points[i + 1] = {points[i].x + 1e-7f, points[i].y};
        std::vector<Edge> edges;
        // The number of points may be 0, and size − 1 would then wrap around to a huge index.
        if (!points.empty()) {
            std::uniform_int_distribution<uint32_t> index(0, static_cast<uint32_t>(points.size() - 1));
            for (int i = 0; i < 30; ++i) edges.emplace_back(index(random), index(random));
            // A copy is needed, as inserting a vector's own range into itself is undefined.
            const std::vector<Edge> again = edges;
            Append(edges, again);
        }
        Triangulator<float> triangulator;
        const std::vector<Triangle> result = triangulator.StartTriangulation(points, edges);
        for (const Triangle &t : result) {
            for (uint32_t c : t.corners) ASSERT_LT(c, points.size()) << "round " << round;
            // Neighbours must refer to the returned list, so links to erased triangles have to be
            // kNone and the others renumbered.
            for (uint32_t n : t.neighbours) ASSERT_TRUE(n == kNone || n < result.size()) << "round " << round;
        }
    }
}

// A long ragged star-shaped outline, as the benchmark's country outline.
TEST(TriangulatorRandom, LongRaggedOutlineVerifies) {
    constexpr int kVertices = 2619;
    std::mt19937 random(20240601);
    std::uniform_real_distribution<double> jag(0.0, 1.0);
    Points points;
    double smooth = 0.8;
    for (int i = 0; i < kVertices; ++i) {
        const double angle = 2.0 * M_PI * i / kVertices;
        // A running average of values between 0.55 and 1 that starts at 0.8, so it stays in that
        // range. With the jag below, r lies between about 0.47 and 1, and the outline never
        // reaches its centre.
        smooth = 0.9 * smooth + 0.1 * (0.55 + 0.45 * jag(random));
        const double r = smooth * (0.85 + 0.15 * jag(random));
        points.push_back({static_cast<float>(500.0 + 500.0 * r * std::cos(angle)),
                          static_cast<float>(1500.0 + 1500.0 * r * std::sin(angle))});
    }
    const std::vector<Edge> edges = Ring(0, kVertices);
    const std::vector<Triangle> result = Triangulator<float>().StartTriangulation(points, edges);
    Expectations expect;
    expect.area = std::fabs(triangulation_check::TwiceSignedArea(points)) / 2.0;
    // A simple ring with no inner points and no holes: 2619 − 2 = 2617 triangles.
    expect.triangleCount = kVertices - 2;
    EXPECT_VERIFIED(points, edges, result, expect);
}

}  // namespace
