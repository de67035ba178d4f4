// The flat contour mesh and the slab built from it: resampling, triangulation, snapping, spike removal,
// layers, bulge, smoothing, and the refusals of inputs too large for float-held indices.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "relief/triangulation/image_to_mesh.h"
#include "relief/triangulation/triangulator.h"
#include "triangulation_verifier.h"

namespace {

namespace pt = platform::testing;
using kzo::mlw::ComponentVertexInfo;
using kzo::mlw::ImageToMeshImpl;
using kzo::mlw::Vector2;
using kzo::mlw::Vector3;

// One byte a pixel: 0 inside the w x h rectangle at (x0, y0), 255 elsewhere.
std::vector<uint8_t> Rectangle(uint32_t width, uint32_t height, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h) {
    // The rectangle must fit in the image: the loops do not clip it, so one that is too wide would
    // run on into the next row. The dark pixels are the foreground in the tests below.
    std::vector<uint8_t> bytes(size_t{width} * height, 255);
    for (uint32_t y = y0; y < y0 + h; ++y) {
        for (uint32_t x = x0; x < x0 + w; ++x) {
            bytes[size_t{y} * width + x] = 0;
        }
    }
    return bytes;
}

bool Logged(const std::string &start) {
    for (const auto &line : pt::Logs()) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        // Lines of another level do not count.
        if (line.level == 6 && line.text.rfind(start, 0) == 0) {
            return true;
        }
    }
    return false;
}

// Resetting the platform double before each test empties the captured log, so that Logged sees
// only lines of the running test. A test that checks several cases in a loop has to reset between
// them itself.
class ContourRelief : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
};

TEST_F(ContourRelief, RingStartsAtTheOutlinesLastPointAndStepsAlongEachSide) {
    // The single byte does not fill a 16 x 16 image. That does not matter here, because
    // ProcessContour is called directly and the picture is not converted.
    ImageToMeshImpl unit({0}, 16, 16, 1);
    unit.SetXYStep(1);
    ComponentVertexInfo info;
    const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    unit.ProcessContour(info, square);
    ASSERT_EQ(info.rings.size(), 1u);
    // The walk begins with the closing side, from the last outline point to the first, so (0, 1)
    // leads. At a step of 1 the sides of length 1 get no point in between.
    const std::vector<Vector2> expected = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    ASSERT_EQ(info.rings[0].size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        const Vector2 &p = unit.planarVertices[info.rings[0][k]];
        EXPECT_EQ(p.x, expected[k].x) << k;
        EXPECT_EQ(p.y, expected[k].y) << k;
    }

    // A side of exactly 8 at a step of 4 gets its one point at 4, none on its end; the way back reuses it.
    ImageToMeshImpl steps({0}, 64, 64, 1);
    steps.SetXYStep(4);
    ComponentVertexInfo line;
    steps.ProcessContour(line, {{0, 0}, {8, 0}});
    std::vector<float> xs;
    // The ring holds indices into planarVertices, so the coordinates have to be looked up.
    for (uint32_t index : line.rings[0]) {
        xs.push_back(steps.planarVertices[index].x);
    }
    EXPECT_EQ(xs, (std::vector<float>{8, 4, 0, 4}));
    EXPECT_EQ(line.rings[0][1], line.rings[0][3]);
}

TEST_F(ContourRelief, ContoursOfThreePointsAreTriangulatedAndOfTwoIgnored) {
    ImageToMeshImpl unit({0}, 64, 64, 1);
    // A step longer than any side adds no points along the outline, which leaves exactly the three
    // corners and one triangle.
    unit.SetXYStep(100);
    unit.Triangulation2D({{{0, 0}, {10, 0}, {0, 10}}, {{20, 20}, {30, 30}}});
    // The key is the index of the contour. count() is used because operator[] would create the
    // missing entry it is meant to detect.
    EXPECT_EQ(unit.components.count(0), 1u);
    EXPECT_EQ(unit.components.count(1), 0u);
    ASSERT_EQ(unit.planarTriangles.size(), 1u);
    // Three vertices in all means that the ignored contour left none behind either.
    EXPECT_EQ(unit.planarVertices.size(), 3u);
}

// Before snapping, the flat mesh is a valid constrained triangulation covering the rings' even–odd area.
TEST_F(ContourRelief, FlatMeshBeforeSnappingIsTheTriangulationOfTheRings) {
    ImageToMeshImpl unit({0}, 64, 64, 1);
    unit.SetXYStep(3);
    for (float y = 14; y < 40; y += 5) {
        for (float x = 14; x < 40; x += 5) {
            // The samples lie at 14, 19, 24, 29, 34 and 39 on both axes. Leaving out the four with
            // both coordinates in 24 to 32 keeps the inside of the hole empty; samples at 34 may
            // lie on its border.
            if (x < 24 || x > 32 || y < 24 || y > 32) {
                unit.FindPoint(x, y);
            }
        }
    }
    const std::vector<std::vector<Vector2>> contours = {{{10, 10}, {44, 10}, {44, 44}, {10, 44}},
                                                        {{22, 22}, {22, 34}, {34, 34}, {34, 22}}};
    unit.Triangulation2D(contours);
    std::vector<kzo::mlw::Vertex<float>> points;
    for (const Vector2 &p : unit.planarVertices) {
        points.push_back({p.x, p.y});
    }
    std::vector<kzo::mlw::Edge> edges;
    // The edges have to be listed in the order the mesh builder uses, because the triangles are
    // compared below one by one and not as a set.
    for (uint32_t key : unit.ComponentOrder()) {
        for (const auto &ring : unit.components[key].rings) {
            // The modulo closes the ring: with four points the pairs are 0-1, 1-2, 2-3 and 3-0.
            for (size_t k = 1; k <= ring.size(); ++k) {
                edges.emplace_back(ring[k - 1], ring[k % ring.size()]);
            }
        }
    }
    // The flat mesh is the triangulator's answer for these points and ring edges, and that answer passes
    // the independent check.
    kzo::mlw::Triangulator<float> triangulator;
    const std::vector<kzo::mlw::Triangle> triangles = triangulator.StartTriangulation(points, edges);
    ASSERT_EQ(triangles.size(), unit.planarTriangles.size());
    for (size_t i = 0; i < triangles.size(); ++i) {
        const Vector3 &t = unit.planarTriangles[i];
        // The flat mesh keeps its vertex indices as floats, hence the casts back to integers.
        EXPECT_EQ(triangles[i].corners, (std::array<uint32_t, 3>{static_cast<uint32_t>(t.x), static_cast<uint32_t>(t.y),
                                                                 static_cast<uint32_t>(t.z)}));
    }
    triangulation_check::Expectations expect;
    // By the even-odd rule the inner square is a hole, so 1156 - 144 = 1012 must be covered.
    expect.area = 34.0 * 34.0 - 12.0 * 12.0;
    const std::vector<std::string> failures = triangulation_check::Verify(points, edges, triangles, expect);
    for (const std::string &failure : failures) {
        ADD_FAILURE() << failure;
    }
}

TEST_F(ContourRelief, SnappingLaysNearPointsOnTheChordAndKeepsTheCount) {
    std::vector<Vector2> out;
    // Both inner points are 0.5 from the chord along y = 0, within the limit of 1. They move onto
    // it and keep their x, and none is dropped, so indices into the contour stay valid.
    kzo::mlw::SimplifyContour({{0, 0}, {1, 0.5f}, {2, -0.5f}, {3, 0}}, out, 1.0f);
    const std::vector<Vector2> expected = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    ASSERT_EQ(out.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(out[k].x, expected[k].x);
        EXPECT_EQ(out[k].y, expected[k].y);
    }
    // A point past the chord's end is clamped onto it.
    kzo::mlw::SimplifyContour({{0, 0}, {-0.5f, 0.3f}, {2, 0.2f}, {3, 0}}, out, 1.0f);
    EXPECT_EQ(out[1].x, 0.0f);
    EXPECT_EQ(out[1].y, 0.0f);
    // A far point splits the run; the count stays.
    const std::vector<Vector2> peak = {{0, 0}, {1, 0.2f}, {2, 5}, {3, 0.2f}, {4, 0}, {5, 0.1f}};
    // (2, 5) is almost 5 away from the chord between the ends, so it stays and becomes an end of
    // two shorter chords.
    kzo::mlw::SimplifyContour(peak, out, 1.0f);
    ASSERT_EQ(out.size(), peak.size());
    EXPECT_EQ(out[2].y, 5.0f);
    // The distance is to the segment and not to the endless line: (5, 0) is 2 past the end,
    // although it is on the line itself.
    EXPECT_EQ(kzo::mlw::DistanceFromPointToLine({5, 0}, {0, 0}, {3, 0}), 2.0f);
    EXPECT_EQ(kzo::mlw::DistanceFromPointToLine({1, 2}, {0, 0}, {3, 0}), 2.0f);
    // When both ends coincide, the point comes back unchanged, with y 2 and not the 1 of the ends.
    EXPECT_EQ(kzo::mlw::NearestPointInLine({1, 2}, {1, 1}, {1, 1}).y, 2.0f);
}

TEST_F(ContourRelief, RefreshDropsSpikeTipsWithTheirTrianglesAndRenumbers) {
    ImageToMeshImpl unit({0}, 8, 8, 1);
    unit.planarVertices = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 5}};
    unit.planarDistances = {0, 1, 2, 3, 4, 5};
    unit.planarTriangles = {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}};
    unit.components[0].rings = {{0, 1, 2, 3, 4, 5}};
    // The triangle counts are 1, 2, 3, 2, 1 and 0. Vertices 0 and 4 go, and the first and last
    // triangles go with them. This leaves vertices 1 and 3 in one triangle each, yet they stay:
    // the counts are not taken again.
    unit.RefreshContours();
    // Vertices 0 and 4 are in one triangle each; 5 is in none and stays.
    ASSERT_EQ(unit.planarTriangles.size(), 1u);
    // The surviving triangle was 1, 2, 3. Each index drops by one because vertex 0 is gone, and
    // old vertex 5 becomes 3. Triangles, rings and distances must all follow the same renumbering.
    EXPECT_EQ(unit.planarTriangles[0].x, 0.0f);
    EXPECT_EQ(unit.planarTriangles[0].y, 1.0f);
    EXPECT_EQ(unit.planarTriangles[0].z, 2.0f);
    EXPECT_EQ(unit.components[0].rings[0], (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(unit.planarDistances, (std::vector<float>{1, 2, 3, 5}));
    ASSERT_EQ(unit.planarVertices.size(), 4u);
    EXPECT_EQ(unit.planarVertices[3].y, 5.0f);
}

TEST_F(ContourRelief, FlatMeshOfADiscNamesOnlyExistingVertices) {
    const uint32_t side = 96;
    std::vector<uint8_t> disc(side * side, 255);
    for (uint32_t y = 0; y < side; ++y) {
        for (uint32_t x = 0; x < side; ++x) {
            // A round outline gives many short slanted sides, which exercises snapping and spike
            // removal together.
            disc[y * side + x] = std::hypot(x - 48.0, y - 48.0) < 30 ? 0 : 255;
        }
    }
    ImageToMeshImpl unit(disc, side, side, 1);
    unit.SetXYStep(2);
    ASSERT_TRUE(unit.Convert2D());
    const size_t n = unit.planarVertices.size();
    // An empty mesh would pass the loops below without a single check, so it is ruled out first.
    ASSERT_GT(n, 0u);
    EXPECT_EQ(unit.planarDistances.size(), n);
    for (const Vector3 &t : unit.planarTriangles) {
        EXPECT_TRUE(t.x < n && t.y < n && t.z < n);
    }
    for (const auto &entry : unit.components) {
        for (const auto &ring : entry.second.rings) {
            for (uint32_t index : ring) {
                EXPECT_LT(index, n);
            }
        }
    }
}

// The cell index answers what a search of every vertex answers, also for points within 1e-6 of each
// other across a cell border.
TEST_F(ContourRelief, FindPointEqualsTheLinearSearch) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> cell(0, 6);
    std::uniform_int_distribution<int> shape(0, 5);
    ImageToMeshImpl unit({0}, 8, 8, 1);
    for (int i = 0; i < 4000; ++i) {
        float x = static_cast<float>(cell(random));
        float y = static_cast<float>(cell(random)) + 0.5f;
        // Case 0 lands in the cell below the border and case 1 just above it, both within the
        // tolerance of the plain lattice point. Case 2 does the same for y. Case 3 makes a
        // separate vertex, and the remaining two draws repeat exact lattice points.
        switch (shape(random)) {
            case 0:
                x = std::nextafter(x, -1.0f);
                break;
            case 1:
                x += 5e-7f;
                break;
            case 2:
                y = static_cast<float>(cell(random)) - 4e-7f;
                break;
            case 3:
                x += 0.25f;
                break;
            default:
                break;
        }
        // If no vertex is near, the new one is appended and gets the current count as its index.
        // This has to be worked out before the call, which changes the list.
        uint32_t expected = static_cast<uint32_t>(unit.planarVertices.size());
        for (uint32_t k = 0; k < unit.planarVertices.size(); ++k) {
            const Vector2 &p = unit.planarVertices[k];
            // A point can be within tolerance of several vertices. The loop stops at the first, so
            // the lowest index is the expected answer.
            if (std::fabs(p.x - x) <= 1e-6f && std::fabs(p.y - y) <= 1e-6f) {
                expected = k;
                break;
            }
        }
        ASSERT_EQ(unit.FindPoint(x, y), expected) << i;
    }
}

// The prism's settings: step 4, no bulge but `face` on the caps, no smoothing.
void ConfigurePrism(ImageToMeshImpl &unit, float thickness, uint32_t zStep, float face = 0.0f) {
    unit.SetXYStep(4);
    unit.SetZStep(zStep);
    unit.SetThickness(thickness);
    unit.SetExpand(0, face, 0);
    unit.SetSmoothStep(0);
}

void BuildPrism(ImageToMeshImpl &unit, float thickness, uint32_t zStep, float face = 0.0f) {
    ConfigurePrism(unit, thickness, zStep, face);
    // Convert2D must come first, since Convert3D builds the slab from its flat mesh. A failed
    // ASSERT returns only from this helper; the calling test goes on.
    ASSERT_TRUE(unit.Convert2D());
    ASSERT_TRUE(unit.Convert3D());
}

TEST_F(ContourRelief, PrismLayersAndTheirHeights) {
    struct Case {
        float thickness;
        uint32_t zStep;
        uint32_t layers;
    };
    // The layer count is thickness / zStep cut down to a whole number, but at least 1: 5 / 2 gives
    // 2, and 0.5 / 1 gives 1.
    for (const Case &c : {Case{3.0f, 1, 3}, Case{2.0f, 1, 2}, Case{0.5f, 1, 1}, Case{5.0f, 2, 2}}) {
        ImageToMeshImpl unit(Rectangle(64, 48, 12, 12, 40, 24), 64, 48, 1);
        BuildPrism(unit, c.thickness, c.zStep);
        size_t ringSum = 0;
        for (const auto &entry : unit.components) {
            for (const auto &ring : entry.second.rings) {
                ringSum += ring.size();
            }
        }
        const size_t n = unit.planarVertices.size();
        // The two caps hold n vertices each. Each level between them repeats just the ring
        // vertices, so a single layer adds none.
        EXPECT_EQ(unit.vertices.size(), 2 * n + (c.layers - 1) * ringSum) << c.thickness;
        std::set<float> levels;
        for (const Vector3 &v : unit.vertices) {
            levels.insert(v.z);
        }
        // For thickness 3 the levels are -1.5, -0.5, 0.5 and 1.5. The sets are compared exactly,
        // so the order of the float operations here matters: an equivalent formula could differ in
        // the last bit.
        std::set<float> expected = {-c.thickness / 2, c.thickness / 2};
        for (uint32_t layer = 0; layer + 1 < c.layers; ++layer) {
            expected.insert(c.thickness * static_cast<float>(layer + 1) / static_cast<float>(c.layers) -
                            c.thickness / 2);
        }
        EXPECT_EQ(levels, expected) << c.thickness;
    }
}

TEST_F(ContourRelief, CapNormalsPointIntoTheSlabAndOutlineCapVerticesStay) {
    ImageToMeshImpl unit(Rectangle(64, 48, 12, 12, 40, 24), 64, 48, 1);
    BuildPrism(unit, 2.0f, 1);
    const size_t n = unit.planarVertices.size();
    size_t inner = 0;
    for (size_t i = 0; i < n; ++i) {
        // A distance of 0 marks the vertices on the outline; the others belong to the interior of
        // the cap.
        if (unit.planarDistances[i] > 0.0f) {
            ++inner;
            // Vertex i of the first cap has its partner at n + i on the second. The first cap is
            // the one at negative z, so +1 points inwards there, and the bulge below moves it
            // against its normal, to a smaller z.
            EXPECT_EQ(unit.normals[i].z, 1.0f) << i;
            EXPECT_EQ(unit.normals[n + i].z, -1.0f) << i;
        }
    }
    EXPECT_GT(inner, 0u);
    // With a strong cap bulge the interior moves out and the outline stays where it is.
    ImageToMeshImpl bulged(Rectangle(64, 48, 12, 12, 40, 24), 64, 48, 1);
    BuildPrism(bulged, 2.0f, 1, 5.0f);
    // ExpandMesh moves the vertices in place, so the old positions are copied first.
    const std::vector<Vector3> before = bulged.vertices;
    bulged.ExpandMesh();
    for (size_t i = 0; i < bulged.planarVertices.size(); ++i) {
        if (bulged.planarDistances[i] == 0.0f) {
            EXPECT_EQ(bulged.vertices[i].z, before[i].z) << i;
        } else {
            EXPECT_LT(bulged.vertices[i].z, before[i].z) << i;
        }
    }
}

TEST_F(ContourRelief, SmoothingMeanCountsSharedEdgesTwice) {
    ImageToMeshImpl unit({0}, 8, 8, 1);
    unit.vertices = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    unit.triangles = {{0, 1, 2}, {0, 2, 3}};
    // Zero offsets keep the expansion itself from moving anything, so that the change comes from
    // the one smoothing step.
    unit.offsets.assign(4, 0.0f);
    unit.normals.assign(4, {0, 0, 1});
    unit.SetSmoothStep(1);
    unit.ExpandMesh();
    // Vertex 0 lists 1, 2, 2, 3: the shared vertex 2 twice.
    EXPECT_EQ(unit.vertices[0].x, (4.0f + 4.0f + 4.0f + 0.0f) * 0.25f);
    EXPECT_EQ(unit.vertices[0].y, (0.0f + 4.0f + 4.0f + 4.0f) * 0.25f);
}

TEST_F(ContourRelief, ComponentsAreWalkedByAscendingContourIndex) {
    ImageToMeshImpl unit({0}, 8, 8, 1);
    for (uint32_t key : {5u, 1u, 9u, 3u}) {
        // The bare subscript creates an empty component. The keys are added out of order so that
        // the result cannot simply follow insertion.
        unit.components[key];
    }
    EXPECT_EQ(unit.ComponentOrder(), (std::vector<uint32_t>{1, 3, 5, 9}));
}

TEST_F(ContourRelief, InconsistentImagesGiveNoMeshAndSaySo) {
    struct Case {
        const char *what;
        std::vector<uint8_t> bytes;
        uint32_t width;
        uint32_t height;
        uint32_t channels;
    };
    // A 2 x 2 image with 4 channels has 16 bytes, so 15 and 17 miss it by one on either side.
    const Case cases[] = {
        {"width 0 with bytes", std::vector<uint8_t>(16, 0), 0, 4, 4},
        {"height 0 with bytes", std::vector<uint8_t>(16, 0), 4, 0, 4},
        {"fewer bytes than the size", std::vector<uint8_t>(15, 0), 2, 2, 4},
        {"more bytes than the size", std::vector<uint8_t>(17, 0), 2, 2, 4},
    };
    for (const Case &c : cases) {
        // Without this reset the message of the previous case would satisfy the log check of the
        // next.
        pt::Reset();
        ImageToMeshImpl unit(c.bytes, c.width, c.height, c.channels);
        std::vector<float> vertices, normals;
        std::vector<uint32_t> indices;
        Vector3 size;
        unit.Export3dMesh(vertices, normals, indices, 1.0f, size);
        EXPECT_TRUE(vertices.empty() && normals.empty() && indices.empty()) << c.what;
        EXPECT_TRUE(Logged("ImageToMeshImpl Export3dMesh failed with ")) << c.what;
    }
}

// Two and five bytes a pixel are not understood: the gray image stays 0 and there is no foreground; a
// picture of one colour has none either. Every output stays empty.
TEST_F(ContourRelief, PicturesWithoutForegroundGiveEmptyOutputs) {
    struct Case {
        uint32_t channels;
        uint8_t value;
    };
    // The last case is filled with 0, the value that marks the foreground in Rectangle. With
    // nothing to contrast with, it still yields no mesh.
    for (const Case &c : {Case{2, 200}, Case{5, 200}, Case{4, 90}, Case{1, 0}}) {
        ImageToMeshImpl unit(std::vector<uint8_t>(size_t{16} * 12 * c.channels, c.value), 16, 12, c.channels);
        std::vector<float> vertices, normals, uvs;
        std::vector<uint32_t> indices;
        Vector3 size;
        unit.Export3dMesh(vertices, normals, indices, 1.0f, size);
        // Asking for texture coordinates after an export without a mesh must work too and leave
        // the list empty.
        unit.CalculateUV(uvs);
        EXPECT_TRUE(vertices.empty() && normals.empty() && indices.empty() && uvs.empty()) << c.channels;
    }
}

// Triangle indices are held in floats: a mesh reaching 2^24 vertices is refused before it is built.
TEST_F(ContourRelief, MeshesTooLargeForFloatIndicesAreRefusedEarly) {
    {
        // 3000 x 3000 of foreground at a step of 1: about 2 x 9 million cap vertices.
        const uint32_t side = 3000;
        // The foreground is 2998 x 2998 = 8,988,004 pixels, so two caps would need 17,976,008
        // vertices, above 2^24 = 16,777,216. From there on a float no longer holds every whole
        // number: 16,777,217 would be rounded to its neighbour and a triangle would name the wrong
        // vertex.
        ImageToMeshImpl unit(Rectangle(side, side, 1, 1, side - 2, side - 2), side, side, 1);
        unit.SetXYStep(1);
        unit.SetExpand(0, 0, 0);
        EXPECT_FALSE(unit.Convert2D());
        EXPECT_TRUE(unit.planarVertices.empty()) << "refused before any sample or triangulation";
        EXPECT_TRUE(Logged("ImageToMeshImpl Convert2D refused "));
    }
    pt::Reset();
    ImageToMeshImpl unit(Rectangle(64, 48, 12, 12, 40, 24), 64, 48, 1);
    // The flat mesh of this picture is small; it is the thickness of 1e9 at a step of 1 that asks
    // for far too many layers. The refusal therefore comes from the second stage.
    ConfigurePrism(unit, 1e9f, 1);
    std::vector<float> vertices, normals;
    std::vector<uint32_t> indices;
    Vector3 size;
    unit.Export3dMesh(vertices, normals, indices, 1.0f, size);
    EXPECT_TRUE(vertices.empty() && indices.empty());
    EXPECT_TRUE(unit.vertices.empty()) << "refused before the slab";
    EXPECT_TRUE(Logged("ImageToMeshImpl Convert3D refused thickness "));
}

TEST_F(ContourRelief, ExportedNormalsAreNeverZero) {
    ImageToMeshImpl unit(Rectangle(64, 48, 12, 12, 40, 24), 64, 48, 1);
    ConfigurePrism(unit, 2.0f, 1);
    ASSERT_TRUE(unit.Convert2D());
    // A planar vertex no triangle uses: its cap vertices get no face, hence a zero computed normal.
    unit.planarVertices.push_back({1, 1});
    // The distances run parallel to planarVertices, so the added vertex needs an entry of its own.
    unit.planarDistances.push_back(0.0f);
    std::vector<float> vertices, normals;
    std::vector<uint32_t> indices;
    Vector3 size;
    unit.Export3dMesh(vertices, normals, indices, 1.0f, size);
    ASSERT_EQ(normals.size(), vertices.size());
    // Normals are stored as three floats per vertex, so i / 3 names the vertex. A zero normal
    // would show up as length 0, and one that was not normalised would miss 1 as well.
    for (size_t i = 0; i < normals.size(); i += 3) {
        const float length =
            std::sqrt(normals[i] * normals[i] + normals[i + 1] * normals[i + 1] + normals[i + 2] * normals[i + 2]);
        EXPECT_NEAR(length, 1.0f, 1e-5f) << i / 3;
    }
}

}  // namespace
