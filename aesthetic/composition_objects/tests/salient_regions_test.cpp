#include "aesthetic/composition_objects/salient_regions.h"

#include <gtest/gtest.h>
#include <hilog/log.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "aesthetic/interface/aesthetic_log.h"
#include "scene_test_support.h"

namespace {

using salient_regions::calSalientDetails;

class SalientRegionsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

struct LabelCase {
    const char *name;
    std::vector<std::string> rows;
    std::vector<int32_t> areas;
    int32_t maxIndex;
};

TEST_F(SalientRegionsTest, LabelsRegionsByTheTwoPassRule) {
    const std::vector<LabelCase> cases = {
        {"empty", {}, {}, 0},
        {"U joined at the bottom", {"#..#", "#..#", "####"}, {8}, 0},
        // The merge re-points the upper neighbour's own entry, so its old root's region stays apart.
        {"merge keeps a region apart", {"#..#..", "#.###.", "###...", "#....."}, {7, 3}, 0},
        {"equal largest: smaller label", {"#.##.##", "..##.##"}, {1, 4, 4}, 1},
        {"raster order of first cells", {"...##", "#....", "#...."}, {2, 2}, 0},
    };
    for (const LabelCase &c : cases) {
        SegEffectResult seg;
        draw(seg.smallMask, c.rows);
        const SalientStatus status = calSalientDetails(seg, Point{512, 512, 0.0});
        EXPECT_EQ(status.salientNum, static_cast<int32_t>(c.areas.size())) << c.name;
        EXPECT_EQ(status.areas, c.areas) << c.name;
        EXPECT_EQ(status.maxIndex, c.maxIndex) << c.name;
        EXPECT_EQ(status.rects.size(), c.areas.size()) << c.name;
        EXPECT_EQ(status.balances.size(), c.areas.size()) << c.name;
    }
}

TEST_F(SalientRegionsTest, RegionOrderFollowsRootLabelsAndBoxesScaleToTheImage) {
    SegEffectResult seg;
    fill(seg.smallMask, Rect{300, 10, 20, 10});
    fill(seg.smallMask, Rect{10, 200, 40, 30});
    const SalientStatus status = calSalientDetails(seg, Point{4096, 1024, 0.0});
    ASSERT_EQ(status.salientNum, 2);
    // Boxes are inclusive cell bounds; the rectangle spans right - left.
    expectRect(status.rects[0], Rect{2400, 20, 152, 18});
    expectRect(status.rects[1], Rect{80, 400, 312, 58});
    EXPECT_EQ(status.maxIndex, 1);
    EXPECT_TRUE(hasLog("AestheticRuleScene calSalientDetails: labelSet.size: 3"));
}

TEST_F(SalientRegionsTest, OneCellHighRegionTakesTheEmptyRectanglesBalance) {
    SegEffectResult seg;
    seg.imageType.x = 2;
    seg.segRect = Rect{0, 100, 10, 50};
    fill(seg.smallMask, Rect{5, 10, 16, 1});
    const SalientStatus status = calSalientDetails(seg, Point{4000, 512, 0.0});
    ASSERT_EQ(status.salientNum, 1);
    // The empty rectangle's halves have their far corner at row 0: both ratios are bottom - 0.
    EXPECT_TRUE(status.balances[0].isBalance);
    EXPECT_FLOAT_EQ(status.balances[0].leftRatio, 150.0f);
    EXPECT_FLOAT_EQ(status.balances[0].rightRatio, 150.0f);
    expectRect(status.rects[0], Rect{39, 10, 117, 0});
}

TEST_F(SalientRegionsTest, EmptyMaskHasNoRegion) {
    SegEffectResult seg;
    const SalientStatus status = calSalientDetails(seg, Point{4000, 3000, 0.0});
    EXPECT_EQ(status.salientNum, 0);
    EXPECT_EQ(status.maxIndex, 0);
    EXPECT_TRUE(status.areas.empty());
    EXPECT_TRUE(status.rects.empty());
    EXPECT_TRUE(status.balances.empty());
    EXPECT_TRUE(hasLog("AestheticRuleScene calSalientDetails: labelSet.size: 1"));
}

// The box pass as first described: every labelled cell compared with every region.
std::vector<RectPoint> literalBoxes(const SegEffectResult &seg, std::vector<int> &labels) {
    std::vector<int> labelImg(kMaskBytes, 0);
    std::vector<int> parent{0};
    const TwoPassImageParam param{seg.smallMask.data(), kMaskSide, kMaskSide};
    for (int row = 0; row < kMaskSide; ++row) {
        for (int col = 0; col < kMaskSide; ++col) {
            salient_regions::updateLabelImg(param, labelImg.data(), parent, row, col);
        }
    }
    for (size_t k = 0; k < parent.size(); ++k) {
        parent[k] = salient_regions::findRootLabel(parent, parent[k]);
    }
    for (int &label : labelImg) {
        label = parent[static_cast<size_t>(label)];
    }
    std::vector<bool> seen(parent.size(), false);
    for (const int label : parent) {
        seen[static_cast<size_t>(label)] = true;
    }
    labels.clear();
    for (size_t label = 1; label < seen.size(); ++label) {
        if (seen[label]) {
            labels.push_back(static_cast<int>(label));
        }
    }
    const int32_t big = std::numeric_limits<int32_t>::max();
    std::vector<RectPoint> boxes(labels.size(), RectPoint{big, big, 0, 0});
    for (int row = 0; row < kMaskSide; ++row) {
        for (int col = 0; col < kMaskSide; ++col) {
            // Background cells match no region: skipping them keeps the comparison short.
            if (labelImg[static_cast<size_t>(row) * kMaskSide + static_cast<size_t>(col)] != 0) {
                salient_regions::calSubSalientRect(row, col, labels, labelImg.data(), boxes);
            }
        }
    }
    return boxes;
}

TEST_F(SalientRegionsTest, OneScanBoxPassMatchesThePerRegionPass) {
    platform::testing::SetLoggable(AC_LOG_TAG, LOG_ERROR);
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> cell(0, 99);
    for (int round = 0; round < 200; ++round) {
        SegEffectResult seg;
        const int32_t side = 8 + round % 40;
        for (int32_t y = 0; y < side; ++y) {
            for (int32_t x = 0; x < side; ++x) {
                if (cell(random) < 35) {
                    seg.smallMask[static_cast<size_t>(y + round) * kMaskSide + static_cast<size_t>(x + 2 * round)] = 1;
                }
            }
        }
        std::vector<int> labels;
        const std::vector<RectPoint> boxes = literalBoxes(seg, labels);
        const SalientStatus status = calSalientDetails(seg, Point{512, 512, 0.0});
        ASSERT_EQ(status.rects.size(), boxes.size()) << round;
        for (size_t k = 0; k < boxes.size(); ++k) {
            const RectPoint &b = boxes[k];
            expectRect(status.rects[k], Rect{b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1});
        }
    }
}

TEST_F(SalientRegionsTest, CheckerboardGivesOneRegionPerCell) {
    platform::testing::SetLoggable(AC_LOG_TAG, LOG_ERROR);
    SegEffectResult seg;
    for (int32_t y = 0; y < kMaskSide; ++y) {
        for (int32_t x = 0; x < kMaskSide; ++x) {
            seg.smallMask[static_cast<size_t>(y) * kMaskSide + static_cast<size_t>(x)] = (x + y) % 2 == 0 ? 255 : 0;
        }
    }
    const SalientStatus status = calSalientDetails(seg, Point{512, 512, 0.0});
    ASSERT_EQ(status.salientNum, 131072);
    for (const int32_t area : status.areas) {
        ASSERT_EQ(area, 1);
    }
}

TEST_F(SalientRegionsTest, BalanceOfAnimalsByTopRowsOfOthersByShares) {
    struct Case {
        const char *name;
        int32_t kind;
        Rect leftCells;
        Rect rightCells;
        bool balanced;
    };
    // Halves of (0, 0, 10, 20): (0, 0, 5, 20) and (5, 0, 5, 20), 100 cells each.
    const std::vector<Case> cases = {
        {"animal, same top row, different areas", 2, {0, 3, 5, 17}, {5, 3, 1, 1}, true},
        {"animal, top rows differ by one", 2, {0, 3, 5, 17}, {5, 4, 5, 16}, false},
        {"shares 0 and 0.1", 0, {0, 0, 0, 0}, {5, 0, 5, 2}, true},
        {"shares 0 and 0.11", 0, {0, 0, 0, 0}, {5, 0, 1, 11}, false},
    };
    for (const Case &c : cases) {
        SegEffectResult seg;
        seg.imageType.x = c.kind;
        seg.segRect = Rect{0, 0, 100, 100};
        fill(seg.smallMask, c.leftCells);
        fill(seg.smallMask, c.rightCells);
        const BalanceStatus balance = salient_regions::calSalientBalance(seg, Rect{0, 0, 10, 20});
        EXPECT_EQ(balance.isBalance, c.balanced) << c.name;
    }
}

}  // namespace
