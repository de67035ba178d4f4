// The layered mesh's later stages on small scenes: the whole step scene from photo to textured mesh,
// the continuity filter and growth limit, the colour stage's mask and blends, the faces of a cell, the
// texture atlas and the mesh's capacity and intrinsics failures.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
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

// Adds nothing to MeshFixture. TEST_F takes its suite name from the class, so the type keeps these
// tests in a suite apart from CraftedLayersTest below.
class MeshStagesTest : public MeshFixture {};

// The texture byte of atlas pixel (row, col), channel k.
uint8_t Texel(const Mesh &mesh, uint32_t row, uint32_t col, int k) {
    // The atlas is row-major with four bytes per texel. Widening the row to size_t first keeps the
    // product out of 32-bit arithmetic. Row and column are not checked, so callers stay within
    // texture.width and texture.height.
    return mesh.texture.data[(size_t{row} * mesh.texture.width + col) * 4 + k];
}

// The counts follow from the grid. The base has 64 x 64 = 4096 vertices. The layer has 64 rows of
// 34 columns, 2176 vertices, and so 2 x 63 x 33 = 4158 triangles. An uncut base would have 2 x 63
// x 63 = 7938 triangles; the 252 fewer expected here equal two columns of cells, the surface being
// torn at the depth step.
TEST_F(MeshStagesTest, StepSceneBecomesATexturedLayeredMesh) {
    // The field of view is shared state outside the config, and the vertex positions checked at
    // the end hold for the default one, so it is stored before Process.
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
    // An index at or past the vertex count would make a draw read beyond the vertex array, so each
    // one is checked against the 6276 vertices.
    for (int i = 0; i < mesh.indexCount; ++i) ASSERT_LT(mesh.triangles[i], 6276u) << i;
    for (int i = 0; i < mesh.texCoordFloats; ++i) {
        ASSERT_GE(mesh.texCoords[i], 0.0f) << i;
        ASSERT_LE(mesh.texCoords[i], 1.0f) << i;
    }
    // The 64 photo columns plus a patch that starts at column 64 give a width of 128; the patch is
    // no taller than the photo, so the height stays 64.
    ASSERT_EQ(mesh.texture.width, 128u);
    ASSERT_EQ(mesh.texture.height, 64u);
    // Columns 32-36 take the network's 127.5 with weights 1, 1, 0.75, 0.5, 0.25; the patch sits at (0, 64).
    const uint8_t blended[] = {128, 128, 146, 164, 182};
    // The blend is photo x (1 - weight) + network x weight, rounded: at weight 0.75, 200 x 0.25 +
    // 127.5 x 0.75 = 145.6, which gives 146. The blended columns are expected in the photo part of
    // the atlas too, while the patch holds the unblended network colour in its first 37 columns
    // and the photo's 200 after them.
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
    // The background quad is appended last, so its four vertices start at float 3 x 6272. It lies
    // at 4.01, just behind the far depth of 4, and its extent is the corner ratio of the base
    // scaled by that depth: 0.4921876 x 4.01 = 1.973672.
    const float *background = mesh.vertices + 3 * (vertices - 4);
    const float signs[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(background[3 * i], signs[i][0] * 1.973672f, 1e-5f);
        EXPECT_NEAR(background[3 * i + 1], signs[i][1] * 1.973672f, 1e-5f);
        EXPECT_NEAR(background[3 * i + 2], 4.01f, 1e-6f);
    }
}

// The step goes from depth 1 on the left to 4 on the right, so the hidden surface behind the near
// side settles near sqrt(1 x 4) = 2.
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
            // The box of the partial matrix is in photo coordinates but At counts from the box's
            // own corner, hence the subtraction of top and left.
            const float v = d.At(r - d.top, c - d.left);
            EXPECT_GT(v, 1.0f);
            EXPECT_LE(v, 4.0f);
            // The mean is only expected well away from the step at column 32; closer to it the
            // test accepts any depth above 1 and up to 4.
            if (c < 16) {
                EXPECT_NEAR(v, 2.0f, 0.02f) << r << "," << c;
            }
        }
    }
    // Growth must have covered the whole near half, not just a band beside the step. The status is
    // tested as a bit, so other flags on the node do not matter.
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
    // 99 is none of the results expected here, so a worker that never stored its answer would
    // show. The value is read only after the join.
    uint32_t first = 99;
    Mesh firstMesh;
    std::thread worker([&] { first = inpainter_.Process(config, photo, depth, &firstMesh); });
    // Once a prediction is held, the first call is known to be inside Process, which makes the
    // busy answer of the second call independent of thread timing.
    ASSERT_TRUE(pt::WaitForHeldPredictions(1, 10000));
    Mesh second;
    EXPECT_EQ(inpainter_.Process(config, photo, depth, &second), 8u);
    // The flag is set while the prediction is still held. In the reverse order the first call
    // could run to its end and answer 0 instead of 7.
    inpainter_.SetTerminate(true);
    pt::HoldInference(false);
    worker.join();
    EXPECT_EQ(first, 7u);
    Mesh third;
    // The test does not clear the terminate flag, so this success shows that a stop request does
    // not carry over into the next Process call.
    EXPECT_EQ(inpainter_.Process(config, photo, depth, &third), 0u);
}

// A layer over rows and columns [0, side) whose nodes are all free; nodes are then set by the test.
class CraftedLayersTest : public MeshFixture {
protected:
    // ProcessInit supplies the photo and depth the later stages read; the layers are then created
    // by hand in place of grown ones, each with a box over the full side x side area.
    void Init(int side, int layers) {
        ASSERT_EQ(inpainter_.ProcessInit(GreyPhoto(side, side), StepDepth(side, side, side / 2)), 0u);
        ASSERT_TRUE(inpainter_.Layers().Create(static_cast<uint32_t>(layers), 1, 1));
        for (int i = 0; i < layers; ++i) {
            ASSERT_EQ(Layer(i).Create(0, 0, static_cast<uint16_t>(side), static_cast<uint16_t>(side)), 0u);
        }
    }
    RegionGrowLayer &Layer(int i) { return inpainter_.Layers().data[i]; }
    static void Set(RegionGrowLayer &layer, uint32_t r, uint32_t c, uint8_t status, uint8_t growIdx) {
        layer.Node(r, c).status = status;
        layer.Node(r, c).growIdx = growIdx;
    }
    // Gives the whole layer one constant depth. Create only receives the size, so bottom and right
    // are set by hand; the crafted boxes start at 0, which lets them serve as height and width as
    // well.
    static void Depth(RegionGrowLayer &layer, float value) {
        PartialMatrix<float> &d = layer.depth;
        ASSERT_TRUE(d.Create(layer.box.bottom, layer.box.right, 1));
        d.bottom = layer.box.bottom;
        d.right = layer.box.right;
        for (uint32_t i = 0; i < d.count; ++i) d.data[i] = value;
    }
};

// A step of 0 marks a seed. Node (2, 2) at step 1 touches the seed at (1, 1) only diagonally and
// stays, so diagonal neighbours count in the chain.
TEST_F(CraftedLayersTest, ContinuityFilterReleasesNodesWithoutAChainFromASeed) {
    Init(8, 2);
    Set(Layer(0), 1, 1, kNodeInpaint, 0);
    Set(Layer(0), 2, 2, kNodeInpaint, 1);
    Set(Layer(0), 3, 3, kNodeInpaint, 3);  // its only inpaint neighbour grew at step 1
    Set(Layer(1), 4, 4, kNodeInpaint, 2);  // no seed at all
    ASSERT_EQ(inpainter_.GrowFilterContinuous(nullptr), 0u);
    EXPECT_FALSE(Layer(1).Empty());
    EXPECT_EQ(Layer(1).Node(4, 4).status, kNodeFree);
    // The next pass finds the layer without inpaint nodes and empties it.
    ASSERT_EQ(inpainter_.GrowFilterContinuous(nullptr), 0u);
    EXPECT_EQ(Layer(0).Node(1, 1).status, kNodeInpaint);
    EXPECT_EQ(Layer(0).Node(2, 2).status, kNodeInpaint);
    EXPECT_EQ(Layer(0).Node(3, 3).status, kNodeFree);
    // Releasing a node changes its status alone; the growth step stays behind, so growIdx means
    // nothing without looking at the status.
    EXPECT_EQ(Layer(0).Node(3, 3).growIdx, 3);
    EXPECT_TRUE(Layer(1).Empty());
    EXPECT_EQ(Layer(1).box.bottom, 0);

    // Three flags for two layers do not match, and the call answers 2 instead of reading them.
    std::vector<bool> wrongSize(3, true);
    EXPECT_EQ(inpainter_.GrowFilterContinuous(&wrongSize), 2u);
}

// Earlier and later are the places of the layers, 0 and 1, not their growth order: in the third
// case the later layer reached the pixel at step 4, before the other's step 8. The last case shows
// that growing first is not enough, since the layer that did so lies nearer and both keep the
// pixel.
TEST_F(CraftedLayersTest, GrowthLimitSettlesAPixelBothLayersWant) {
    const struct {
        uint8_t earlier, later;
        float earlierDepth, laterDepth;
        bool earlierKeeps, laterKeeps;
    } cases[] = {
        {8, 12, 2.0f, 2.0f, true, false},  // the later one grew later, past the smallest step
        {8, 9, 2.0f, 2.0f, true, true},    // below growthLimitMinStep
        {8, 4, 2.0f, 3.0f, false, true},   // the later one grew first and lies deeper
        {8, 4, 3.0f, 2.0f, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.earlier) + " vs " + std::to_string(c.later));
        Init(8, 2);
        Set(Layer(0), 3, 3, kNodeInpaint, c.earlier);
        Set(Layer(1), 3, 3, kNodeInpaint, c.later);
        Depth(Layer(0), c.earlierDepth);
        Depth(Layer(1), c.laterDepth);
        bool aChanged = false, bChanged = false;
        inpainter_.GrowthLimitModifyLayer(Layer(0), Layer(1), aChanged, bChanged);
        EXPECT_EQ(Layer(0).Node(3, 3).status == kNodeInpaint, c.earlierKeeps);
        EXPECT_EQ(Layer(1).Node(3, 3).status == kNodeInpaint, c.laterKeeps);
        EXPECT_EQ(aChanged, !c.earlierKeeps);
        EXPECT_EQ(bChanged, !c.laterKeeps);
        // Each case runs Init again on the same inpainter, so the state of this one is released
        // first.
        inpainter_.Release();
    }
}

// Three layers leave 12 - 3 = 9 patches, six reach the floor exactly, and eight would leave 4 but
// are raised to 6.
TEST(PatchBudgetTest, TwelveLessTheLayersButAtLeastSix) {
    const uint32_t layers[] = {0, 1, 3, 6, 8};
    const unsigned short budgets[] = {12, 11, 9, 6, 6};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MeshInpainter::RgbPatchBudget(layers[i]), budgets[i]) << layers[i];
}

// The expected weight falls by a quarter per growth step, (5 - growIdx) / 4: step 1 gives 1, step
// 2 gives 0.75, step 4 gives 0.25. From step 5 on nothing is left to blend, so the pixel is
// unmasked and goes to the network as known colour.
TEST_F(CraftedLayersTest, FarContextIsKnownColourAndNearContextBlends) {
    const struct {
        uint8_t growIdx;
        unsigned char mask;
        size_t blends;
        float weight;
    } cases[] = {{5, 0, 0, 0}, {6, 0, 0, 0}, {4, 255, 1, 0.25f}, {2, 255, 1, 0.75f}, {1, 255, 1, 1.0f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int{c.growIdx});
        Init(8, 1);
        RegionGrowLayer &layer = Layer(0);
        for (uint32_t r = 0; r < 8; ++r) {
            for (uint32_t col = 0; col < 8; ++col) Set(layer, r, col, kNodeContext, 9);
        }
        // Pixel (i, j) of an equal-sized photo reads the nodes (i..i + 1, j..j + 1): pixels 2..4 see the block.
        for (uint32_t r = 3; r < 5; ++r) {
            for (uint32_t col = 3; col < 5; ++col) Set(layer, r, col, kNodeContext, c.growIdx);
        }
        layer.texBox = BoxRect{0, 0, 8, 8};
        inpainter_.RgbInpaintOnceInitShape(layer);
        Matrix<float> input;
        Matrix<unsigned char> mask;
        ASSERT_TRUE(input.Create(8, 8, 3));
        ASSERT_TRUE(mask.Create(8, 8, 1));
        std::vector<DataWithPos<float>> blend;
        inpainter_.RgbInpaintOnceFillInput(layer, input, mask, blend);
        EXPECT_EQ(mask.At(3, 3), c.mask);
        // The 2 x 2 block of nodes touches 3 x 3 pixels. Pixel (2, 2) reads one node of the block
        // and three at step 9 yet has the same weight as (3, 3), so the smallest step among the
        // four nodes decides.
        ASSERT_EQ(blend.size(), 9 * c.blends);
        for (const auto &entry : blend) {
            EXPECT_FLOAT_EQ(entry.val, c.weight);
            // A position packs two 16-bit coordinates into one integer. The block is symmetric, so
            // this check does not tell which half is the row.
            EXPECT_GE(entry.pos >> 16, 2u);
            EXPECT_LE(entry.pos >> 16, 4u);
            EXPECT_GE(entry.pos & 0xFFFF, 2u);
            EXPECT_LE(entry.pos & 0xFFFF, 4u);
        }
        EXPECT_EQ(mask.At(0, 0), 0);
        // The network input is the photo scaled to the range 0 to 1.
        EXPECT_FLOAT_EQ(input.data[0], 200.0f / 255.0f);
        inpainter_.Release();
    }
}

TEST_F(CraftedLayersTest, QuarterBlendOfTheNetworkColourAndTermination) {
    Init(8, 1);
    RegionGrowLayer &layer = Layer(0);
    for (uint32_t r = 0; r < 8; ++r) {
        for (uint32_t col = 0; col < 8; ++col) Set(layer, r, col, kNodeContext, 9);
    }
    for (uint32_t r = 3; r < 5; ++r) {
        for (uint32_t col = 3; col < 5; ++col) Set(layer, r, col, kNodeContext, 4);
    }
    // The one inpaint node masks pixel (0, 0) without a blend entry: the network's colour goes
    // into the layer's own patch as 128, while the photo keeps its 200.
    Set(layer, 0, 0, kNodeInpaint, 0);
    layer.texBox = BoxRect{0, 0, 8, 8};
    unsigned short budget = 12;
    ASSERT_EQ(inpainter_.RgbInpaintOnce(layer, budget), 0u);
    // 75 % of the photo's 200 and 25 % of the network's 127.5.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(inpainter_.Image().data[(3 * 8 + 3) * 3 + k], 182);
    EXPECT_EQ(inpainter_.Image().data[0], 200);  // masked but not blended
    EXPECT_EQ(layer.rgb.data[0], 128);

    layer.rgb.Free();
    inpainter_.SetTerminate(true);
    EXPECT_EQ(inpainter_.RgbInpaintOnce(layer, budget), 7u);
    inpainter_.SetTerminate(false);
    // A stopped call must leave the photo alone. A second blend would have taken 182 x 0.75 +
    // 127.5 x 0.25 to 168.
    EXPECT_EQ(inpainter_.Image().data[(3 * 8 + 3) * 3], 182);
}

// The cases fix the order of the six flags: q0-q1, q2-q3, q0-q2, q1-q3, q0-q3, q1-q2. A triangle
// appears only when its three sides are valid, so the two diagonals alone give none. The squared
// diagonals are 2 for q1-q2 and 4.5 for q0-q3. The triangles listed share one winding, so the
// order of their indices matters as well as the set.
TEST(MeshFacesTest, ValidEdgesChooseTheTriangles) {
    // A unit quad in the plane z = 1, q3 pushed away so that the q0-q3 diagonal is the longer one.
    const float vertices[] = {0, 0, 1, 1, 0, 1, 0, 1, 1, 1.5f, 1.5f, 1};
    FaceNbrIdx q{0, 1, 2, 3};
    const struct {
        FaceEdgeValid valid;
        std::vector<int> triangles;
    } cases[] = {
        {{true, true, true, true, true, true}, {0, 2, 1, 3, 1, 2}},   // shorter diagonal q1-q2
        {{true, false, true, false, false, true}, {0, 2, 1}},         // three vertices: t1 alone
        {{false, true, false, true, false, true}, {3, 1, 2}},         // t2 alone
        {{true, true, true, true, true, false}, {3, 1, 0, 0, 2, 3}},  // only q0-q3
        {{false, true, true, false, true, false}, {0, 2, 3}},         // t4 alone
        {{false, false, false, false, true, true}, {}},
    };
    for (const auto &c : cases) {
        // Filled with -1, which is no vertex index, so a count larger than the number of slots
        // written would show in the comparison.
        int triangles[6] = {-1, -1, -1, -1, -1, -1};
        unsigned count = 0;
        FaceEdgeValid valid = c.valid;
        MeshInpainter::GetFaces(valid, vertices, q, triangles, count);
        ASSERT_EQ(count * 3, c.triangles.size());
        EXPECT_EQ(std::vector<int>(triangles, triangles + 3 * count), c.triangles);
    }
    // Equal diagonals split along q0-q3.
    const float square[] = {0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1};
    int triangles[6];
    MeshInpainter::GetFacesAllIdxesValid(square, triangles, q);
    EXPECT_EQ(std::vector<int>(triangles, triangles + 6), (std::vector<int>{3, 1, 0, 0, 2, 3}));
}

// Patches stack downwards in a column to the right of the 64 x 64 photo until one would pass its
// height. The third fits below the second, 30 + 20 = 50, and being narrower (5 against 12) does
// not widen the atlas.
TEST_F(CraftedLayersTest, TallPatchStartsANewAtlasColumn) {
    Init(64, 3);
    const uint16_t heights[] = {40, 30, 20};
    const uint16_t widths[] = {10, 12, 5};
    for (int i = 0; i < 3; ++i) {
        Layer(i).patchHeight = heights[i];
        Layer(i).patchWidth = widths[i];
        Layer(i).patchBox = BoxRect{0, 0, heights[i], widths[i]};
    }
    uint32_t height = 0, width = 0;
    inpainter_.LayersToMeshInitTextureGetPos(height, width);
    EXPECT_EQ(height, 64u);
    EXPECT_EQ(width, 64u + 10 + 12);
    EXPECT_EQ(Layer(0).atlasX, 64);
    EXPECT_EQ(Layer(0).atlasY, 0);
    EXPECT_EQ(Layer(1).atlasX, 74);  // 40 + 30 > 64: a new column at the atlas width
    EXPECT_EQ(Layer(1).atlasY, 0);
    EXPECT_EQ(Layer(2).atlasX, 74);
    EXPECT_EQ(Layer(2).atlasY, 30);
}

// Without a depth step no layer is added: 6 x 8 vertices and 2 x 5 x 7 triangles, plus the
// background's four and two. The unequal sides would expose swapped rows and columns.
TEST_F(MeshStagesTest, FlatMapIsTheBaseSurfaceAndTheBackground) {
    MeshConfig config;
    Mesh mesh;
    const Mat<float> flat = dollyrig_test::DepthMap(6, 8, [](int, int) { return 2.0f; });
    ASSERT_EQ(inpainter_.Process(config, GreyPhoto(6, 8), flat, &mesh), 0u);
    EXPECT_EQ(mesh.vertexFloats / 3, 8 * 6 + 4);
    EXPECT_EQ(mesh.indexCount / 3, 2 * 7 * 5 + 2);
    EXPECT_EQ(mesh.texture.width, 8u);
    EXPECT_EQ(mesh.texture.height, 6u);
}

TEST_F(MeshStagesTest, IntrinsicsBoxesOutsideTheSourceAnswer2) {
    const Mat<float> flat = dollyrig_test::DepthMap(64, 64, [](int, int) { return 2.0f; });
    MeshConfig config;
    config.releaseInpainter = 0;
    // The box is top, left, bottom, right, so it asks for 65 rows of a photo that has 64.
    config.cropBox = BoxRect{0, 0, 65, 64};
    Mesh cropped;
    EXPECT_EQ(inpainter_.Process(config, GreyPhoto(64, 64), flat, &cropped), 2u);
    EXPECT_TRUE(dollyrig_test::Logged("Dollyrig", "ReprojectClone GenIntrinsicsInv failure, minX:0, maxX:64"));
    // The crop is reset so that the border alone decides the next two answers: 32 on each side
    // uses up all 64 pixels, 31 leaves 2.
    config.cropBox = BoxRect{};
    config.border = 32;
    Mesh bordered;
    EXPECT_EQ(inpainter_.Process(config, GreyPhoto(64, 64), flat, &bordered), 2u);
    config.border = 31;
    Mesh inside;
    EXPECT_EQ(inpainter_.Process(config, GreyPhoto(64, 64), flat, &inside), 0u);
}

}  // namespace
