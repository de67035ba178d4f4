// Layout choice, subject kinds, the composition dispatch table and the crop check.
#include "aesthetic/interface/composition_layout.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "aesthetic/interface/composition_dispatch.h"
#include "tests/unit/gracelens/composition_test_support.h"

namespace {

using L = CompositionLayout;
using K = CompositionKind;

// Both thresholds belong to Square: 0.709 is still Thin, 0.71 and 1.2 are Square, and 1.201 is
// Wide. A screen of 0 x 0 has to come out as Square instead of failing.
TEST(CompositionLayoutTest, RatioThresholdsAreSinglePrecision) {
    struct Case {
        Point screen;
        L layout;
    };
    // In double, 710 / 1000 would fall below 0.71f's neighbour and 1200 / 1000 above 1.2f's.
    const std::vector<Case> cases = {
        {{709, 1000}, L::Thin},  {{710, 1000}, L::Square}, {{1200, 1000}, L::Square}, {{1201, 1000}, L::Wide},
        {{1080, 2340}, L::Thin}, {{2560, 1600}, L::Wide},  {{2224, 2496}, L::Square}, {{0, 0}, L::Square},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(layoutForAspectRatio(screenAspectRatio(c.screen)), c.layout) << c.screen.x << " x " << c.screen.y;
    }
    // NaN compares false with any threshold, so Square has to be the choice left over when neither
    // the Thin nor the Wide comparison holds.
    EXPECT_EQ(layoutForAspectRatio(std::nanf("")), L::Square);
}

// Image types 0, 1 and 4 get their kind even with a status other than 0, while types 2 and 3 count
// as Seg only when it is 0; with 1 or -1 they turn Unknown and have no clock subject. HumanAnimal
// shares the clock subject Human.
TEST(CompositionLayoutTest, KindAndClockSubjectOfTheMetadata) {
    struct Case {
        int32_t imageType;
        int32_t segStatus;
        K kind;
        const char *word;
        ClockSubject subject;
    };
    const std::vector<Case> cases = {
        {0, 1, K::Human, "HUMAN", ClockSubject::Human},
        {1, -1, K::Animal, "ANIMAL", ClockSubject::Animal},
        {4, 1, K::HumanAnimal, "HUMAN_ANIMAL", ClockSubject::Human},
        {2, 0, K::Seg, "SEG", ClockSubject::Scene},
        {3, 0, K::Seg, "SEG", ClockSubject::Scene},
        {2, 1, K::Unknown, "UNKNOWN", ClockSubject::None},
        {3, -1, K::Unknown, "UNKNOWN", ClockSubject::None},
    };
    for (const Case &c : cases) {
        Metadata metadata;
        metadata.imageType = c.imageType;
        metadata.segInfo.status = c.segStatus;
        EXPECT_EQ(compositionKindOf(metadata), c.kind) << c.imageType << "/" << c.segStatus;
        EXPECT_STREQ(compositionKindWord(compositionKindOf(metadata)), c.word);
        EXPECT_EQ(clockSubjectOf(metadata), c.subject) << c.imageType << "/" << c.segStatus;
    }
    EXPECT_STREQ(compositionKindWord(K::Unspecified), "UNSPECIFIED");
}

class CompositionDispatchTest : public CompositionRoadTest {};

// The table covers the four layouts times the four dispatched kinds. Seg has one class for both
// SmallSquare and Square, and its Thin row is the one Seg case that leaves the flag false.
TEST_F(CompositionDispatchTest, EachLayoutAndKindRunsItsClass) {
    struct Case {
        L layout;
        K kind;
        const char *called;
        bool segFlag;
    };
    const std::vector<Case> cases = {
        {L::SmallSquare, K::Human, "AestheticHumanCompositionSmallSquare::dealAesthetic", false},
        {L::Thin, K::Human, "AestheticHumanCompositionThin::dealAesthetic", false},
        {L::Wide, K::Human, "AestheticHumanCompositionWide::dealAesthetic", false},
        {L::Square, K::Human, "AestheticHumanCompositionSquare::dealAesthetic", false},
        {L::SmallSquare, K::Animal, "AestheticAnimalCompositionSmallSquare::dealAesthetic", false},
        {L::Thin, K::Animal, "AestheticAnimalComposition::dealAesthetic", false},
        {L::Wide, K::Animal, "AestheticAnimalCompositionWide::dealAesthetic", false},
        {L::Square, K::Animal, "AestheticAnimalCompositionSquare::dealAesthetic", false},
        {L::SmallSquare, K::HumanAnimal, "AestheticRuleHybridHumanAnimalSmallSquare::dealAesthetic", false},
        {L::Thin, K::HumanAnimal, "AestheticRuleHybridHumanAnimal::dealAesthetic", false},
        {L::Wide, K::HumanAnimal, "AestheticRuleHybridHumanAnimalWide::dealAesthetic", false},
        {L::Square, K::HumanAnimal, "AestheticRuleHybridHumanAnimalSquare::dealAesthetic", false},
        {L::SmallSquare, K::Seg, "AestheticSceneCompositionSquare::dealAesthetic", true},
        {L::Thin, K::Seg, "AestheticSceneComposition::dealAesthetic", false},
        {L::Wide, K::Seg, "AestheticSceneCompositionWide::dealAesthetic", true},
        {L::Square, K::Seg, "AestheticSceneCompositionSquare::dealAesthetic", true},
    };
    for (const Case &c : cases) {
        doubles::reset();
        // The request has the tall 1080 x 2340 screen even for Wide and Square rows: the class
        // follows from the layout argument, not from the request's own size.
        auto data = makeRequest({1080, 2340}, {4000, 3000});
        dealAestheticComposition(c.layout, c.kind, data.get());
        // Comparing the whole list also rejects a second call, and the ASSERT ends the test before
        // last() is asked for a missing one.
        ASSERT_EQ(doubles::callNames(), std::vector<std::string>{c.called});
        // The flag is set before the class runs: the class and the clock scoring both read it.
        EXPECT_EQ(doubles::last(c.called).isSegComposition, c.segFlag) << c.called;
        EXPECT_EQ(data->isSegComposition, c.segFlag) << c.called;
    }
}

TEST_F(CompositionDispatchTest, UnknownKindOnlyMakesTheCurrentCropSafe) {
    auto data = makeRequest({1080, 2340}, {4000, 3000});
    dealAestheticComposition(L::Square, K::Unknown, data.get());
    EXPECT_TRUE(doubles::calls().empty());
    // The full height is kept and the width follows the screen: 3000 * 1080 / 2340 = 1384.6, cut
    // to 1384, then centred at (4000 - 1384) / 2 = 1308.
    EXPECT_RECT(data->compositionResult.cropRect, 1308, 0, 1384, 3000);

    // A crop already there is kept as far as it fits the screen's shape.
    data->compositionResult.cropRect = Rect{-5, 0, 1384, 3000};
    dealAestheticComposition(L::Thin, K::Unknown, data.get());
    EXPECT_RECT(data->compositionResult.cropRect, 0, 0, 1384, 3000);

    // A 9 x 10 crop is far from the screen's shape, yet it comes back unchanged: a crop that lies
    // inside the picture is not reshaped here.
    data->compositionResult.cropRect = Rect{7, 8, 9, 10};
    dealAestheticComposition(L::Wide, K::Unspecified, data.get());
    EXPECT_TRUE(doubles::calls().empty());
    EXPECT_RECT(data->compositionResult.cropRect, 7, 8, 9, 10);
}

TEST_F(CompositionDispatchTest, CropCheckReplacesOnlyCropsPastTheRightOrBottomEdge) {
    struct Case {
        Rect crop;
        bool replaced;
    };
    // In the 4000 x 3000 picture, 2616 + 1384 = 4000 still fits and 2617 gives 4001. In the last
    // row 2147483000 + 2000 exceeds the 32-bit maximum of 2147483647; a sum wrapped to a negative
    // number would look like a crop inside the picture, and the row expects a replacement all the
    // same.
    const std::vector<Case> cases = {
        {{2617, 0, 1384, 3000}, true},   // one pixel past the right edge
        {{2616, 0, 1384, 3000}, false},  // touching it
        {{0, 1, 1384, 3000}, true},      // one pixel past the bottom
        {{-5, -5, 1384, 3000}, false},   // negative origins are left to the final clamp
        {{2147483000, 0, 2000, 10}, true},
    };
    for (const Case &c : cases) {
        // Accepted rows assert that the log line is absent, and the second row follows one that
        // wrote it, so earlier logs have to be gone before each case.
        platform::testing::Reset();
        auto data = makeRequest({1080, 2340}, {4000, 3000});
        data->compositionResult.cropRect = c.crop;
        checkCompositionCropSize(data.get());
        if (c.replaced) {
            EXPECT_RECT(data->compositionResult.cropRect, 1308, 0, 1384, 3000);
            // The line reports the rejected rectangle, so it is built from c.crop: the request
            // already holds the replacement by now. The trailing space is part of the text.
            const std::string line = "Rect name: Abnormal composition size!, x: " + std::to_string(c.crop.x) +
                                     ", y: " + std::to_string(c.crop.y) + ", width: " + std::to_string(c.crop.width) +
                                     ", height: " + std::to_string(c.crop.height) + " ";
            EXPECT_TRUE(hasLog(line, LOG_INFO)) << line;
        } else {
            EXPECT_TRUE(sameRect(data->compositionResult.cropRect, c.crop));
            EXPECT_FALSE(hasLogStartingWith("Rect name: Abnormal composition size!"));
        }
    }
}

}  // namespace
