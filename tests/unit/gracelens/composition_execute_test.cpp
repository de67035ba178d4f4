// The execute step of the composition request on records, with scripted composition classes and clock
// strategies: layout, kinds, the caller's crop, the clock step, rejected inputs and exceptions.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "aesthetic/interface/composition_request.h"
#include "tests/unit/gracelens/composition_test_support.h"

namespace {

class CompositionExecuteTest : public CompositionRoadTest {};

// Each layout logs its own line, which lets a test see the chosen layout apart from the class that
// it calls.
const char *kThin = "getAestheticCompositionResultExecuteCB doAestheticForThinRect";
const char *kSquare = "getAestheticCompositionResultExecuteCB doAestheticForSquareRect";
const char *kWide = "getAestheticCompositionResultExecuteCB doAestheticForWideRect";
const char *kSmallSquare = "getAestheticCompositionResultExecuteCB doAestheticForSmallSquareRect";

TEST_F(CompositionExecuteTest, LayoutByItsLogLine) {
    struct Case {
        Point screen;
        bool smallFold;
        const char *line;
        const char *front;
    };
    // The layout follows screen width over height, tested on both sides of each limit: 0.709 is
    // thin, 0.71 and 1.2 are square, 1.201 is wide. The last screen has a ratio of 0.45 and would
    // be thin, but the small-fold flag is decided first.
    const std::vector<Case> cases = {
        {{709, 1000}, false, kThin, "AestheticHumanCompositionThin::dealAesthetic"},
        {{710, 1000}, false, kSquare, "AestheticHumanCompositionSquare::dealAesthetic"},
        {{1200, 1000}, false, kSquare, "AestheticHumanCompositionSquare::dealAesthetic"},
        {{1201, 1000}, false, kWide, "AestheticHumanCompositionWide::dealAesthetic"},
        {{1080, 2400}, true, kSmallSquare, "AestheticHumanCompositionSmallSquare::dealAesthetic"},
    };
    for (const Case &c : cases) {
        // Logs and calls pile up across iterations; without both resets the second square case
        // would count two calls and could match the log line of the first.
        platform::testing::Reset();
        doubles::reset();
        auto data = makeRequest(c.screen, {4000, 3000});
        data->isSmallFold = c.smallFold;
        getAestheticCompositionResultExecuteCB(*data);
        EXPECT_TRUE(hasLog(c.line, LOG_INFO)) << c.line;
        EXPECT_EQ(doubles::count(c.front), 1u) << c.front;
        EXPECT_EQ(data->compositionResult.status, 0);
    }
}

// The request asks for a lock-screen conversion that would shrink the image to 800 x 1600. On a
// small fold the class still sees 1000 x 2000 and the head rectangle stays unmoved.
TEST_F(CompositionExecuteTest, SmallSquareRunsNoLockScreenConversion) {
    auto data = makeRequest({1080, 2400}, {1000, 2000});
    data->isSmallFold = true;
    data->isLockScreen = true;
    data->lockScreenRatio = 1.25f;
    data->metadata.humanMetadata.headRects.push_back(Rect{50, 300, 200, 100});
    getAestheticCompositionResultExecuteCB(*data);
    const doubles::Call &call = doubles::last("AestheticHumanCompositionSmallSquare::dealAesthetic");
    EXPECT_EQ(call.pixelMapInfo.x, 1000);
    EXPECT_EQ(call.pixelMapInfo.y, 2000);
    EXPECT_FALSE(hasLog(" InterfaceUtils::changeMetaDataWithOffset start"));
    EXPECT_RECT(data->metadata.humanMetadata.headRects[0], 50, 300, 200, 100);
}

TEST_F(CompositionExecuteTest, LockScreenComposesInTheVisiblePartAndMapsTheCropBack) {
    auto data = makeRequest({1080, 2340}, {1000, 2000});
    data->isLockScreen = true;
    data->lockScreenRatio = 1.25f;
    data->metadata.humanMetadata.headRects.push_back(Rect{50, 300, 200, 100});
    Rect seenHead;
    doubles::script("AestheticHumanCompositionThin::dealAesthetic",
                    [&](AestheticCompositionData *d, AestheticTimeResult *) {
                        // The head is captured inside the behaviour because the recorded call
                        // holds no head rectangles and the request gets its original ones back
                        // before the execute step returns.
                        seenHead = d->metadata.humanMetadata.headRects[0];
                        d->compositionResult.cropRect = Rect{31, 0, 738, 1600};
                    });
    getAestheticCompositionResultExecuteCB(*data);
    const doubles::Call &call = doubles::last("AestheticHumanCompositionThin::dealAesthetic");
    // The visible part is the image divided by the ratio: 1000 / 1.25 = 800 and 2000 / 1.25 =
    // 1600. It is centred, so its corner lies at (100, 200) in the whole image.
    EXPECT_EQ(call.pixelMapInfo.x, 800);
    EXPECT_EQ(call.pixelMapInfo.y, 1600);
    // Shifting the head by that corner gives x = 50 - 100 = -50, which is held at 0, and y = 300 -
    // 200 = 100; the size stays as it was.
    EXPECT_RECT(seenHead, 0, 100, 200, 100);
    // Back on the whole image: shifted by (100, 200), enlarged by the ratio about its centre.
    EXPECT_RECT(data->compositionResult.cropRect, 39, 0, 922, 2000);
    EXPECT_EQ(data->pixelMapInfo.x, 1000);
    // The head comes from a saved copy. Shifting the composed one back would give x = 0 + 100 =
    // 100, since holding it at 0 lost the original 50.
    EXPECT_RECT(data->metadata.humanMetadata.headRects[0], 50, 300, 200, 100);
}

TEST_F(CompositionExecuteTest, UnknownKindGetsTheSafeDefaultCropAndNoClock) {
    for (const Point screen : {Point{1080, 2340}, Point{1000, 1000}, Point{2560, 1600}}) {
        doubles::reset();
        // Image type 2 with segmentation status 1 is the unknown kind; the same type with status 0
        // is the segmentation kind.
        auto data = makeRequest(screen, {4000, 3000}, 2, 1);
        getAestheticCompositionResultExecuteCB(*data);
        EXPECT_TRUE(doubles::calls().empty()) << doubles::callNames().size();
        EXPECT_EQ(data->timeResult.status, -1);
        // An unknown kind is not a failure: the request succeeds with a default crop and only the
        // clock is left out.
        EXPECT_EQ(data->compositionResult.status, 0);
        EXPECT_GT(data->compositionResult.cropRect.width, 0);
    }
    // The loop resets the doubles but not the log, so the lines of the square and the wide run can
    // both be checked here.
    EXPECT_TRUE(hasLog("doAestheticWideRect imageType=UNKNOWN, quit doAestheticTime!", LOG_ERROR));
    EXPECT_TRUE(hasLog("doAestheticForSquareRect imageType=UNKNOWN, quit doAestheticTime!", LOG_ERROR));
}

// Segmentation requests use the scene classes in all three layouts tested, but thin leaves
// isSegComposition false while square and wide set it.
TEST_F(CompositionExecuteTest, SegmentationKindMarksSegCompositionBeyondThin) {
    struct Case {
        Point screen;
        const char *scene;
        bool flag;
    };
    const std::vector<Case> cases = {
        {{1080, 2340}, "AestheticSceneComposition::dealAesthetic", false},
        {{1000, 1000}, "AestheticSceneCompositionSquare::dealAesthetic", true},
        {{2560, 1600}, "AestheticSceneCompositionWide::dealAesthetic", true},
    };
    for (const Case &c : cases) {
        doubles::reset();
        auto data = makeRequest(c.screen, {4000, 3000}, 2, 0);
        getAestheticCompositionResultExecuteCB(*data);
        EXPECT_EQ(doubles::count(c.scene), 1u) << c.scene;
        EXPECT_EQ(data->isSegComposition, c.flag) << c.scene;
    }
}

TEST_F(CompositionExecuteTest, CallerCropCountsOnThinWithEitherSideAndElsewhereWithBoth) {
    struct Case {
        Point screen;
        Rect crop;
        bool used;
    };
    // On thin one non-zero side is enough, even a negative one as in the -3 case. Square ignores
    // 100 x 0, because both sides must count there, and accepts 100 x 1.
    const std::vector<Case> cases = {
        {{1080, 2340}, {10, 0, 100, 0}, true},  {{1080, 2340}, {10, 0, 0, -3}, true},
        {{1000, 1000}, {10, 0, 100, 0}, false}, {{1000, 1000}, {10, 0, 100, 1}, true},
        {{2560, 1600}, {0, 0, 1, 1}, true},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        doubles::reset();
        auto data = makeRequest(c.screen, {4000, 3000}, 0, 1);
        data->cropRect = c.crop;
        getAestheticCompositionResultExecuteCB(*data);
        // The three counts are added so that one check serves whichever layout the screen selects;
        // a used caller crop must leave the sum at 0.
        const bool composed = doubles::count("AestheticHumanCompositionThin::dealAesthetic") +
                                  doubles::count("AestheticHumanCompositionSquare::dealAesthetic") +
                                  doubles::count("AestheticHumanCompositionWide::dealAesthetic") >
                              0;
        EXPECT_EQ(composed, !c.used) << c.screen.x;
        if (c.used) {
            EXPECT_TRUE(sameRect(data->compositionResult.cropRect, c.crop));
        }
    }
    // The log is reset in each iteration, so this line can only come from the last case, which is
    // the wide one.
    EXPECT_TRUE(hasLog("doAestheticCompositionWide , use input cropRect", LOG_INFO));
}

TEST_F(CompositionExecuteTest, CallerCropPastTheImageIsReplacedByTheDefaultCrop) {
    auto data = makeRequest({1080, 2340}, {4000, 3000}, 2, 1);
    // The right edge is 2617 + 1384 = 4001, one pixel beyond the 4000 wide image, which is enough
    // for the crop to be rejected.
    data->cropRect = Rect{2617, 0, 1384, 3000};
    getAestheticCompositionResultExecuteCB(*data);
    EXPECT_TRUE(hasLog("Rect name: Abnormal composition size!, x: 2617, y: 0, width: 1384, height: 3000 "));
    // The default crop takes the full height at the screen's ratio: 3000 * 1080 / 2340 gives 1384
    // in whole pixels, centred at (4000 - 1384) / 2 = 1308.
    EXPECT_RECT(data->compositionResult.cropRect, 1308, 0, 1384, 3000);
}

// The caller's crop without a lock-screen conversion keeps the subjects for the clock step.
TEST_F(CompositionExecuteTest, CallerCropKeepsTheMetadataUnlessAConversionSavedIt) {
    for (const bool lockScreen : {false, true}) {
        doubles::reset();
        auto data = makeRequest({1000, 1000}, {1000, 2000}, 0, 0);
        data->isLockScreen = lockScreen;
        // The ratio is set in both runs but matters only when isLockScreen is true, so the first
        // run goes without a conversion.
        data->lockScreenRatio = 1.25f;
        data->cropRect = Rect{0, 0, 1000, 1000};
        data->metadata.humanMetadata.humanRects = {Rect{50, 300, 200, 100}, Rect{400, 400, 10, 10}};
        data->metadata.hashValue = 77;
        getAestheticCompositionResultExecuteCB(*data);
        const doubles::Call &clock = doubles::last("AestheticTimeHumanReFinedSquare::dealAestheticTime");
        EXPECT_EQ(clock.humanRects, 2u) << lockScreen;
        EXPECT_EQ(clock.hashValue, 77) << lockScreen;
        // The clock step works on the whole image: after a conversion the height must be back at
        // 2000, not at the visible 2000 / 1.25 = 1600.
        EXPECT_EQ(clock.pixelMapInfo.y, 2000) << lockScreen;
        // Restored, not shifted, after the conversion.
        EXPECT_RECT(data->metadata.humanMetadata.humanRects[0], 50, 300, 200, 100);
    }
}

// The same overlong crop, ending at 4001 on a 4000 wide image, is scripted for both layouts. What
// the clock sees shows when the check runs: thin has already replaced the crop, while square still
// hands over the bad one and replaces it later.
TEST_F(CompositionExecuteTest, ThinChecksTheCropBeforeItsClockAndSquareAfter) {
    const Rect past{2617, 0, 1384, 3000};
    for (const Point screen : {Point{1080, 2340}, Point{1000, 1000}}) {
        doubles::reset();
        auto data = makeRequest(screen, {4000, 3000});
        const bool thin = screen.x == 1080;
        doubles::script(
            thin ? "AestheticHumanCompositionThin::dealAesthetic" : "AestheticHumanCompositionSquare::dealAesthetic",
            [&](AestheticCompositionData *d, AestheticTimeResult *) { d->compositionResult.cropRect = past; });
        getAestheticCompositionResultExecuteCB(*data);
        const char *clock =
            thin ? "AestheticTimeHumanThin::dealAestheticTime" : "AestheticTimeHumanReFinedSquare::dealAestheticTime";
        EXPECT_EQ(sameRect(doubles::last(clock).cropRect, past), !thin) << clock;
        // Whichever order applies, the bad crop must not be in the finished request.
        EXPECT_FALSE(sameRect(data->compositionResult.cropRect, past));
    }
}

TEST_F(CompositionExecuteTest, SafetyCheckFailsEveryLayoutForAPosterDesignWithoutClocks) {
    struct Case {
        Point screen;
        bool smallFold;
        const char *line;
    };
    const std::vector<Case> cases = {
        {{1080, 2340}, false, "doAestheticTimeForThinRec error safety check fail"},
        {{1000, 1000}, false, "doAestheticTimeForSquareRec error safety check fail"},
        {{2560, 1600}, false, "doAestheticTimeForWideRec error safety check fail"},
        {{1080, 2400}, true, "doAestheticTimeForSmallSquareRec error safety check fail"},
    };
    for (const Case &c : cases) {
        // Both designs run with no clocks in the time info. Design 1 needs at least one and fails
        // the check; design 0 goes on to a strategy and ends with status 0.
        for (const int32_t design : {1, 0}) {
            platform::testing::Reset();
            doubles::reset();
            auto data = makeRequest(c.screen, {4000, 3000});
            data->isSmallFold = c.smallFold;
            data->timeInfo.timeDesignType = design;
            getAestheticCompositionResultExecuteCB(*data);
            EXPECT_EQ(hasLog(c.line, LOG_ERROR), design == 1) << c.line;
            EXPECT_EQ(data->timeResult.status, design == 1 ? -1 : 0) << c.line;
            // A failed clock step leaves the composition itself successful, so callers have to
            // look at the two statuses separately.
            EXPECT_EQ(data->compositionResult.status, 0);
        }
    }
}

TEST_F(CompositionExecuteTest, SmallSquareRunsTheRefinedSmallSquareSceneClockForEveryKnownKind) {
    struct Case {
        int32_t imageType;
        int32_t segStatus;
        bool runs;
    };
    // Human, animal and segmentation kinds all share the one scene clock on a small fold. Only
    // type 2 with segmentation status 1, the unknown kind, runs none.
    const std::vector<Case> cases = {{0, 1, true}, {1, 1, true}, {4, 1, true}, {2, 0, true}, {2, 1, false}};
    for (const Case &c : cases) {
        doubles::reset();
        auto data = makeRequest({1080, 2400}, {4000, 3000}, c.imageType, c.segStatus);
        data->isSmallFold = true;
        // Design 1 picks the poster strategies in the other layouts, but not here. The clock added
        // next is needed to get past the safety check for that design.
        data->timeInfo.timeDesignType = 1;
        data->timeInfo.clocks.push_back(clockOfType(12));
        getAestheticCompositionResultExecuteCB(*data);
        EXPECT_EQ(doubles::count("AestheticTimeSceneReFinedSmallSquare::dealAestheticTime"), c.runs ? 1u : 0u)
            << c.imageType << "/" << c.segStatus;
    }
}

TEST_F(CompositionExecuteTest, VariableClockComesFirstOnThin) {
    // Status 0 means that a variable clock was found: its type 470 is kept and the thin strategy
    // is not called. Status -1 falls through to the thin strategy, whose default result has type
    // 12.
    for (const int32_t variableStatus : {0, -1}) {
        platform::testing::Reset();
        doubles::reset();
        auto data = makeRequest({1080, 2340}, {4000, 3000});
        data->hasVariableTimeInfo = true;
        AestheticTimeResult variable = doubles::clockResult(variableStatus, 470, Point{3, 4, 0.0});
        variable.resultKind = 2;
        doubles::scriptResults("AestheticVariableClock::dealAestheticVariableClock", {variable});
        getAestheticCompositionResultExecuteCB(*data);
        EXPECT_EQ(doubles::count("AestheticVariableClock::dealAestheticVariableClock"), 1u);
        EXPECT_TRUE(hasLog("found variable time info"));
        EXPECT_TRUE(hasLogStartingWith("dealAestheticVariableClock cost "));
        EXPECT_EQ(doubles::count("AestheticTimeHumanThin::dealAestheticTime"), variableStatus == 0 ? 0u : 1u);
        EXPECT_EQ(data->timeResult.timeType, variableStatus == 0 ? 470 : 12);
    }
}

TEST_F(CompositionExecuteTest, PosterOrRefinedStrategyByDesignOnWideAndSquare) {
    struct Case {
        Point screen;
        int32_t imageType;
        int32_t design;
        const char *strategy;
    };
    // Design 1 selects the poster member, while 0 and 2 select the refined classes on wide and
    // square. Image types 0 and 4 go to human, 1 to animal, 2 and 3 to scene. On thin, the two
    // members belong to the same class.
    const std::vector<Case> cases = {
        {{2560, 1600}, 0, 1, "AestheticTimeHumanWide::dealAestheticMeshPoster"},
        {{2560, 1600}, 1, 1, "AestheticTimeAnimalWide::dealAestheticMeshPoster"},
        {{2560, 1600}, 2, 1, "AestheticTimeSceneWide::dealAestheticMeshPoster"},
        {{2560, 1600}, 4, 2, "AestheticTimeHumanReFinedWide::dealAestheticTime"},
        {{2560, 1600}, 1, 0, "AestheticTimeAnimalReFinedWide::dealAestheticTime"},
        {{2560, 1600}, 3, 0, "AestheticTimeSceneReFinedWide::dealAestheticTime"},
        {{1000, 1000}, 4, 1, "AestheticTimeHumanSquare::dealAestheticMeshPoster"},
        {{1000, 1000}, 1, 1, "AestheticTimeAnimalSquare::dealAestheticMeshPoster"},
        {{1000, 1000}, 3, 1, "AestheticTimeSceneSquare::dealAestheticMeshPoster"},
        {{1000, 1000}, 0, 0, "AestheticTimeHumanReFinedSquare::dealAestheticTime"},
        {{1000, 1000}, 1, 2, "AestheticTimeAnimalReFinedSquare::dealAestheticTime"},
        {{1000, 1000}, 2, 0, "AestheticTimeSceneReFinedSquare::dealAestheticTime"},
        {{1080, 2340}, 0, 1, "AestheticTimeHumanThin::dealAestheticMeshPoster"},
        {{1080, 2340}, 1, 0, "AestheticTimeAnimalThin::dealAestheticTime"},
        {{1080, 2340}, 2, 1, "AestheticTimeSceneThin::dealAestheticMeshPoster"},
    };
    for (const Case &c : cases) {
        doubles::reset();
        // Segmentation status 0 keeps the type 2 rows a known kind; with 1 they would end without
        // a clock.
        auto data = makeRequest(c.screen, {4000, 3000}, c.imageType, 0);
        data->timeInfo.timeDesignType = c.design;
        data->timeInfo.clocks.push_back(clockOfType(12));
        // Type 14 differs from the default 12 of the doubles, so finding it in the request proves
        // that the result came from the expected strategy.
        AestheticTimeResult chosen = doubles::clockResult(0, 14, Point{2, 1, 0.5});
        doubles::scriptResults(c.strategy, {chosen});
        getAestheticCompositionResultExecuteCB(*data);
        EXPECT_EQ(doubles::count(c.strategy), 1u) << c.strategy;
        EXPECT_EQ(data->timeResult.timeType, 14) << c.strategy;
    }
}

// The caller's crop makes the kind "UNSPECIFIED": the clock tables then go by image type, and a scene
// without segmentation has no strategy.
TEST_F(CompositionExecuteTest, UnknownImageTypeLeavesTheTimeResultAsItWas) {
    struct Case {
        Point screen;
        const char *line;
    };
    const std::vector<Case> cases = {
        {{2560, 1600}, " Aesthetic doAestheticTimeForWideRec error unknown ImageType"},
        {{1000, 1000}, " Aesthetic doAestheticTimeForSquareRec error unknown ImageType"},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        doubles::reset();
        auto data = makeRequest(c.screen, {4000, 3000}, 2, 1);
        data->cropRect = Rect{0, 0, 1000, 1000};
        // The planted 33 would be overwritten by any strategy result, so its survival shows that
        // the clock step wrote nothing.
        data->timeResult.timeType = 33;
        getAestheticCompositionResultExecuteCB(*data);
        EXPECT_TRUE(hasLog(c.line, LOG_ERROR)) << c.line;
        // The list is empty for two reasons: the caller's crop replaces the composition class, and
        // no clock strategy matches.
        EXPECT_TRUE(doubles::calls().empty());
        EXPECT_EQ(data->timeResult.status, -1);
        EXPECT_EQ(data->timeResult.timeType, 33);
    }
}

TEST_F(CompositionExecuteTest, NoTimeInfoNoClock) {
    for (const Point screen : {Point{1080, 2340}, Point{1000, 1000}, Point{2560, 1600}}) {
        doubles::reset();
        auto data = makeRequest(screen, {4000, 3000});
        data->hasTimeInfo = false;
        getAestheticCompositionResultExecuteCB(*data);
        EXPECT_EQ(doubles::calls().size(), 1u);  // the composition class only
        EXPECT_EQ(data->timeResult.status, -1);
        EXPECT_EQ(data->compositionResult.status, 0);
    }
}

TEST_F(CompositionExecuteTest, UnusableSizesAreRejected) {
    struct Case {
        Point screen;
        Point image;
    };
    // Each case spoils one side only, of the screen or of the image, because a single side below 1
    // must be enough to reject the request.
    const std::vector<Case> cases = {
        {{0, 2340}, {4000, 3000}}, {{1080, 0}, {4000, 3000}}, {{-1, 2340}, {4000, 3000}},
        {{1080, 2340}, {0, 3000}}, {{1080, 2340}, {4000, 0}},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        doubles::reset();
        auto data = makeRequest(c.screen, c.image);
        getAestheticCompositionResultExecuteCB(*data);
        EXPECT_EQ(data->compositionResult.status, -1);
        EXPECT_TRUE(doubles::calls().empty());
        // Both lines are expected in every case, so the "deviceInfo null" text also appears when
        // the screen is usable and only the image is not.
        EXPECT_TRUE(hasLog("getAestheticCompositionResultExecuteCB deviceInfo null", LOG_INFO));
        EXPECT_TRUE(hasLog("getAestheticCompositionResultExecuteCB rejects screen " + std::to_string(c.screen.x) +
                               " x " + std::to_string(c.screen.y) + " with image " + std::to_string(c.image.x) + " x " +
                               std::to_string(c.image.y) + ": both need a size of at least 1 x 1",
                           LOG_ERROR));
        EXPECT_EQ(data->timeResult.status, -1);
    }
}

TEST_F(CompositionExecuteTest, LockScreenRatioMustBeAPositiveNumber) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float ratio;
        bool lockScreen;
        int32_t status;
        float used;
    };
    // Zero, negative, NaN and infinite ratios fail the request. A ratio of 0.5 is accepted but
    // raised to 1, as the visible part cannot exceed the image. The last case shows that a zero
    // ratio does no harm when isLockScreen is false.
    const std::vector<Case> cases = {
        {0.0f, true, -1, 0.0f}, {-1.25f, true, -1, 0.0f}, {std::nanf(""), true, -1, 0.0f}, {inf, true, -1, 0.0f},
        {0.5f, true, 0, 1.0f},  {1.0f, true, 0, 1.0f},    {1.25f, true, 0, 1.25f},         {0.0f, false, 0, 0.0f},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        doubles::reset();
        // The unknown kind calls no composition class, so the crop checked below comes from the
        // default calculation alone.
        auto data = makeRequest({1080, 2340}, {1000, 2000}, 2, 1);
        data->isLockScreen = c.lockScreen;
        data->lockScreenRatio = c.ratio;
        getAestheticCompositionResultExecuteCB(*data);
        EXPECT_EQ(data->compositionResult.status, c.status) << c.ratio;
        // A log line is expected when the ratio is refused and also when it is raised, as with
        // 0.5; usable ratios of 1 and 1.25 stay silent. NaN compares unequal to both and so counts
        // as logged.
        EXPECT_EQ(hasLogStartingWith("lockScreenRatio "), c.lockScreen && c.ratio != 1.0f && c.ratio != 1.25f)
            << c.ratio;
        if (c.status == 0 && c.lockScreen) {
            EXPECT_EQ(data->lockScreenRatio, c.used);
            // Ratio 1 (and below, taken as 1) leaves the image whole: the default crop of the image.
            if (c.used == 1.0f) {
                // Full height at the screen's ratio gives 2000 * 1080 / 2340 = 923 in whole
                // pixels, and (1000 - 923) / 2 = 38 for the left edge.
                EXPECT_RECT(data->compositionResult.cropRect, 38, 0, 923, 2000);
            }
        }
    }
}

TEST_F(CompositionExecuteTest, ExceptionsFailTheRequestAndStillCheckTheCrop) {
    for (const bool standard : {true, false}) {
        platform::testing::Reset();
        doubles::reset();
        auto data = makeRequest({1000, 1000}, {4000, 3000});
        doubles::script("AestheticHumanCompositionSquare::dealAesthetic",
                        [&](AestheticCompositionData *d, AestheticTimeResult *) {
                            // The crop is set before the throw and ends at 3500 + 1000 = 4500 on a
                            // 4000 wide image, so the abnormal-size line shows that the crop check
                            // runs even after an exception.
                            d->compositionResult.cropRect = Rect{3500, 0, 1000, 1000};
                            if (standard) {
                                throw std::runtime_error("rule failed");
                            }
                            throw 7;
                        });
        getAestheticCompositionResultExecuteCB(*data);
        EXPECT_EQ(data->compositionResult.status, -1);
        // Only the thrown int gives the "unknown exception" line; the runtime_error is caught as a
        // standard exception.
        EXPECT_EQ(hasLog(" Aesthetic Composition error unknown exception", LOG_ERROR), !standard);
        EXPECT_TRUE(hasLogStartingWith("Rect name: Abnormal composition size!"));
        // The exception leaves the request before its clock step, so no strategy may run on a
        // half-made composition.
        EXPECT_EQ(doubles::count("AestheticTimeHumanReFinedSquare::dealAestheticTime"), 0u);
    }
}

TEST_F(CompositionExecuteTest, AFailedParseRunsNoCompositionButTheCropCheck) {
    auto data = makeRequest({1080, 2340}, {4000, 3000});
    // A status of -1 on entry stands for a failed parse: composition and clock are skipped, yet
    // the crop, which ends at 3000 + 1384 = 4384, is still checked.
    data->compositionResult.status = -1;
    data->compositionResult.cropRect = Rect{3000, 0, 1384, 3000};
    getAestheticCompositionResultExecuteCB(*data);
    EXPECT_TRUE(doubles::calls().empty());
    EXPECT_TRUE(hasLogStartingWith("Rect name: Abnormal composition size!"));
    // Replacing the crop must not turn the failed request into a successful one.
    EXPECT_EQ(data->compositionResult.status, -1);
}

}  // namespace
