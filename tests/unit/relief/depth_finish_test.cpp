/*
 * Tests the later stages of DepthToMeshImpl, which turn the grid mesh into the finished relief.
 * The steps build on one another: SetCameraInfo, GenerateMesh, SimplifyMesh, SmoothMesh,
 * AddFixedBorder and then TransformMesh, all working on the same vertices and triangles.
 * EstablishOrderBorder walks the outline as a list of vertex ids, and AddFixedBorder appends an
 * outer skirt in that order. The tests compare the walk with a simple dense version, check the
 * skirt's geometry and verify that the transformed relief fits the camera's view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/testing.h"
#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief_test_support.h"

namespace {

namespace pt = platform::testing;
using relief_test::EdgeUses;
using relief_test::FacingZ;
using relief_test::MakeBump;
using relief_test::MakeDepth;

// Matches a whole log line, not a part of it, and ignores the tag.
bool Logged(const std::string &text) {
    for (const auto &line : pt::Logs()) {
        if (line.text == text) {
            return true;
        }
    }
    return false;
}

// The border walk as first described: a dense table of edge uses, per vertex the list of border
// neighbours filled by scanning the table row by row, and a walk that takes the first entry that
// is not where it came from. Small meshes only.
std::vector<int> DenseBorderOrder(const DepthToMeshImpl &mesher) {
    const size_t n = mesher.vertices.size();
    // One byte per ordered vertex pair, so memory grows with the square of the vertex count.
    std::vector<uint8_t> uses(n * n, 0);
    for (const auto &t : mesher.triangles) {
        for (int j = 0; j < 3; ++j) {
            const int a = t.vertexIds[j];
            const int b = t.vertexIds[(j + 1) % 3];
            // Counted in both directions, which keeps the table symmetric whichever way a triangle
            // winds.
            ++uses[a * n + b];
            ++uses[b * n + a];
        }
    }
    std::vector<std::vector<int>> lists(n);
    for (size_t i = 0; i < n; ++i) {
        for (size_t k = 0; k < n; ++k) {
            // An edge used by exactly one triangle is a border edge. It is met once as (i, k) and
            // once as (k, i), so neighbours are entered twice; the walk is not affected, as it
            // takes the first entry that differs from the previous vertex.
            if (uses[i * n + k] == 1) {
                lists[i].push_back(static_cast<int>(k));
                lists[k].push_back(static_cast<int>(i));
            }
        }
    }
    std::vector<int> order;
    int previous = 0;
    // Row 0 is scanned first with k rising, so this is the lowest border neighbour of vertex 0 and
    // sets the direction of the walk. Vertex 0 must lie on the border, or the list is empty.
    int current = lists[0].front();
    // Ends only on coming back to vertex 0, so the border has to be a closed loop. For a single
    // triangle 0, 1, 2 the walk goes 0, 1, 2 and back to 0; the loop stores 0 and 1, and the push
    // after it adds 2.
    while (current != 0) {
        order.push_back(previous);
        for (int next : lists[current]) {
            if (next != previous) {
                previous = current;
                current = next;
                break;
            }
        }
    }
    order.push_back(previous);
    return order;
}

class DepthFinishTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }

    // The bridge's steps up to the border, on a bump image.
    static void Prepare(DepthToMeshImpl &mesher, int width, int height, int target) {
        // ASSERT macros need a function that returns void, which is why the mesher comes in by
        // reference instead of being returned.
        ASSERT_TRUE(mesher.SetCameraInfo(4.6f, 11.4f, 10.0f, 1.0f));
        mesher.GenerateMesh(MakeBump(width, height), width, height);
        mesher.SimplifyMesh(target, 7.0f);
        mesher.SmoothMesh(4);
    }
};

// Compares the full sequence, including the start vertex and the direction, not merely the set of
// border vertices.
TEST_F(DepthFinishTest, SparseBorderWalkGivesTheDenseTablesOrder) {
    for (auto [width, height, target] : {std::tuple{12, 9, 60}, {40, 30, 400}, {25, 60, 300}, {6, 6, 50}}) {
        DepthToMeshImpl mesher;
        Prepare(mesher, width, height, target);
        std::vector<int> order;
        mesher.EstablishOrderBorder(order);
        EXPECT_EQ(order, DenseBorderOrder(mesher)) << width << "x" << height;
    }
}

TEST_F(DepthFinishTest, BorderWalkVisitsEveryBorderVertexOnceAlongBorderEdges) {
    DepthToMeshImpl mesher;
    // Without simplification vertex ids are still row * 7 + column, so the outline of 2 * (7 + 5)
    // - 4 = 20 vertices is known in advance. Vertex 0 has the border neighbours 1 and 7, and the
    // walk takes the lower one.
    mesher.GenerateMesh(MakeDepth(7, 5, [](int, int) { return 9; }), 7, 5);
    std::vector<int> order;
    mesher.EstablishOrderBorder(order);
    ASSERT_EQ(order.size(), static_cast<size_t>(2 * (7 + 5) - 4));
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[1], 1);  // along the top edge first
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size());
    const auto uses = EdgeUses(mesher.triangles);
    for (size_t j = 0; j < order.size(); ++j) {
        const int a = order[j];
        // Wraps around, so the closing edge from the last vertex back to the first is checked too.
        const int b = order[(j + 1) % order.size()];
        // The keys hold the smaller id first. A pair that is not an edge at all makes at() throw.
        EXPECT_EQ(uses.at({std::min(a, b), std::max(a, b)}), 1) << a << "-" << b;
    }
}

TEST_F(DepthFinishTest, BorderWalkEndsAtADeadEnd) {
    // Vertex 1 has one border edge, back to 0: its other edges are shared by two or three triangles.
    DepthToMeshImpl mesher;
    mesher.vertices.resize(4);
    // Edge 1-2 is used three times, 2-3 and 1-3 twice, and 0-1 and 0-2 once. Only a count of
    // exactly one makes a border edge, so from 0 the walk reaches 1, finds no way on and must stop
    // there instead of looping.
    for (auto ids : {std::array<int, 3>{1, 0, 2}, {1, 2, 3}, {1, 3, 2}}) {
        DepthToMeshImpl::Triangle triangle;
        triangle.vertexIds = ids;
        mesher.triangles.push_back(triangle);
    }
    std::vector<int> order;
    mesher.EstablishOrderBorder(order);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
}

TEST_F(DepthFinishTest, BorderWalkOfAMeshWithoutBorderIsEmpty) {
    // A closed tetrahedron: every edge is shared by two triangles.
    DepthToMeshImpl mesher;
    mesher.vertices.resize(4);
    for (auto ids : {std::array<int, 3>{0, 1, 2}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}}) {
        DepthToMeshImpl::Triangle triangle;
        triangle.vertexIds = ids;
        mesher.triangles.push_back(triangle);
    }
    std::vector<int> order;
    mesher.EstablishOrderBorder(order);
    EXPECT_TRUE(order.empty());
    // With no outline to follow, AddFixedBorder adds nothing, leaves borderCount at 0 and reports
    // it in the log.
    mesher.AddFixedBorder();
    EXPECT_EQ(mesher.borderCount, 0);
    EXPECT_TRUE(Logged("DepthToMeshImpl can not find the corner point"));
}

TEST_F(DepthFinishTest, SkirtHasOneVertexPerBorderVertexAndTwoTrianglesEach) {
    for (auto [width, height, target] : {std::tuple{300, 200, 5000}, {64, 64, 800}, {10, 40, 100}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        DepthToMeshImpl mesher;
        Prepare(mesher, width, height, target);
        std::vector<int> order;
        mesher.EstablishOrderBorder(order);
        // Taken before AddFixedBorder, which appends: skirt vertex vertexCount + j belongs to
        // border vertex order[j], and the triangles from triangleCount on are the skirt's.
        const size_t vertexCount = mesher.vertices.size();
        const size_t triangleCount = mesher.triangles.size();
        mesher.AddFixedBorder();
        ASSERT_EQ(mesher.borderCount, static_cast<int>(order.size()));
        EXPECT_EQ(mesher.vertices.size(), vertexCount + order.size());
        // A closed loop has as many edges as vertices, and two triangles join each edge to the
        // skirt.
        EXPECT_EQ(mesher.triangles.size(), triangleCount + 2 * order.size());
        for (size_t i = triangleCount; i < mesher.triangles.size(); ++i) {
            EXPECT_GT(FacingZ(mesher, mesher.triangles[i]), 0.0) << "skirt triangle " << i;
        }
        // The skirt keeps its border vertex's depth and lies on the rectangle a margin outside.
        const float margin = static_cast<float>(static_cast<int>(mesher.gridHeight * 0.06f));
        // The margin is 6 percent of the grid height, rounded down: a 300 by 200 image gives a
        // grid 170 high, so 10.2 becomes 10. The frame runs from -margin to the grid size plus
        // margin. These are small whole numbers, which floats hold exactly, so comparing with ==
        // is sound.
        for (size_t j = 0; j < order.size(); ++j) {
            const auto &outer = mesher.vertices[vertexCount + j].position;
            const auto &inner = mesher.vertices[order[j]].position;
            EXPECT_EQ(outer.z, inner.z);
            const bool onFrame = outer.x == -margin || outer.y == -margin ||
                                 outer.x == static_cast<float>(mesher.gridWidth) + margin ||
                                 outer.y == static_cast<float>(mesher.gridHeight) + margin;
            EXPECT_TRUE(onFrame) << outer.x << " " << outer.y;
        }
        // Every edge of the relief's border is now shared with the skirt.
        for (const auto &[edge, uses] : EdgeUses(mesher.triangles)) {
            // Edges still used once may only belong to the outer rim, so both ends must be skirt
            // vertices. A smaller id would mean a gap between relief and skirt.
            if (uses == 1) {
                EXPECT_GE(edge.first, static_cast<int>(vertexCount));
                EXPECT_GE(edge.second, static_cast<int>(vertexCount));
            }
        }
    }
}

TEST_F(DepthFinishTest, WithoutSimplificationThereIsNoBorderAndNoSkirt) {
    DepthToMeshImpl mesher;
    // The target is far above the 39 * 29 * 2 = 2262 triangles of this grid, so SimplifyMesh has
    // nothing to reduce.
    Prepare(mesher, 40, 30, 1000000);
    const size_t vertexCount = mesher.vertices.size();
    // Nothing marked the border, so smoothing moved the corners too.
    EXPECT_NE(mesher.vertices[0].position.x, 0.0f);
    mesher.AddFixedBorder();
    EXPECT_EQ(mesher.borderCount, 0);
    EXPECT_EQ(mesher.vertices.size(), vertexCount);
    EXPECT_TRUE(Logged("DepthToMeshImpl can not find the corner point"));
}

TEST_F(DepthFinishTest, SmoothingLeavesBorderVerticesAndFlatImagesAlone) {
    DepthToMeshImpl mesher;
    mesher.GenerateMesh(MakeBump(60, 40), 60, 40);
    mesher.SimplifyMesh(800, 7.0f);
    // SimplifyMesh sets isBorder and may change the vertex list, so the copy is taken after it;
    // SmoothMesh keeps the count and order, which lets the two lists be compared index by index.
    const auto before = mesher.vertices;
    mesher.SmoothMesh(4);
    int moved = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const auto &a = before[i].position;
        const auto &b = mesher.vertices[i].position;
        const bool same = a.x == b.x && a.y == b.y && a.z == b.z;
        if (before[i].isBorder) {
            EXPECT_TRUE(same) << i;
        }
        moved += !same;
    }
    // Guards against a smoothing step that does nothing, which would pass the border check above.
    EXPECT_GT(moved, 0);

    DepthToMeshImpl flat;
    flat.GenerateMesh(MakeDepth(30, 30, [](int, int) { return 50; }), 30, 30);
    flat.SimplifyMesh(200, 7.0f);
    flat.SmoothMesh(4);
    for (const auto &vertex : flat.vertices) {
        // Only z is checked, because inner vertices may still slide within the plane. Averaging
        // equal values can round, hence the float tolerance.
        EXPECT_FLOAT_EQ(vertex.position.z, 50.0f);
    }
}

TEST_F(DepthFinishTest, TransformedReliefFillsTheModelDepthAndStaysInTheView) {
    struct Case {
        float zPos, fov;
        int width, height;
    };
    for (const Case &c : {Case{10.0f, 1.0f, 300, 200}, Case{0.0f, 1.5f, 120, 260}, Case{-4.0f, 0.4f, 256, 256}}) {
        DepthToMeshImpl mesher;
        ASSERT_TRUE(mesher.SetCameraInfo(4.6f, 11.4f, c.zPos, c.fov));
        mesher.GenerateMesh(MakeBump(c.width, c.height), c.width, c.height);
        mesher.SimplifyMesh(3000, 7.0f);
        mesher.SmoothMesh(4);
        mesher.AddFixedBorder();
        ASSERT_GT(mesher.borderCount, 0);
        mesher.TransformMesh();
        // The skirt vertices are the last borderCount entries. They lie outside the image
        // rectangle and are left out, as the limits below hold for the relief alone.
        const size_t meshCount = mesher.vertices.size() - mesher.borderCount;
        const double halfTan = std::tan(c.fov / 2.0);
        // Taken from the image and not from the grid, whose shorter side is rounded down: 300 by
        // 200 is 1.5, but its grid of 256 by 170 is about 1.506.
        const double aspect = static_cast<double>(c.width) / c.height;
        float low = 1e30f;
        float high = -1e30f;
        for (size_t i = 0; i < meshCount; ++i) {
            const auto &p = mesher.vertices[i].position;
            low = std::min(low, p.z);
            high = std::max(high, p.z);
            // Half the height the camera sees at this vertex's depth. It shrinks for points nearer
            // to the camera, so the raised parts have the least room.
            const double viewHalf = (mesher.cameraPos - p.z) * halfTan;
            ASSERT_LE(std::fabs(p.y), viewHalf * (1 + 1e-6)) << i;
            ASSERT_LE(std::fabs(p.x), viewHalf * aspect * (1 + 1e-6)) << i;
        }
        // The lowest and highest points lie half of modelDepth, 4 / 2, on either side of modelPos.
        EXPECT_NEAR(low, mesher.modelPos - 2.0f, 1e-4);
        EXPECT_NEAR(high, mesher.modelPos + 2.0f, 1e-4);
        EXPECT_NEAR(mesher.modelWidth, mesher.modelHeight * aspect, 1e-4);
    }
}

TEST_F(DepthFinishTest, ShallowImagesAreCompressedNotStretched) {
    // Two depth levels: the range 2 + 3 is under 6, so R = 6 and s = 6 / 25.
    DepthToMeshImpl mesher;
    ASSERT_TRUE(mesher.SetCameraInfo(4.6f, 11.4f, 10.0f, 1.0f));
    // Both halves are 20 columns wide, more than the 5 of the mean filter, so the levels 100 and
    // 102 survive it and the range stays 2.
    mesher.GenerateMesh(MakeDepth(40, 40, [](int c, int) { return c < 20 ? 100 : 102; }), 40, 40);
    float low = 1e30f;
    float high = -1e30f;
    // Called straight after GenerateMesh: TransformMesh needs neither simplification nor a skirt.
    mesher.TransformMesh();
    for (const auto &vertex : mesher.vertices) {
        low = std::min(low, vertex.position.z);
        high = std::max(high, vertex.position.z);
    }
    // The low level maps to (0 + 3) / 6 = 0.5 and the high one to (2 + 3) / 6, both under a square
    // root. The span comes to 4 * 0.819 * (0.913 - 0.707), about 0.67 instead of the full 4.
    const double f = std::sqrt(0.5);
    const double expectedSpan = 4.0 * (0.24 / (1.0 - f)) * (std::sqrt(5.0 / 6.0) - f);
    // The relief still starts at the back of the model's depth range; only its height is reduced.
    EXPECT_NEAR(low, mesher.modelPos - 2.0f, 1e-5);
    EXPECT_NEAR(high - low, expectedSpan, 1e-5);
}

// No camera is set and there are no vertices, so there is no depth range to scale; the call has to
// return after logging.
TEST_F(DepthFinishTest, TransformOfAnEmptyMeshOnlyLogs) {
    DepthToMeshImpl mesher;
    mesher.TransformMesh();
    EXPECT_TRUE(mesher.vertices.empty());
    EXPECT_TRUE(Logged("DepthToMeshImpl no mesh."));
}

}  // namespace
