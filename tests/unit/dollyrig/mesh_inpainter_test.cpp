// The mesh inpainter's driver: argument codes, termination, busy callers, the working image and the
// release of every buffer, also after a failed allocation.
#include "dollyrig/core/mesh/mesh_inpainter.h"

#include <gtest/gtest.h>

#include <string>

#include "dollyrig_test_support.h"
#include "mesh_test_support.h"

namespace {

namespace pt = platform::testing;
using namespace OHOS::Media::Camera;
using dollyrig_test::GreyPhoto;
using dollyrig_test::StepDepth;

// The tests run Process from end to end, or ProcessInit alone for the working size, and judge the
// outcome by its code: 0 for success, 1 for missing input, 2 for unusable sizes or channels, 4 for
// failed allocations or buffers already in use, 5 for the depth inpainter and 7 for termination.
class MeshInpainterTest : public dollyrig_test::MeshFixture {};

TEST_F(MeshInpainterTest, ArgumentCodes) {
    struct Case {
        const char *name;
        Mat<unsigned char> image;
        Mat<float> depth;
        bool withMesh;
        uint32_t code;
    };
    Mat<unsigned char> oneChannel;
    ASSERT_EQ(oneChannel.Create(8, 8, 1, FORMAT_GRAY), 0);
    Mat<float> threeChannels;
    ASSERT_EQ(threeChannels.Create(8, 8, 3, FORMAT_BGR), 0);
    // Each row breaks one argument and leaves the others valid, so the code can only come from
    // that one. A side of 2 is too small, and 65536 is one more than a uint16_t can hold.
    Case cases[] = {
        {"no image data", Mat<unsigned char>(), StepDepth(8, 8, 4), true, 1},
        {"no depth data", GreyPhoto(8, 8), Mat<float>(), true, 1},
        {"no mesh", GreyPhoto(8, 8), StepDepth(8, 8, 4), false, 1},
        {"image of 2 rows", GreyPhoto(2, 8), StepDepth(8, 8, 4), true, 2},
        {"image of 2 columns", GreyPhoto(8, 2), StepDepth(8, 8, 4), true, 2},
        {"depth of 2 rows", GreyPhoto(8, 8), StepDepth(2, 8, 4), true, 2},
        {"depth of 2 columns", GreyPhoto(8, 8), StepDepth(8, 2, 1), true, 2},
        {"1-channel image", oneChannel, StepDepth(8, 8, 4), true, 2},
        {"3-channel depth", GreyPhoto(8, 8), threeChannels, true, 2},
        {"depth side of 65536", GreyPhoto(8, 8), StepDepth(3, 65536, 4), true, 2},
        {"step scene", GreyPhoto(8, 8), StepDepth(8, 8, 4), true, 0},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A finished call may have released the network, and without one the next case would
        // answer 1 whatever its arguments are.
        Refill();
        Mesh mesh;
        EXPECT_EQ(inpainter_.Process(inpainter_.Config(), c.image, c.depth, c.withMesh ? &mesh : nullptr), c.code);
    }
}

TEST_F(MeshInpainterTest, MissingNetworkAndFilledMeshes) {
    MeshConfig config;
    const Mat<unsigned char> photo = GreyPhoto(8, 8);
    const Mat<float> depth = StepDepth(8, 8, 4);
    Mesh mesh;
    // Two ways to lack a network: here there is no holder at all, while below the holder exists
    // but is empty. Both answer 1.
    MeshInpainter noHolder(nullptr);
    EXPECT_EQ(noHolder.Process(config, photo, depth, &mesh), 1u);
    holder_.reset();
    EXPECT_EQ(inpainter_.Process(config, photo, depth, &mesh), 1u);

    Refill();
    // The network has to outlive the four calls below, or the later ones would answer 1 instead of
    // 4.
    config.releaseInpainter = 0;
    // One buffer is set per round, so a mesh that already holds any single one of the four must be
    // refused.
    for (int part = 0; part < 4; ++part) {
        SCOPED_TRACE(part);
        Mesh filled;
        if (part == 0) filled.texture.data = new uint8_t[4];
        if (part == 1) filled.vertices = new float[3];
        if (part == 2) filled.texCoords = new float[2];
        if (part == 3) filled.triangles = new uint32_t[3];
        EXPECT_EQ(inpainter_.Process(config, photo, depth, &filled), 4u);
    }
}

TEST_F(MeshInpainterTest, TerminateBeforeTheCallThenRunsAgain) {
    MeshConfig config;
    config.releaseInpainter = 0;
    const Mat<unsigned char> photo = GreyPhoto(64, 64);
    const Mat<float> depth = StepDepth(64, 64, 32);
    Mesh mesh;
    inpainter_.SetTerminate(true);
    EXPECT_EQ(inpainter_.Process(config, photo, depth, &mesh), 7u);
    // No SetTerminate(false) in between: the request is used up by the call that it stopped.
    EXPECT_EQ(inpainter_.Process(config, photo, depth, &mesh), 0u);
    EXPECT_NE(holder_, nullptr);  // releaseInpainter 0 keeps the network
}

TEST_F(MeshInpainterTest, StagesRunInOrderAndTheNetworkIsReleased) {
    MeshConfig config;
    Mesh mesh;
    // The default config releases the network after the call, which the null holder_ below
    // confirms.
    ASSERT_EQ(inpainter_.Process(config, GreyPhoto(64, 64), StepDepth(64, 64, 32), &mesh), 0u);
    EXPECT_GT(mesh.vertexFloats, 0);  // the last stage wrote the mesh
    EXPECT_NE(mesh.texture.data, nullptr);
    EXPECT_EQ(holder_, nullptr);
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "Destroy RGBInpainter"));
    EXPECT_EQ(inpainter_.Layers().data, nullptr);  // released after the call
    EXPECT_EQ(inpainter_.Base().data, nullptr);
}

TEST_F(MeshInpainterTest, FailedAllocationsAnswer4AndReleaseEverything) {
    MeshConfig config;
    config.releaseInpainter = 0;
    const Mat<unsigned char> photo = GreyPhoto(64, 64);
    const Mat<float> depth = StepDepth(64, 64, 32);
    int failures = 0;
    // Each round lets `skip` allocations pass and makes the next one fail, which walks the failure
    // through the whole run. The loop ends once a run has fewer allocations than that and
    // succeeds; 64 is just an upper bound.
    for (int skip = 0; skip < 64; ++skip) {
        pt::ClearFaults();
        pt::InjectFault(kAllocFaultPoint, {skip, 1, std::nullopt});
        Mesh mesh;
        const uint32_t code = inpainter_.Process(config, photo, depth, &mesh);
        // The three buffers are checked before the code is looked at, so they must be gone after a
        // success as well.
        EXPECT_EQ(inpainter_.Layers().data, nullptr);
        EXPECT_EQ(inpainter_.Base().data, nullptr);
        EXPECT_EQ(inpainter_.Image().data, nullptr);
        if (code == 0) break;
        // Inside the depth inpainter any failure, a refused allocation too, reads as the network's (5).
        EXPECT_TRUE(code == 4u || code == 5u) << "allocation " << skip << " code " << code;
        ++failures;
    }
    EXPECT_GE(failures, 5) << "image, depth, base, disparity, visit mask, layers and nodes each fail once";
}

TEST_F(MeshInpainterTest, WorkingImageIsAtMost4096) {
    struct Case {
        int rows, cols;
        uint16_t workRows, workCols;
    };
    // The longer side is brought down to 4096 and the other follows: 3000 x 4096 / 5000 = 2457.6
    // becomes 2458. In the 3 x 5000 case the short side would be 2.46, yet it stays at 3.
    const Case cases[] = {
        {5000, 3000, 4096, 2458}, {4096, 4096, 4096, 4096}, {3, 5000, 3, 4096}, {3000, 5000, 2458, 4096}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
        ASSERT_EQ(inpainter_.ProcessInit(GreyPhoto(c.rows, c.cols), StepDepth(16, 10, 5)), 0u);
        EXPECT_EQ(inpainter_.WorkingRows(), c.workRows);
        EXPECT_EQ(inpainter_.WorkingCols(), c.workCols);
        EXPECT_EQ(inpainter_.Image().count, uint32_t{c.workRows} * c.workCols * 3);
        EXPECT_EQ(inpainter_.Creator().srcRows, c.rows);  // the source size stays for the intrinsics
        EXPECT_EQ(inpainter_.Creator().srcCols, c.cols);
        EXPECT_EQ(inpainter_.Creator().depthRows, 16);
        EXPECT_EQ(inpainter_.Creator().depthCols, 10);
        EXPECT_EQ(inpainter_.Image().data[0], 200);
        // Without this the next ProcessInit would answer 4, as the last lines of the test show.
        inpainter_.Release();
    }
    EXPECT_EQ(inpainter_.ProcessInit(GreyPhoto(8, 8), StepDepth(8, 8, 4)), 0u);
    EXPECT_EQ(inpainter_.ProcessInit(GreyPhoto(8, 8), StepDepth(8, 8, 4)), 4u);  // buffers already in use
    // The refused second call also releases the buffers of the first, so nothing is left to clean
    // up.
    EXPECT_EQ(inpainter_.Base().data, nullptr);
}

}  // namespace
