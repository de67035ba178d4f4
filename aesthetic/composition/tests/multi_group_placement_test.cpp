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

class MultiGroupPlacementTest : public PeopleTest {};

}  // namespace

// Each crop below is the arithmetic of the rules worked by hand in single precision: a floor taken where a
// truncation belongs, or a share rounded before the height is multiplied, moves a value by a pixel.
TEST_F(MultiGroupPlacementTest, AGroupIsZoomedPlacedAndCentredOnItsAnchorExactly) {
    struct Case {
        const char *what;
        Rule rule;
        Rect group;
        Rect anchor;
        Rect crop;
    };
    const Case cases[] = {
        // Filling the width, the group's bottom a twelfth of the screen above the screen's bottom.
        {"short narrow group", Rule::Default, {1500, 2000, 1000, 500}, kMidAnchor, {1500, 513, 1000, 2166}},
        {"short narrow group, thin", Rule::Thin, {1500, 2000, 1000, 500}, kMidAnchor, {1500, 513, 1000, 2166}},
        // The photo's bottom comes first: the crop rests on it.
        {"short group near the bottom", Rule::Default, {1500, 2400, 1000, 500}, kMidAnchor, {1500, 833, 1000, 2166}},
        // Zoomed so the group fills 5 x H / 6, its top a sixth down; thin: 17 x H / 24 and 7 x H / 24.
        {"tall group", Rule::Default, {1500, 1000, 1000, 2000}, kMidAnchor, {1446, 598, 1107, 2400}},
        {"tall group, thin", Rule::Thin, {1500, 1000, 1000, 2000}, kMidAnchor, {1347, 176, 1303, 2823}},
        // The anchor centred unless the photo's left or right edge comes first.
        {"anchor near the left edge",
         Rule::Default,
         {1500, 1000, 1000, 2000},
         {100, 1000, 200, 200},
         {0, 598, 1107, 2400}},
        {"anchor near the right edge",
         Rule::Default,
         {1500, 1000, 1000, 2000},
         {3750, 1000, 200, 200},
         {2891, 598, 1107, 2400}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        expectRect(placed(c.rule, c.group, c.anchor), c.crop);
    }
}

TEST_F(MultiGroupPlacementTest, TheTallShareMultipliesTheHeightBeforeDividing) {
    // (5 x 1600 / 6) / 1200 and (5 / 6) x 1600 / 1200 differ in the last bit, and the crop by a pixel.
    const Point screen{2560, 1600, 0.0};
    const Point image{1920, 1080, 0.0};
    const float scale = AestheticRuleUtils::getScreenScale(screen, image);
    const Rect crop =
        AestheticRuleMultiHuman::cropMultiComplete(screen, image, {255, 142, 1600, 810}, {1000, 321, 601, 515}, scale);
    expectRect(crop, Rect{364, 0, 1555, 971});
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
    // Centred on the anchor's middle row, 1400.
    expectRect(crop, Rect{0, 400, 4000, 2000});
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
    // Centring the anchor would pass the photo's bottom: the crop rests on it.
    expectRect(crop, Rect{499, 1500, 3000, 1500});
}
