/*
 * Checks how a style, a grid cell and a hash become a finished time result, and that the human,
 * animal and scene strategies agree on it. The tests go through dispatchers that take the style as
 * an argument or through a builder for one style, and hold both routes to the same expected
 * values. The hash selects a font from a table belonging to the style, while the style decides
 * whether the given cell is kept or replaced.
 */
#include "aesthetic/clock_strategies/thin_time_style_results.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_thin.h"
#include "platform/testing.h"

namespace {

class ThinTimeStyleResultsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

// Besides the values passed in, this pins the fields that must not vary with the style: status 0,
// isDof false, and -1 in both zIndex and resultKind.
void expectResult(const AestheticTimeResult &result, int32_t style, int32_t x, int32_t y, int32_t font) {
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.timeType, style);
    EXPECT_EQ(result.coordinate.x, x);
    EXPECT_EQ(result.coordinate.y, y);
    EXPECT_EQ(result.fontType, font);
    EXPECT_FALSE(result.isDof);
    EXPECT_EQ(result.zIndex, -1);
    EXPECT_EQ(result.resultKind, -1);
}

TEST_F(ThinTimeStyleResultsTest, StyleAndCellBecomeTheResultWithTheFontOfTheHash) {
    const Point cell{1, 3, 0.0};
    // Style 13, hash 27: index 7 of its table.
    expectResult(AestheticTimeHumanThin::dealAestheticTimeForTimeType(cell, 13, 27), 13, 1, 3, 5);
    expectResult(AestheticTimeHumanThin::dealAestheticTimeForTimeType13(cell, 27), 13, 1, 3, 5);
    struct Case {
        int32_t style;
        int32_t hash;
        int32_t font;
    } cases[] = {
        {10, 9, 6}, {11, 0, 1}, {11, 9, 7}, {12, 4, 5}, {14, 0, 0}, {15, 7, 7}, {16, 8, 7},
        {17, 3, 0}, {18, 5, 3}, {30, 2, 2}, {31, 4, 0}, {34, 6, 5}, {35, 8, 6}, {38, 9, 6},
    };
    // Fonts come from a table per style, so the same hash can give different fonts: hash 9 yields
    // 6 for style 10 but 7 for style 11.
    for (const Case &c : cases) {
        expectResult(AestheticTimeSceneThin::dealAestheticTimeForTimeType(cell, c.style, c.hash), c.style, 1, 3,
                     c.font);
    }
}

TEST_F(ThinTimeStyleResultsTest, TheThreeStrategiesShareOneFamily) {
    const Point cell{2, 0, 0.5};
    // The range reaches past ten in both directions, so it covers wrapped indexes as well as
    // negative hashes, which are widened to unsigned first.
    for (int32_t hash = -12; hash <= 12; ++hash) {
        const AestheticTimeResult human = AestheticTimeHumanThin::dealAestheticTimeForTimeType38(cell, hash);
        const AestheticTimeResult animal = AestheticTimeAnimalThin::dealAestheticTimeForTimeType38(cell, hash);
        const AestheticTimeResult scene = AestheticTimeSceneThin::dealAestheticTimeForTimeType(cell, 38, hash);
        EXPECT_EQ(human.fontType, animal.fontType);
        EXPECT_EQ(human.fontType, scene.fontType);
        EXPECT_EQ(human.timeType, 38);
        EXPECT_DOUBLE_EQ(scene.coordinate.score, 0.5);
    }
}

TEST_F(ThinTimeStyleResultsTest, TheHashPicksTheFontModuloTen) {
    for (int32_t style : {10, 13, 16, 38}) {
        EXPECT_EQ(AestheticTimeHumanThin::dealAestheticTimeForTimeType(Point{}, style, 0).fontType,
                  AestheticTimeHumanThin::dealAestheticTimeForTimeType(Point{}, style, 10).fontType);
    }
    // -1 widened is 2^64 - 1, whose index is 5.
    EXPECT_EQ(AestheticTimeHumanThin::dealAestheticTimeForTimeType11(Point{}, -1).fontType, 4);
}

TEST_F(ThinTimeStyleResultsTest, OtherStylesFallBackToElevenOrThe15xResult) {
    const Point cell{2, 1, 0.0};
    // Outside every accepted range: style 11 at the same cell.
    expectResult(AestheticTimeAnimalThin::dealAestheticTimeForTimeType(cell, 200, 3), 11, 2, 1, 2);
    // At hash 3 both kinds of fallback give font 2, so the cell tells them apart: (2, 1) is kept
    // here and becomes (0, 0) below.
    expectResult(AestheticTimeAnimalThin::dealAestheticTimeForTimeType(cell, 19, 3), 11, 2, 1, 2);
    // 32 and 33 have no builder: style 11 at cell (0, 0).
    expectResult(AestheticTimeAnimalThin::dealAestheticTimeForTimeType(cell, 32, 3), 11, 0, 0, 2);
    expectResult(AestheticTimeAnimalThin::dealAestheticTimeForTimeType(cell, 33, 3), 11, 0, 0, 2);
    for (int32_t style = 150; style <= 157; ++style) {
        // Styles 150 to 157 keep their own number and cell, with font 10.
        expectResult(AestheticTimeHumanThin::dealAestheticTimeForTimeType(cell, style, 3), style, 2, 1, 10);
    }
}

}  // namespace
