/*
 * Feeds small images of one colour to the mesher and checks the flat rectangle it returns:
 * corners, normals, texture coordinates, winding and size. Export3dMesh runs before CalculateUV on
 * the same mesher wherever both are used. The outputs are the caller's vectors, so the tests also
 * cover what happens to data already in them. Log lines are read back through the platform test
 * layer, which the fixture resets before each test.
 */
#include <gtest/gtest.h>
#include <hilog/log.h>

#include <algorithm>
#include <vector>

#include "platform/testing.h"
#include "relief/triangulation/image_to_mesh.h"
#include "writer_test_support.h"

namespace {

namespace pt = platform::testing;
using kzo::mlw::ImageToMeshImpl;
using kzo::mlw::Vector3;

class ImageToMeshPlaceholderTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
};

std::vector<uint8_t> Image(uint32_t width, uint32_t height) {
    // Widening width first makes the whole product size_t, so it cannot wrap at 32 bits.
    return std::vector<uint8_t>(size_t{width} * height * 4, 200);
}

TEST_F(ImageToMeshPlaceholderTest, EmptyImageLeavesEveryOutputUntouched) {
    ImageToMeshImpl mesher({}, 0, 0, 4);
    // Sentinel values: an output that was cleared, resized or overwritten would no longer compare
    // equal.
    std::vector<float> vertices = {7.0f}, normals = {8.0f}, uvs = {9.0f};
    std::vector<uint32_t> indices = {1};
    Vector3 size{1, 2, 3};
    mesher.Export3dMesh(vertices, normals, indices, 1.0f, size);
    mesher.CalculateUV(uvs);
    EXPECT_EQ(vertices, std::vector<float>{7.0f});
    EXPECT_EQ(normals, std::vector<float>{8.0f});
    EXPECT_EQ(uvs, std::vector<float>{9.0f});
    EXPECT_EQ(indices, std::vector<uint32_t>{1});
    EXPECT_EQ(size.x, 1.0f);
    EXPECT_EQ(size.z, 3.0f);
    const auto lines = pt::Logs();
    ASSERT_FALSE(lines.empty());
    // back() is read after CalculateUV has run too, so the export's error must still be the last
    // line logged.
    EXPECT_EQ(lines.back().level, LOG_ERROR);
    EXPECT_NE(lines.back().text.find("Export3dMesh failed with empty imageData"), std::string::npos);
}

TEST_F(ImageToMeshPlaceholderTest, RectangleIsCentredFlippedAndScaledToTheMeshSize) {
    ImageToMeshImpl mesher(Image(64, 48), 64, 48, 4);
    std::vector<float> vertices, normals, uvs;
    std::vector<uint32_t> indices;
    Vector3 size;
    mesher.Export3dMesh(vertices, normals, indices, 1.0f, size);
    mesher.CalculateUV(uvs);
    // The scale is 1 / 64, the longer side: 48 rows become 0.75, so the corners lie at ±0.5 and
    // ±0.375, the top row at positive y.
    const std::vector<float> expectedVertices = {-0.5f, 0.375f,  0, 0.5f,  0.375f,  0,
                                                 0.5f,  -0.375f, 0, -0.5f, -0.375f, 0};
    EXPECT_EQ(vertices, expectedVertices);
    EXPECT_EQ(normals, (std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(size.x, 1.0f);
    EXPECT_EQ(size.y, 0.75f);
    EXPECT_EQ(size.z, 0.0f);
    // The longer side spans 0..1, the shorter one is centred on 0.5; v follows the image rows.
    EXPECT_EQ(uvs, (std::vector<float>{0, 0.125f, 1, 0.125f, 1, 0.875f, 0, 0.875f}));
    ASSERT_EQ(indices.size(), 6u);
    for (size_t t = 0; t < indices.size(); t += 3) {
        const float *a = &vertices[indices[t] * 3];
        const float *b = &vertices[indices[t + 1] * 3];
        const float *c = &vertices[indices[t + 2] * 3];
        // The z part of (b - a) x (c - a). Corners 0, 3, 2 give 0 * -0.75 - (-0.75 * 1) = 0.75,
        // facing +z; corners 0, 1, 2 would give -0.75.
        const float facing = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
        EXPECT_GT(facing, 0.0f) << "triangle " << t / 3 << " faces +z";
    }
}

TEST_F(ImageToMeshPlaceholderTest, TinyMeshSizeKeepsPixelUnits) {
    for (float meshSize : {0.0f, 1e-7f}) {
        ImageToMeshImpl mesher(Image(64, 48), 64, 48, 4);
        std::vector<float> vertices, normals;
        std::vector<uint32_t> indices;
        Vector3 size;
        mesher.Export3dMesh(vertices, normals, indices, meshSize, size);
        EXPECT_EQ(size.x, 64.0f) << meshSize;
        EXPECT_EQ(size.y, 48.0f) << meshSize;
        // The mesh stays centred without scaling: the left edge is at -64 / 2.
        EXPECT_EQ(vertices[0], -32.0f) << meshSize;
    }
}

TEST_F(ImageToMeshPlaceholderTest, OutputsAreAppendedWithIndicesAfterTheVerticesAlreadyThere) {
    ImageToMeshImpl mesher(Image(2, 2), 2, 2, 4);
    // Six floats are two vertices already present. Four more make 18 floats, and the new indices
    // must run from 2 to 5 instead of restarting at 0.
    std::vector<float> vertices(6, 0.0f), normals(6, 0.0f);
    std::vector<uint32_t> indices = {0, 1, 0};
    Vector3 size;
    mesher.Export3dMesh(vertices, normals, indices, 1.0f, size);
    EXPECT_EQ(vertices.size(), 18u);
    EXPECT_EQ(normals.size(), 18u);
    ASSERT_EQ(indices.size(), 9u);
    EXPECT_EQ(indices[3], 2u);
    EXPECT_EQ(*std::max_element(indices.begin(), indices.end()), 5u);
}

}  // namespace
