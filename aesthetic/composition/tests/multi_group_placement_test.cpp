// Keeping a group of people whole: the zoom and vertical place of cropMultiComplete on the default,
// thin and wide rules, the anchor's horizontal place, and groups too small to zoom on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "aesthetic/composition/aesthetic_rule_multi_human.h"
#include "aesthetic/composition/aesthetic_rule_multi_human_thin.h"
#include "aesthetic/composition/aesthetic_rule_multi_human_wide.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "people_test_support.h"

namespace {

constexpr Point kThin{1080, 2340, 0.0};
constexpr Point kWide{2000, 1000, 0.0};
constexpr Point kPhoto{4000, 3000, 0.0};
constexpr float kThinScale = 0.78f;  // cover scale of the thin screen over the photo
const Rect kMidAnchor{1900, 1000, 200, 200};

enum class Rule { Default, Thin };

Rect placed(Rule rule, const Rect &group, const Rect &anchor) {
    if (rule == Rule::Thin) {
        auto data = request(kThin, kPhoto);
        return AestheticRuleMultiHumanThin::cropMultiComplete(data.get(), kThin, kPhoto, group, anchor, kThinScale);
    }
    return AestheticRuleMultiHuman::cropMultiComplete(kThin, kPhoto, group, anchor, kThinScale);
}

// The zoom of a crop: screen width over crop width.
double zoomOf(const Rect &crop) { return static_cast<double>(kThin.x) / crop.width; }

class MultiGroupPlacementTest : public PeopleTest {};

}  // namespace

TEST_F(MultiGroupPlacementTest, AShortNarrowGroupFillsTheWidthWithItsBottomATwelfthAboveTheScreensBottom) {
    const Rect group{1500, 2000, 1000, 500};
    for (const Rule rule : {Rule::Default, Rule::Thin}) {
        const Rect crop = placed(rule, group, kMidAnchor);
        EXPECT_NEAR(crop.width, group.width, 2) << crop.toString();
        const double bottomGap = (static_cast<double>(crop.y) + crop.height - (group.y + group.height)) * zoomOf(crop);
        EXPECT_NEAR(bottomGap, kThin.y / 12.0, 3.0) << crop.toString();
    }
}

TEST_F(MultiGroupPlacementTest, AShortGroupNearThePhotosBottomRestsTheCropOnIt) {
    const Rect crop = placed(Rule::Default, Rect{1500, 2400, 1000, 500}, kMidAnchor);
    EXPECT_NEAR(crop.y + crop.height, kPhoto.y, 2) << crop.toString();
}

TEST_F(MultiGroupPlacementTest, ATallGroupPutsItsTopBelowTheScreensTopByTheRulesShare) {
    // Default: zoomed so the group fills 5/6 of the height, its top a sixth down. Thin: 17/24 and 7/24.
    struct Case {
        Rule rule;
        double heightShare;
        double topShare;
    };
    const Rect group{1500, 1000, 1000, 2000};
    for (const Case &c : {Case{Rule::Default, 5.0 / 6.0, 1.0 / 6.0}, Case{Rule::Thin, 17.0 / 24.0, 7.0 / 24.0}}) {
        const Rect crop = placed(c.rule, group, kMidAnchor);
        SCOPED_TRACE(crop.toString());
        const double zoom = zoomOf(crop);
        EXPECT_NEAR(group.height * zoom, c.heightShare * kThin.y, 3.0);
        EXPECT_NEAR((group.y - crop.y) * zoom, c.topShare * kThin.y, 3.0);
        EXPECT_TRUE(cropInside(crop, kPhoto));
    }
}

TEST_F(MultiGroupPlacementTest, TheAnchorIsCentredUnlessThePhotoEndsFirst) {
    const Rect group{1500, 1000, 1000, 2000};
    struct Case {
        const char *what;
        Rect anchor;
        int side;  // -1 left edge, 0 centred, 1 right edge
    };
    const Case cases[] = {
        {"near the left edge", {100, 1000, 200, 200}, -1},
        {"in the middle", {1900, 1000, 200, 200}, 0},
        {"near the right edge", {3750, 1000, 200, 200}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Rect crop = placed(Rule::Default, group, c.anchor);
        if (c.side < 0) {
            EXPECT_EQ(crop.x, 0);
        } else if (c.side > 0) {
            EXPECT_NEAR(crop.x + crop.width, kPhoto.x, 2) << crop.toString();
        } else {
            EXPECT_NEAR(crop.x + crop.width / 2.0, c.anchor.x + c.anchor.width / 2.0, 2.0) << crop.toString();
        }
    }
}

TEST_F(MultiGroupPlacementTest, AGroupBelowOneScreenPixelIsCentredOnTheAnchor) {
    const AestheticExtraData bundle{kThin, kPhoto, 0, 0.775};
    const Rect anchor{300, 700, 200, 200};
    const Rect groups[] = {{1500, 1000, 1000, 0}, {1500, 1000, 1000, 1}, {1500, 1000, 0, 800}, {0, 0, 0, 0}};
    for (const Rect &group : groups) {
        SCOPED_TRACE(group.toString());
        const Rect expected = AestheticRuleUtils::getCropRectWithRectCentre(bundle, anchor);
        expectRect(placed(Rule::Default, group, anchor), expected);
        expectRect(placed(Rule::Thin, group, anchor), expected);
        Rect crop{0, 5, 1080, 2340};
        EXPECT_FLOAT_EQ(AestheticRuleMultiHuman::cropMultiCompleteY(kThin, kPhoto, group, crop, kThinScale),
                        kThinScale);
        EXPECT_EQ(crop.y, 0);
        auto data = request(kWide, kPhoto);
        const Rect wide = AestheticRuleMultiHumanWide::cropMultiComplete(data.get(), group, anchor, 0.5f);
        expectRect(wide,
                   AestheticRuleUtils::getCropRectWithRectCentre(AestheticExtraData{kWide, kPhoto, 0, 0.775}, anchor));
    }
}

TEST_F(MultiGroupPlacementTest, WideCentresAnAnchorTallerThanTheScreenVertically) {
    auto data = request(kWide, kPhoto);
    const Rect anchor{1500, 200, 1000, 2400};
    const Rect crop = AestheticRuleMultiHumanWide::cropMultiComplete(data.get(), {1000, 0, 2000, 3000}, anchor, 0.5f);
    EXPECT_NEAR(crop.y + crop.height / 2.0, anchor.y + anchor.height / 2.0, 2.0) << crop.toString();
    EXPECT_TRUE(cropInside(crop, kPhoto)) << crop.toString();
    EXPECT_TRUE(
        hasLogStartingWith("Rect name: AestheticRuleMultiHumanWide::cropMultiComplete centerRect, x: 1500, y: "
                           "200, width: 1000, height: 2400"));
    EXPECT_TRUE(hasLogStartingWith("AestheticRuleMultiHumanWide cropMultiCompleteY heightMinScale "));
}

TEST_F(MultiGroupPlacementTest, WideMovesACropThatCutsTheAnchorsBottomButKeepsItInThePhoto) {
    auto data = request(kWide, kPhoto);
    // The group fills the width; its bottom lands on the screen's bottom above the anchor's.
    const Rect group{500, 1830, 3000, 1050};
    const Rect anchor{1500, 2850, 1000, 100};
    const Rect crop = AestheticRuleMultiHumanWide::cropMultiComplete(data.get(), group, anchor, 0.5f);
    EXPECT_TRUE(hasLog("AestheticRuleMultiHumanWide cropMultiComplete fix finalCropRect.y"));
    EXPECT_TRUE(cropInside(crop, kPhoto)) << crop.toString();
    EXPECT_EQ(crop.y + crop.height, kPhoto.y) << crop.toString();
    EXPECT_LE(crop.y, anchor.y);
}
