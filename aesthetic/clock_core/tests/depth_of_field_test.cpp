/*
 * Checks when a clock layout is accepted although the subject covers some of it, judged by the
 * covered share of each part. A test sets the style, paints shares into the mask with cover() and
 * asks isDof(). As the answer is only true or false, the tests also read the log: the line of
 * measures tells a refusal by share from an early exit. Loops clear the log before each case so
 * that their counts belong to that case alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"

namespace {

using clock_test::ClockTest;
using clock_test::countLines;
using clock_test::fillCells;
using clock_test::hasLineStartingWith;
using clock_test::shownPart;

// Picture, crop and screen all 512 x 512 with 32-cell units and the clock at cell (0, 0): a part's
// mask rectangle is its own offset and size.
const Point kSide{512, 512, 0.0};
const Rect kCrop{0, 0, 512, 512};

// Part offsets of the clock, 10 x 10 each: hour 0, hour 1, minute 0, minute 1, date, week, lunar, sign.
const Point kOffsets[] = {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {0, 20}, {20, 20}, {40, 20}, {60, 20}};

// The eight parts do not overlap and all lie inside the clock's span of 4 x 2 units, 128 x 64
// cells, so each share can be set without touching another.
class DepthOfFieldTest : public ClockTest {
protected:
    Mask mask = MakeMask();
    AestheticTimeInfo info;

    void SetUp() override {
        // The override replaces the base set-up, so it has to be called explicitly.
        ClockTest::SetUp();
        info.areaRect = Rect{0, 0, 512, 512};
        info.unitWidth = 32;
        info.unitHeight = 32;
        info.currentLockInfo.coordinate = Point{0, 0, 0.0};
        // Style 13 is in the checked range of 10 to 17 and has the wider date limit of 0.2.
        setStyle(13);
        Clock &clock = info.currentLockInfo.clock;
        clock.hourConf0 = shownPart(0, 0, 10, 10);
        clock.hourConf1 = shownPart(20, 0, 10, 10);
        clock.minuteConf0 = shownPart(40, 0, 10, 10);
        clock.minuteConf1 = shownPart(60, 0, 10, 10);
        clock.dateConf = shownPart(0, 20, 10, 10);
        clock.weekConf = shownPart(20, 20, 10, 10);
        clock.lunarConf = shownPart(40, 20, 10, 10);
        clock.signConf = shownPart(60, 20, 10, 10);
    }

    // Also resets the span to 4 x 2, so a test that wants another span must set it after this
    // call.
    void setStyle(int32_t style) {
        info.currentLockInfo.clock.clockType.clockType = style;
        info.currentLockInfo.clock.clockType.sizeInfo = Point{4, 2, 0.0};
    }

    // Shares in hundredths of each part, in the order of kOffsets.
    void cover(std::vector<int32_t> hundredths) {
        // Starting from an empty mask drops earlier paint, including cells outside the parts, so
        // extra areas are painted after cover().
        mask = MakeMask();
        for (size_t i = 0; i < hundredths.size(); ++i) {
            // A part has 10 x 10 = 100 cells, so a share of 41 hundredths is exactly 41 subject
            // cells. Parts left out of the list stay uncovered.
            fillCells(mask, Rect{kOffsets[i].x, kOffsets[i].y, 10, 10}, hundredths[i]);
        }
    }

    // The first kSide is the screen, the last one the image.
    bool isDof() { return AestheticTimeUtils::isDOfWithSmallMask(info, mask.data(), kSide, kCrop, kSide); }
};

// In these cases the first digit of a pair passes up to 0.60 and the second up to 0.40, limits
// included. Week, lunar and sign pass at 0.01 and fail at 0.02. Something has to be covered as
// well: a digit, or the date within its limit.
TEST_F(DepthOfFieldTest, DigitsMayBeCoveredPartlyAndSmallPartsNot) {
    struct Case {
        int32_t style;
        std::vector<int32_t> shares;  // h0, h1, m0, m1, date, week, lunar, sign
        bool expected;
    } cases[] = {
        {13, {50, 30, 60, 40, 0, 0, 0, 0}, true},  // compares as the floats 0.6f and 0.4f
        {13, {50, 30, 60, 41, 0, 0, 0, 0}, false}, {13, {50, 41, 0, 0, 0, 0, 0, 0}, false},
        {13, {50, 0, 61, 0, 0, 0, 0, 0}, false},   {13, {61, 0, 0, 0, 0, 0, 0, 0}, false},
        {13, {0, 0, 0, 0, 0, 0, 0, 0}, false},  // the subject touches nothing
        {13, {0, 0, 0, 0, 15, 0, 0, 0}, true},  // date only, within 0.2
        {15, {0, 0, 0, 0, 20, 0, 0, 0}, true},     {13, {0, 0, 0, 0, 21, 0, 0, 0}, false},
        {11, {0, 0, 0, 0, 15, 0, 0, 0}, false},  // 0.1 for the other styles
        {11, {0, 0, 0, 0, 10, 0, 0, 0}, true},     {13, {50, 0, 0, 0, 0, 2, 0, 0}, false},
        {13, {50, 0, 0, 0, 0, 1, 1, 1}, true},     {13, {50, 0, 0, 0, 0, 0, 0, 2}, false},
        {13, {0, 10, 0, 0, 0, 0, 0, 0}, true},  // a covered digit needs no date
    };
    for (const Case &c : cases) {
        setStyle(c.style);
        cover(c.shares);
        platform::testing::ClearLogs();
        EXPECT_EQ(isDof(), c.expected) << "style " << c.style << " h0 " << c.shares[0] << " m1 " << c.shares[3];
        // The space after the digit is part of the logged text.
        EXPECT_EQ(countLines(std::string("isDOfWithSmallMask end isDof:") + (c.expected ? "1 " : "0 ")), 1u);
    }
}

TEST_F(DepthOfFieldTest, MeasuresAreLoggedBeforeTheAnswer) {
    cover({50, 30, 60, 40, 0, 0, 0, 0});
    EXPECT_TRUE(isDof());
    const auto texts = clock_test::logTexts();
    // Stops the test before the index size() - 2 below could run out of range.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.front(), "isDOfWithSmallMask start");
    // The measures stand right before the answer. The text is compared as a whole, so its spacing
    // counts too.
    EXPECT_EQ(texts[texts.size() - 2],
              "dofWithSmallMask h: 0.500000, 0.300000; m: 0.600000, 0.400000; date: 0.000000; week: "
              "0.000000luna: 0.000000; sign : 0.000000; com : 0.000000, signShow: 1");
    EXPECT_EQ(texts.back(), "isDOfWithSmallMask end isDof:1 ");
}

TEST_F(DepthOfFieldTest, OnlyStylesTenToSeventeenWithASpanAreChecked) {
    // 9 and 18 are the direct neighbours of the accepted range.
    for (int32_t style : {18, 30, 9, 200}) {
        platform::testing::ClearLogs();
        setStyle(style);
        // A date share of 0.15 is accepted for style 13, so the refusal here comes from the style
        // and not from the mask.
        cover({0, 0, 0, 0, 15});
        EXPECT_FALSE(isDof());
        EXPECT_EQ(countLines("isDOfWithSmallMask timeInfo.clockType: " + std::to_string(style)), 1u);
        // Neither measures nor an end line may appear, which shows that the call left before
        // looking at the mask.
        EXPECT_FALSE(hasLineStartingWith("dofWithSmallMask"));
        EXPECT_FALSE(hasLineStartingWith("isDOfWithSmallMask end"));
    }
    // Back to an accepted style, so that only the span without height can be the reason for the
    // refusal.
    setStyle(13);
    info.currentLockInfo.clock.clockType.sizeInfo = Point{4, 0, 0.0};
    EXPECT_FALSE(AestheticTimeUtils::calDofFlag(info));
    EXPECT_EQ(countLines("isDOfWithSmallMask invalid clock"), 1u);
}

// The limit depends on the style alone; the mask is not involved.
TEST_F(DepthOfFieldTest, DateRatioIsWiderForStylesThirteenAndFifteen) {
    const std::pair<int32_t, float> cases[] = {{13, 0.2f}, {15, 0.2f}, {10, 0.1f}, {11, 0.1f}, {17, 0.1f}};
    for (const auto &c : cases) {
        setStyle(c.first);
        EXPECT_FLOAT_EQ(AestheticTimeUtils::calDofDataRatio(info), c.second) << c.first;
    }
}

// Half of the first hour digit is accepted on its own, so the cells in the band decide both
// answers.
TEST_F(DepthOfFieldTest, ComponentsBandBelowTheClockMustStayFree) {
    info.hasComponents = true;
    // Span 4 x 2 with 32-cell units: the band is the unit row below the clock, (0, 64, 128, 32).
    cover({50});
    // One percent of the 4096 cells is 40.96, so 41 cells are too many and 40 are still allowed.
    fillCells(mask, Rect{0, 64, 128, 32}, 128 * 32 / 100 + 1);  // just over 1 %
    EXPECT_FALSE(isDof());
    // The hour share was measured, so the refusal did not come from an early exit.
    EXPECT_TRUE(hasLineStartingWith("dofWithSmallMask h: 0.500000"));
    // Clears the 41 band cells as well; the next fill then starts from an empty band.
    cover({50});
    fillCells(mask, Rect{0, 64, 128, 32}, 128 * 32 / 100);  // 40 of 4096 cells: below 1 %
    EXPECT_TRUE(isDof());
}

// The two axes have different scales, so mixing them up would move the part or change its size.
TEST_F(DepthOfFieldTest, PartsAreMappedThroughTheCropAndScreenIntoTheMask) {
    // Image 1024 x 2048 → mask scale (0.5, 0.25); crop (200, 400, 600, 1200) → mask (100, 100, 300, 300);
    // screen 600 x 1200 → 0.5 and 0.25 per screen unit: unit 64 x 128 → 32 x 32 cells.
    info.areaRect = Rect{40, 80, 600, 1200};
    // Cell (1, 1) instead of (0, 0) makes the unit size count in the origin.
    info.currentLockInfo.coordinate = Point{1, 1, 0.0};
    Clock &clock = info.currentLockInfo.clock;
    for (ClockLayout *part : {&clock.hourConf1, &clock.minuteConf0, &clock.minuteConf1, &clock.dateConf,
                              &clock.weekConf, &clock.lunarConf, &clock.signConf}) {
        // Hidden parts must add nothing, so the hour digit is the only one measured.
        part->isShow = false;
    }
    clock.hourConf0 = shownPart(20, 40, 20, 40);  // → 10 x 10 cells
    info.unitWidth = 64;
    info.unitHeight = 128;
    // Origin: x 0.5 * 40 + 100 + 1 * 32 = 152, y 100 + 0.25 * 80 + 1 * 32 = 152; the part at (162, 162).
    mask = MakeMask();
    // The part's offset (20, 40) becomes (10, 10) in the mask, which added to the origin 152 gives
    // 162. 70 of its 100 cells are subject.
    fillCells(mask, Rect{162, 162, 10, 10}, 70);
    // A share of 0.70 is above the digit limit, so false is expected; the proof of the mapping is
    // the 0.700000 in the log.
    EXPECT_FALSE(AestheticTimeUtils::isDOfWithSmallMask(info, mask.data(), Point{600, 1200, 0.0},
                                                        Rect{200, 400, 600, 1200}, Point{1024, 2048, 0.0}));
    EXPECT_TRUE(hasLineStartingWith("dofWithSmallMask h: 0.700000, 0.000000"));
}

TEST_F(DepthOfFieldTest, ZeroSizesAndAMissingMaskAnswerFalseWithAnErrorLine) {
    // These shares are accepted with valid sizes, so each refusal below is due to the bad
    // argument.
    cover({50, 30, 60, 40});
    struct Case {
        Point screen;
        // Covers a zero on either axis, for the screen and for the image, and a negative width.
        Point image;
    } cases[] = {{{0, 2720}, kSide}, {kSide, {512, 0}}, {{-1, 512}, kSide}};
    for (const Case &c : cases) {
        platform::testing::ClearLogs();
        EXPECT_FALSE(AestheticTimeUtils::isDOfWithSmallMask(info, mask.data(), c.screen, kCrop, c.image));
        EXPECT_TRUE(hasLineStartingWith("isDOfWithSmallMask invalid input"));
        EXPECT_FALSE(hasLineStartingWith("dofWithSmallMask"));
    }
    EXPECT_FALSE(AestheticTimeUtils::isDOfWithSmallMask(info, nullptr, kSide, kCrop, kSide));
}

// The crop starts at column 600 of a 512-cell mask, so no digit can lie on it, although the same
// shares are accepted with the normal crop.
TEST_F(DepthOfFieldTest, ACropOutsideTheMaskRulesTheLayoutOut) {
    cover({50, 30, 60, 40});
    EXPECT_FALSE(AestheticTimeUtils::isDOfWithSmallMask(info, mask.data(), kSide, Rect{600, 0, 512, 512}, kSide));
}

}  // namespace
