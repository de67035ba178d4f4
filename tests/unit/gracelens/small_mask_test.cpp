/*
 * Runs the mask helpers on small hand-made inputs and compares exact integers, so a change in
 * curve, rounding or box convention shows up. The sigmoid cases rewrite a byte buffer in place.
 * The box cases set single cells in a fresh mask and scale the extremes found to a picture size.
 */
#include "aesthetic/interface/small_mask.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SmallMaskTest, SigmoidSharpensAroundThreeQuartersOfFullScale) {
    // The midpoint lies near 191, which gives 127, while input 255 ends at 249 rather than full
    // scale.
    struct Case {
        uint8_t in;
        uint8_t out;
    };
    const Case cases[] = {{0, 0}, {85, 0}, {128, 6}, {191, 127}, {192, 130}, {254, 249}, {255, 249}};
    std::vector<uint8_t> mask;
    for (const Case &c : cases) {
        mask.push_back(c.in);
    }
    ProcessMaskWithSigmoidSafe(mask.data(), mask.size());
    for (size_t i = 0; i < mask.size(); ++i) {
        EXPECT_EQ(mask[i], cases[i].out) << static_cast<int>(cases[i].in);
    }
}

TEST(SmallMaskTest, SigmoidOfNoBytesChangesNothing) {
    uint8_t byte = 200;
    ProcessMaskWithSigmoidSafe(&byte, 0);
    EXPECT_EQ(byte, 200);
}

TEST(SmallMaskTest, BoundingBoxScalesTheExtremeCells) {
    struct Case {
        std::vector<std::pair<int, int>> cells;  // column, row
        int32_t width;
        int32_t height;
        Rect expected;
    };
    // Sides are differences, not counts, so one cell gives 0. The difference itself is scaled: (20
    // - 10) * 1000 / 512 is 19, whereas subtracting the scaled ends, 39 - 19, would give 20.
    const Case cases[] = {
        {{{256, 128}}, 1024, 512, {512, 128, 0, 0}},
        {{{0, 0}, {511, 511}}, 512, 512, {0, 0, 511, 511}},
        {{{10, 300}, {20, 100}}, 1000, 2000, {19, 390, 19, 781}},
    };
    for (const Case &c : cases) {
        Mask mask = MakeMask();
        for (const auto &[column, row] : c.cells) {
            mask[static_cast<size_t>(row) * kMaskSide + column] = 1;
        }
        Rect rect;
        ASSERT_TRUE(getSegRectWithSmallMask(mask, c.width, c.height, rect));
        EXPECT_EQ(rect.x, c.expected.x);
        EXPECT_EQ(rect.y, c.expected.y);
        EXPECT_EQ(rect.width, c.expected.width);
        EXPECT_EQ(rect.height, c.expected.height);
    }
}

TEST(SmallMaskTest, EmptyMaskHasNoBoundingBox) {
    // Nonzero start values let the checks below tell an untouched rectangle from a cleared one.
    Rect rect{1, 2, 3, 4};
    EXPECT_FALSE(getSegRectWithSmallMask(MakeMask(), 1024, 512, rect));
    EXPECT_EQ(rect.x, 1);
    EXPECT_EQ(rect.width, 3);
}

}  // namespace
