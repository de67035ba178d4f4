// The square-screen human clock: the decision ladder, keeping a style, the choice by location and the
// face fallback.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/clock_refined/tests/refined_test_support.h"

namespace {

using refined_test::candidate;
using refined_test::request;

class HumanRefinedSquareTest : public clock_test::ClockTest {};

// Checks the fine coordinate, not the cell in xPosition and yPosition, so tests that care about
// the cell compare it themselves. The status check comes along because a result that was never
// filled must not pass on matching defaults.
void expectClock(const AestheticTimeResult &result, int32_t style, int32_t x, int32_t y) {
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.timeType, style);
    EXPECT_EQ(result.coordinate.x, x);
    EXPECT_EQ(result.coordinate.y, y);
}

// The rows follow the order of decision. A reused result is tried first, by iou when there are
// heads and by overlap otherwise. Without reuse, segmentation plus a head leads to the combined
// choice for location 0 and to iou for location 1, and segmentation alone leads to overlap. With
// neither, the face fallback decides, and it too must end with status 0.
TEST_F(HumanRefinedSquareTest, EachBranchOfTheLadderLogsItsLine) {
    struct Case {
        const char *name;
        bool segmented;
        bool head;
        int32_t location;
        bool reused;
        const char *line;
    } cases[] = {
        {"kept style", true, false, 1, true, "AestheticTimeHumanReFinedSquare, timeInfoFlag overlap"},
        {"kept style, heads", true, true, 1, true, "AestheticTimeHumanReFinedSquare, timeInfoFlag iou"},
        {"combined, subject left", true, true, 0, false, "AestheticTimeHumanReFinedSquare, combine 1"},
        {"heads, subject centred", true, true, 1, false, "AestheticTimeHumanReFinedSquare, iou 1"},
        {"overlap only", true, false, 1, false, "AestheticTimeHumanReFinedSquare, overlap"},
        {"nothing", false, false, 1, false, "AestheticTimeHumanReFinedSquare, face"},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = request({11, 12, 13});
        data->metadata.segInfo.status = c.segmented ? 0 : -1;
        if (c.head) {
            // The head is centred at 450 + 100 / 2 = 500 on both axes.
            data->metadata.humanMetadata.headRects.push_back(Rect{450, 450, 100, 100});
        }
        data->location = c.location;
        data->isSquareTimeResultReused = c.reused;
        AestheticTimeHumanReFinedSquare().dealAestheticTime(data.get(), data->timeResult);
        EXPECT_EQ(clock_test::countLines(c.line), 1u) << c.name;
        EXPECT_EQ(data->timeResult.status, 0) << c.name;
    }
}

TEST_F(HumanRefinedSquareTest, RefusalLeavesTheResult) {
    // An empty style list is what triggers the refusal, and the status must still be -1
    // afterwards.
    auto data = request({});
    AestheticTimeHumanReFinedSquare().dealAestheticTime(data.get(), data->timeResult);
    EXPECT_EQ(data->timeResult.status, -1);
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedSquare, hasTimeInfo cropRect clocks error"), 1u);
}

// Styles 10 and 11 can stand in for each other, with the wanted style preferred when both are
// present. Styles 12 and 17 are kept only as themselves here, and 18 is not kept even when it is
// present.
TEST_F(HumanRefinedSquareTest, KeepingAStyleTriesOnlyItsPartners) {
    struct Case {
        int32_t wanted;
        std::vector<int32_t> present;
        bool kept;
        int32_t style;  // the style written at the stored cell
    } cases[] = {
        {10, {10, 11}, true, 10}, {10, {11}, true, 11},  {10, {12}, false, 10}, {11, {10, 11}, true, 11},
        {11, {10}, true, 10},     {11, {13}, false, 11}, {12, {12}, true, 12},  {12, {13}, false, 12},
        {17, {17}, true, 17},     {18, {18}, false, 18},
    };
    for (const Case &c : cases) {
        auto data = request({11});
        CandidateMap map;
        for (const int32_t style : c.present) {
            // Only the second candidate lies in the stored cell (2, 2). The first has the lower
            // ratio, so ending at (4, 5) shows that the cell decides and not the ratio.
            map[style] = {candidate(0.1f, 1, 1, 0, 0), candidate(0.2f, 4, 5, 2, 2)};
        }
        AestheticTimeResult result;
        // The result is input as well as output: its style, cell and font describe the clock to
        // keep, so they must be set before the call.
        result.timeType = c.wanted;
        result.xPosition = 2;
        result.yPosition = 2;
        result.fontType = 3;
        EXPECT_EQ(AestheticTimeHumanReFinedSquare().dealAestheticTimeByFlag(data.get(), map, result), c.kept)
            << c.wanted;
        // A partner's style replaces the wanted one, as when 10 becomes 11, but a failed attempt
        // must leave the wanted style as it was.
        EXPECT_EQ(result.timeType, c.style) << c.wanted;
        if (c.kept) {
            expectClock(result, c.style, 4, 5);
            EXPECT_EQ(result.fontType, 3);  // the kept font comes back
        }
    }
}

TEST_F(HumanRefinedSquareTest, AKeptStyleWithoutACandidateAtItsCellLeavesTheResultAndStops) {
    auto data = request({12});
    data->isSquareTimeResultReused = true;
    // The candidate has ratio 0.0 but lies in cell (0, 0) while the stored cell is (2, 2), so it
    // is an attractive clock that still must not be taken.
    CandidateMap map{{12, {candidate(0.0f, 0, 0, 0, 0)}}};
    AestheticTimeResult result;
    result.timeType = 12;
    result.xPosition = 2;
    result.yPosition = 2;
    AestheticTimeHumanReFinedSquare().dealAestheticTimeForCI(data.get(), map, result);
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedSquare::dealAestheticTimeForCI dealAestheticTimeByFlag"),
              1u);
    // A failed keep ends the call; falling through to the middle choice would swap the style the
    // caller asked to keep.
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedSquare::dealAestheticTimeMid"), 0u);
}

TEST_F(HumanRefinedSquareTest, CentredStylesOffTheMiddleColumnAreDropped) {
    // Styles 11 and 10 both sit in column 0, yet only 11 is dropped, because the middle-column
    // rule binds 11 and 14 but not 10. The dropped style must not turn up in the other list
    // either.
    CandidateMap map{{11, {candidate(0.0f, 0, 0, 0, 0)}},
                     {14, {candidate(0.0f, 3, 0, 1, 0)}},
                     {10, {candidate(0.0f, 0, 0, 0, 0)}},
                     {13, {candidate(0.0f, 6, 5, 2, 2)}}};
    std::vector<int32_t> mid;
    std::vector<int32_t> other;
    AestheticTimeHumanReFinedSquare().setAestheticTimeMidType(map, mid, other);
    EXPECT_EQ(mid, (std::vector<int32_t>{14}));
    EXPECT_EQ(other, (std::vector<int32_t>{10, 13}));
    std::vector<int32_t> side;
    std::vector<int32_t> pair;
    // Emptied so that the 14 checked below can come only from the second call.
    mid.clear();
    AestheticTimeHumanReFinedSquare().setAestheticTimeLRType(map, side, pair, mid);
    EXPECT_EQ(side, (std::vector<int32_t>{10}));
    EXPECT_EQ(pair, (std::vector<int32_t>{13}));
    EXPECT_EQ(mid, (std::vector<int32_t>{14}));
}

TEST_F(HumanRefinedSquareTest, EmptyGroupsGiveTheDefaults) {
    auto data = request({11}, 8);
    // The lone candidate is a style 11 in column 0, which the grouping drops, so both calls below
    // find nothing to choose from although the map is not empty.
    CandidateMap offCentre{{11, {candidate(0.0f, 0, 0, 0, 0)}}};
    AestheticTimeResult mid;
    AestheticTimeHumanReFinedSquare().dealAestheticTimeMid(data.get(), offCentre, mid);
    // The middle default is style 11 at (2, 5), which belongs to cell (1, 2), and hash 8 gives it
    // font 6.
    expectClock(mid, 11, 2, 5);
    EXPECT_EQ(mid.xPosition, 1);
    EXPECT_EQ(mid.yPosition, 2);
    EXPECT_EQ(mid.fontType, 6);
    AestheticTimeResult side;
    AestheticTimeHumanReFinedSquare().dealAestheticTimeLR(data.get(), offCentre, side);
    // The side default differs in style and place: style 12 at (0, 4).
    expectClock(side, 12, 0, 4);
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedSquare::dealAestheticTimeMid def11"), 1u);
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedSquare::dealAestheticTimeLR def12"), 1u);
}

TEST_F(HumanRefinedSquareTest, FaceRectanglesComeFromLandmarksThenFaceRectanglesThenNothing) {
    struct Case {
        std::vector<Face> faces;
        const char *line;
    } cases[3];
    // These landmarks span 100 by 80, so they give a usable rectangle.
    Face landmarks;
    landmarks.points = {Point{100, 100, 0.0}, Point{200, 180, 0.0}};
    landmarks.rect = Rect{0, 0, 10, 10};
    // Both points share y = 100, so the landmark box has no height and this face can count only
    // through its own rectangle.
    Face flat;
    flat.points = {Point{100, 100, 0.0}, Point{200, 100, 0.0}};
    flat.rect = Rect{300, 300, 50, 50};
    // One good landmark box is enough to rule out the face rectangles: the flat face adds nothing
    // here and the size stays 1. In the next row no landmark box is usable, so both face
    // rectangles are taken and the size is 2.
    cases[0] = {{landmarks, flat}, "AestheticTimeHumanReFinedSquare::getFaceIouArray facePoints: size: 1"};
    cases[1] = {{flat, flat}, "AestheticTimeHumanReFinedSquare::getFaceIouArray facePoints: size: 2"};
    cases[2] = {{}, "AestheticTimeHumanReFinedSquare::getFaceIouArray facePoints: size: 0"};
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = request({12, 13, 11});
        data->metadata.humanMetadata.faces = c.faces;
        std::vector<ClockResult> r12;
        std::vector<ClockResult> r13;
        std::vector<ClockResult> rDef;
        AestheticTimeHumanReFinedSquare().getFaceIouArray(data.get(), r12, r13, rDef, 11);
        EXPECT_EQ(clock_test::countLines(c.line), 1u) << c.line;
        EXPECT_EQ(r12.empty(), c.faces.empty());
    }
}

TEST_F(HumanRefinedSquareTest, ALaterListBelowTheBoundReplacesTheMinimumAndZerosAreCopied) {
    AestheticTimeHumanReFinedSquare square;
    ClockResult minimum;
    minimum.ratio = 5.0f;
    int32_t minStyle = 11;
    std::vector<ClockResult> zero12;
    std::vector<ClockResult> zero13;
    // The 0.0 candidate becomes the minimum and is also copied to the zero list, while 0.2 is not
    // copied. Because each call starts from its own bound, the order of the calls decides which
    // list's minimum survives.
    square.dealAestheticTimeForFaceResults({candidate(0.2f, 1, 1), candidate(0.0f, 2, 2)}, zero12, minimum, minStyle,
                                           12);
    EXPECT_EQ(minStyle, 12);
    EXPECT_EQ(minimum.ratio, 0.0f);
    EXPECT_EQ(zero12.size(), 1u);
    // The next list starts from the bound 1.0 again, so its 0.9 replaces the earlier minimum.
    square.dealAestheticTimeForFaceResults({candidate(0.9f, 3, 3), candidate(1.0f, 4, 4)}, zero13, minimum, minStyle,
                                           13);
    EXPECT_EQ(minStyle, 13);
    EXPECT_EQ(minimum.coordinate.x, 3);
    EXPECT_TRUE(zero13.empty());

    std::vector<int32_t> styles;
    // The two results are added behind the zero-ratio copy already in the list, giving 1 + 2 = 3
    // entries with the clear candidate still in front. For style 13 both lists are empty, so the
    // style is not added.
    square.updateTypeIndex(styles, 12, zero12, {candidate(0.2f, 1, 1), candidate(0.0f, 2, 2)});
    square.updateTypeIndex(styles, 13, zero13, {});
    EXPECT_EQ(styles, (std::vector<int32_t>{12}));
    ASSERT_EQ(zero12.size(), 3u);
    EXPECT_EQ(zero12.front().coordinate.x, 2);  // the zero-ratio candidate first
}

// Index 0 leads to style 12, 1 to 13 and 2 to 11, but body type 1 gives style 11 even for index 1.
// The side styles stand at x = 0 for body type 3 with location 0 or 1, and at x = 4 for body type
// 2 with location 2. Style 11 stays at x = 2, and all rows use the bottom row 5.
TEST_F(HumanRefinedSquareTest, DefaultFacePositionsByHashBodyTypeAndLocation) {
    struct Case {
        size_t index;
        int32_t bodyType;
        int32_t location;
        int32_t style;
        int32_t x;
    } cases[] = {
        {1, 3, 1, 13, 0}, {1, 2, 2, 13, 4}, {0, 3, 0, 12, 0}, {0, 2, 2, 12, 4}, {2, 3, 1, 11, 2}, {1, 1, 2, 11, 2},
    };
    for (const Case &c : cases) {
        auto data = request({11});
        data->BodyType = c.bodyType;
        data->location = c.location;
        AestheticTimeResult result;
        ClockResult minimum;
        AestheticTimeHumanReFinedSquare().getDefAestheticTimeForFace(data.get(), result, minimum, c.index);
        expectClock(result, c.style, c.x, 5);
    }
}

// The clock goes to the side away from the heads: heads above the crop centre send it to row 5,
// heads below it to row 0.
TEST_F(HumanRefinedSquareTest, TheStyle11DefaultAvoidsTheHeads) {
    struct Case {
        std::vector<Rect> rects;
        int32_t row;
    } cases[] = {
        {{Rect{100, 100, 50, 200}}, 5},                           // 100 + 100 above the crop centre 500
        {{Rect{100, 600, 50, 200}, Rect{300, 450, 50, 120}}, 0},  // 450 + 100 below it
        {{}, 5},                                                  // nothing to avoid: the bottom row
    };
    for (const Case &c : cases) {
        auto data = request({11});
        AestheticTimeResult result;
        ClockResult clockResult;
        AestheticTimeHumanReFinedSquare().getDefAestheticTime11(data.get(), result, clockResult, c.rects);
        expectClock(result, 11, 2, c.row);
        // The cell must follow the coordinate: row 0 belongs to cell row 0 and row 5 to cell row
        // 2.
        EXPECT_EQ(result.yPosition, c.row == 0 ? 0 : 2);
    }
}

}  // namespace
