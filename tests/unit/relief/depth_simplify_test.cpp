/*
 * Builds grid meshes from small synthetic depth images and checks what reducing them may and may
 * not change. Most tests run GenerateMesh and then SimplifyMesh, and read the mesher's vertices
 * and triangles directly, so they check geometry and topology rather than one exact result. The
 * recurring measure is the projected area, taken before and after the reduction. Two tests leave
 * SimplifyMesh out: they overwrite positions or quadrics by hand and call UpdateMesh or
 * CalculateEdgeError, which isolates the error arithmetic from the order in which edges are
 * collapsed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/testing.h"
#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief_test_support.h"

namespace {

using relief_test::EdgeUses;
using relief_test::FacingZ;
using relief_test::MakeBump;
using relief_test::MakeDepth;

// The comparison is exact on purpose. Grid border coordinates are small whole numbers, which a
// float holds exactly, so a border vertex that has drifted inwards by even a rounding step is
// reported.
bool OnGridBorder(const DepthToMeshImpl &mesher, const DepthToMeshImpl::Vec3f &p) {
    return p.x == 0.0f || p.y == 0.0f || p.x == static_cast<float>(mesher.gridWidth - 1) ||
           p.y == static_cast<float>(mesher.gridHeight - 1);
}

// FacingZ counts double, hence the halving. The areas are signed, so the parts contributed by
// inner vertices cancel and the sum depends on the outline alone: it shifts when the border moves
// or a hole opens.
double ProjectedArea(const DepthToMeshImpl &mesher) {
    double area = 0.0;
    for (const auto &triangle : mesher.triangles) {
        area += FacingZ(mesher, triangle) / 2.0;
    }
    return area;
}

struct SimplifyCase {
    const char *name;
    int width;
    int height;
    std::vector<uint8_t> depth;
    int target;
};

std::vector<SimplifyCase> Cases() {
    // The terraces are a chequerboard of 8x8 blocks at depth 0 and 12: column 8, row 0 gives 1 % 2
    // * 12 = 12, and column 8, row 8 gives 0. The tilted plane peaks at 29 + 3 * 69 = 236, which
    // still fits a byte, so it has no wrap-around step.
    return {
        {"bump 64x48 to 500", 64, 48, MakeBump(64, 48), 500},
        {"bump 300x200 to 5000", 300, 200, MakeBump(300, 200), 5000},
        {"terraces 40x40 to 300", 40, 40, MakeDepth(40, 40, [](int c, int r) { return (c / 8 + r / 8) % 2 * 12; }),
         300},
        {"tilted plane 30x70 to 60", 30, 70, MakeDepth(30, 70, [](int c, int r) { return c + 3 * r; }), 60},
    };
}

// The properties every simplified relief keeps, whatever its image.
TEST(DepthSimplifyTest, ReducedMeshKeepsItsBorderAndCorners) {
    for (const SimplifyCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        DepthToMeshImpl mesher;
        mesher.GenerateMesh(c.depth, c.width, c.height);
        const double fullArea = ProjectedArea(mesher);
        // Copies, taken before the reduction because the vertex list is rebuilt by it. Vertices
        // are stored row by row, so in a 4x4 grid these would be indices 0, 3, 12 and 15.
        const std::array<DepthToMeshImpl::Vec3f, 4> corners = {
            mesher.vertices.front().position, mesher.vertices[mesher.gridWidth - 1].position,
            mesher.vertices[mesher.vertices.size() - mesher.gridWidth].position, mesher.vertices.back().position};

        mesher.SimplifyMesh(c.target, 7.0f);

        EXPECT_LE(static_cast<int>(mesher.triangles.size()), c.target);
        // Marks each vertex that some triangle refers to. An unmarked one afterwards means the
        // mesh was not compacted and still carries vertices left over from collapsed edges.
        std::vector<bool> used(mesher.vertices.size(), false);
        for (const auto &triangle : mesher.triangles) {
            EXPECT_FALSE(triangle.deleted);
            for (int id : triangle.vertexIds) {
                // Fatal checks, because the id is used as an index into the flags right after.
                ASSERT_GE(id, 0);
                ASSERT_LT(id, static_cast<int>(mesher.vertices.size()));
                used[id] = true;
            }
        }
        for (size_t i = 0; i < used.size(); ++i) {
            EXPECT_TRUE(used[i]) << "vertex " << i;
        }
        // The corners are still there, at their grid positions, and vertex 0 is still the top-left.
        EXPECT_EQ(mesher.vertices[0].position.x, corners[0].x);
        EXPECT_EQ(mesher.vertices[0].position.y, corners[0].y);
        for (const auto &corner : corners) {
            bool found = false;
            for (const auto &vertex : mesher.vertices) {
                // Depth is compared as well as the grid position, so a corner may not be lifted or
                // lowered either.
                found |=
                    vertex.position.x == corner.x && vertex.position.y == corner.y && vertex.position.z == corner.z;
            }
            EXPECT_TRUE(found) << corner.x << " " << corner.y;
        }
        // Edges used once are the rectangle's border, and the triangles' signed areas still add up
        // to the rectangle.
        for (const auto &[edge, uses] : EdgeUses(mesher.triangles)) {
            // An edge with a single triangle lies on the outline of the mesh. If a collapse tore
            // the surface, such an edge would appear in the interior and its ends would fail the
            // grid border test.
            if (uses == 1) {
                EXPECT_TRUE(OnGridBorder(mesher, mesher.vertices[edge.first].position));
                EXPECT_TRUE(OnGridBorder(mesher, mesher.vertices[edge.second].position));
                EXPECT_TRUE(mesher.vertices[edge.first].isBorder);
                EXPECT_TRUE(mesher.vertices[edge.second].isBorder);
            }
        }
        // The converse direction: no inner vertex may carry the border flag, which would keep it
        // from taking the quadric's optimum.
        for (const auto &vertex : mesher.vertices) {
            if (vertex.isBorder) {
                EXPECT_TRUE(OnGridBorder(mesher, vertex.position)) << vertex.position.x << " " << vertex.position.y;
            }
        }
        // The tolerance is relative: for an area of 10000 it allows 0.1, enough for rounding over
        // many small triangles.
        EXPECT_NEAR(ProjectedArea(mesher), fullArea, fullArea * 1e-5);
    }
}

TEST(DepthSimplifyTest, FlatImageStaysPlanar) {
    DepthToMeshImpl mesher;
    mesher.GenerateMesh(MakeDepth(50, 40, [](int, int) { return 90; }), 50, 40);
    mesher.SimplifyMesh(100, 7.0f);
    EXPECT_LE(mesher.triangles.size(), 100u);
    for (const auto &vertex : mesher.vertices) {
        // Equality is exact: a depth byte of 90 becomes z 90.0, and neither an endpoint, a
        // midpoint nor a solved position may disturb it.
        EXPECT_EQ(vertex.position.z, 90.0f);
    }
}

TEST(DepthSimplifyTest, TargetAtOrAboveTheCountLeavesTheMeshAsItIs) {
    // An extra of 0 is the boundary case, where the target equals the present count.
    for (int extra : {0, 1, 100000}) {
        DepthToMeshImpl mesher;
        mesher.GenerateMesh(MakeBump(20, 16), 20, 16);
        const auto vertices = mesher.vertices;
        const auto triangles = mesher.triangles;
        mesher.SimplifyMesh(static_cast<int>(triangles.size()) + extra, 7.0f);
        ASSERT_EQ(mesher.vertices.size(), vertices.size());
        ASSERT_EQ(mesher.triangles.size(), triangles.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            EXPECT_EQ(mesher.vertices[i].position.z, vertices[i].position.z);
            // The flags are still unset here, while a reduced mesh has them on its outline. They
            // are therefore filled in by the reduction, and a mesh that is already small enough
            // leaves before that step.
            EXPECT_FALSE(mesher.vertices[i].isBorder);
        }
        for (size_t i = 0; i < triangles.size(); ++i) {
            EXPECT_EQ(mesher.triangles[i].vertexIds, triangles[i].vertexIds);
        }
    }
}

TEST(DepthSimplifyTest, UnreachableTargetEndsAfterTheLastPass) {
    // A target of 0 cannot be met: the corner triangles stay. The passes end and the mesh is compact.
    DepthToMeshImpl mesher;
    mesher.GenerateMesh(MakeBump(30, 30), 30, 30);
    mesher.SimplifyMesh(0, 7.0f);
    // Two triangles are the fewest that can cover a rectangle with its four corners.
    EXPECT_GE(mesher.triangles.size(), 2u);
    EXPECT_LT(mesher.triangles.size(), 100u);
    for (const auto &triangle : mesher.triangles) {
        EXPECT_FALSE(triangle.deleted);
    }
}

TEST(DepthSimplifyTest, FlatRegionsLoseTheirVerticesBeforeCurvedOnes) {
    // Left half flat, right half rippled: the flat half keeps far fewer inner vertices.
    const int size = 64;
    DepthToMeshImpl mesher;
    mesher.GenerateMesh(
        MakeDepth(size, size,
                  [](int c, int r) {
                      // The ripple swings between 40 and 160, so it stays within a byte and no
                      // wrap-around adds false edges.
                      return c < 32 ? 100 : static_cast<int>(100 + 60 * std::sin(c * 0.8) * std::sin(r * 0.8));
                  }),
        size, size);
    mesher.SimplifyMesh(2000, 7.0f);
    int flat = 0;
    int curved = 0;
    for (const auto &vertex : mesher.vertices) {
        if (vertex.isBorder) {
            continue;
        }
        // Each comparison adds 0 or 1. Columns 28 to 36 are counted on neither side, because the
        // step at column 32 bends the surface there and keeps vertices that belong to neither
        // region.
        flat += vertex.position.x < 28.0f;
        curved += vertex.position.x > 36.0f;
    }
    EXPECT_LT(flat * 4, curved);
}

TEST(DepthSimplifyTest, EdgeErrorOfAPlaneIsZeroAtEveryCandidate) {
    DepthToMeshImpl mesher;
    mesher.GenerateMesh(MakeDepth(8, 8, [](int, int) { return 0; }), 8, 8);
    for (auto &vertex : mesher.vertices) {
        // A slanted plane set directly as floats: the vertex at (3, 2) gets 10 + 3 + 4 = 17. Every
        // endpoint and midpoint lies on the plane, so its distance to all the planes summed in the
        // quadrics is zero up to rounding.
        vertex.position.z = 10.0f + vertex.position.x + 2.0f * vertex.position.y;
    }
    // Needed after moving the vertices by hand, since the errors read below are stored in the
    // triangles and have to be computed from the new positions.
    mesher.UpdateMesh(0);
    for (const auto &triangle : mesher.triangles) {
        for (float error : triangle.errors) {
            EXPECT_NEAR(error, 0.0f, 1e-3f);
        }
    }
}

// The collapse position: the quadric's optimum wherever det != 0 and the edge is not a border, however far
// from the edge; the endpoint and midpoint rule on a border edge or where the optimum is beyond float.
struct CollapseCase {
    const char *name;
    DepthToMeshImpl::SymmetricMatrix quadric;  // given to both ends
    bool border;
    // Expected value of the flag CalculateEdgeError reports: true when the position came from
    // solving the quadric, false when the endpoint and midpoint rule chose it.
    bool solved;
    DepthToMeshImpl::Vec3f position;
};

// Each entry holds a, b, c and d of ax + by + cz + d = 0, so {1, 0, 0, -100} is the plane x = 100.
// Quadrics add up, and with unit normals the sum scores a point by its total squared distance to
// the planes.
DepthToMeshImpl::SymmetricMatrix Planes(std::initializer_list<std::array<float, 4>> planes) {
    DepthToMeshImpl::SymmetricMatrix sum;
    for (const auto &p : planes) {
        sum += DepthToMeshImpl::SymmetricMatrix::FromPlane(p[0], p[1], p[2], p[3]);
    }
    return sum;
}

TEST(DepthSimplifyTest, CollapsePositionIsTheOptimumOffTheBorder) {
    // Three planes meeting at (100, 50, 20): far from the edge (1, 1, 0)-(2, 1, 0), whose midpoint is
    // (1.5, 1, 0) and whose endpoints score alike.
    const auto corner = Planes({{1, 0, 0, -100}, {0, 1, 0, -50}, {0, 0, 1, -20}});
    DepthToMeshImpl::SymmetricMatrix huge;
    // The ten values are the upper triangle of a symmetric 4x4 matrix, row by row. Solving gives
    // 1e30 / 1e-15 = 1e45 on each axis, past the float maximum of about 3.4e38. The fallback then
    // scores about -4e30 at (1, 1, 0) and -6e30 at (2, 1, 0), so the second end wins.
    huge.m = {1e-15f, 0, 0, -1e30f, 1e-15f, 0, -1e30f, 1e-15f, -1e30f, 0};
    // For the border case the squared distances to the three planes add up to 99² + 49² + 20² =
    // 12602 at (1, 1, 0), 12503.25 at the midpoint and 12405 at (2, 1, 0).
    const CollapseCase cases[] = {
        {"optimum far off the edge", corner, false, true, {100, 50, 20}},
        // The end nearer the corner scores best.
        {"border edge", corner, true, false, {2, 1, 0}},
        {"optimum beyond float", huge, false, false, {2, 1, 0}},
    };
    for (const CollapseCase &c : cases) {
        DepthToMeshImpl mesher;
        mesher.GenerateMesh(MakeDepth(4, 4, [](int, int) { return 0; }), 4, 4);
        // In a grid 4 wide, vertices 5 and 6 are the inner neighbours at (1, 1) and (2, 1), so
        // they share an edge.
        const int a = 5;
        const int b = 6;
        mesher.vertices[a].position = {1, 1, 0};
        mesher.vertices[b].position = {2, 1, 0};
        for (int id : {a, b}) {
            mesher.vertices[id].quadric = c.quadric;
            mesher.vertices[id].isBorder = c.border;
        }
        DepthToMeshImpl::Vec3f position;
        // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
        // fails.
        bool solved = !c.solved;
        const float error = mesher.CalculateEdgeError(a, b, position, &solved);
        EXPECT_EQ(solved, c.solved) << c.name;
        EXPECT_NEAR(position.x, c.position.x, 1e-3f) << c.name;
        EXPECT_NEAR(position.y, c.position.y, 1e-3f) << c.name;
        EXPECT_NEAR(position.z, c.position.z, 1e-3f) << c.name;
        EXPECT_TRUE(std::isfinite(error)) << c.name;
    }
}

// Where the optimum would turn a neighbour over, the collapse takes the endpoint or midpoint instead, and
// the relief still reaches its target with its area intact.
TEST(DepthSimplifyTest, FlippingOptimumFallsBackToTheEndpointRule) {
    DepthToMeshImpl mesher;
    mesher.GenerateMesh(MakeBump(300, 200), 300, 200);
    const double fullArea = ProjectedArea(mesher);
    mesher.SimplifyMesh(5000, 7.0f);
    // Shows that the fallback really ran on this image. Without it the area check could pass with
    // no solved position ever having been rejected.
    EXPECT_GT(mesher.solvedPositionsReplaced, 0);
    EXPECT_LE(mesher.triangles.size(), 5000u);
    EXPECT_NEAR(ProjectedArea(mesher), fullArea, fullArea * 1e-5);
}

}  // namespace
