// Region growing and layer merging: the step scene's layer node by node, the growth rules on hand-made
// layers, and the merge rules on hand-made pairs of layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mesh_test_support.h"

namespace {

using namespace OHOS::Media::Camera;
using dollyrig_test::DepthMap;
using dollyrig_test::StepDepth;

class MeshLayersTest : public dollyrig_test::MeshFixture {
protected:
    // A flat map of the given size, so that base and sizes exist for hand-made layers.
    void FlatScene(int rows, int cols) {
        Edges(DepthMap(rows, cols, [](int, int) { return 2.0f; }));
    }

    static void Set(RegionGrowLayer &layer, uint32_t r, uint32_t c, uint8_t status, uint8_t growIdx) {
        RegionGrowNode &node = layer.Node(r, c);
        node.status = status;
        node.growIdx = growIdx;
    }
    // Two hand-made layers over the same 6 x 6 box of a flat 8 x 8 scene, both fully free.
    void TwoLayers() {
        FlatScene(8, 8);
        ASSERT_TRUE(inpainter_.Layers().Create(2, 1, 1));
        ASSERT_EQ(A().Create(0, 0, 6, 6), 0u);
        ASSERT_EQ(B().Create(1, 1, 7, 7), 0u);
    }
    RegionGrowLayer &A() { return inpainter_.Layers().data[0]; }
    RegionGrowLayer &B() { return inpainter_.Layers().data[1]; }
    static uint8_t StatusOf(RegionGrowLayer &layer, uint32_t r, uint32_t c) { return layer.Node(r, c).status; }
};

constexpr uint8_t kInpaint = kNodeInpaint;
constexpr uint8_t kContext = kNodeContext;

TEST_F(MeshLayersTest, StepSceneLayerNodeByNode) {
    Layers(StepDepth(64, 64, 32));
    ASSERT_EQ(inpainter_.Layers().count, 1u);
    RegionGrowLayer &layer = inpainter_.Layers().data[0];
    EXPECT_EQ(layer.box.top, 0);  // the margin of 100 clipped to the image
    EXPECT_EQ(layer.box.left, 0);
    EXPECT_EQ(layer.box.bottom, 64);
    EXPECT_EQ(layer.box.right, 64);
    for (uint32_t r = 0; r < 64; ++r) {
        for (uint32_t c = 0; c < 64; ++c) {
            const RegionGrowNode &node = layer.Node(r, c);
            EXPECT_EQ(node.y, r);
            EXPECT_EQ(node.x, c);
            if (c < 32) {
                EXPECT_EQ(node.status, kInpaint) << r << ", " << c;
                EXPECT_EQ(node.growIdx, 31 - c) << r << ", " << c;
            } else {
                EXPECT_EQ(node.status, kContext) << r << ", " << c;  // never across the cut
                EXPECT_EQ(node.growIdx, c - 32) << r << ", " << c;
            }
        }
    }
}

TEST_F(MeshLayersTest, BoxesKeepTheirMarginInsideTheImage) {
    // A near square in the middle of a 240 x 240 far plane: its far-side ring spans rows and columns
    // 109-140, so the box reaches 9 .. 240 (clipped) on both axes.
    Layers(DepthMap(240, 240, [](int r, int c) { return r >= 110 && r < 140 && c >= 110 && c < 140 ? 1.0f : 4.0f; }));
    ASSERT_GE(inpainter_.Layers().count, 1u);
    const BoxRect box = inpainter_.Layers().data[0].box;
    EXPECT_EQ(box.top, 9);
    EXPECT_EQ(box.left, 9);
    EXPECT_EQ(box.bottom, 240);
    EXPECT_EQ(box.right, 240);
}

TEST_F(MeshLayersTest, FlatAndShortScenesGrowNoLayer) {
    Layers(DepthMap(30, 30, [](int, int) { return 3.0f; }));
    EXPECT_EQ(inpainter_.Layers().count, 0u);
    inpainter_.Release();
    Layers(StepDepth(19, 64, 32));
    EXPECT_EQ(inpainter_.Layers().count, 0u);
}

TEST_F(MeshLayersTest, InpaintWinsAtEqualDistance) {
    FlatScene(5, 5);
    RegionGrowLayer layer;
    ASSERT_EQ(layer.Create(0, 0, 5, 5), 0u);
    Set(layer, 2, 0, kInpaint, 0);
    Set(layer, 2, 4, kContext, 0);
    std::vector<RegionGrowNode *> inpaint{&layer.Node(2, 0)}, context{&layer.Node(2, 4)}, next;
    for (uint8_t step = 1; step < 3; ++step) {
        inpainter_.RegionGrowInpaint(inpaint, next, layer, step);
        inpaint.swap(next);
        inpainter_.RegionGrowContext(context, next, layer, step);
        context.swap(next);
    }
    for (uint32_t r = 1; r < 4; ++r) {
        EXPECT_EQ(StatusOf(layer, r, 1), kInpaint);
        EXPECT_EQ(StatusOf(layer, r, 2), kInpaint) << "column 2 is two steps from both seeds";
        EXPECT_EQ(layer.Node(r, 2).growIdx, 2);
        EXPECT_EQ(StatusOf(layer, r, 3), kContext);
    }
}

TEST_F(MeshLayersTest, FirstStepDoesNotSlipBetweenTwoContextNodes) {
    FlatScene(5, 5);
    RegionGrowLayer layer;
    ASSERT_EQ(layer.Create(0, 0, 5, 5), 0u);
    Set(layer, 2, 2, kInpaint, 0);
    Set(layer, 2, 3, kContext, 0);
    Set(layer, 1, 2, kContext, 0);
    std::vector<RegionGrowNode *> inpaint{&layer.Node(2, 2)}, next;
    inpainter_.RegionGrowInpaintFirstLoop(inpaint, next, layer, 1);
    EXPECT_EQ(StatusOf(layer, 1, 3), kNodeFree);  // top-right: both orthogonal nodes are context
    EXPECT_EQ(StatusOf(layer, 3, 3), kInpaint);   // bottom-right: only one of them is
    EXPECT_EQ(StatusOf(layer, 1, 1), kInpaint);
    EXPECT_EQ(next.size(), 5u);

    inpaint = {&layer.Node(2, 2)};
    inpainter_.RegionGrowInpaint(inpaint, next, layer, 2);  // later steps take every free neighbour
    EXPECT_EQ(StatusOf(layer, 1, 3), kInpaint);
}

TEST_F(MeshLayersTest, ContextStopsAtACut) {
    Edges(StepDepth(8, 8, 4));
    RegionGrowLayer layer;
    ASSERT_EQ(layer.Create(0, 0, 8, 8), 0u);
    Set(layer, 3, 4, kContext, 0);  // the far side of the cut
    std::vector<RegionGrowNode *> context{&layer.Node(3, 4)}, next;
    inpainter_.RegionGrowContext(context, next, layer, 1);
    for (uint32_t r = 2; r <= 4; ++r) {
        EXPECT_EQ(StatusOf(layer, r, 3), kNodeFree) << r;
        EXPECT_EQ(StatusOf(layer, r, 5), kContext) << r;
    }
}

TEST_F(MeshLayersTest, OverlappingInpaintRegionsMerge) {
    TwoLayers();
    Set(A(), 2, 2, kInpaint, 3);
    Set(A(), 0, 0, kContext, 0);
    Set(B(), 2, 2, kInpaint, 1);  // the smaller growIdx is kept
    Set(A(), 3, 3, kInpaint, 2);
    Set(B(), 3, 3, kInpaint, 2);  // a on a tie
    Set(B(), 6, 6, kContext, 4);
    ASSERT_EQ(inpainter_.MergeLayers(), 0u);
    EXPECT_TRUE(B().Empty());
    EXPECT_EQ(A().box.top, 0);
    EXPECT_EQ(A().box.left, 0);
    EXPECT_EQ(A().box.bottom, 7);
    EXPECT_EQ(A().box.right, 7);
    EXPECT_EQ(A().Node(2, 2).growIdx, 1);
    EXPECT_EQ(A().Node(3, 3).growIdx, 2);
    EXPECT_EQ(StatusOf(A(), 0, 0), kContext);
    EXPECT_EQ(StatusOf(A(), 6, 6), kContext);
    EXPECT_EQ(StatusOf(A(), 6, 0), kNodeFree);
    EXPECT_EQ(A().Node(6, 0).y, 6);
    EXPECT_EQ(A().Node(6, 0).x, 0);
}

TEST_F(MeshLayersTest, ConflictsPreventAMergeOnlyUpToTheMeetingStep) {
    struct Case {
        const char *name;
        std::vector<std::tuple<uint32_t, uint32_t, uint8_t, uint8_t, uint8_t, uint8_t>> nodes;  // r, c, a, ga, b, gb
        bool merges;
    };
    const Case cases[] = {
        // Both inpaint at (2, 2) by step 3 (s = 3); a conflict reached by step 1 in both.
        {"early conflict", {{2, 2, kInpaint, 3, kInpaint, 3}, {4, 4, kInpaint, 1, kContext, 1}}, false},
        // s = 2; the conflict comes only at step 5.
        {"late conflict", {{2, 2, kInpaint, 2, kInpaint, 2}, {4, 4, kInpaint, 5, kContext, 5}}, true},
        // s = 2 and a conflict at step 2: an early inpaint node of b touches one of a.
        {"conflict at s, touching",
         {{2, 2, kInpaint, 1, kInpaint, 2},
          {4, 4, kInpaint, 2, kContext, 2},
          {3, 2, kNodeFree, 255, kInpaint, 1},
          {3, 3, kInpaint, 1, kNodeFree, 255}},
         true},
        {"conflict at s, not touching", {{2, 2, kInpaint, 1, kInpaint, 2}, {4, 4, kInpaint, 2, kContext, 2}}, false},
        // s = 0 with a conflict.
        {"s of 0", {{2, 2, kInpaint, 0, kInpaint, 0}, {4, 4, kContext, 0, kInpaint, 0}}, false},
        {"no common inpaint node", {{2, 2, kInpaint, 0, kContext, 0}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        inpainter_.Release();
        TwoLayers();
        for (const auto &[r, col, a, ga, b, gb] : c.nodes) {
            Set(A(), r, col, a, ga);
            Set(B(), r, col, b, gb);
        }
        ASSERT_EQ(inpainter_.MergeLayers(), 0u);
        EXPECT_EQ(B().Empty(), c.merges);
    }
}

TEST_F(MeshLayersTest, LayerRecordsCreateAndMove) {
    RegionGrowLayer layer, target, owner;
    EXPECT_EQ(layer.Create(4, 4, 4, 9), 2u);
    EXPECT_EQ(layer.Create(4, 9, 8, 9), 2u);
    ASSERT_EQ(layer.Create(2, 3, 5, 9), 0u);
    EXPECT_EQ(layer.Create(2, 3, 5, 9), 4u);
    EXPECT_EQ(layer.Node(4, 8).y, 4);
    EXPECT_EQ(layer.Node(4, 8).x, 8);
    EXPECT_EQ(layer.Node(4, 8).growIdx, 255);
    EXPECT_EQ(layer.Node(4, 8).status, kNodeFree);
    ASSERT_EQ(owner.Create(0, 0, 1, 1), 0u);
    EXPECT_EQ(layer.MoveTo(owner), 4u);
    EXPECT_FALSE(layer.Empty());
    ASSERT_EQ(layer.MoveTo(target), 0u);
    EXPECT_TRUE(layer.Empty());
    EXPECT_EQ(target.boxHeight, 3);
    EXPECT_EQ(target.boxWidth, 6);
    EXPECT_EQ(target.Node(4, 8).x, 8);
}

TEST_F(MeshLayersTest, StatusRangesAndNeighbourGrowSteps) {
    Layers(StepDepth(64, 64, 32));
    RegionGrowLayer &layer = inpainter_.Layers().data[0];
    BoxRect range;
    ASSERT_TRUE(MeshInpainter::GetLayerStatusRange(layer, kContext, true, range));
    EXPECT_EQ(range.left, 32);
    EXPECT_EQ(range.right, 64);
    EXPECT_FALSE(MeshInpainter::GetLayerStatusRange(layer, kNodeFree, true, range));
    uint16_t top = 9, bottom = 9, left = 9, right = 9;
    ASSERT_TRUE(MeshInpainter::GetLayerStatusRangeY(layer, kInpaint, true, top, bottom));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 64);
    ASSERT_TRUE(MeshInpainter::GetContextInpaintRange(layer, top, left, bottom, right));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 64);

    const RegionGrowNode *four[4] = {&layer.Node(0, 40), &layer.Node(0, 35), &layer.Node(0, 3), nullptr};
    MinMaxVal<unsigned char> growIdx;
    MeshInpainter::GetNbrMinMaxGrowIdx(four, growIdx);
    EXPECT_EQ(growIdx.minVal, 3);
    EXPECT_EQ(growIdx.maxVal, 8);

    Matrix<unsigned char> mask;
    ASSERT_TRUE(mask.Create(64, 64, 1));
    std::vector<RegionGrowNode *> cur{&layer.Node(10, 21)}, next;  // growIdx 10
    MeshInpainter::GrowFilterContinuousOneLayerGrow(mask, layer, BoxRect{0, 0, 64, 64}, cur, next, 10);
    EXPECT_EQ(next.size(), 2u);  // (9, 21) and (11, 21)
    MeshInpainter::GrowFilterContinuousOneLayerGrow(mask, layer, BoxRect{0, 0, 64, 64}, cur, next, 10);
    EXPECT_TRUE(next.empty());  // already in the mask
}

}  // namespace
