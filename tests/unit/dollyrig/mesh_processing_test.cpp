// The mesh steps of the camera mover that need no inpainter: the depth-break share, the scaling of the
// built meshes for the renderer, the second layout's reprojected clone and texture copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/mesh_processing/depth_breaks.h"
#include "dollyrig_test_support.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using namespace OHOS::Media::Camera;

// A mesh of the given vertices (x, y, z each) with one triangle per three vertices and a 2 x 1 texture.
void Build(Mesh &mesh, const std::vector<float> &coords) {
    const auto count = static_cast<uint32_t>(coords.size() / 3);
    // At least one triangle is made even for fewer than three vertices; the clone test builds such
    // a mesh from two.
    ASSERT_TRUE(mesh.Create(count, std::max(count / 3, 1U)));
    std::memcpy(mesh.vertices, coords.data(), coords.size() * sizeof(float));
    mesh.vertexFloats = static_cast<int32_t>(coords.size());
    mesh.texCoordFloats = static_cast<int32_t>(2 * count);
    mesh.indexCount = static_cast<int32_t>(3 * std::max(count / 3, 1U));
    for (uint32_t i = 0; i < 2 * count; ++i) {
        // Every value differs, so a copy with shifted or swapped coordinates would be noticed.
        mesh.texCoords[i] = 0.125f * static_cast<float>(i);
    }
    for (int32_t i = 0; i < mesh.indexCount; ++i) {
        // The modulo keeps the indices valid in a small mesh: two vertices give 0, 1, 0.
        mesh.triangles[i] = static_cast<uint32_t>(i) % count;
    }
    // Two pixels of four bytes each.
    mesh.texture.data = new uint8_t[8]{1, 2, 3, 4, 5, 6, 7, 8};
    mesh.texture.height = 1;
    mesh.texture.width = 2;
}

// Only the device type varies. It decides how many layouts the mover serves, and so whether
// m_mesh1 is scaled and which crop box and border the config gets.
std::unique_ptr<CameraMover> MakeMover(DollyrigDeviceType type) {
    return std::make_unique<CameraMover>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "/files", 0,
                                         100, 100, 100, 100, type, 1.0f, 0);
}

class MeshProcessingTest : public ::testing::Test {
protected:
    // Reset runs before and after each test, since the tests here read the log and one of them
    // injects an allocation fault.
    void SetUp() override { pt::Reset(); }
    void TearDown() override { pt::Reset(); }
};

TEST_F(MeshProcessingTest, BreakShareIsExactAtThreeTenthsOfAPercent) {
    // With a million pixels one pixel is a share of 0.000001, so 3000 of them are exactly the
    // limit and 3001 are just above it.
    const size_t pixels = 1000 * 1000;
    std::vector<float> before(pixels, 0.0f);
    before[pixels - 1] = 1.0f;  // the range is 1
    struct Case {
        size_t rising;
        bool flat;
    };
    const Case cases[] = {{3000, false}, {3001, true}, {0, false}};
    for (const Case &c : cases) {
        std::vector<float> after = before;
        for (size_t i = 0; i < c.rising; ++i) {
            // A rise of 0.76 is more than 75 % of the range of 1 and counts as a break.
            after[i] = 0.76f;
        }
        // The index is at most 3001, so this never overwrites the last pixel, which holds the
        // maximum.
        after[c.rising] = 0.75f;  // exactly 75 % of the range is no break
        EXPECT_EQ(DepthBreakShare(before.data(), after.data(), pixels) > kDepthBreakLimit, c.flat) << c.rising;
    }
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "depthMin: 0.000000, depthMax: 1.000000"));
    // No pixels must give 0.0 and not the NaN of a division by zero, which would fail this
    // comparison.
    EXPECT_EQ(DepthBreakShare(before.data(), before.data(), 0), 0.0);
}

TEST_F(MeshProcessingTest, ScalingSetsTheNearPlaneAndPointsYUp) {
    struct Case {
        const char *name;
        std::vector<float> coords;
        float scale;
        double zNearLow;
        double zNearHigh;
    };
    // The scale is the largest absolute coordinate, and the near plane is (smallest z - 0.07) /
    // scale x 0.5: for the second case (0.37 - 0.07) / 20 x 0.5 = 0.0075. When every coordinate is
    // 0 the scale is 0 too, and the vertices must still not become NaN.
    const Case cases[] = {
        // (0.07f - 0.07) / 2 x 0.5 in double on the float z: about 7.45e-11, not exactly 0.
        {"nearest 0.07", {1.0f, 2.0f, 0.07f, -1.5f, 0.5f, 0.9f, 0.0f, 0.0f, 1.0f}, 2.0f, 0.0, 1e-9},
        {"0.37 to 20",
         {20.0f, -3.0f, 0.37f, 1.0f, 19.0f, 20.0f, -2.0f, 0.0f, 5.0f},
         20.0f,
         0.0075 - 1e-6,
         0.0075 + 1e-6},
        {"all zero", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0f, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        auto mover = MakeMover(5);
        Build(mover->m_mesh, c.coords);
        mover->PostProcessMesh();
        EXPECT_FLOAT_EQ(mover->m_coordScale, c.scale) << c.name;
        EXPECT_GE(mover->m_mesh.zNear, c.zNearLow) << c.name;
        EXPECT_LE(mover->m_mesh.zNear, c.zNearHigh) << c.name;
        for (size_t i = 0; i < c.coords.size(); ++i) {
            const float v = mover->m_mesh.vertices[i];
            ASSERT_FALSE(std::isnan(v)) << c.name;
            EXPECT_LE(std::fabs(v), 1.0f) << c.name;
            // With a scale of 0 there is no quotient to compare with, so only the NaN and range
            // checks apply.
            if (c.scale > 0) {
                // Every second value of a triple is y and changes its sign: -3.0 at scale 20
                // becomes 0.15.
                EXPECT_FLOAT_EQ(v, c.coords[i] / c.scale * (i % 3 == 1 ? -1.0f : 1.0f)) << c.name << " " << i;
            }
        }
    }
    EXPECT_TRUE(dollyrig_test::Logged("Recorder",
                                      "PostProcessMesh m_mesh.m_zNear:0.007500, vertexMin:0.370000, "
                                      "m_coordScale:20.000000"));
}

TEST_F(MeshProcessingTest, OnlyTwoLayoutDevicesScaleTheSecondMesh) {
    for (DollyrigDeviceType type : {0, 5}) {
        // Type 0 logs the line for m_mesh1, and type 5 must not; a line left from the first round
        // would hide that.
        pt::ClearLogs();
        auto mover = MakeMover(type);
        Build(mover->m_mesh, {1, 1, 1, 2, 2, 2, 4, 4, 4});
        Build(mover->m_mesh1, {0, 8, 0.5f, 1, 1, 1, 1, 1, 1});
        mover->PostProcessMesh();
        const bool two = type == 0;
        // For type 0 the largest value of m_mesh1 is 8, so its y of 8 ends at -1. For type 5 the
        // scale stays 1 and the vertex is untouched.
        EXPECT_FLOAT_EQ(mover->m_coordScale1, two ? 8.0f : 1.0f) << type;
        EXPECT_FLOAT_EQ(mover->m_mesh1.vertices[1], two ? -1.0f : 8.0f) << type;
        EXPECT_EQ(dollyrig_test::Logged("Recorder", "PostProcessMesh m_mesh1.m_zNear:"), two) << type;
    }
}

TEST_F(MeshProcessingTest, ACloneTakesTheCameraOfItsRegion) {
    Mesh mesh;
    mesh.creator = IntrinsicsCreator{100, 120, 200, 240};
    BoxRect first{0, 0, 200, 240};
    ASSERT_TRUE(mesh.creator.GenIntrinsicsInv(first, mesh.inv));
    // Grid points (row, column) at depth z, unprojected with the first region's camera.
    const float grid[][3] = {{10, 20, 2.0f}, {50, 60, 4.0f}, {99, 0, 1.5f}};
    std::vector<float> coords;
    for (const auto &g : grid) {
        // x comes from the column with c and d, y from the row with a and b, and both are
        // multiplied by the depth.
        coords.push_back((g[1] * mesh.inv.c + mesh.inv.d) * g[2]);
        coords.push_back((g[0] * mesh.inv.a + mesh.inv.b) * g[2]);
        coords.push_back(g[2]);
    }
    Build(mesh, coords);

    Mesh clone;
    Build(clone, {9, 9, 9, 9, 9, 9});  // arrays of its own: freed first
    BoxRect second{50, 40, 150, 200};
    // The clone shows the same grid points at the same depths, but seen through the camera of the
    // second box. Its x and y therefore change, while z, the indices and the texture coordinates
    // do not.
    ASSERT_TRUE(mesh.ReprojectClone(second, clone));
    IntrinsicsInv expected;
    ASSERT_TRUE(mesh.creator.GenIntrinsicsInv(second, expected));
    EXPECT_FLOAT_EQ(clone.inv.a, expected.a);
    EXPECT_FLOAT_EQ(clone.inv.d, expected.d);
    ASSERT_EQ(clone.vertexFloats, 9);
    ASSERT_EQ(clone.indexCount, 3);
    for (int i = 0; i < 3; ++i) {
        const auto &g = grid[i];
        // The tolerance covers the float rounding of going back to the grid and out again; z is
        // only copied and has to match exactly.
        EXPECT_NEAR(clone.vertices[3 * i], (g[1] * expected.c + expected.d) * g[2], 1e-4) << i;
        EXPECT_NEAR(clone.vertices[3 * i + 1], (g[0] * expected.a + expected.b) * g[2], 1e-4) << i;
        EXPECT_EQ(clone.vertices[3 * i + 2], g[2]) << i;
    }
    EXPECT_EQ(std::memcmp(clone.texCoords, mesh.texCoords, 6 * sizeof(float)), 0);
    EXPECT_EQ(clone.creator.srcCols, 240);
    EXPECT_FLOAT_EQ(mesh.vertices[0], coords[0]);  // the source keeps its vertices

    // The pixels must be a copy of their own: the write to the source below may not show in the
    // clone.
    ASSERT_NE(clone.texture.data, mesh.texture.data);
    mesh.texture.data[0] = 99;
    EXPECT_EQ(clone.texture.data[0], 1);
    EXPECT_EQ(clone.texture.width, 2U);

    // The mesh may be its own target; this must succeed although the target's arrays are normally
    // freed first.
    EXPECT_TRUE(mesh.ReprojectClone(second, mesh));
    // One row more than the 200 rows of the source image, so the box does not fit.
    BoxRect outside{0, 0, 201, 240};
    EXPECT_FALSE(mesh.ReprojectClone(outside, clone));
    Mesh incomplete;
    EXPECT_FALSE(incomplete.ReprojectClone(second, clone));
}

TEST_F(MeshProcessingTest, TextureCopies) {
    TextureImg source{new uint8_t[16], 2, 2};
    for (uint8_t i = 0; i < 16; ++i) {
        source.data[i] = i;
    }
    // Copying onto itself must leave the buffer alone, because freeing the target first would
    // destroy the source.
    EXPECT_TRUE(source.CopyTo(source));
    EXPECT_EQ(source.data[15], 15);

    TextureImg target{new uint8_t[4]{9, 9, 9, 9}, 1, 1};
    ASSERT_TRUE(source.CopyTo(target));  // a size change reallocates
    EXPECT_EQ(target.height, 2U);
    EXPECT_EQ(std::memcmp(target.data, source.data, 16), 0);
    // The pointer is kept to tell reuse from reallocation: 2 x 2 and 1 x 4 are both four pixels,
    // so the next copy needs no new buffer.
    uint8_t *kept = target.data;
    source.data[3] = 77;
    TextureImg flipped{source.data, 1, 4};  // same pixel count: the buffer is reused
    ASSERT_TRUE(flipped.CopyTo(target));
    EXPECT_EQ(target.data, kept);
    EXPECT_EQ(target.width, 4U);
    EXPECT_EQ(target.data[3], 77);

    TextureImg empty;
    // Copying an empty texture empties the target too, both its buffer and its size.
    ASSERT_TRUE(empty.CopyTo(target));
    EXPECT_EQ(target.data, nullptr);
    EXPECT_EQ(target.width, 0U);

    pt::InjectFault(kAllocFaultPoint, pt::FaultSpec{});
    // After a failed allocation the target is left with no data and a height of 0, so its size
    // never describes a buffer that is not there.
    EXPECT_FALSE(source.CopyTo(target));
    EXPECT_EQ(target.data, nullptr);
    EXPECT_EQ(target.height, 0U);
    // source and flipped share this array, so it is freed once, here; target holds no buffer at
    // this point.
    delete[] source.data;
}

TEST_F(MeshProcessingTest, MeshConfigFollowsTheLayouts) {
    struct Case {
        DollyrigDeviceType type;
        uint16_t border;
        BoxRect box;
    };
    // Types 0 and 2 get no border and the first rectangle as crop box: top 20, left 10, bottom 20
    // + 40 = 60, right 10 + 30 = 40. Types 1 and 5 get the expand size of 28 as border and an
    // empty box.
    const Case cases[] = {{0, 0, {20, 10, 60, 40}}, {2, 0, {20, 10, 60, 40}}, {1, 28, {}}, {5, 28, {}}};
    for (const Case &c : cases) {
        auto mover = MakeMover(c.type);
        mover->m_expandSize = 28;
        mover->m_firstRectInfo.rectX = 10;
        mover->m_firstRectInfo.rectY = 20;
        mover->m_firstRectInfo.expandWidth = 30;
        mover->m_firstRectInfo.expandHeight = 40;
        const MeshConfig config = mover->MeshConfigForLayouts();
        EXPECT_EQ(config.border, c.border) << c.type;
        EXPECT_EQ(config.cropBox.top, c.box.top) << c.type;
        EXPECT_EQ(config.cropBox.left, c.box.left) << c.type;
        EXPECT_EQ(config.cropBox.bottom, c.box.bottom) << c.type;
        EXPECT_EQ(config.cropBox.right, c.box.right) << c.type;
        // From here on the values are the same for each of the four types.
        EXPECT_FLOAT_EQ(config.edgeThreshold, 0.12f);
        EXPECT_FLOAT_EQ(config.reconnectThreshold, 0.36f);
        EXPECT_EQ(config.filterSizes, (std::vector<uint8_t>{7, 7, 5, 5, 5}));
        EXPECT_FLOAT_EQ(config.edgeShiftLimit, 0.45f);
        EXPECT_EQ(config.releaseInpainter, 1);
        EXPECT_EQ(config.depthFilterSize, 31);
    }
}

// A 1000 x 1000 depth of 5.0 with `holes` isolated invalid (0) pixels, 10 rows and 30 columns apart:
// the filter fills each with the valid depth around it, a rise by the whole range.
void HoledDepth(CameraMover &mover, int holes) {
    ASSERT_EQ(mover.m_depth.Create(1000, 1000, 1, FORMAT_GRAY), 0);
    std::fill(mover.m_depth.data, mover.m_depth.data + 1000 * 1000, 5.0f);
    for (int i = 0; i < holes; ++i) {
        // 33 holes per row: i = 34 lands in row 15, column 35. The last hole of 3001 is in row
        // 905, and no column exceeds 965, so the index stays inside the map.
        mover.m_depth.data[(5 + 10 * (i / 33)) * 1000 + 5 + 30 * (i % 33)] = 0.0f;
    }
}

TEST_F(MeshProcessingTest, MoreThanThreeTenthsOfAPercentOfBreaksMakeThePhotoFlat) {
    struct Case {
        int holes;
        int32_t moveType;
        float hole;  // the first hole's depth afterwards
    };
    // 3000 holes are exactly 0.3 % and leave the move type as it was, with the holes filled to
    // 5.0. One more switches to move type 3 and sets the depth to 1.0.
    const Case cases[] = {{3000, 2, 5.0f}, {3001, 3, 1.0f}};
    for (const Case &c : cases) {
        auto mover = MakeMover(5);
        mover->m_moveType = 2;
        HoledDepth(*mover, c.holes);
        ASSERT_EQ(mover->ApplySpareBilateralFiltering(2, mover->MeshConfigForLayouts()), 0) << c.holes;
        EXPECT_EQ(mover->m_moveType, c.moveType) << c.holes;
        EXPECT_FLOAT_EQ(mover->m_depth.data[5 * 1000 + 5], c.hole) << c.holes;
        // Column 999 never holds a hole, so this shows that the flat photo replaces valid depths
        // as well, not just the filled ones.
        EXPECT_FLOAT_EQ(mover->m_depth.data[500 * 1000 + 999], c.moveType == 3 ? 1.0f : 5.0f) << c.holes;
    }
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "breakNumber is 0.003000"));
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "breakNumber is 0.003001"));
}

TEST_F(MeshProcessingTest, TheFlatMoveSkipsTheFilterAndFailuresAreReported) {
    auto mover = MakeMover(5);
    HoledDepth(*mover, 1);
    ASSERT_EQ(mover->ApplySpareBilateralFiltering(3, mover->MeshConfigForLayouts()), 0);
    // The hole is still 0, so the filter did not run, and the missing log line shows that no break
    // share was computed either.
    EXPECT_EQ(mover->m_depth.data[5 * 1000 + 5], 0.0f);
    EXPECT_FALSE(dollyrig_test::Logged("Recorder", "breakNumber"));

    // An empty depth map already fails at the copy of the original depth, before the filter is
    // reached; the 2 x 2 map below gets past that and fails in the filter.
    mover->m_depth = Mat<float>();
    EXPECT_EQ(mover->ApplySpareBilateralFiltering(0, mover->MeshConfigForLayouts()), -1);
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "oriDepthImg create failed"));

    ASSERT_EQ(mover->m_depth.Create(2, 2, 1, FORMAT_GRAY), 0);  // below the filter's smallest side
    std::fill(mover->m_depth.data, mover->m_depth.data + 4, 1.0f);
    EXPECT_EQ(mover->ApplySpareBilateralFiltering(0, mover->MeshConfigForLayouts()), -1);
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "SparseBilateralFiltering failed"));
}

}  // namespace
