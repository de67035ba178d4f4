// The scene depth-of-field decision: target depth, layer, depth search and occlusion rate.
#include "aesthetic/interface/scene_dof_logic.h"

#include <gtest/gtest.h>
#include <platform/testing.h>

#include <string>
#include <vector>

#include "old_pixel_map.h"
#include "scene_dof_inputs.h"
#include "test_logs.h"

namespace {

// Checks how a focus layer and depth are chosen from a depth picture, clock rectangles and an
// optional subject mask. Some tests call single steps such as DepthSearch or
// CheckHighVerticalDepth with hand-made state; others run calSceneDofLogic on a whole request
// built by SceneDofInputs. Several outcomes differ only in which branch was taken, so the tests
// also match log lines. Smaller depths are nearer, and moving the focus forward means lowering the
// layer index.
class SceneDofLogicTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
    void TearDown() override { platform::testing::Reset(); }
};

// Each pair is a near and a far bound, ordered from front to back and without gaps, so the far
// bound of layer i is i + 1.
const DepthLayers kFourLayers = {{0.0f, 1.0f}, {1.0f, 2.0f}, {2.0f, 3.0f}, {3.0f, 4.0f}};

// A depth search over `rects` starting at layer `layer`, depth `depth`.
SceneDofResult search(const SceneDofInputs &inputs, const std::vector<ClockRect> &rects, int layer, float depth,
                      const SalientSummary &salient = {}) {
    // The search works in place: the layer and depth set here are its starting point and are
    // overwritten when the focus moves.
    SceneDofResult result;
    result.layer = layer;
    result.depth = depth;
    // The 4 and 7 split the rectangles by index: 0 to 3 are judged by the clock threshold, 4 to 6
    // by the date threshold, and from 7 on by the art sign threshold.
    DepthSearch(DepthSearchParams{inputs.depth.data(), inputs.layers, rects, inputs.width, inputs.height, 4, 7,
                                  inputs.clockThreshold, inputs.dateThreshold, inputs.artSignThreshold, result,
                                  salient});
    return result;
}

// A mask of the picture's size whose alpha is 255 inside [left, right) x [top, bottom), else 0.
std::unique_ptr<NativePixelMap> subjectMask(int width, int height, int left, int right, int top, int bottom,
                                            int32_t format = platform::kFormatRgba8888, uint32_t rowStride = 0) {
    return makeOldPixelMap(
        width, height, format,
        [=](int x, int y) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            // Only alpha tells subject from background. The colour bytes are the same everywhere,
            // so reading one of them by mistake would find no subject.
            return std::array<uint8_t, 4>{9, 9, 9, static_cast<uint8_t>(inside ? 255 : 0)};
        },
        rowStride);
}

// Size and stride come from the mask itself, so a test cannot describe it wrongly. Ownership stays
// with the caller, who must keep the mask alive until the decision has run.
void attachMask(SceneDofInputs &inputs, NativePixelMap *mask) {
    OhosPixelMapInfos info{};
    ASSERT_EQ(OH_PixelMap_GetImageInfo(mask, &info), IMAGE_RESULT_SUCCESS);
    inputs.mask = mask;
    inputs.maskWidth = static_cast<int32_t>(info.width);
    inputs.maskHeight = static_cast<int32_t>(info.height);
    // Row size is in bytes and includes padding; with four bytes a pixel, a row of 60 x 4 + 24 =
    // 264 bytes gives a stride of 66.
    inputs.maskStride = static_cast<int32_t>(info.rowSize / 4);
}

}  // namespace

TEST_F(SceneDofLogicTest, DepthSearchPushesForwardUntilTheClockIsClearEnough) {
    SceneDofInputs inputs(20, 20, 3.5f);
    inputs.layers = kFourLayers;
    inputs.clockThreshold = 0.3f;
    const std::vector<ClockRect> clock = {{0, 10, 0, 10}};

    // Pixels at exactly the focus depth are not in front of it, so nothing hides the clock and the
    // start is kept.
    SceneDofResult clear = search(inputs, clock, 3, 3.5f);
    EXPECT_EQ(clear.layer, 3);
    EXPECT_FLOAT_EQ(clear.depth, 3.5f);

    // Half the clock at 2.5: hidden at 3.8 and at layer 2's far bound, clear at layer 1's.
    inputs.fillRect(0, 0, 10, 5, 2.5f);
    // At 3.8 all 100 clock pixels are in front, at 3.0 the 50 at 2.5 still are (0.5 > 0.3), and at
    // 2.0 none are. Two failures are below the limit of three, so the search stops normally at
    // layer 1.
    SceneDofResult pushed = search(inputs, clock, 3, 3.8f);
    EXPECT_EQ(pushed.layer, 1);
    EXPECT_FLOAT_EQ(pushed.depth, 2.0f);

    // Half at 1.5: the third failed test sends the focus to the very front.
    inputs.fillRect(0, 0, 10, 5, 1.5f);
    platform::testing::ClearLogs();
    // The hidden shares are 1.0 at 3.8, then 0.5 at 3.0 and 0.5 at 2.0. Layer 0's far bound of 1.0
    // would be clear, but the third failure ends the search before it is tried.
    SceneDofResult front = search(inputs, clock, 3, 3.8f);
    EXPECT_EQ(front.layer, 0);
    EXPECT_FLOAT_EQ(front.depth, 0.0f);
    EXPECT_TRUE(hasLog("CalSceneDofLogic DepthSearch times reach threshold:3, set layer to very front:0"));
}

TEST_F(SceneDofLogicTest, FailedTestsAddUpOverRectangles) {
    SceneDofInputs inputs(40, 10, 3.5f);
    inputs.layers = kFourLayers;
    inputs.clockThreshold = 0.3f;
    // Each rectangle is hidden where the previous one left the focus and clear one layer further forward:
    // one failure each, so the third rectangle's first failure is the third in all.
    inputs.fillRect(10, 0, 20, 10, 2.5f);
    inputs.fillRect(20, 0, 30, 10, 1.5f);
    const std::vector<ClockRect> rects = {{0, 10, 0, 10}, {10, 20, 0, 10}, {20, 30, 0, 10}};
    // Focus goes from 3.8 to 3.0 for the first rectangle and to 2.0 for the second. The third, at
    // 1.5, fails there and triggers the jump to the front. A counter restarted for each rectangle
    // would end at layer 0's far bound, 1.0, instead.
    SceneDofResult result = search(inputs, rects, 3, 3.8f);
    EXPECT_EQ(result.layer, 0);
    EXPECT_FLOAT_EQ(result.depth, 0.0f);
    // Two rectangles: two failures, so the focus stays at layer 1's far bound.
    SceneDofResult two = search(inputs, {rects[0], rects[1]}, 3, 3.8f);
    EXPECT_EQ(two.layer, 1);
    EXPECT_FLOAT_EQ(two.depth, 2.0f);
}

TEST_F(SceneDofLogicTest, DateAndArtSignRectanglesUseTheirOwnThresholds) {
    // Thresholds of 0.1 and 0.5 lie on either side of the judged rectangle's hidden share of 0.2,
    // so the outcome shows which of the three was applied. Indices 3, 4, 6 and 7 are the edges of
    // the clock, date and art sign groups.
    struct Case {
        size_t index;
        float clock, date, artSign;
        bool pushed;
    };
    // The judged rectangle has a fifth of its pixels in front of every layer.
    const Case cases[] = {
        {3, 0.1f, 0.5f, 0.5f, true},  {3, 0.5f, 0.1f, 0.1f, false}, {4, 0.5f, 0.1f, 0.5f, true},
        {4, 0.1f, 0.5f, 0.1f, false}, {6, 0.5f, 0.1f, 0.5f, true},  {7, 0.5f, 0.5f, 0.1f, true},
        {7, 0.1f, 0.1f, 0.5f, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("rectangle " + std::to_string(c.index));
        SceneDofInputs inputs(90, 10, 3.95f);
        inputs.layers = kFourLayers;
        inputs.clockThreshold = c.clock;
        inputs.dateThreshold = c.date;
        inputs.artSignThreshold = c.artSign;
        std::vector<ClockRect> rects;
        for (size_t i = 0; i <= c.index; ++i) {
            rects.push_back(ClockRect{static_cast<int>(i) * 10, static_cast<int>(i) * 10 + 10, 0, 10});
        }
        // Two of ten rows give 20 of 100 pixels. The rest of the picture, at 3.95, lies behind the
        // starting focus of 3.9, so the earlier rectangles never fail and add nothing to the
        // count.
        inputs.fillRect(static_cast<int>(c.index) * 10, 0, static_cast<int>(c.index) * 10 + 10, 2, 0.5f);
        SceneDofResult result = search(inputs, rects, 3, 3.9f);
        EXPECT_EQ(result.layer, c.pushed ? 0 : 3);
    }
}

TEST_F(SceneDofLogicTest, AnOccludingSubjectSendsTheFocusToTheFrontAtOnce) {
    SceneDofInputs inputs(20, 20, 3.5f);
    inputs.layers = kFourLayers;
    inputs.fillRect(0, 0, 10, 5, 2.5f);
    SalientSummary salient;
    salient.hasOcl = true;
    salient.firstSalientLayer = 2;
    // The same picture without a subject ends at layer 1 after two failures. With an occluding
    // subject the first failure already sends the focus to layer 0.
    SceneDofResult result = search(inputs, {{0, 10, 0, 10}}, 3, 3.8f, salient);
    EXPECT_EQ(result.layer, 0);
    EXPECT_FLOAT_EQ(result.depth, 0.0f);
    EXPECT_TRUE(
        hasLogStartingWith("CalSceneDofLogic DepthSearch: clock rects has occlusion with salient, move to layer 0"));
}

TEST_F(SceneDofLogicTest, WithoutLayersTheSearchChangesNothing) {
    SceneDofInputs inputs(20, 20, 0.1f);
    // The whole clock at 0.1 is in front of 0.7, which would normally be a failure; with no layers
    // to move to, the start is returned.
    SceneDofResult result = search(inputs, {{0, 10, 0, 10}}, 0, 0.7f);
    EXPECT_EQ(result.layer, 0);
    EXPECT_FLOAT_EQ(result.depth, 0.7f);
}

TEST_F(SceneDofLogicTest, WithoutAMaskTheScreenCentreAndDefaultThresholdsAreUsed) {
    SceneDofInputs inputs(100, 100, 0.5f);
    inputs.layers = {{0.0f, 1.0f}, {1.0f, 2.0f}};
    SceneDofResult result = calSceneDofLogic(inputs.paras());
    EXPECT_FLOAT_EQ(result.center, 0.5f);
    EXPECT_EQ(result.layer, 0);
    EXPECT_FLOAT_EQ(result.depth, 0.0f);
    EXPECT_FLOAT_EQ(result.occlusionRate, 0.0f);
    EXPECT_TRUE(hasLog("CalSceneDofLogic: Accessing mask pixels failed or data is null", 6));
    // The request asks for 0.3 and 0.1, but those apply only when the subject reaches into the
    // clock. Otherwise the defaults 0.5 and 0.15 are used.
    EXPECT_TRUE(hasLogStartingWith("CalSceneDofLogic res.hasOcl:0, clockThreshold:0.500000, dateThreshold:0.150000."));
}

TEST_F(SceneDofLogicTest, TargetLayerFromTheClockAreaDepths) {
    struct Case {
        const char *name;
        float nearDepth, farDepth;
        int layer;
        float depth;
        const char *line;
    };
    // Layers [0.2, 1], [1, 2], [2, 3]; the clock area holds two depths, half each.
    const Case cases[] = {
        {"flat area in one layer", 0.5f, 0.6f, 0, 0.2f,
         "CalSceneDofLogic FindOtsuThresholdWithROIs clockArea standard deviation:0.050, consider it is a flat area, "
         "set the depth to very front"},
        {"split in the middle layer", 2.2f, 5.0f, 2, 2.2f,
         "CalSceneDofLogic FindOtsuThresholdWithROIs set targetDepth:2.200, result.center:0.500"},
        {"beyond the last far bound", 5.0f, 10.0f, 2, 0.0f,
         "CalSceneDofLogic targetDepth:5.000 is larger than highest depth:3.000"},
        {"one depth only", 0.7f, 0.7f, 0, 0.2f,
         "CalSceneDofLogic FindOtsuThresholdWithROIs error No.2, minDepth:0.700, maxDepth:0.700"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is recognised by its log line, so lines left by the previous case must not be
        // able to satisfy the check.
        platform::testing::ClearLogs();
        SceneDofInputs inputs(100, 100, 0.5f);
        inputs.layers = {{0.2f, 1.0f}, {1.0f, 2.0f}, {2.0f, 3.0f}};
        inputs.clockAreas = {{10, 10, 30, 30}};
        inputs.clockThreshold = 0.9f;
        // Inclusive sampling: rows 10..30 of columns 10..30 are the clock area's samples.
        inputs.fillRect(10, 10, 31, 20, c.nearDepth);
        // The far part ends at row 31, exclusive, so that the inclusive last row and column 30 are
        // filled too. Near rows number 10 and far rows 11. For depths 0.5 and 0.6 the deviation is
        // about half the gap, 0.05, which counts as flat.
        inputs.fillRect(10, 20, 31, 31, c.farDepth);
        SceneDofResult result = calSceneDofLogic(inputs.paras());
        // For 2.2 and 5.0 the split lands on the near group, so the target is 2.2 in layer 2. For
        // 5.0 and 10.0 the target of 5.0 exceeds the last far bound: the last layer is reported,
        // but the depth stays 0.
        EXPECT_EQ(result.layer, c.layer);
        EXPECT_FLOAT_EQ(result.depth, c.depth);
        EXPECT_TRUE(hasLog(c.line)) << c.line;
    }
}

TEST_F(SceneDofLogicTest, OcclusionRateIsTheWorstClockRectangleAtTheChosenDepth) {
    SceneDofInputs inputs(100, 100, 3.0f);
    std::vector<ClockRect> rects = {{0, 10, 0, 10}, {20, 30, 0, 10}, {40, 50, 0, 10}};
    inputs.fillRect(0, 0, 10, 2, 1.0f);
    inputs.fillRect(20, 0, 30, 5, 1.0f);
    SceneDofResult result;
    result.depth = 2.0f;
    // Hidden shares are 0.2, 0.5 and 0; the result is the largest, not the average or the last.
    CheckHasOverlap(inputs.depth.data(), inputs.width, rects, result);
    EXPECT_FLOAT_EQ(result.occlusionRate, 0.5f);
    // An empty list must overwrite the 0.5 left by the previous call, since the same result object
    // is reused.
    CheckHasOverlap(inputs.depth.data(), inputs.width, {}, result);
    EXPECT_FLOAT_EQ(result.occlusionRate, 0.0f);
}

TEST_F(SceneDofLogicTest, SubjectsSpanningManyLayersTakeTheWidestOne) {
    const DepthLayers layers = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 6}, {6, 7}, {7, 8}, {8, 9}};
    struct Case {
        int salientType;
        bool spansTooMany;
        float target;
    };
    // The subject reaches from 1.5 in layer 1 to 8.5 in layer 7. The widest layer in between is 4
    // to 6, and its middle, 5.0, replaces the target. For types 2 and 3 the target stays at 8.5,
    // though the first and last layers are still reported.
    const Case cases[] = {{0, true, 5.0f}, {1, true, 5.0f}, {4, true, 5.0f}, {2, false, 8.5f}, {3, false, 8.5f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.salientType);
        float target = 8.5f;
        int first = 0;
        int last = 0;
        // The target and both layer indices are written through the parameter object, so they must
        // be reset for each case.
        EXPECT_EQ(CheckHighVerticalDepth({target, 1.5f, 8.5f, layers, c.salientType, first, last}), c.spansTooMany);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(last, 7);
        EXPECT_FLOAT_EQ(target, c.target);
    }
    float target = 0.5f;
    int first = 0;
    int last = 0;
    // Both ends lie in layer 0, so there is no span to correct.
    EXPECT_FALSE(CheckHighVerticalDepth({target, 0.1f, 0.5f, layers, 0, first, last}));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
}

TEST_F(SceneDofLogicTest, KeyAreasCoveringTheClockGiveTheOccludedDepth) {
    const std::vector<ClockRect> clock = {{10, 20, 10, 20}};
    struct Case {
        const char *name;
        std::vector<ClockRect> keys;
        int width;
        float depth;
        const char *line;
    };
    // The current depth is 3 and the occluded depth is 7. Even before dilation the first key area
    // hides 6 x 6 of the clock's 100 pixels. The other four cases keep 3, and their log lines tell
    // apart no overlap, no key areas, nothing left inside the picture, and an invalid size.
    const Case cases[] = {
        {"covering", {{12, 18, 12, 18}}, 100, 7.0f, "UpdateDepthByClockOcclusionLogic: updatedDepth=7.000000"},
        {"beside", {{40, 50, 40, 50}}, 100, 3.0f, "UpdateDepthByClockOcclusionLogic: updatedDepth=3.000000"},
        {"none", {}, 100, 3.0f, "UpdateDepthByClockOcclusionLogic no keyArea is available"},
        {"outside the picture",
         {{200, 300, 200, 300}},
         100,
         3.0f,
         "UpdateDepthByClockOcclusionLogic: dilatedKeyRects is empty"},
        {"no picture", {{12, 18, 12, 18}}, 0, 3.0f, "UpdateDepthByClockOcclusionLogic: invalid input"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::ClearLogs();
        EXPECT_FLOAT_EQ(UpdateDepthByClockOcclusionLogic({c.width, 100, clock, c.keys, 3.0f, 7.0f, 0.3f, 3}), c.depth);
        EXPECT_TRUE(hasLog(c.line));
    }
}

TEST_F(SceneDofLogicTest, AMaskReachingIntoTheClockUsesTheRequestThresholdsAndTheSubjectDepth) {
    SceneDofInputs inputs(60, 60, 3.5f);
    inputs.layers = kFourLayers;
    inputs.clockAreas = {{0, 0, 20, 20}};
    inputs.fillRect(10, 10, 40, 40, 1.5f);
    // Padded mask rows: the mask stride, not the width, finds the subject.
    auto mask = subjectMask(60, 60, 10, 40, 10, 40, platform::kFormatRgba8888, 60 * 4 + 24);
    attachMask(inputs, mask.get());
    // The subject covers the clock's corner from 10 to 20, so occlusion is found. Its own pixels
    // are all at 1.5, which makes 1.5 the centre; taking 60 instead of 66 as the stride would
    // shift each row by 6 more pixels and mix in background at 3.5.
    SceneDofResult result = calSceneDofLogic(inputs.paras());
    EXPECT_FLOAT_EQ(result.center, 1.5f);
    EXPECT_TRUE(hasLogStartingWith("CalSceneDofLogic res.hasOcl:1, clockThreshold:0.300000, dateThreshold:0.100000."));
    EXPECT_FALSE(hasLog("CalSceneDofLogic: Accessing mask pixels failed or data is null"));

    // A subject away from the clock: no occlusion, the default thresholds.
    platform::testing::ClearLogs();
    auto aside = subjectMask(60, 60, 40, 60, 40, 60, platform::kFormatBgra8888);
    attachMask(inputs, aside.get());
    // The subject starts at 40 and the clock ends at 20. This mask is BGRA, where alpha is the
    // fourth byte as in RGBA.
    calSceneDofLogic(inputs.paras());
    EXPECT_TRUE(hasLogStartingWith("CalSceneDofLogic res.hasOcl:0, clockThreshold:0.500000"));
}

TEST_F(SceneDofLogicTest, MasksThatCannotBeReadAsFourBytesAreNotRead) {
    struct Case {
        const char *name;
        int32_t format;
    };
    const Case cases[] = {{"ALPHA_8", platform::kFormatAlpha8},
                          {"RGB_565", platform::kFormatRgb565},
                          {"RGB_888", platform::kFormatRgb888}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::ClearLogs();
        SceneDofInputs inputs(60, 60, 1.0f);
        inputs.layers = kFourLayers;
        // Clock and subject cover nearly the same area, so a mask that was read would have to
        // report an occlusion; hasOcl:0 therefore shows that it was not.
        inputs.clockAreas = {{0, 0, 59, 59}};
        auto mask = subjectMask(60, 60, 0, 60, 0, 60, c.format);
        attachMask(inputs, mask.get());
        SceneDofResult result = calSceneDofLogic(inputs.paras());
        EXPECT_TRUE(hasLog("CalSceneDofLogic: Accessing mask pixels failed or data is null", 6));
        EXPECT_TRUE(hasLogStartingWith("CalSceneDofLogic res.hasOcl:0,"));
        // No subject depths: the empty range's midpoint.
        EXPECT_FLOAT_EQ(result.center, 50.0f);
        EXPECT_EQ(mask->store->lockCount, 0);
    }
}

TEST_F(SceneDofLogicTest, AMaskOfAnotherSizeEndsTheDecisionAtOnce) {
    SceneDofInputs inputs(100, 100, 0.5f);
    inputs.layers = {{0.0f, 1.0f}, {1.0f, 2.0f}};
    auto mask = subjectMask(50, 50, 0, 50, 0, 50);
    attachMask(inputs, mask.get());
    SceneDofResult result = calSceneDofLogic(inputs.paras());
    EXPECT_EQ(result.layer, 0);
    EXPECT_FLOAT_EQ(result.depth, 0.0f);
    // The centre is the far bound of the last layer. The flat picture at 0.5 would have given 0.5,
    // so this value shows that no depth was looked at.
    EXPECT_FLOAT_EQ(result.center, 2.0f);
    EXPECT_FLOAT_EQ(result.occlusionRate, 0.0f);
    EXPECT_TRUE(hasLog("CalSceneDofLogic: ori image[100 100] and mask[50 50] get different size", 6));
    EXPECT_EQ(mask->store->lockCount, 0);
}

TEST_F(SceneDofLogicTest, AFailedMaskAccessCountsAsNoMaskPixels) {
    SceneDofInputs inputs(40, 40, 1.0f);
    inputs.layers = kFourLayers;
    auto mask = subjectMask(40, 40, 0, 40, 0, 40);
    attachMask(inputs, mask.get());
    // The mask has a readable format and the right size, so only the failing access call can lead
    // to the same log line as a missing mask.
    platform::testing::InjectFault("OH_PixelMap_AccessPixels", {});
    calSceneDofLogic(inputs.paras());
    EXPECT_TRUE(hasLog("CalSceneDofLogic: Accessing mask pixels failed or data is null", 6));
    EXPECT_EQ(mask->store->lockCount, 0);
}

TEST_F(SceneDofLogicTest, WithoutClockAreasNothingIsOccluded) {
    SceneDofInputs inputs(50, 50, 0.1f);
    inputs.layers = kFourLayers;
    SceneDofResult result = calSceneDofLogic(inputs.paras());
    // With no rectangle to hide, the rate is 0 although the whole picture is very near. Without
    // clock samples there is also nothing to split, hence the error line and layer 0.
    EXPECT_FLOAT_EQ(result.occlusionRate, 0.0f);
    EXPECT_EQ(result.layer, 0);
    EXPECT_TRUE(hasLogStartingWith("CalSceneDofLogic FindOtsuThresholdWithROIs error No.1, width:50, height:50"));
}
