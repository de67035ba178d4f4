/*
 * Checks how a human picture on a thin screen gets its clock, from a whole request down to the
 * single steps that choose it. Some tests run a request from end to end; others hand one step a
 * small table of scored cells, so that the expected style, column, row and font can be followed by
 * hand. The request's hash picks among the cells a step keeps, which is why small known values are
 * used. Log lines show which step ran, and the linkage clock is answered by a script shared
 * through one static object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "aesthetic/clock_strategies/aesthetic_time_human_thin.h"
#include "aesthetic/clock_strategies/digit_time_type.h"
#include "aesthetic/clock_strategies/tests/thin_strategy_test_support.h"

namespace {

using clock_test::countLines;
using clock_test::hasLineStartingWith;
using thin_test::at;
using thin_test::expectClock;
using thin_test::expectNothing;
using thin_test::put;

// Adds nothing to the shared fixture but gives these tests their own suite name; the fixture's
// set-up runs before each test, not between the rounds of a loop inside one.
class HumanThinTest : public thin_test::ThinStrategyTest {};

// Leaving `points` out makes a face without landmarks. Such a face still counts as a face, but
// getEyes places both of its eyes at the origin, so tests about eyes pass five points.
Face faceAt(Rect rect, std::vector<Point> points = {}) {
    Face face;
    face.rect = rect;
    face.points = std::move(points);
    return face;
}

TEST_F(HumanThinTest, AnEmptyPictureGetsTheLargeClockInTheMiddleColumn) {
    // A centred balance and no face send the overlap step to landscapeLarge's middle cells (4, 0), (4, 3),
    // (4, 6); hash 7 picks the second.
    for (int round = 0; round < 2; ++round) {
        // The second round uses a fresh request and must get the same clock, so nothing may carry
        // over from the first. The counts below are two because each round writes its line once.
        auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
        expectClock(AestheticTimeHumanThin::dealAestheticTime(data.get()), 16, 4, 3, 5);
    }
    EXPECT_EQ(countLines("AestheticTimeHumanThin, dealThinLinkageTime: 0"), 2u);
    EXPECT_EQ(countLines("AestheticTimeHumanThin, verticalFirst: 0, horizontalBalance: 1"), 2u);
}

TEST_F(HumanThinTest, ALinkedLayoutTakesTheSharedClockAndNothingElse) {
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
    data->dealThinLinkageTime = true;
    // Cell and style differ from the (4, 3) and 16 that the same request gets without linkage, so
    // a match shows that the scripted answer was used.
    linkage_double::script().cell = Point{3, 2, 0.0};
    linkage_double::script().style = 14;
    expectClock(AestheticTimeHumanThin::dealAestheticTime(data.get()), 14, 3, 2, 4);
    EXPECT_EQ(linkage_double::script().calls, 1);
    // These lines belong to the ordinary path. None may appear, because the linkage answer has to
    // return before balance and cell scores are worked out.
    EXPECT_FALSE(hasLineStartingWith("AestheticTimeUtil, calBalance"));
    EXPECT_FALSE(hasLineStartingWith("calAllClockInfo"));
    EXPECT_FALSE(hasLineStartingWith("AestheticTimeHumanThin, balanceInfo.yPosition"));
}

TEST_F(HumanThinTest, TopCentreDofPrefersStyles18And11WhateverTheHash) {
    AllClockPositionInfo scores;
    put(scores.overlapInfo, 14, {at(4, 0, 0.2f)});
    // Style 11 has the highest score of the three, 0.3 against 0.2, at the same cell (4, 0). It
    // still has to win for hashes 0 to 9, so the style preference ranks above both score and hash.
    put(scores.overlapInfo, 11, {at(4, 0, 0.3f)});
    put(scores.overlapInfo, 15, {at(4, 0, 0.2f)});
    for (int32_t hash = 0; hash < 10; ++hash) {
        auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN, hash);
        const AestheticTimeResult result = AestheticTimeHumanThin::dealAestheticTimeForDof(scores, data.get());
        EXPECT_EQ(result.timeType, 11) << hash;
        EXPECT_EQ(result.coordinate.x, 4);
    }
}

TEST_F(HumanThinTest, DofTakesAFlippedLayoutThatOverlapsALittle) {
    AllClockPositionInfo scores;
    // The plain score stays at 0.0, so the outcome hangs on flipOverlap alone: 0.45 is taken and
    // 0.5 is not.
    EachClockEachPositionInfo flipped = at(4, 0, 0.0f);
    flipped.flipOverlap = 0.45f;
    put(scores.overlapInfo, 14, {flipped});
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
    expectClock(AestheticTimeHumanThin::dealAestheticTimeForDof(scores, data.get()), 14, 4, 0, 4);
    // At the flip threshold itself it is not taken, and nothing else is.
    scores.overlapInfo.at(14).allPositionInfo[0].flipOverlap = 0.5f;
    // The value was changed inside the table because the braces had stored a copy of `flipped`;
    // changing the local variable would have had no effect here.
    expectNothing(AestheticTimeHumanThin::dealAestheticTimeForDof(scores, data.get()));
}

TEST_F(HumanThinTest, DofRoundsOutsideTheTopRowKeepEarlierGroups) {
    // Nothing at the top-centre cell: landscapeLarge's round decides before landscapeMid's middle cell.
    AllClockPositionInfo scores;
    // Style 11 at (4, 4) and style 16 at (0, 0) carry the same 0.2, so the score cannot separate
    // them and the order of the rounds has to.
    put(scores.overlapInfo, 11, {at(4, 4, 0.2f)});
    put(scores.overlapInfo, 16, {at(0, 0, 0.2f), at(8, 6, 0.0f)});
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
    expectClock(AestheticTimeHumanThin::dealAestheticTimeForDof(scores, data.get()), 16, 0, 0, 5);
    EXPECT_EQ(countLines("landscapeLarge, clockType: 16, [0 0]"), 1u);
    EXPECT_EQ(countLines("AestheticTimeHumanThin, dealAestheticTimeForDof clockDetailWithOverlap"), 1u);
    // A vertical middle-column cell wins the first round.
    put(scores.overlapInfo, 10, {at(5, 3, 0.1f)});
    // The entries of styles 11 and 16 are still in the table, so style 10 wins by its place in the
    // order and not for want of rivals.
    expectClock(AestheticTimeHumanThin::dealAestheticTimeForDof(scores, data.get()), 10, 5, 3, 5);
}

TEST_F(HumanThinTest, FacesOrAnOffCentreBalanceTryVerticalStylesFirst) {
    AllClockPositionInfo scores;
    // One cell for each side of the choice: style 10 is vertical and style 16 landscapeLarge, so
    // the returned style alone tells which group was tried first.
    put(scores.overlapInfo, 10, {at(0, 6)});
    put(scores.overlapInfo, 16, {at(4, 0)});
    BalanceInfo centred;
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
    expectClock(AestheticTimeHumanThin::dealAestheticTimeForOverlap(scores, data.get(), centred), 16, 4, 0, 5);
    BalanceInfo left;
    // Column 0 moves the balance off centre, and without any face that is enough to turn the order
    // round.
    left.xPosition = 0;
    EXPECT_EQ(AestheticTimeHumanThin::dealAestheticTimeForOverlap(scores, data.get(), left).timeType, 10);
    // The balance passed next is centred again, so only the face can bring style 10 forward. The
    // face lies low, at 2000 of 2720, which keeps rules about heads at the top out of the test.
    data->metadata.humanMetadata.faces = {faceAt(Rect{500, 2000, 100, 100})};
    EXPECT_EQ(AestheticTimeHumanThin::dealAestheticTimeForOverlap(scores, data.get(), centred).timeType, 10);
    // Only the last call has both values at 1: the first is centred without vertical first, the
    // second vertical first without a centred balance.
    EXPECT_EQ(countLines("AestheticTimeHumanThin, verticalFirst: 1, horizontalBalance: 1"), 1u);
}

TEST_F(HumanThinTest, SmallStylesNeedASingleSubjectInTheOverlapStep) {
    AllClockPositionInfo scores;
    put(scores.overlapInfo, 12, {at(0, 0), at(8, 8)});
    put(scores.overlapInfo, 13, {at(0, 8)});
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
    BalanceInfo balance;
    // Three free cells are on offer and still nothing is returned, because isSingle is not set and
    // the table holds small styles only.
    expectNothing(AestheticTimeHumanThin::dealAestheticTimeForOverlap(scores, data.get(), balance));
    data->isSingle = true;
    const AestheticTimeResult result = AestheticTimeHumanThin::dealAestheticTimeForOverlap(scores, data.get(), balance);
    EXPECT_EQ(result.status, 0);
    // Either style is accepted, so the test does not depend on how the hash falls among the three
    // cells.
    EXPECT_TRUE(result.timeType == 12 || result.timeType == 13);
}

TEST_F(HumanThinTest, AHeadAtTheTopDropsTopRowCellsButNotVerticalOnes) {
    // With a head at the top the cell of style 10 in row 0 goes, while both cells of style 30
    // stay, its row 0 included. Two are left, and 1 % 2 = 1 gives (0, 6).
    const std::vector<EachClockAllPositionInfo> records{
        thin_fixture::styleRecord(11, 7, {thin_fixture::cell(10, 0, 0)}),
        thin_fixture::styleRecord(11, 7, {thin_fixture::cell(30, 0, 0), thin_fixture::cell(30, 0, 6)}),
    };
    // Hash 1 takes the second cell kept.
    expectClock(AestheticTimeHumanThin::dealOverlapForAllPosition(records, 1, true), 30, 0, 6, 2);
    // Without the head all three cells stay, and 1 % 3 = 1 is the first cell of style 30.
    expectClock(AestheticTimeHumanThin::dealOverlapForAllPosition(records, 1, false), 30, 0, 0, 2);
    // The escaped bytes are a full-width colon in UTF-8. The literal is split before the 2 because
    // a hex escape takes in every hex digit that follows, so \x9A2 would be read as one escape.
    EXPECT_EQ(countLines("AestheticTimeHumanThin::dealOverlapForAllPosition, clockDetail.size\xEF\xBC\x9A"
                         "2"),
              1u);
    // A middle cell in the top row is still taken when it is the only one.
    const std::vector<EachClockAllPositionInfo> large{thin_fixture::styleRecord(9, 7, {thin_fixture::cell(16, 4, 0)})};
    // On a grid of 9 columns the middle one is 4. Dropping the top row would leave nothing here,
    // so the cell is kept.
    expectClock(AestheticTimeHumanThin::dealOverlapForMidPosition(large, 7, true), 16, 4, 0, 5);
    // Without a middle-column cell the corners and middle cells of the second pass count.
    const std::vector<EachClockAllPositionInfo> corners{
        thin_fixture::styleRecord(9, 9, {thin_fixture::cell(11, 8, 0), thin_fixture::cell(11, 2, 2)})};
    // On this 9 x 9 grid (8, 0) is the top-right corner, while (2, 2) is neither a corner nor a
    // middle cell. One candidate is left, so the hash has no say.
    expectClock(AestheticTimeHumanThin::dealOverlapForMidPosition(corners, 7, false), 11, 8, 0, 6);
    expectNothing(AestheticTimeHumanThin::dealOverlapForMidPosition(
        {thin_fixture::styleRecord(9, 9, {thin_fixture::cell(11, 2, 2)})}, 7, false));
}

TEST_F(HumanThinTest, TheIouStepsSkipTheTopRowBelowAHeadAtTheTop) {
    AllClockPositionInfo scores;
    put(scores.iouInfo, 16, {at(4, 0), at(4, 6)});
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN, 6);
    data->metadata.humanMetadata.headRects = {Rect{600, 300, 300, 300}};
    // The head starts at 300, above the quarter mark of 680 for a crop 2720 high, so (4, 0) is
    // dropped and (4, 6) is the only cell left.
    expectClock(AestheticTimeHumanThin::dealAestheticTimeForIou(scores, data.get(), false), 16, 4, 6, 5);
    // Lower in the picture the head leaves the top row free: hash 6 takes the first cell.
    data->metadata.humanMetadata.headRects = {Rect{600, 1300, 300, 300}};
    // Both cells are back in the list, and 6 % 2 = 0.
    expectClock(AestheticTimeHumanThin::dealAestheticTimeForIou(scores, data.get(), false), 16, 4, 0, 5);
}

TEST_F(HumanThinTest, ASmallHeadInTheTopThirdKeepsOnlyBottomThirdClocks) {
    AllClockPositionInfo scores;
    put(scores.iouInfo, 16, {at(4, 0), at(4, 6)});
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN, 6);
    // Rows of 300 units: the clock at row 0 centres in the top third, the one at row 6 in the bottom.
    data->timeInfo.unitHeight = 300;
    // At 700 the head is below the quarter mark of 680, so the top-row rule stays out of play, yet
    // its centre at 750 is still in the top third, which ends near 906. Only the small-head filter
    // can remove (4, 0).
    data->metadata.humanMetadata.headRects = {Rect{600, 700, 100, 100}};
    // A negative status marks the segmentation as unusable, which is the condition for the filter
    // to run.
    data->metadata.segInfo.status = -1;
    expectClock(AestheticTimeHumanThin::dealAestheticTimeForIou(scores, data.get(), false), 16, 4, 6, 5);
    EXPECT_EQ(countLines("AestheticTimeHumanThin::doFilterWithSmallHeads, filterClockDetailTop: 1, "
                         "filterClockDetailMid: 0, filterClockDetailBottom: 1"),
              1u);
    // With a valid segmentation the filter does not run and hash 6 picks the first cell.
    data->metadata.segInfo.status = 0;
    expectClock(AestheticTimeHumanThin::dealAestheticTimeForIou(scores, data.get(), false), 16, 4, 0, 5);
}

TEST_F(HumanThinTest, SmallHeadFilterByThirds) {
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
    // Style 11 spans 2 rows of 105: centres at 105, 1155 and 2205 of a 2720-high crop.
    const std::vector<EachClockEachPositionInfo> cells{thin_fixture::cell(11, 4, 0), thin_fixture::cell(11, 4, 10),
                                                       thin_fixture::cell(11, 4, 20)};
    // `rows` names the cells that must survive: a small head removes the clocks of its own third,
    // and a head in the top or bottom third also removes those of the middle.
    struct Case {
        Rect head;
        std::vector<int32_t> rows;
    } cases[] = {
        {{600, 100, 100, 100}, {20}},         // head in the top third
        {{600, 1200, 100, 100}, {0, 20}},     // middle third
        {{600, 2500, 100, 100}, {0}},         // bottom third
        {{600, 100, 200, 200}, {0, 10, 20}},  // not a small head
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.head.toString());
        std::vector<Rect> heads{c.head};
        // The filter edits the list in place, so each case starts from its own copy of `cells`.
        std::vector<EachClockEachPositionInfo> clockDetail = cells;
        AestheticTimeHumanThin::doFilterWithSmallHeads(data.get(), heads, clockDetail);
        std::vector<int32_t> rows;
        for (const auto &one : clockDetail) {
            rows.push_back(one.coord.y);
        }
        EXPECT_EQ(rows, c.rows);
    }
    // The largest head decides, and the caller's list comes back sorted.
    std::vector<Rect> heads{Rect{600, 100, 100, 100}, Rect{600, 2500, 120, 120}};
    std::vector<EachClockEachPositionInfo> clockDetail = cells;
    AestheticTimeHumanThin::doFilterWithSmallHeads(data.get(), heads, clockDetail);
    // 120 x 120 beats 100 x 100, so the head at 2500 moves to the front and decides. It lies in
    // the bottom third, which leaves only the clock in row 0.
    EXPECT_EQ(heads[0].y, 2500);
    ASSERT_EQ(clockDetail.size(), 1u);
    EXPECT_EQ(clockDetail[0].coord.y, 0);
}

TEST_F(HumanThinTest, ZeroSizesKeepTheClocksAndNeverDivideByZero) {
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
    const std::vector<EachClockEachPositionInfo> cells{thin_fixture::cell(11, 4, 0), thin_fixture::cell(11, 4, 20)};
    // Without a screen height there are no thirds to compare, so the filter has to log and leave
    // both cells in the list.
    data->deviceInfo.y = 0;
    std::vector<Rect> heads{Rect{600, 100, 10, 10}};
    std::vector<EachClockEachPositionInfo> clockDetail = cells;
    AestheticTimeHumanThin::doFilterWithSmallHeads(data.get(), heads, clockDetail);
    EXPECT_EQ(clockDetail.size(), 2u);
    EXPECT_TRUE(hasLineStartingWith("AestheticTimeHumanThin::doFilterWithSmallHeads, screen height 0"));

    // With a picture of no area the weight is defined as 0.0 instead of the quotient 100 / 0.
    data->pixelMapInfo = Point{0, 0, 0.0};
    EXPECT_FLOAT_EQ(AestheticTimeHumanThin::getHeadAreaWeight(data.get(), Rect{0, 0, 10, 10}), 0.0f);
    EXPECT_EQ(countLines("AestheticTimeHumanThin::getHeadAreaWeight, picture 0 x 0 without area"), 1u);

    // No grid at all: the small clock at the origin.
    data->deviceInfo.y = 2720;
    // Only the screen height has been put back; the picture is still 0 x 0, and the whole run must
    // nevertheless end in a valid answer.
    expectClock(AestheticTimeHumanThin::dealAestheticTime(data.get()), 12, 0, 0, 6);
}

TEST_F(HumanThinTest, HeadAreaWeightAndGridRows) {
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
    // 126 x 272 is a tenth of 1260 by a tenth of 2720, hence a hundredth of the picture.
    EXPECT_FLOAT_EQ(AestheticTimeHumanThin::getHeadAreaWeight(data.get(), Rect{0, 0, 126, 272}), 0.01f);
    const auto rows = AestheticTimeHumanThin::getGridSizeInfo(data.get());
    EXPECT_EQ(rows.at(11), 2);
    EXPECT_EQ(rows.at(16), 3);
    // Style 18 has no entry, so calling at(18) on this table would throw; look a style up before
    // reading its rows.
    EXPECT_EQ(rows.count(18), 0u);
    // Components make a clock one row taller, as style 16 shows by going from 3 to 4.
    data->timeInfo.hasComponents = true;
    EXPECT_EQ(AestheticTimeHumanThin::getGridSizeInfo(data.get()).at(14), 3);
    EXPECT_EQ(AestheticTimeHumanThin::getGridSizeInfo(data.get()).at(16), 4);
}

TEST_F(HumanThinTest, EyesAndTopHeadsInTheCrop) {
    HumanJsMetadata people;
    people.faces = {
        faceAt(Rect{0, 0, 10, 10}, {Point{100, 1000, 0.0}, Point{120, 1000, 0.0}, Point{}, Point{}, Point{}})};
    const Rect crop{0, 0, 1260, 2720};
    EXPECT_TRUE(people.isTopEye(crop));
    EXPECT_EQ(countLines("isTopEye mark: 1133, eye: 1000"), 1u);
    // The higher eye now sits on the mark of 1133 and the other below it, which no longer counts
    // as eyes at the top.
    people.faces[0].points[0].y = 1133;
    people.faces[0].points[1].y = 1200;
    EXPECT_FALSE(people.isTopEye(crop));

    // A face with fewer than five landmarks adds two eyes at the origin.
    HumanJsMetadata sparse;
    // The single landmark at (100, 1000) is not used: with fewer than five, both eyes of the face
    // fall back to (0, 0).
    sparse.faces = {faceAt(Rect{500, 2000, 100, 100}, {Point{100, 1000, 0.0}})};
    Bones bones;
    bones.points.resize(17);
    bones.points[1] = Point{7, 8, 0.9};
    sparse.bones = {bones};
    const std::vector<Point> eyes = sparse.getEyes();
    ASSERT_EQ(eyes.size(), 4u);
    EXPECT_EQ(eyes[0].x, 0);
    EXPECT_EQ(eyes[1].y, 0);
    // Eyes from faces come before those from bones, so bone point 1 turns up as the third entry.
    EXPECT_EQ(eyes[2].x, 7);
    auto metadata = std::make_unique<Metadata>();
    metadata->humanMetadata = sparse;
    EXPECT_EQ(metadata->getHumanEyesPositionStatus(crop), TOP_EYES);
    // A crop that starts at (10, 10) leaves both (0, 0) and (7, 8) outside, and eyes outside the
    // crop do not count.
    EXPECT_EQ(metadata->getHumanEyesPositionStatus(Rect{10, 10, 1000, 1000}), NO_EYES);
    metadata->humanMetadata.faces[0].points = {Point{}, Point{}, Point{}, Point{}, Point{}};
    // Faces and bones both feed the status, so the bones have to go before the face's eyes at 2000
    // can decide it alone.
    metadata->humanMetadata.bones.clear();
    metadata->humanMetadata.faces[0].points[0] = Point{100, 2000, 0.0};
    metadata->humanMetadata.faces[0].points[1] = Point{120, 2000, 0.0};
    EXPECT_EQ(metadata->getHumanEyesPositionStatus(crop), LOWER_EYES);

    // The limits around the crop: a top of 679 is still in the upper quarter and 680 = 2720 / 4 is
    // not, while a left edge of 1260 still counts as inside and 1261 does not.
    struct Case {
        Rect rect;
        bool top;
    } cases[] = {
        {{0, 679, 10, 10}, true},
        {{0, 680, 10, 10}, false},
        {{1260, 0, 10, 10}, true},
        {{1261, 0, 10, 10}, false},
    };
    for (const Case &c : cases) {
        // The same rectangle is tried once as a head and once as a face, each without the other,
        // because either source alone must be enough.
        HumanJsMetadata heads;
        heads.headRects = {c.rect};
        EXPECT_EQ(heads.isTopHead(crop), c.top) << c.rect.toString();
        HumanJsMetadata faces;
        faces.faces = {faceAt(c.rect)};
        EXPECT_EQ(faces.isTopHead(crop), c.top) << c.rect.toString();
    }
}

TEST_F(HumanThinTest, StylesSplitIntoTheirDigitLayouts) {
    EXPECT_EQ(TimeTypeToDigitTimeType::getTimeTypeToDigitTimeType(38), DigitTimeType::landscapeMid);
    EXPECT_EQ(TimeTypeToDigitTimeType::getTimeTypeToDigitTimeType(13), DigitTimeType::landscapeSmall);
    EXPECT_EQ(TimeTypeToDigitTimeType::getTimeTypeToDigitTimeType(155), DigitTimeType::landscapeLarge);
    EXPECT_EQ(TimeTypeToDigitTimeType::getTimeTypeToDigitTimeType(33), DigitTimeType::vertical);
    // A style missing from the table falls back to vertical and leaves this line, so the fallback
    // can be told from a real match.
    EXPECT_EQ(countLines("Unknown time type 33 to DigitTimeType"), 1u);
    ClockStyleInfoMap map;
    put(map, 38, {at(0, 0)});
    // Splitting a table has no such fallback: style 200 is logged and lands in none of the four
    // lists, which is why `vertical` holds style 10 alone.
    put(map, 200, {at(0, 0)});
    put(map, 10, {at(0, 0)});
    put(map, 12, {at(0, 0)});
    std::vector<EachClockAllPositionInfo> vertical, large, mid, small;
    AllClockPositionInfo::getSpecifyTypeSet(vertical, large, mid, small, map);
    EXPECT_EQ(vertical.size(), 1u);
    EXPECT_TRUE(large.empty());
    ASSERT_EQ(mid.size(), 1u);
    // at() was given no style, so the 38 found on the cell has to come from the key it was filed
    // under.
    EXPECT_EQ(mid[0].allPositionInfo[0].clockType, 38);
    EXPECT_EQ(small.size(), 1u);
    EXPECT_EQ(countLines("getSpecifyTypeSet unknown timeType(200) to enum fail"), 1u);
}

TEST_F(HumanThinTest, WithoutAnyCandidateTheSmallClockGoesAwayFromTheEyes) {
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_HUMAN);
    // Only the small styles, all covered by the subject: every step fails.
    data->timeInfo.clocks = {thin_fixture::plainClock(12)};
    data->timeInfo.clocks[0].hourConf0 = clock_test::shownPart(0, 0, 420, 210);
    // The full mask and a head as large as the crop leave no free cell, so the choice falls
    // through to the last resort.
    clock_test::fill(data->metadata.segInfo.smallMask, Rect{0, 0, 512, 512});
    data->metadata.humanMetadata.faces = {
        faceAt(Rect{500, 100, 200, 200}, {Point{550, 150, 0.0}, Point{650, 150, 0.0}, Point{}, Point{}, Point{}})};
    data->metadata.humanMetadata.headRects = {Rect{0, 0, 1260, 2720}};
    const AestheticTimeResult result = AestheticTimeHumanThin::dealAestheticTime(data.get());
    // Eyes at the top: the bottom-left cell.
    expectClock(result, 12, 0, 8, 6);
    EXPECT_EQ(countLines("getSmallClockInfo start"), 1u);
}

}  // namespace
