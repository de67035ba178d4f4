// The camera mover's own state and the subject-rectangle functions.
#include "dollyrig/core/camera_mover.h"

#include <gtest/gtest.h>

#include <memory>

#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace {

using namespace OHOS::Media::Camera;

// The collaborators other than the inpainter and the rectangle list are null, so tests built on
// this mover stay with its own fields and that inpainter. The directory comes without a trailing
// slash, which the constructor test relies on.
std::unique_ptr<CameraMover> MakeMover(std::shared_ptr<DollyrigRectData> rects,
                                       std::shared_ptr<MeshInpainter> inpainter = nullptr,
                                       DollyrigDeviceType type = 0) {
    return std::make_unique<CameraMover>(nullptr, std::move(inpainter), nullptr, nullptr, nullptr, nullptr, rects,
                                         "/data/photo", 12, 100, 200, 300, 400, type, 0.75F, 0x23);
}

TEST(CameraMover, ConstructorCopiesTheRectanglesAndEndsTheDirectoryWithASlash) {
    auto rects = std::make_shared<DollyrigRectData>();
    rects->rects = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
    auto mover = MakeMover(rects);
    rects->rects.clear();  // the mover keeps its own copy
    ASSERT_EQ(mover->m_rects.size(), 2U);
    EXPECT_EQ(mover->m_rects[1].label, 10);
    EXPECT_EQ(mover->m_filesDir, "/data/photo/");
    EXPECT_EQ(mover->m_expandSize, 12);
    EXPECT_EQ(mover->m_videoWidth1, 300);
    EXPECT_EQ(mover->m_moveType, 0x23);
    EXPECT_EQ(mover->m_foldType, 3);
    // MakeMover passes neither 0.5 nor 1024, so these two are values the mover sets for itself.
    EXPECT_FLOAT_EQ(mover->m_dollyCenterX, 0.5F);
    EXPECT_FLOAT_EQ(mover->m_depthLongSide, 1024.0F);
    EXPECT_EQ(mover->m_lockImg.data, nullptr);
}

TEST(CameraMover, NullRectangleListGivesNoRectangles) { EXPECT_TRUE(MakeMover(nullptr)->m_rects.empty()); }

TEST(CameraMover, TerminateReachesTheMeshInpainter) {
    // Declared first so that it is destroyed after the inpainter, which is given its address.
    std::unique_ptr<RGBInpainter> holder;
    auto inpainter = std::make_shared<MeshInpainter>(&holder);
    // The shared pointer is copied in, so the test and the mover hold the same inpainter and its
    // flag can be read from here.
    auto mover = MakeMover(nullptr, inpainter);
    mover->ProcessTerminate(true);
    EXPECT_TRUE(mover->m_terminate.load());
    EXPECT_TRUE(inpainter->IsTerminated());
    mover->ProcessTerminate(false);
    EXPECT_FALSE(inpainter->IsTerminated());
    MakeMover(nullptr)->ProcessTerminate(true);  // without an inpainter only the flag is set
}

TEST(CameraMover, MoveTypeForMattingFollowsBothLayouts) {
    // Columns are fold type, unfold type and expected move type. The rows fit one rule: a 3 on
    // either side gives 3, otherwise the result counts the non-zero sides, so {0, 2} gives 1 and
    // {1, 2} gives 2.
    const int cases[][3] = {{0, 2, 1}, {1, 2, 2}, {3, 0, 3}, {0, 3, 3}, {0, 0, 0}, {2, 0, 1}, {2, 2, 2}};
    auto mover = MakeMover(nullptr);
    for (const auto &c : cases) {
        mover->m_foldType = c[0];
        mover->m_unfoldType = c[1];
        mover->UpdateTypeForMatting();
        EXPECT_EQ(mover->m_moveType, c[2]) << "fold " << c[0] << " unfold " << c[1];
    }
}

TEST(CameraMover, DollyCentreOfTheDrivingLayout) {
    auto mover = MakeMover(nullptr);
    // Four different values, so the result shows both which layout and which axis was read: unfold
    // type 0 takes the unfolded centre, 2 the folded one.
    mover->m_unfoldDollyCenterX = 0.1F;
    mover->m_unfoldDollyCenterY = 0.2F;
    mover->m_foldDollyCenterX = 0.7F;
    mover->m_foldDollyCenterY = 0.8F;
    mover->m_unfoldType = 0;
    mover->UpdateDollyCenter();
    EXPECT_FLOAT_EQ(mover->m_dollyCenterX, 0.1F);
    mover->m_unfoldType = 2;
    mover->UpdateDollyCenter();
    EXPECT_FLOAT_EQ(mover->m_dollyCenterY, 0.8F);
}

TEST(SubjectRects, ResizingNeverLeavesASideAtZero) {
    DollyrigRectData data;
    data.rects = {{1000, 2000, 300, 400, 9}, {15, 25, 1, 1, 1}};
    // 300 x 0.001 is 0.3 and would round to 0, so the side is raised to 1. Positions have no such
    // floor: 15 x 0.001 becomes 0.
    ResizedRectData(data, 0.001, 0.001);
    EXPECT_EQ(data.rects[0].x, 1);
    EXPECT_EQ(data.rects[0].y, 2);
    EXPECT_EQ(data.rects[0].width, 1);
    EXPECT_EQ(data.rects[0].height, 1);
    EXPECT_EQ(data.rects[0].label, 9);
    ResizedRectData(data, 2.5, 1.5);  // halves away from zero
    EXPECT_EQ(data.rects[1].x, 0);    // 0 stays 0
    DollyrigRectData halves;
    halves.rects = {{1, 3, 1, 1, 0}};
    // Both products end in exactly .5, where rounding to even would give 2 and 4 instead of 3 and
    // 5.
    ResizedRectData(halves, 2.5, 1.5);
    EXPECT_EQ(halves.rects[0].x, 3);      // 2.5
    EXPECT_EQ(halves.rects[0].y, 5);      // 4.5
    EXPECT_EQ(halves.rects[0].width, 3);  // 2.5
}

TEST(SubjectRects, ClippingKeepsOnlyRectanglesInsideTheImage) {
    DollyrigRectData data;
    data.rects = {
        {-50, 10, 40, 10, 1},  // wholly left of the image
        {10, -30, 10, 20, 2},  // wholly above
        {90, 10, 30, 20, 3},   // straddles the right edge
        {-5, -5, 20, 20, 4},   // straddles the top-left corner
        {100, 10, 5, 5, 5},    // starts at the right edge
    };
    // The survivors keep their input order. The third ends at 90 + 30 = 120 and is cut to 100,
    // leaving width 10; the fourth ends at -5 + 20 = 15, so moving its corner to 0 leaves 15.
    const auto kept = adjustAllRects(data, 100, 80);
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[0].x, 90);
    EXPECT_EQ(kept[0].width, 10);
    EXPECT_EQ(kept[0].label, 3);
    EXPECT_EQ(kept[1].x, 0);
    EXPECT_EQ(kept[1].y, 0);
    EXPECT_EQ(kept[1].width, 15);
    EXPECT_EQ(kept[1].height, 15);
    // A single rectangle cannot be dropped from a list, so a non-positive width marks it as
    // outside.
    const DollyrigRect outside = adjustRect({-50, 10, 40, 10, 1}, 100, 80);
    EXPECT_LE(outside.width, 0);
}

}  // namespace
