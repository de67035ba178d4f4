/*
 * Tests the first stages of DepthToMeshImpl: accepting a camera, choosing a grid size, sampling
 * the depth image down to that grid, smoothing it with a mean filter and building vertices and
 * triangles. Most grid tests run the whole chain through GenerateMesh and inspect the public
 * vertices and triangles. The filter and sampling tests set the size fields by hand and call one
 * stage alone, since those stages take their dimensions from the object and not from arguments.
 * Expected values come from small worked cases or from a plain reference filter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "platform/testing.h"
#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief_test_support.h"

namespace {

namespace pt = platform::testing;
using relief_test::MakeDepth;

// Only the camera tests use this fixture, because they read the shared log; the DepthGridTest
// cases below do not look at it.
class DepthCameraTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
};

TEST_F(DepthCameraTest, AcceptsOnlyCamerasThatFrameTheModel) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The rows sit on both sides of the limits: zNear may be at most 4.6, zFar at least 11.4, and
    // fov must lie strictly between 0 and pi. The float 3.14159274 is slightly above pi and is
    // refused. Near 1e9 neighbouring floats are 64 apart, so zPos - 9.4 rounds back to zPos and
    // the model would sit at the camera itself.
    struct Case {
        float zNear, zFar, zPos, fov;
        bool legal;
    };
    // The limits arrive from JavaScript as doubles narrowed to float: 4.6 and 11.4 must pass.
    const Case cases[] = {
        {static_cast<float>(4.6), static_cast<float>(11.4), 10.0f, 1.0f, true},
        {1.0f, 100.0f, -3.0f, 0.1f, true},
        {static_cast<float>(4.61), 11.4f, 10.0f, 1.0f, false},
        {4.6f, static_cast<float>(11.39), 10.0f, 1.0f, false},
        {4.6f, 11.4f, 10.0f, 0.0f, false},
        {4.6f, 11.4f, 10.0f, -0.5f, false},
        {4.6f, 11.4f, 10.0f, 3.14159274f, false},
        {4.6f, 11.4f, 10.0f, 4.0f, false},
        {kNan, 11.4f, 10.0f, 1.0f, false},
        {4.6f, kNan, 10.0f, 1.0f, false},
        {4.6f, 11.4f, kNan, 1.0f, false},
        {4.6f, 11.4f, 10.0f, kNan, false},
        {-kInf, 11.4f, 10.0f, 1.0f, false},
        {4.6f, kInf, 10.0f, 1.0f, false},
        {4.6f, 11.4f, kInf, 1.0f, false},
        {4.6f, 11.4f, 1e9f, 1.0f, false},  // 9.4 is lost against zPos in float
    };
    for (const Case &c : cases) {
        pt::ClearLogs();
        DepthToMeshImpl mesher;
        EXPECT_EQ(mesher.SetCameraInfo(c.zNear, c.zFar, c.zPos, c.fov), c.legal)
            << c.zNear << " " << c.zFar << " " << c.zPos << " " << c.fov;
        bool logged = false;
        for (const auto &line : pt::Logs()) {
            logged |= line.text == "DepthToMeshImpl CameraInfo is illegal." && line.tag == "IMAGE3D_ALGO";
        }
        // The message and the refusal go together: an accepted camera must not log it.
        EXPECT_EQ(logged, !c.legal);
        // A refused camera must leave no half-set state behind; the fields of the fresh object are
        // still zero.
        if (!c.legal) {
            EXPECT_EQ(mesher.modelHeight, 0.0f);
            EXPECT_EQ(mesher.cameraPos, 0.0f);
        }
    }
}

// The view height at distance d is 2 * d * tan(fov / 2). With d = 9.4 and fov = pi / 2 the tangent
// is 1, giving 18.8. The model centre lies 9.4 in front of the camera towards negative z, at 3 -
// 9.4 = -6.4. Half the depth of 4 behind that centre is 9.4 + 2 = 11.4 away, the smallest zFar
// accepted above.
TEST_F(DepthCameraTest, QuarterTurnViewIsTwiceTheModelDistanceHigh) {
    DepthToMeshImpl mesher;
    ASSERT_TRUE(mesher.SetCameraInfo(4.6f, 11.4f, 3.0f, static_cast<float>(M_PI / 2)));
    EXPECT_NEAR(mesher.modelHeight, 18.8f, 1e-5);
    EXPECT_NEAR(mesher.modelPos, 3.0f - 9.4f, 1e-5);
    EXPECT_EQ(mesher.cameraPos, 3.0f);
    EXPECT_EQ(mesher.modelDepth, 4.0f);
}

TEST(DepthGridTest, LongerSideIsCappedAt256Cells) {
    struct Case {
        int width, height, gridWidth, gridHeight;
    };
    // Up to 256 the size is kept. Beyond that the shorter side is scaled by 256 / longer side and
    // rounded down: 750 * 256 / 1000 = 192, while 10 * 256 / 257 = 9.96 gives 9.
    const Case cases[] = {{1000, 750, 256, 192}, {256, 100, 256, 100}, {257, 10, 256, 9},
                          {10, 257, 9, 256},     {2, 2, 2, 2},         {1280, 720, 256, 144}};
    for (const Case &c : cases) {
        const auto grid = DepthToMeshImpl::GridSizeFor(c.width, c.height);
        EXPECT_EQ(grid.width, c.gridWidth) << c.width << "x" << c.height;
        EXPECT_EQ(grid.height, c.gridHeight) << c.width << "x" << c.height;
        DepthToMeshImpl mesher;
        mesher.GenerateMesh(MakeDepth(c.width, c.height, [](int, int) { return 7; }), c.width, c.height);
        // One vertex per grid cell, whereas imageWidth keeps the size of the source image.
        EXPECT_EQ(mesher.vertices.size(), static_cast<size_t>(c.gridWidth) * c.gridHeight);
        EXPECT_EQ(mesher.imageWidth, c.width);
        EXPECT_EQ(mesher.gridHeight, c.gridHeight);
    }
}

TEST(DepthGridTest, GridsUnderTwoByTwoLeaveTheMeshEmpty) {
    // Two rows and two columns are the least that can form a triangle pair. The image 1000 by 2
    // fails only after scaling, as 2 * 256 / 1000 rounds down to 0 rows.
    for (auto [width, height] : {std::pair{1, 5}, {5, 1}, {300, 1}, {1000, 2}}) {
        DepthToMeshImpl mesher;
        mesher.GenerateMesh(MakeDepth(width, height, [](int, int) { return 1; }), width, height);
        EXPECT_TRUE(mesher.vertices.empty()) << width << "x" << height;
        EXPECT_TRUE(mesher.triangles.empty());
    }
}

// The mean of 25 equal values is the value itself, so padding that brought in zeros would show up
// as darker edges. Size 3 is the tightest fit for a filter reaching 2 cells out, and 300 also
// passes through the down-sampling.
TEST(DepthGridTest, UniformImageStaysUniformThroughTheMeanFilter) {
    for (int size : {3, 4, 17, 300}) {
        DepthToMeshImpl mesher;
        mesher.GenerateMesh(MakeDepth(size, size + 1, [](int, int) { return 200; }), size, size + 1);
        for (const auto &vertex : mesher.vertices) {
            ASSERT_EQ(vertex.position.z, 200.0f) << size;
        }
    }
}

// The 5 by 5 mean over an image mirrored about its outermost rows and columns.
std::vector<int> ReferenceMean(const std::vector<uint8_t> &grid, int width, int height) {
    // Reflects without repeating the edge: -1 becomes 1 and -2 becomes 2; with n = 3, index 3
    // becomes 1 and 4 becomes 0. The offsets reach 2, so n must be at least 3, or the result falls
    // outside the grid.
    auto mirror = [](int i, int n) { return i < 0 ? -i : (i >= n ? 2 * (n - 1) - i : i); };
    std::vector<int> result(grid.size());
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            int sum = 0;
            for (int dr = -2; dr <= 2; ++dr) {
                for (int dc = -2; dc <= 2; ++dc) {
                    sum += grid[static_cast<size_t>(mirror(r + dr, height)) * width + mirror(c + dc, width)];
                }
            }
            // Integer division rounds down, and the filter has to match that exactly. The sum can
            // reach 25 * 255 = 6375, hence the int.
            result[static_cast<size_t>(r) * width + c] = sum / 25;
        }
    }
    return result;
}

TEST(DepthGridTest, MeanFilterMirrorsThePaddingWithoutRepeatingTheEdge) {
    // The standard fixes the output of mt19937 for a given seed, so the grids are the same on each
    // run and platform.
    std::mt19937 random(7);
    for (auto [width, height] : {std::pair{3, 3}, {6, 5}, {9, 4}}) {
        std::vector<uint8_t> grid(static_cast<size_t>(width) * height);
        for (auto &value : grid) {
            value = static_cast<uint8_t>(random() % 256);
        }
        DepthToMeshImpl mesher;
        mesher.gridWidth = width;
        mesher.gridHeight = height;
        std::vector<uint8_t> filtered = grid;
        // MeanFilter overwrites its argument, so it gets a copy and the reference is computed from
        // the untouched grid.
        mesher.MeanFilter(filtered);
        const std::vector<int> expected = ReferenceMean(grid, width, height);
        for (size_t i = 0; i < grid.size(); ++i) {
            ASSERT_EQ(filtered[i], expected[i]) << width << "x" << height << " at " << i;
        }
    }
}

TEST(DepthGridTest, NearestSamplingTakesTheTopLeftPixelOfEachCell) {
    // 512 × 4: the grid halves the columns, so cell j reads column 2j.
    DepthToMeshImpl mesher;
    mesher.imageWidth = 512;
    mesher.imageHeight = 4;
    mesher.gridWidth = 256;
    mesher.gridHeight = 2;
    // Neighbouring pixels differ in value, so reading column 2j + 1 or a wrong row is noticed.
    // Cell (1, 3) must read row 2, column 6: 6 + 2 * 3 = 12.
    const auto depth = MakeDepth(512, 4, [](int column, int row) { return (column + row * 3) % 256; });
    std::vector<uint8_t> grid(512);
    mesher.DownSample(grid, depth);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 256; ++j) {
            ASSERT_EQ(grid[static_cast<size_t>(i) * 256 + j], depth[static_cast<size_t>(2 * i) * 512 + 2 * j]);
        }
    }
}

// Three by three vertices enclose 2 * 2 cells with two triangles apiece, which makes 8, and all
// four cells are corner cells.
TEST(DepthGridTest, ThreeByThreeGridHasEightFixedTrianglesFacingUp) {
    DepthToMeshImpl mesher;
    mesher.GenerateMesh(MakeDepth(3, 3, [](int column, int row) { return column * 10 + row; }), 3, 3);
    ASSERT_EQ(mesher.vertices.size(), 9u);
    ASSERT_EQ(mesher.triangles.size(), 8u);
    for (const auto &triangle : mesher.triangles) {
        EXPECT_TRUE(triangle.fixed);
        EXPECT_GT(relief_test::FacingZ(mesher, triangle), 0.0);
    }
    // Rows run downwards in the image but y runs upwards in the mesh: vertex 0, the top left
    // pixel, has y = 3 - 1 = 2, and vertex 8, the bottom right one, has y = 0.
    EXPECT_EQ(mesher.vertices[0].position.x, 0.0f);
    EXPECT_EQ(mesher.vertices[0].position.y, 2.0f);
    EXPECT_EQ(mesher.vertices[8].position.x, 2.0f);
    EXPECT_EQ(mesher.vertices[8].position.y, 0.0f);
}

TEST(DepthGridTest, OnlyTheTrianglesOfTheCornerCellsAreFixed) {
    DepthToMeshImpl mesher;
    mesher.GenerateMesh(MakeDepth(6, 5, [](int, int) { return 3; }), 6, 5);
    // 5 * 4 cells with two triangles apiece.
    ASSERT_EQ(mesher.triangles.size(), 40u);
    int fixedCount = 0;
    for (const auto &triangle : mesher.triangles) {
        if (!triangle.fixed) {
            continue;
        }
        ++fixedCount;
        // Every fixed triangle lies in one of the four corner cells.
        float cx = 0.0f;
        float cy = 0.0f;
        for (int id : triangle.vertexIds) {
            cx += mesher.vertices[id].position.x / 3.0f;
            cy += mesher.vertices[id].position.y / 3.0f;
        }
        // The centre of a triangle lies strictly inside its cell, so no triangle falls on a cell
        // boundary. With x from 0 to 5 and y from 0 to 4, the corner cells are those below 1 or
        // above 4 in x and below 1 or above 3 in y.
        EXPECT_TRUE((cx < 1.0f || cx > 4.0f) && (cy < 1.0f || cy > 3.0f)) << cx << " " << cy;
    }
    // Together with the position check this means both triangles in each of the four corners are
    // fixed, since a corner cell holds only two.
    EXPECT_EQ(fixedCount, 8);
}

}  // namespace
