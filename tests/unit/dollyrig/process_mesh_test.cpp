// The whole mesh road of the camera mover on a prepared photo: the flat move, a matted small subject,
// the second layout's clone and the inpainter's failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/depth/depth_predictor.h"
#include "dollyrig/core/mesh/mesh_inpainter.h"
#include "dollyrig_test_support.h"
#include "platform/testing.h"
#include "prepared_photo.h"

namespace {

namespace pt = platform::testing;
using dollyrig_test::Logged;
using dollyrig_test::PreparedPhoto;
using namespace OHOS::Media::Camera;
using OHOS::Media::depth::DepthPredictor;

constexpr const char *kDepthModel = "/system/resource/media/photos/story/edit/depth_detector_model.ms";
constexpr const char *kInpaintModel = "/system/resource/media/effect/EffectResources/AIRemove/RemoveModel3";

class ProcessMeshTest : public ::testing::Test {
protected:
    // The reset comes first so that scripts, recorded calls and logs of an earlier test don't
    // reach this one. The two models must be in the scratch root before MakeMover runs, because it
    // expects both Initialize calls to return 0.
    void SetUp() override {
        pt::Reset();
        root_.MakeDir("/data/storage/el2/base");
        root_.Copy(dollyrig_test::RepositoryDeviceRoot() + kDepthModel, kDepthModel);
        root_.Copy(dollyrig_test::RepositoryDeviceRoot() + kInpaintModel, kInpaintModel);
    }
    void TearDown() override { pt::Reset(); }

    // Every network present; the renderer is only tested for presence, so any non-null pointer stands
    // for it.
    std::unique_ptr<CameraMover> MakeMover(DollyrigDeviceType type, int32_t moveType, bool inpainter = true) {
        // MeshInpainter gets the address of holder_, not the network itself, so the fixture has to
        // outlive the mover. A later call refills the same slot, which earlier movers of the test
        // also point to. With inpainter false in a fresh fixture the slot stays null.
        auto predictor = std::make_shared<DepthPredictor>();
        EXPECT_EQ(predictor->Initialize(nullptr, "./"), 0);
        if (inpainter) {
            holder_ = std::make_unique<RGBInpainter>();
            EXPECT_EQ(holder_->Initialize(), 0);
        }
        auto mesh = std::make_shared<MeshInpainter>(&holder_);
        // The aliasing constructor over an empty shared_ptr gives a non-null pointer that owns
        // nothing, so no deleter ever runs on the address of holder_. The pointer must not be
        // dereferenced.
        std::shared_ptr<MeshRenderImpl> renderer(std::shared_ptr<void>(), reinterpret_cast<MeshRenderImpl *>(&holder_));
        return std::make_unique<CameraMover>(predictor, mesh, renderer, nullptr, nullptr, nullptr, nullptr, "/files",
                                             28, 100, 100, 100, 100, type, 1.0f, moveType);
    }

    // Vertices lie as x, y, z triples, so index i % 3 == 1 is a y value. The search starts at -2,
    // below the allowed -1 to 1, so the first y replaces it. An ASSERT here leaves this helper
    // only; the calling test goes on.
    static void ExpectNormalised(const Mesh &mesh) {
        ASSERT_GT(mesh.vertexFloats, 0);
        float highest = -2.0f;
        for (int32_t i = 0; i < mesh.vertexFloats; ++i) {
            ASSERT_LE(std::fabs(mesh.vertices[i]), 1.0f) << i;
            if (i % 3 == 1) {
                highest = std::max(highest, mesh.vertices[i]);
            }
        }
        EXPECT_GT(highest, 0.0f);  // the photo's top rows point up
    }

    dollyrig_test::ScratchDeviceRoot root_;
    std::unique_ptr<RGBInpainter> holder_;
};

TEST_F(ProcessMeshTest, TheFlatMoveMeshesWithoutPredicting) {
    // Recording has to be on before the mover runs, or the loop at the end would find no calls to
    // check.
    pt::RecordCalls(true);
    auto mover = MakeMover(5, 3);
    ASSERT_EQ(mover->ProcessMesh(PreparedPhoto()), 0);
    // The long side of the 408 x 328 photo becomes 1024 and the rows follow: 328 * 1024 / 408 =
    // 823.2, cut to 823.
    ASSERT_EQ(mover->m_depth.rows, 823);
    ASSERT_EQ(mover->m_depth.cols, 1024);
    EXPECT_TRUE(std::all_of(mover->m_depth.data, mover->m_depth.data + 823 * 1024, [](float v) { return v == 1.0f; }));
    EXPECT_FLOAT_EQ(mover->m_dollyDepth, 1.0f);
    EXPECT_TRUE(Logged("Recorder", "m_dollyDepth = 1.000000"));
    EXPECT_TRUE(Logged("Recorder", "mesh texture height="));
    EXPECT_TRUE(Logged("Recorder", "PostProcessMesh m_mesh.m_zNear:"));
    EXPECT_FALSE(Logged("Recorder", "breakNumber"));  // the flat move skips the smoothing
    ExpectNormalised(mover->m_mesh);
    for (const auto &call : pt::Calls()) {
        EXPECT_EQ(call.fn.find("Predict"), std::string::npos) << call.fn;
    }
}

TEST_F(ProcessMeshTest, ASmallSubjectIsFlattenedBeforeTheMeshIsBuilt) {
    pt::ScriptFilter("MattingEFilter", dollyrig_test::FullSmallMaskScript());
    auto mover = MakeMover(5, 2);
    // The rectangle is the photo's coloured square: 100 * 100 of 408 * 328 pixels, about 7 percent
    // of the picture.
    mover->m_rects = {{154, 114, 100, 100, 0}};
    ASSERT_EQ(mover->ProcessMesh(PreparedPhoto()), 0);
    EXPECT_TRUE(Logged("Recorder", "Doing Small Matting, Matting class score is 0.900000"));
    EXPECT_TRUE(Logged("Recorder", "Replaced masked depth values with average: "));
    EXPECT_TRUE(Logged("Recorder", "breakNumber is "));
    EXPECT_TRUE(Logged("Recorder", "PostProcessMesh m_mesh.m_zNear:"));
    ExpectNormalised(mover->m_mesh);
}

TEST_F(ProcessMeshTest, TheSecondLayoutGetsItsCloneOrTheBuildFails) {
    auto mover = MakeMover(0, 3);
    mover->m_foldType = 3;
    mover->m_unfoldType = 3;
    mover->m_firstRectInfo = {0, 0, 408, 328, 408, 328, 96, 160, 204, 164, 3};
    // This rectangle covers rows 50 to 250 and columns 100 to 300, inside the 328 x 408 photo, so
    // the clone succeeds.
    mover->m_secondRectInfo = {100, 50, 200, 200, 200, 200, 160, 96, 200, 150, 3};
    ASSERT_EQ(mover->ProcessMesh(PreparedPhoto()), 0);
    ExpectNormalised(mover->m_mesh1);
    EXPECT_TRUE(Logged("Recorder", "PostProcessMesh m_mesh1.m_zNear:"));
    // Without this the first mover's PostProcessMesh lines would break the last check of the test.
    pt::ClearLogs();
    // A fresh mover: the build releases the colour network it used.
    auto outside = MakeMover(0, 3);
    outside->m_foldType = 3;
    outside->m_unfoldType = 3;
    outside->m_firstRectInfo = mover->m_firstRectInfo;
    outside->m_secondRectInfo = {100, 200, 200, 200, 200, 200, 160, 96, 200, 150, 3};  // rows 200-400
    EXPECT_EQ(outside->ProcessMesh(PreparedPhoto()), -1);
    const auto lines = dollyrig_test::LinesWith("Recorder", "big fold mesh1 error 0");
    ASSERT_EQ(lines.size(), 1U);
    // rfind with position 0 matches only at the start of the text, so this is a prefix test for
    // the error level and the method name.
    EXPECT_EQ(lines[0].text.rfind("[E] ProcessMesh : ", 0), 0U);
    EXPECT_FALSE(Logged("Recorder", "PostProcessMesh"));
}

TEST_F(ProcessMeshTest, FailuresOfTheDepthAndTheInpainter) {
    auto missing = MakeMover(5, 3, false);
    EXPECT_EQ(missing->ProcessMesh(PreparedPhoto()), -1);
    EXPECT_TRUE(Logged("Recorder", "mesh error 1"));

    // This mover has its inpainter, so the empty photo is what makes the call fail.
    auto empty = MakeMover(5, 3);
    EXPECT_EQ(empty->ProcessMesh(Mat<unsigned char>()), -1);
    EXPECT_FALSE(Logged("Recorder", "mesh error 0"));
}

}  // namespace
