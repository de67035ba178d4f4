// The layered mesh's later stages on small scenes: the whole step scene from photo to textured mesh,
// the continuity filter and growth limit, the colour stage's mask and blends, the faces of a cell, the
// texture atlas and the mesh's capacity and intrinsics failures.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "dollyrig/core/mesh/mesh_inpainter.h"
#include "dollyrig_test_support.h"
#include "mesh_test_support.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using dollyrig_test::GreyPhoto;
using dollyrig_test::MeshFixture;
using dollyrig_test::StepDepth;
using namespace OHOS::Media::Camera;

class MeshStagesTest : public MeshFixture {};

// The texture byte of atlas pixel (row, col), channel k.
uint8_t Texel(const Mesh &mesh, uint32_t row, uint32_t col, int k) {
    return mesh.texture.data[(size_t{row} * mesh.texture.width + col) * 4 + k];
}

TEST_F(MeshStagesTest, StepSceneBecomesATexturedLayeredMesh) {
    g_cameraFovDegrees.store(kDefaultCameraFovDegrees);
    MeshConfig config;
    Mesh mesh;
    const Mat<unsigned char> photo = GreyPhoto(64, 64);
    const Mat<float> depth = StepDepth(64, 64, 32);
    ASSERT_EQ(inpainter_.Process(config, photo, depth, &mesh), 0u);
    const int vertices = mesh.vertexFloats / 3;
    ASSERT_EQ(vertices, 6276);  // 4096 base, 2176 layer, 4 background
    ASSERT_EQ(mesh.texCoordFloats, 2 * vertices);
    ASSERT_EQ(mesh.indexCount / 3, 11846);  // 7686 base, 4158 layer, 2 background
    for (int i = 0; i < mesh.indexCount; ++i) ASSERT_LT(mesh.triangles[i], 6276u) << i;
    for (int i = 0; i < mesh.texCoordFloats; ++i) {
        ASSERT_GE(mesh.texCoords[i], 0.0f) << i;
        ASSERT_LE(mesh.texCoords[i], 1.0f) << i;
    }
    ASSERT_EQ(mesh.texture.width, 128u);
    ASSERT_EQ(mesh.texture.height, 64u);
    // Columns 32-36 take the network's 127.5 with weights 1, 1, 0.75, 0.5, 0.25; the patch sits at (0, 64).
    const uint8_t blended[] = {128, 128, 146, 164, 182};
    for (uint32_t r = 0; r < 64; ++r) {
        for (uint32_t c = 0; c < 128; ++c) {
            uint8_t want = 200;
            if (c >= 32 && c <= 36) want = blended[c - 32];
            if (c >= 64 && c <= 100) want = 128;
            for (int k = 0; k < 3; ++k) ASSERT_EQ(Texel(mesh, r, c, k), want) << r << "," << c;
            ASSERT_EQ(Texel(mesh, r, c, 3), 255);
        }
    }
    EXPECT_NEAR(mesh.vertices[0], -0.4921876f, 1e-6f);
    EXPECT_NEAR(mesh.vertices[1], -0.4921876f, 1e-6f);
    EXPECT_NEAR(mesh.vertices[2], 1.0f, 1e-6f);
    const float *background = mesh.vertices + 3 * (vertices - 4);
    const float signs[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(background[3 * i], signs[i][0] * 1.973672f, 1e-5f);
        EXPECT_NEAR(background[3 * i + 1], signs[i][1] * 1.973672f, 1e-5f);
        EXPECT_NEAR(background[3 * i + 2], 4.01f, 1e-6f);
    }
}

TEST_F(MeshStagesTest, LayerDepthIsTheGeometricMeanBehindTheNearSide) {
    const Mat<float> depth = StepDepth(64, 64, 32);
    Layers(depth);
    ASSERT_EQ(inpainter_.Layers().count, 1u);
    ASSERT_EQ(inpainter_.DepthInpaint(), 0u);
    RegionGrowLayer &layer = inpainter_.Layers().data[0];
    ASSERT_FALSE(layer.Empty());
    const PartialMatrix<float> &d = layer.depth;
    ASSERT_NE(d.data, nullptr);
    for (uint32_t r = d.top; r < d.bottom; ++r) {
        for (uint32_t c = d.left; c < d.right; ++c) {
            const float v = d.At(r - d.top, c - d.left);
            EXPECT_GT(v, 1.0f);
            EXPECT_LE(v, 4.0f);
            if (c < 16) {
                EXPECT_NEAR(v, 2.0f, 0.02f) << r << "," << c;
            }
        }
    }
    for (uint32_t r = 0; r < 64; ++r) {
        for (uint32_t c = 0; c < 32; ++c) EXPECT_NE(layer.Node(r, c).status & kNodeInpaint, 0) << r << "," << c;
    }
}

TEST_F(MeshStagesTest, SecondCallIsBusyWhileTheFirstWaitsInTheDepthStage) {
    MeshConfig config;
    config.releaseInpainter = 0;
    const Mat<unsigned char> photo = GreyPhoto(64, 64);
    const Mat<float> depth = StepDepth(64, 64, 32);
    pt::HoldInference(true);
    uint32_t first = 99;
    Mesh firstMesh;
    std::thread worker([&] { first = inpainter_.Process(config, photo, depth, &firstMesh); });
    ASSERT_TRUE(pt::WaitForHeldPredictions(1, 10000));
    Mesh second;
    EXPECT_EQ(inpainter_.Process(config, photo, depth, &second), 8u);
    inpainter_.SetTerminate(true);
    pt::HoldInference(false);
    worker.join();
    EXPECT_EQ(first, 7u);
    Mesh third;
    EXPECT_EQ(inpainter_.Process(config, photo, depth, &third), 0u);
}

}  // namespace
