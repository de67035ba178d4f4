// Crop-relative coordinates of the lock screen, the poster safety check and the depth-of-field step.
#include "aesthetic/interface/interface_utils.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "tests/unit/gracelens/composition_test_support.h"

namespace {

// Checks how subject rectangles and crops move between the whole image and the smaller part that a
// zoomed lock screen shows, then the poster clock check and the depth-of-field step. The forward
// conversion cuts the image size by the lock screen ratio, shifts the subjects by half of what was
// cut off and sets the full-image metadata aside. The backward conversion moves the crop to
// whole-image coordinates and restores the image size, so tests that need it run the forward one
// first. With several devices, the shifted metadata of device 0 is kept and used again for later
// ones.
class InterfaceUtilsTest : public CompositionRoadTest {
protected:
    // 1000 x 2000 at 1.25: the visible part is 800 x 1600, shifted by (100, 200).
    std::unique_ptr<AestheticCompositionData> lockScreenRequest() {
        auto data = makeRequest({1080, 2340}, {1000, 2000});
        data->isLockScreen = true;
        data->lockScreenRatio = 1.25f;
        // The forward conversion overwrites pixelMapInfo with the visible size, so the whole-image
        // size is held here as well.
        data->originPixelMapInfo = data->pixelMapInfo;
        return data;
    }
};

TEST_F(InterfaceUtilsTest, VisiblePartAndShiftedSubjects) {
    auto data = lockScreenRequest();
    // This is a reference into the request, so the checks after the conversion read the shifted
    // values through it.
    HumanJsMetadata &human = data->metadata.humanMetadata;
    // 50 - 100 is negative, so x stops at 0. The width stays 200; it is not shortened by the 50
    // pixels lying left of the visible part.
    human.headRects.push_back(Rect{50, 300, 200, 100});
    // The shift gives (600, 1300). The part ends at 800 x 1600, which leaves room for 200 x 300 of
    // the original 300 x 500.
    human.humanRects.push_back(Rect{700, 1500, 300, 500});  // cut at the part's right and bottom edges
    Face face;
    face.rect = Rect{150, 250, 10, 10};
    // The first point would land at (-50, -50). The second becomes 5000 - 100 = 4900 and 5000 -
    // 200 = 4800, far outside the part, and is left there.
    face.points = {Point{50, 150, 0.9}, Point{5000, 5000, 0.1}};
    human.faces.push_back(face);
    Bones bones;
    bones.rect = Rect{100, 200, 50, 50};
    bones.points = {Point{101, 201, 0.5}};
    human.bones.push_back(bones);
    data->metadata.animalMetadata.catHeadRects.push_back(Rect{300, 400, 20, 20});
    data->metadata.segInfo.segRect = Rect{120, 230, 100, 100};

    InterfaceUtils::covertToOffsetPixelMap(data.get());

    EXPECT_EQ(data->offsetPixelMapInfo.x, 800);
    EXPECT_EQ(data->offsetPixelMapInfo.y, 1600);
    EXPECT_EQ(data->pixelMapInfo.x, 800);
    EXPECT_EQ(data->pixelMapInfo.y, 1600);
    EXPECT_RECT(human.headRects[0], 0, 100, 200, 100);
    EXPECT_RECT(human.humanRects[0], 600, 1300, 200, 300);
    EXPECT_RECT(human.faces[0].rect, 50, 50, 10, 10);
    // Points are clamped at 0 but not at the part's far edges; their score stays.
    EXPECT_EQ(human.faces[0].points[0].x, 0);
    EXPECT_EQ(human.faces[0].points[0].y, 0);
    EXPECT_EQ(human.faces[0].points[1].x, 4900);
    EXPECT_EQ(human.faces[0].points[1].y, 4800);
    EXPECT_DOUBLE_EQ(human.faces[0].points[1].score, 0.1);
    EXPECT_RECT(human.bones[0].rect, 0, 0, 50, 50);
    EXPECT_EQ(human.bones[0].points[0].x, 1);
    EXPECT_EQ(human.bones[0].points[0].y, 1);
    EXPECT_RECT(data->metadata.animalMetadata.catHeadRects[0], 200, 200, 20, 20);
    EXPECT_RECT(data->metadata.segInfo.segRect, 20, 30, 100, 100);
    // The full-image metadata is kept aside.
    EXPECT_RECT(data->originMetadata.humanMetadata.headRects[0], 50, 300, 200, 100);
    EXPECT_TRUE(hasLog(" InterfaceUtils::changeMetaDataWithOffset start", LOG_INFO));
}

TEST_F(InterfaceUtilsTest, VisibleSidesRoundUp) {
    auto data = lockScreenRequest();
    // 1001 / 1.25 is 800.8 and 2001 / 1.25 is 1600.8. Rounding down would give 800 and 1600. The
    // third value is carried over as it is.
    data->pixelMapInfo = Point{1001, 2001, 0.25};
    InterfaceUtils::covertToOffsetPixelMap(data.get());
    EXPECT_EQ(data->offsetPixelMapInfo.x, 801);
    EXPECT_EQ(data->offsetPixelMapInfo.y, 1601);
    EXPECT_DOUBLE_EQ(data->offsetPixelMapInfo.score, 0.25);
}

TEST_F(InterfaceUtilsTest, SubjectOutsideTheVisiblePartBecomesEmptyNotNegative) {
    Metadata metadata;
    // After the shift the rectangle starts at (850, 1750), beyond the 800 x 1600 part. The
    // remaining room would be -50 by -150, so both sides become 0, while the origin is not pulled
    // back inside.
    metadata.humanMetadata.humanRects.push_back(Rect{950, 1950, 40, 40});
    InterfaceUtils::changeMetaDataWithOffset(metadata, Point{1000, 2000}, Point{800, 1600});
    EXPECT_RECT(metadata.humanMetadata.humanRects[0], 850, 1750, 0, 0);
}

TEST_F(InterfaceUtilsTest, SegmentationRectMovesOnlyWhenTheSegmentationHolds) {
    // One object goes through both calls. The failed status must leave it at 500, 500; otherwise
    // the second call would shift it twice and miss 400, 300.
    SegEffectResult seg;
    seg.status = -1;
    seg.segRect = Rect{500, 500, 10, 10};
    InterfaceUtils::changeSegInfoWithOffset(seg, Point{1000, 2000}, Point{800, 1600});
    EXPECT_RECT(seg.segRect, 500, 500, 10, 10);
    seg.status = 0;
    InterfaceUtils::changeSegInfoWithOffset(seg, Point{1000, 2000}, Point{800, 1600});
    EXPECT_RECT(seg.segRect, 400, 300, 10, 10);
}

TEST_F(InterfaceUtilsTest, RatioOneShiftsNothing) {
    auto data = lockScreenRequest();
    // At ratio 1 the visible part is as large as the image, so there is no margin to shift by. The
    // metadata step still logs its start, then an error, and leaves the rectangles alone.
    data->lockScreenRatio = 1.0f;
    data->metadata.humanMetadata.headRects.push_back(Rect{50, 300, 200, 100});
    InterfaceUtils::covertToOffsetPixelMap(data.get());
    EXPECT_TRUE(hasLog(" InterfaceUtils::changeMetaDataWithOffset start", LOG_INFO));
    EXPECT_TRUE(hasLog(" InterfaceUtils::changeMetaDataWithOffset error : offset < origin", LOG_ERROR));
    EXPECT_EQ(data->pixelMapInfo.x, 1000);
    EXPECT_RECT(data->metadata.humanMetadata.headRects[0], 50, 300, 200, 100);
}

TEST_F(InterfaceUtilsTest, UnusableRatiosConvertLikeRatioOne) {
    const float inf = std::numeric_limits<float>::infinity();
    // Each of these would spoil the division: 0.5 makes the visible part twice the image's size,
    // zero and NaN give no usable size, a negative ratio flips the sign and infinity shrinks the
    // part to nothing. All of them are replaced by 1.
    for (const float ratio : {0.5f, 0.0f, -2.0f, std::nanf(""), inf}) {
        EXPECT_EQ(InterfaceUtils::usableLockScreenRatio(ratio), 1.0f) << ratio;
        auto data = lockScreenRequest();
        data->lockScreenRatio = ratio;
        InterfaceUtils::covertToOffsetPixelMap(data.get());
        EXPECT_EQ(data->pixelMapInfo.x, 1000) << ratio;
        EXPECT_EQ(data->pixelMapInfo.y, 2000) << ratio;
    }
    EXPECT_EQ(InterfaceUtils::usableLockScreenRatio(1.25f), 1.25f);
}

TEST_F(InterfaceUtilsTest, CropMapsBackToTheWholeImage) {
    auto data = lockScreenRequest();
    InterfaceUtils::covertToOffsetPixelMap(data.get());
    // The crop is given in visible-part coordinates. Adding the margin (100, 200) gives (200,
    // 300), the line logged as before. Growing it by 1.25 around its centre (400, 700) gives 500 x
    // 1000 at (150, 200), the line logged as after.
    data->compositionResult.cropRect = Rect{100, 100, 400, 800};
    InterfaceUtils::covertToOriginPixelMap(data.get());
    EXPECT_TRUE(hasLog("Rect name: covertToOriginPixelMap before, x: 200, y: 300, width: 400, height: 800 "));
    EXPECT_TRUE(hasLog("Rect name: covertToOriginPixelMap after, x: 150, y: 200, width: 500, height: 1000 "));
    EXPECT_EQ(data->pixelMapInfo.x, 1000);
    EXPECT_EQ(data->pixelMapInfo.y, 2000);
    // Then made safe: the screen's aspect ratio inside the image.
    const Rect &crop = data->compositionResult.cropRect;
    // The final adjustment may change the crop again, so only its bounds are checked here; the
    // exact numbers are covered by the log lines.
    EXPECT_GE(crop.x, 0);
    EXPECT_LE(crop.x + crop.width, 1000);
    EXPECT_LE(crop.y + crop.height, 2000);

    // This function only scales around the centre and adds no margin: the centre (300, 500) with a
    // size of 500 x 1000 puts the corner at (50, 0).
    Rect rect{100, 100, 400, 800};
    InterfaceUtils::cropRectExpandToOriginPixelMap(data.get(), rect);
    EXPECT_RECT(rect, 50, 0, 500, 1000);
}

TEST_F(InterfaceUtilsTest, WithoutTheLockScreenNothingChanges) {
    auto data = lockScreenRequest();
    data->isLockScreen = false;
    data->metadata.humanMetadata.headRects.push_back(Rect{50, 300, 200, 100});
    data->compositionResult.cropRect = Rect{100, 100, 400, 800};
    Rect rect{1, 2, 3, 4};
    // All four conversions run on one request, so a change made by any of them would show. The
    // variant for several devices logs its line even when the lock screen is off.
    InterfaceUtils::covertToOffsetPixelMap(data.get());
    InterfaceUtils::covertToOffsetPixelMapForMulti(data.get(), 0);
    InterfaceUtils::covertToOriginPixelMap(data.get());
    InterfaceUtils::cropRectExpandToOriginPixelMap(data.get(), rect);
    EXPECT_EQ(data->pixelMapInfo.x, 1000);
    EXPECT_EQ(data->offsetPixelMapInfo.x, 0);
    EXPECT_RECT(data->metadata.humanMetadata.headRects[0], 50, 300, 200, 100);
    EXPECT_TRUE(data->originMetadata.humanMetadata.headRects.empty());
    EXPECT_RECT(data->compositionResult.cropRect, 100, 100, 400, 800);
    EXPECT_RECT(rect, 1, 2, 3, 4);
    EXPECT_FALSE(hasLog(" InterfaceUtils::changeMetaDataWithOffset start"));
    EXPECT_TRUE(hasLog("covertToOffsetPixelMapForMulti isLockScreen: 0, deviceIndex: 0"));
}

TEST_F(InterfaceUtilsTest, LaterDevicesReuseTheShiftedMetadataOfDeviceZero) {
    auto data = lockScreenRequest();
    data->metadata.humanMetadata.headRects.push_back(Rect{50, 300, 200, 100});
    InterfaceUtils::covertToOffsetPixelMapForMulti(data.get(), 0);
    EXPECT_RECT(data->offsetMetadata.humanMetadata.headRects[0], 0, 100, 200, 100);
    // Going back between devices puts the full-image metadata in place again, as a real run over
    // several devices needs before the next one.
    InterfaceUtils::covertToOriginPixelMap(data.get());
    EXPECT_RECT(data->metadata.humanMetadata.headRects[0], 50, 300, 200, 100);

    // Device 1 takes the metadata kept from device 0. Shifting that copy again would move y from
    // 100 to -100, clamped to 0, and the check below would fail.
    InterfaceUtils::covertToOffsetPixelMapForMulti(data.get(), 1);
    EXPECT_RECT(data->metadata.humanMetadata.headRects[0], 0, 100, 200, 100);  // shifted once, not twice
    EXPECT_EQ(data->pixelMapInfo.x, 800);
    EXPECT_TRUE(hasLog("covertToOffsetPixelMapForMulti isLockScreen: 1, deviceIndex: 1"));
    EXPECT_TRUE(hasLog("Point name: covertToOffsetPixelMapForMulti pixelMapInfo, x: 800, y: 1600, score: 0.000000"));
}

TEST_F(InterfaceUtilsTest, PosterSafetyCheck) {
    struct Case {
        int32_t design;
        bool withClock;
        int expected;
    };
    // Only a non-zero design without any clock fails. The expected value also decides whether the
    // error line must appear, so the log is reset for each case.
    const std::vector<Case> cases = {{0, false, 0}, {1, false, -1}, {2, false, -1}, {1, true, 0}, {0, true, 0}};
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = makeRequest({1080, 2340}, {4000, 3000});
        data->timeInfo.timeDesignType = c.design;
        if (c.withClock) {
            data->timeInfo.clocks.push_back(clockOfType(12));
        }
        EXPECT_EQ(InterfaceUtils::meshPosterParamsSafetyCheck(data.get()), c.expected);
        EXPECT_EQ(hasLog("MeshPosterCheck check fail clock size = 0, set time result to default value", LOG_ERROR),
                  c.expected != 0);
    }
}

// A clock whose date part lies on the subject: the only part the mask covers.
AestheticTimeInfo dofTimeInfo() {
    // Builds three clocks: one of style 12, then two of style 13 that differ only in the offset of
    // hourConf0, 0 against 300. That offset shows which of the two was picked.
    AestheticTimeInfo timeInfo;
    timeInfo.areaRect = Rect{0, 0, 512, 512};
    timeInfo.unitWidth = 32;
    timeInfo.unitHeight = 32;
    Clock other = clockOfType(13);
    Clock first = clockOfType(13);
    first.clockType.sizeInfo = Point{4, 2, 0.0};
    for (ClockLayout *part : {&first.hourConf0, &first.hourConf1, &first.minuteConf0, &first.minuteConf1,
                              &first.dateConf, &first.weekConf, &first.lunarConf, &first.signConf}) {
        part->size = Size{10, 10};
        part->isShow = true;
    }
    first.hourConf0.offset = Point{0, 0, 0.0};
    Clock second = first;
    second.hourConf0.offset = Point{300, 300, 0.0};
    timeInfo.clocks = {other, first, second};
    // The list holds copies, so the style has to be changed on the list's own element; changing
    // other at this point would have no effect.
    timeInfo.clocks[0].clockType.clockType = 12;
    return timeInfo;
}

TEST_F(InterfaceUtilsTest, CalDofTakesTheFirstClockOfTheResultStyle) {
    auto data = makeRequest({512, 512}, {512, 512}, 0, 0);
    data->timeInfo = dofTimeInfo();
    data->compositionResult.cropRect = Rect{0, 0, 512, 512};
    // Marks the first 10240 mask bytes, twenty rows of 512.
    std::fill(data->metadata.segInfo.smallMask.begin(), data->metadata.segInfo.smallMask.begin() + 512 * 20, 255);
    AestheticTimeResult result = doubles::clockResult(0, 13, Point{0, 0, 0.0});
    InterfaceUtils::calDof(data.get(), result);
    EXPECT_EQ(data->timeInfo.currentLockInfo.coordinate.x, 0);
    EXPECT_EQ(data->timeInfo.currentLockInfo.clock.hourConf0.offset.x, 0);  // the first style-13 clock
    EXPECT_EQ(data->timeInfo.currentLockInfo.clock.clockType.clockType, 13);
    // The expected value comes from the same mask test, run on the clock and coordinate that
    // calDof has just stored in timeInfo. It must therefore be computed after the call, and it
    // proves that the answer is passed on, not what the answer is.
    const bool expected =
        AestheticTimeUtils::isDOfWithSmallMask(data->timeInfo, data->metadata.segInfo.smallMask.data(),
                                               data->deviceInfo, data->compositionResult.cropRect, data->pixelMapInfo);
    EXPECT_EQ(result.isDof, expected);
}

TEST_F(InterfaceUtilsTest, CalDofNeedsAUsableSegmentation) {
    auto data = makeRequest({512, 512}, {512, 512}, 2, 1);
    data->timeInfo = dofTimeInfo();
    // The coordinate -1 and the preset isDof are markers. With segmentation status 1 calDof must
    // leave both as they are, and must not copy the result's (5, 6).
    data->timeInfo.currentLockInfo.coordinate = Point{-1, -1, 0.0};
    AestheticTimeResult result = doubles::clockResult(0, 13, Point{5, 6, 0.0});
    result.isDof = true;
    InterfaceUtils::calDof(data.get(), result);
    EXPECT_TRUE(result.isDof);
    EXPECT_EQ(data->timeInfo.currentLockInfo.coordinate.x, -1);
    EXPECT_EQ(data->timeInfo.currentLockInfo.clock.clockType.clockType, 0);
}

}  // namespace
