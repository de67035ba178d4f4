// The triangulator on the shared peer suite of polygon fixtures (real outlines and reported degenerate
// shapes), each also rotated by 90, 180 and 270 degrees.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "relief/mesh/earcut.h"
#include "tests/unit/relief/polygon_fixtures.h"

#ifndef EARCUT_FIXTURE_DIR
#error "EARCUT_FIXTURE_DIR must name the folder of the peer fixtures"
#endif

namespace {

using polygon_fixtures::Point;
using polygon_fixtures::Polygon;
using polygon_fixtures::Ring;

using polygon_fixtures::Json;
using polygon_fixtures::ToPolygon;

// Gives null when the file cannot be loaded, which the callers check before using the result.
std::unique_ptr<Json> LoadJson(const std::string &name) { return polygon_fixtures::LoadJson(EARCUT_FIXTURE_DIR, name); }

// Quarter turns are exact in double, so a rotated fixture is the same shape.
Polygon Rotate(Polygon polygon, int quarterTurns) {
    for (Ring &ring : polygon) {
        for (Point &p : ring) {
            for (int k = 0; k < quarterTurns; ++k) {
                // One quarter turn takes (x, y) to (-y, x): (3, 1) becomes (-1, 3), then (-3, -1).
                // Only a swap and a sign change are involved, so nothing is rounded.
                p = {-p[1], p[0]};
            }
        }
    }
    return polygon;
}

// Areas are summed in extended precision so that the measured deviation is the triangulation's, not the
// rounding of the sum.
using Wide = long double;

Wide RingArea(const Ring &ring) {
    Wide twice = 0.0L;
    // The shoelace sum. j trails i and starts at the last point, which closes the ring without
    // repeating its first point. An empty ring skips the loop and has area 0.
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        twice += static_cast<Wide>(ring[j][0]) * ring[i][1] - static_cast<Wide>(ring[i][0]) * ring[j][1];
    }
    // The absolute value makes the winding irrelevant, since outlines and holes in the fixtures
    // may run either way.
    return std::fabs(twice) / 2.0L;
}

// Triangle counts where our answer differs from the peer library's on the fixture as given, and why. A quarter
// turn changes which copy of a shared point is met first, so counts are compared unturned only.
const std::map<std::string, std::pair<size_t, const char *>> &KnownCountDifferences() {
    // An entry replaces only the expected count of an unturned fixture; its area is still held to
    // the peer suite's bound. The text beside the number documents the reason and is not read by
    // the test.
    static const std::map<std::string, std::pair<size_t, const char *>> table = {
        {"bad-hole", {41, "self-intersecting holes: the twisted loop is given up, not covered"}},
        {"boxy", {60, "holes sharing points with the outline: joined at other copies, same area"}},
        {"building", {12, "one collinear outline point dropped"}},
        {"hilbert", {818, "206 collinear points dropped"}},
        {"infinite-loop-jhl", {2, "hole equal to the outline but for a point 1e-28 off: two slivers kept"}},
        {"issue186", {2, "79 collinear points dropped, a quadrilateral remains"}},
        {"self-tangent-4", {3083, "self-tangent ring untied at other copies of its shared points, same area"}},
        {"steiner", {2, "one-point holes are rings under 3 points and ignored"}},
        {"water", {2472, "self-intersecting outline: twisted loops given up, not covered"}},
        {"water-huge", {5127, "self-intersecting outline: twisted loops given up, not covered"}},
        {"water-huge2", {4395, "self-intersecting outline: twisted loops given up, not covered"}},
        {"water-huge3", {15472, "holes touching at shared points joined at other copies, same area"}},
    };
    return table;
}

struct FixtureCase {
    std::string name;
    int quarterTurns;
};

// GoogleTest finds this by argument lookup and uses it to describe the parameter in failure
// output.
void PrintTo(const FixtureCase &c, std::ostream *os) { *os << c.name << " turned " << 90 * c.quarterTurns; }

std::vector<FixtureCase> AllCases() {
    std::vector<FixtureCase> cases;
    const std::unique_ptr<Json> expected = LoadJson("expected.json");
    // This runs while tests are being registered, outside any test, so it cannot report a failure.
    // An unreadable file just yields no cases, and SuiteIsReadable is there to turn that into a
    // visible failure.
    if (expected == nullptr) {
        return cases;
    }
    for (const auto &entry : expected->members.at("triangles").members) {
        // Four orientations per fixture, so 50 fixtures make 200 cases.
        for (int turns = 0; turns < 4; ++turns) {
            cases.push_back({entry.first, turns});
        }
    }
    return cases;
}

TEST(EarcutFixtures, SuiteIsReadable) {
    const std::unique_ptr<Json> expected = LoadJson("expected.json");
    ASSERT_NE(expected, nullptr) << "cannot read " << EARCUT_FIXTURE_DIR << "/expected.json";
    EXPECT_GE(expected->members.at("triangles").members.size(), 50u);
}

class EarcutFixture : public ::testing::TestWithParam<FixtureCase> {
protected:
    // The table of expected values is parsed once for the whole suite and shared by its cases,
    // which only read it.
    static void SetUpTestSuite() { expected_ = LoadJson("expected.json"); }
    static void TearDownTestSuite() { expected_.reset(); }

    // Looks up one number by table and fixture name. The flag separates a missing entry from a
    // stored 0, as both return 0.0; it is set on every path.
    static double Bound(const std::string &table, const std::string &name, bool *found) {
        const auto &members = expected_->members;
        const auto t = members.find(table);
        if (t == members.end()) {
            *found = false;
            return 0.0;
        }
        const auto e = t->second.members.find(name);
        *found = e != t->second.members.end();
        return *found ? e->second.number : 0.0;
    }

    static std::unique_ptr<Json> expected_;
};

std::unique_ptr<Json> EarcutFixture::expected_;

TEST_P(EarcutFixture, MatchesThePeerSuite) {
    const FixtureCase &c = GetParam();
    ASSERT_NE(expected_, nullptr);
    const std::unique_ptr<Json> json = LoadJson(c.name + ".json");
    ASSERT_NE(json, nullptr) << c.name;
    const Polygon polygon = Rotate(ToPolygon(*json), c.quarterTurns);
    const std::vector<uint32_t> indices = relief::earcut(polygon);

    std::vector<Point> all;
    for (const Ring &ring : polygon) {
        // The triangulator numbers points straight through the rings, outline first and then each
        // hole. With an outline of 4 points, index 5 is the second point of the first hole.
        all.insert(all.end(), ring.begin(), ring.end());
    }
    ASSERT_EQ(indices.size() % 3, 0u);
    Wide trianglesArea = 0.0L;
    for (size_t t = 0; t < indices.size(); t += 3) {
        // Fatal, because the indices are used to read the points directly below.
        ASSERT_LT(indices[t], all.size());
        ASSERT_LT(indices[t + 1], all.size());
        ASSERT_LT(indices[t + 2], all.size());
        const Point &a = all[indices[t]];
        const Point &b = all[indices[t + 1]];
        const Point &d = all[indices[t + 2]];
        const double twice = (b[0] - a[0]) * (d[1] - a[1]) - (b[1] - a[1]) * (d[0] - a[0]);
        // Each triangle must have a positive area, which excludes flat ones and requires the same
        // orientation throughout, whichever way the input rings run.
        ASSERT_GT(twice, 0.0) << "triangle " << t / 3;
        trianglesArea += ((static_cast<Wide>(b[0]) - a[0]) * (static_cast<Wide>(d[1]) - a[1]) -
                          (static_cast<Wide>(b[1]) - a[1]) * (static_cast<Wide>(d[0]) - a[0])) /
                         2.0L;
    }
    // The guard matters for a fixture without rings, where there is no first ring to measure. Its
    // areas are then all 0 and the first branch below handles it.
    const Wide outerArea = polygon.empty() ? 0.0L : RingArea(polygon[0]);
    Wide polygonArea = outerArea;
    for (size_t r = 1; r < polygon.size(); ++r) {
        polygonArea -= RingArea(polygon[r]);
    }
    // The limit is relative to the outline, so it works at any coordinate scale. It also keeps the
    // division further down away from a polygon area of zero.
    if (polygonArea <= 1e-12L * outerArea) {
        // Outline and holes cancel (or the outline is flat): only rounding slivers may be covered.
        EXPECT_LE(trianglesArea, 1e-12L * outerArea) << c.name;
    } else {
        bool found = false;
        double bound = 0.0;
        // A turned fixture uses its own bound where the suite lists one and otherwise the general
        // one. If neither table has an entry the bound stays 0, and the area must match exactly.
        if (c.quarterTurns != 0) {
            bound = Bound("errors-with-rotation", c.name, &found);
        }
        if (!found) {
            bound = Bound("errors", c.name, &found);
        }
        const double deviation = static_cast<double>(std::fabs(trianglesArea - polygonArea) / polygonArea);
        EXPECT_LE(deviation, bound) << c.name;
    }

    if (c.quarterTurns == 0) {
        bool found = false;
        const size_t peerCount = static_cast<size_t>(Bound("triangles", c.name, &found));
        const auto known = KnownCountDifferences().find(c.name);
        // A listed difference takes precedence over the peer's number. "steiner", for example,
        // must give exactly 2 triangles, whatever the peer count is.
        const size_t expectedCount = known == KnownCountDifferences().end() ? peerCount : known->second.first;
        EXPECT_EQ(indices.size() / 3, expectedCount) << c.name << " (peer library: " << peerCount << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(PeerSuite, EarcutFixture, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<FixtureCase> &info) {
                             std::string name;
                             for (char ch : info.param.name) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // "water-huge" turned once becomes "water_huge_90".
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name + "_" + std::to_string(90 * info.param.quarterTurns);
                         });

}  // namespace
