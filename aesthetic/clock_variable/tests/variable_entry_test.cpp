// The variable clock entries of one screen: the general one and the route by the subject's size and
// position in the clock area (mask regions upper (23, 23, 465, 116) and lower (23, 139, 465, 116)).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_variable/aesthetic_variable_clock.h"
#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/clock_variable/tests/variable_clock_fixture.h"
#include "platform/testing.h"

namespace {

using clock_test::countLines;
using clock_test::hasLineStartingWith;
using variable_fixture::baseClock;
using variable_fixture::baseRequest;

// Drives the variable clock entries from a whole request to a result, and also runs single steps
// of the by-subject route. That route measures the subject in the upper and lower halves of the
// clock area, adds position flags and picks a numbered branch from both. Unusable input is
// answered first: an invalid segmentation or a zero side gives the default result with status -1
// even when forceChoose is set. With usable input, forcing leads to a placed clock in the general
// entry and to the unchanged current clock in the by-subject one.
class VariableEntryTest : public clock_test::ClockTest {};

// The image size comes before the device size; both are Points, so swapping them would still
// compile.
VariableTimeRectParameter parameterOf(const AestheticCompositionData &data) {
    return VariableTimeRectParameter(data.cropRect, data.pixelMapInfo, data.deviceInfo);
}

// The branch the route logs for a measured subject.
std::string branchFor(AestheticVarSubjectInfo subject, VarClockRecommendExtendParam param = {}) {
    // The first matching line wins below, so a line left by an earlier call would be returned in
    // place of this one's.
    platform::testing::ClearLogs();
    // A negative top fills no subject cells, so the widths and flags under test come from the
    // subject argument.
    auto data = baseRequest(-1);
    AestheticVariableClock::routeBranchToRecommend(data.get(), param, parameterOf(*data), subject, BalanceInfo{});
    for (const std::string &text : clock_test::logTexts()) {
        const size_t at = text.find("} select branch=");
        if (at != std::string::npos) {
            // 16 is the length of the searched text. The whole rest of the line is returned, so
            // the branch number has to end it.
            return text.substr(at + 16);
        }
    }
    return "none";
}

// Widths are in mask cells, the unit in which the route's limit is compared; the position flags
// keep their defaults.
AestheticVarSubjectInfo bothHalves(int32_t topW, int32_t bottomW) {
    AestheticVarSubjectInfo subject;
    subject.topValid = true;
    subject.bottomValid = true;
    subject.topW = topW;
    subject.bottomW = bottomW;
    return subject;
}

TEST_F(VariableEntryTest, TheBranchFollowsTheSubject) {
    VarClockRecommendExtendParam narrow;
    narrow.useCustomRatio = true;
    narrow.subjectRatio = 0.2155f;  // 215 device pixels: 100 on the mask
    VarClockRecommendExtendParam thin;
    thin.useCustomRatio = true;
    thin.subjectRatio = 0.7f;  // 325 on the mask
    // One occupied half together with the flag of its own third leads to branch 2. With no valid
    // half and no flag the answer is 3.
    AestheticVarSubjectInfo topOnly;
    topOnly.topValid = true;
    topOnly.topW = 40;
    topOnly.isTop = true;
    AestheticVarSubjectInfo lowerThird;
    lowerThird.bottomValid = true;
    lowerThird.bottomW = 40;
    lowerThird.isBottom = true;
    // Widths 40 and 50 differ by 10 of 50, too much for branch 1 although both are under the limit
    // of 100. isTop is set too, yet with both halves occupied it does not lead to branch 2 here.
    AestheticVarSubjectInfo similarButTop = bothHalves(40, 50);
    similarButTop.isTop = true;
    struct Case {
        const char *name;
        AestheticVarSubjectInfo subject;
        VarClockRecommendExtendParam param;
        const char *branch;
    };
    // The limit is a share of the 1000-pixel screen width, brought to the mask by 512 / 1100: 0.4
    // gives 400 pixels and 186.2 cells, cut to 186. Widths of 185 take branch 1 and widths of 186
    // branch 3, so the limit itself is already too wide. The 0.4 applies when no custom ratio is
    // set.
    const std::vector<Case> cases = {
        {"similar widths below the limit", bothHalves(40, 42), narrow, "1"},
        {"widths differing by a fifth", similarButTop, narrow, "3"},
        {"below 0.4 of the screen", bothHalves(185, 185), {}, "1"},
        {"at 0.4 of the screen", bothHalves(186, 186), {}, "3"},
        {"below 0.7 of the screen", bothHalves(324, 324), thin, "1"},
        {"at 0.7 of the screen", bothHalves(325, 325), thin, "3"},
        {"only in the bottom third", lowerThird, {}, "2"},
        {"only in the top third", topOnly, {}, "2"},
        {"nowhere in particular", AestheticVarSubjectInfo{}, {}, "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(branchFor(c.subject, c.param), c.branch);
    }
}

TEST_F(VariableEntryTest, SubjectBytesAreThoseAbove125) {
    Mask mask = MakeMask();
    mask[10 * kMaskSide + 20] = 125;
    mask[12 * kMaskSide + 30] = 126;
    mask[14 * kMaskSide + 600 % kMaskSide] = 255;  // column 88, outside the region
    // The box starts inverted, its near corner at the mask side and its far corner at 0, so the
    // first subject cell sets all four edges. Far edges are exclusive: the single cell at column
    // 30, row 12 ends at 31 and 13.
    RectPoint box{kMaskSide, kMaskSide, 0, 0};
    AestheticVariableClock::scanMaskBoundingBox(mask.data(), Rect{0, 0, 80, 20}, box);
    EXPECT_EQ(box.x1, 30);
    EXPECT_EQ(box.y1, 12);
    EXPECT_EQ(box.x2, 31);
    EXPECT_EQ(box.y2, 13);
    // A region reaching past the mask is clipped to it.
    RectPoint clipped{kMaskSide, kMaskSide, 0, 0};
    // With the whole mask in reach the cell at column 88, row 14 counts as well and moves the far
    // corner to (89, 15).
    AestheticVariableClock::scanMaskBoundingBox(mask.data(), Rect{-100, -100, 5000, 5000}, clipped);
    EXPECT_EQ(clipped.x2, 89);
    EXPECT_EQ(clipped.y2, 15);
}

TEST_F(VariableEntryTest, TheSubjectMeasuredInTheClockArea) {
    auto data = baseRequest(115);  // rows 115-399: both halves of the area, 160 columns wide
    data->metadata.segInfo.segRect = Rect{130, 1600, 700, 500};  // device rows from 1454 of 2000
    const AestheticVarSubjectInfo subject =
        AestheticVariableClock::computeSubjectInfo(data.get(), parameterOf(*data), {});
    EXPECT_TRUE(
        hasLineStartingWith("computeSubjectInfo: scanRegion [Mask] upper=[23,23,465,116] "
                            "lower=[23,139,465,116]"));
    // The upper region holds mask rows 23-138 and the lower one rows 139-254. The subject starts
    // at row 115 and runs past both, so each half sees its full 160 columns.
    EXPECT_TRUE(subject.topValid);
    EXPECT_TRUE(subject.bottomValid);
    EXPECT_EQ(subject.topW, 160);
    EXPECT_EQ(subject.bottomW, 160);
    // The flags follow segRect, not the mask: 1600 / 1.1 = 1454 lies beyond two thirds of the
    // screen, 1333, while the mask subject already starts in the upper half.
    EXPECT_FALSE(subject.isTop);
    EXPECT_TRUE(subject.isBottom);
}

// The segmentation status is judged before forceChoose, so forcing cannot bring back the current
// clock. Callers have to look at status before using the layer or the kind, which are -1 as well.
TEST_F(VariableEntryTest, AnInvalidSegmentationAnswersTheDefaultBeforeAnyForcing) {
    auto data = baseRequest(115);
    data->metadata.segInfo.status = 1;
    data->forceChoose = true;
    const AestheticTimeResult result = AestheticVariableClock().dealAestheticVarClockBySubject(data.get(), {});
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.zIndex, -1);
    EXPECT_EQ(result.resultKind, -1);
    EXPECT_TRUE(hasLineStartingWith("{dealAestheticVarClockBySubject():"));
    EXPECT_FALSE(hasLineStartingWith("forceChoose using current clock"));
}

TEST_F(VariableEntryTest, ZeroSidesAnswerTheDefaultBeforeAnyMeasure) {
    struct Case {
        const char *name;
        Rect crop;
        Point image;
        Point device;
    };
    const std::vector<Case> cases = {
        {"crop without width", Rect{0, 0, 0, 2200}, Point{1100, 2200, 0.0}, Point{1000, 2000, 0.0}},
        {"image without height", Rect{0, 0, 1100, 2200}, Point{1100, 0, 0.0}, Point{1000, 2000, 0.0}},
        {"device without width", Rect{0, 0, 1100, 2200}, Point{1100, 2200, 0.0}, Point{0, 2000, 0.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::ClearLogs();
        auto data = baseRequest(115);
        data->cropRect = c.crop;
        data->pixelMapInfo = c.image;
        data->deviceInfo = c.device;
        // Forcing is switched on so that a default answer shows the size check coming first.
        data->forceChoose = true;
        EXPECT_EQ(AestheticVariableClock().dealAestheticVarClockBySubject(data.get(), {}).status, -1);
        EXPECT_TRUE(hasLineStartingWith("{dealAestheticVarClockBySubject():"));
        // Counted before the general entry runs, whose own errors would add to the total.
        EXPECT_EQ(clock_test::logTexts(LOG_ERROR).size(), 1u);
        EXPECT_FALSE(hasLineStartingWith("computeSubjectInfo"));
        // The general entry measures nothing either and finds no clock.
        auto general = baseRequest(115);
        // This second request is not forced; the entry has to give up because of the sizes alone.
        general->cropRect = c.crop;
        general->pixelMapInfo = c.image;
        general->deviceInfo = c.device;
        EXPECT_EQ(AestheticVariableClock().dealAestheticVariableClock(general.get()).status, -1);
    }
}

// The forced clock goes through the position calculation without entering the Dof scene and ends
// on layer 1, although the subject covers 5 of 23 rows of its minute digits.
TEST_F(VariableEntryTest, AForcedClockWithHeightRuleIsPlacedFirst) {
    auto data = baseRequest(115);
    data->forceChoose = true;
    const AestheticTimeResult result = AestheticVariableClock().dealAestheticVariableClock(data.get());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.zIndex, 1);
    EXPECT_EQ(countLines("AestheticVariableClock, Dof scene"), 0u);
    EXPECT_TRUE(hasLineStartingWith("calClockInfo started, balanceInfo.position="));
    EXPECT_EQ(result.resultKind, kResultKindVariableClock);
    EXPECT_EQ(result.fontType, 20);
    EXPECT_EQ(result.timeType, 450);
}

TEST_F(VariableEntryTest, TheBySubjectRouteFallsBackToTheCurrentClock) {
    auto data = baseRequest(-1);
    data->forceChoose = true;
    // The clean-up is run by hand here, ahead of the entry, so the clock handed back is one that
    // has already passed it.
    AestheticVariableTimeUtils::checkUpdateVariableTimeInfo(data.get());
    const AestheticTimeResult result = AestheticVariableClock().dealAestheticVarClockBySubject(data.get(), {});
    EXPECT_EQ(result.status, 0);
    // Layer 0, no depth effect and minute digits still at y 320 together show that the clock was
    // returned where it stood, not placed anew.
    EXPECT_EQ(result.zIndex, 0);
    EXPECT_FALSE(result.isDof);
    EXPECT_EQ(result.variableClock.minuteConf0.offset.y, 320);
    EXPECT_EQ(countLines("forceChoose using current clock clockType=450"), 1u);
}

}  // namespace
