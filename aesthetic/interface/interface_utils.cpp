/*
 * Converts lock screen data between the whole image and its centred visible part, and back. On the
 * way in the image size is divided by the ratio, the full metadata is set aside and the working
 * copy is shifted; on the way back both are restored and the crop is shifted and enlarged. All
 * state between the steps lives in AestheticCompositionData, so the way in must run before the way
 * back. originPixelMapInfo is only read here and must be filled beforehand. The depth-of-field
 * step at the end works on the same record but converts nothing.
 */
#include "aesthetic/interface/interface_utils.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/records/record_log.h"

namespace {

// Clamps instead of wrapping, so a sum too large for 32 bits cannot come out with the opposite
// sign.
int32_t saturate(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

struct Shift {
    int32_t dx = 0;
    int32_t dy = 0;
};

// The margin cut off at the left and top, half the size difference. A 1000 x 2000 image with an
// 800 x 1600 part gives 100 and 200; an odd difference such as 333 gives 166.
Shift shiftBetween(const Point &origin, const Point &offset) {
    return Shift{(origin.x - offset.x) / 2, (origin.y - offset.y) / 2};
}

// Coordinates before the start of the part become 0: 50 moved by 100 gives 0, 750 gives 650. The
// 64-bit subtraction cannot overflow.
int32_t shiftedCoordinate(int32_t value, int32_t by) {
    const int64_t moved = static_cast<int64_t>(value) - by;
    return moved < 1 ? 0 : saturate(moved);
}

// A size reaching past the visible part is cut at its edge. A subject lying wholly outside the part
// ends up empty rather than with a negative size.
int32_t cutSize(int32_t start, int32_t size, int32_t limit) {
    if (static_cast<int64_t>(start) + size <= limit) {
        return size;
    }
    // With limit 800, a start of 700 and size 300 leave 100; a start of 900 gives -100 and
    // therefore 0.
    const int64_t cut = static_cast<int64_t>(limit) - start;
    return cut < 0 ? 0 : saturate(cut);
}

// Position first, size second: the cut needs the start in the part's coordinates. For x 750, width
// 200, shift 100 and limit 800, the new x is 650 and the width 150; cutting with the old x would
// leave 50.
void shiftRect(Rect &rect, const Shift &shift, const Point &offset) {
    rect.x = shiftedCoordinate(rect.x, shift.dx);
    rect.y = shiftedCoordinate(rect.y, shift.dy);
    rect.width = cutSize(rect.x, rect.width, offset.x);
    rect.height = cutSize(rect.y, rect.height, offset.y);
}

// Points are limited at 0 only. One beyond the right or bottom edge keeps a coordinate larger than
// the part.
void shiftPoint(Point &point, const Shift &shift) {
    point.x = shiftedCoordinate(point.x, shift.dx);
    point.y = shiftedCoordinate(point.y, shift.dy);
}

void shiftRects(std::vector<Rect> &rects, const Shift &shift, const Point &offset) {
    for (Rect &rect : rects) {
        shiftRect(rect, shift, offset);
    }
}

void shiftPoints(std::vector<Point> &points, const Shift &shift) {
    for (Point &point : points) {
        shiftPoint(point, shift);
    }
}

// ceil(size x 1 / ratio) in float arithmetic.
int32_t visibleSide(int32_t side, float ratio) {
    // The ratio must come from usableLockScreenRatio: being at least 1, it rules out a division by
    // zero and a part larger than the image. A side of 1000 at ratio 1.5 gives 667.
    const float inverse = 1.0f / ratio;
    return ceilToInt32(static_cast<float>(side) * inverse);
}

// Moves each edge outwards by the same truncated amount, so the centre stays put. At ratio 1.25 a
// 400 x 800 rectangle at (200, 400) becomes 500 x 1000 at (150, 300), while a width of 100 grows
// by 2 x 12 to 124.
void enlargeAboutCentre(Rect &rect, float ratio) {
    const float grow = (ratio - 1.0f) * 0.5f;
    const int32_t t = truncToInt32(static_cast<float>(rect.width) * grow);
    const int32_t u = truncToInt32(static_cast<float>(rect.height) * grow);
    rect.x = saturate(static_cast<int64_t>(rect.x) - t);
    rect.y = saturate(static_cast<int64_t>(rect.y) - u);
    rect.width = saturate(static_cast<int64_t>(rect.width) + 2 * static_cast<int64_t>(t));
    rect.height = saturate(static_cast<int64_t>(rect.height) + 2 * static_cast<int64_t>(u));
}

// Must run once per request: a second run would shrink the size again and overwrite originMetadata
// with metadata already shifted.
void convertToVisiblePart(AestheticCompositionData *data) {
    const float ratio = InterfaceUtils::usableLockScreenRatio(data->lockScreenRatio);
    data->offsetPixelMapInfo = Point{visibleSide(data->pixelMapInfo.x, ratio), visibleSide(data->pixelMapInfo.y, ratio),
                                     data->pixelMapInfo.score};
    // Saved before the shift, which changes metadata in place and cannot be undone once
    // coordinates have been clamped.
    data->originMetadata = data->metadata;
    InterfaceUtils::changeMetaDataWithOffset(data->metadata, data->pixelMapInfo, data->offsetPixelMapInfo);
    data->pixelMapInfo = data->offsetPixelMapInfo;
}

}  // namespace

int InterfaceUtils::meshPosterParamsSafetyCheck(const AestheticCompositionData *data) {
    if (data->timeInfo.timeDesignType != 0 && data->timeInfo.clocks.empty()) {
        AC_LOGE("MeshPosterCheck check fail clock size = 0, set time result to default value");
        return -1;
    }
    return 0;
}

void InterfaceUtils::changeMetaDataWithOffset(Metadata &metadata, const Point &origin, const Point &offset) {
    AC_LOGI(" InterfaceUtils::changeMetaDataWithOffset start");
    // Both sides must be strictly smaller. A ratio of 1 gives equal sizes and ends here with the
    // metadata unchanged.
    if (!(offset.x < origin.x && offset.y < origin.y)) {
        AC_LOGE(" InterfaceUtils::changeMetaDataWithOffset error : offset < origin");
        return;
    }
    changeHumanMetaWithOffset(metadata.humanMetadata, origin, offset);
    changeAnimalMetaWithOffset(metadata.animalMetadata, origin, offset);
    changeSegInfoWithOffset(metadata.segInfo, origin, offset);
}

// Landmarks and skeleton points take the same shift as their rectangles, so they stay aligned. The
// size test is made in changeMetaDataWithOffset; a direct caller has to ensure it.
void InterfaceUtils::changeHumanMetaWithOffset(HumanJsMetadata &human, const Point &origin, const Point &offset) {
    const Shift shift = shiftBetween(origin, offset);
    shiftRects(human.humanRects, shift, offset);
    shiftRects(human.headRects, shift, offset);
    for (Face &face : human.faces) {
        shiftRect(face.rect, shift, offset);
        shiftPoints(face.points, shift);
    }
    for (Bones &bones : human.bones) {
        shiftRect(bones.rect, shift, offset);
        shiftPoints(bones.points, shift);
    }
}

void InterfaceUtils::changeAnimalMetaWithOffset(AnimalJsMetadata &animal, const Point &origin, const Point &offset) {
    const Shift shift = shiftBetween(origin, offset);
    shiftRects(animal.dogRects, shift, offset);
    shiftRects(animal.catRects, shift, offset);
    shiftRects(animal.dogHeadRects, shift, offset);
    shiftRects(animal.catHeadRects, shift, offset);
}

void InterfaceUtils::changeSegInfoWithOffset(SegEffectResult &seg, const Point &origin, const Point &offset) {
    if (seg.status != 0) {
        return;
    }
    shiftRect(seg.segRect, shiftBetween(origin, offset), offset);
}

void InterfaceUtils::covertToOffsetPixelMap(AestheticCompositionData *data) {
    if (!data->isLockScreen) {
        return;
    }
    convertToVisiblePart(data);
}

void InterfaceUtils::covertToOffsetPixelMapForMulti(AestheticCompositionData *data, size_t deviceIndex) {
    AC_LOGI("covertToOffsetPixelMapForMulti isLockScreen: %{public}d, deviceIndex: %{public}d", data->isLockScreen,
            static_cast<int>(deviceIndex));
    if (!data->isLockScreen) {
        return;
    }
    if (deviceIndex == 0) {
        convertToVisiblePart(data);
        data->offsetMetadata = data->metadata;
    } else {
        // Later devices take the stored size and metadata instead of converting again, because
        // covertToOriginPixelMap may have put the whole-image values back in between.
        data->pixelMapInfo = data->offsetPixelMapInfo;
        data->metadata = data->offsetMetadata;
    }
    logPoint("covertToOffsetPixelMapForMulti pixelMapInfo", data->pixelMapInfo);
}

void InterfaceUtils::covertToOriginPixelMap(AestheticCompositionData *data) {
    if (!data->isLockScreen) {
        return;
    }
    // The size is restored before the crop is treated, because the final safety step must measure
    // against the whole image.
    data->pixelMapInfo = data->originPixelMapInfo;
    data->metadata = data->originMetadata;
    Rect &crop = data->compositionResult.cropRect;
    // Shift first, then enlarge. In a 1000 x 2000 image at ratio 1.25, the crop (0, 0, 800, 1600)
    // moves to (100, 200) and grows to (0, 0, 1000, 2000).
    crop.x = saturate(static_cast<int64_t>(crop.x) + (data->originPixelMapInfo.x - data->offsetPixelMapInfo.x) / 2);
    crop.y = saturate(static_cast<int64_t>(crop.y) + (data->originPixelMapInfo.y - data->offsetPixelMapInfo.y) / 2);
    logRect("covertToOriginPixelMap before", crop);
    enlargeAboutCentre(crop, usableLockScreenRatio(data->lockScreenRatio));
    logRect("covertToOriginPixelMap after", crop);
    crop = JsDataConvert::getSafeCompositionRect(crop, data->pixelMapInfo, data->deviceInfo);
}

// Neither shifts by the margin nor limits to the image: at ratio 1.25 a rectangle with x 0 and
// width 800 gets x -100 and width 1000.
void InterfaceUtils::cropRectExpandToOriginPixelMap(const AestheticCompositionData *data, Rect &rect) {
    if (!data->isLockScreen) {
        return;
    }
    enlargeAboutCentre(rect, usableLockScreenRatio(data->lockScreenRatio));
}

void InterfaceUtils::calDof(AestheticCompositionData *data, AestheticTimeResult &result) {
    // Leaves result.isDof and the current clock as they were.
    if (data->metadata.segInfo.status != 0) {
        return;
    }
    AestheticTimeInfo &timeInfo = data->timeInfo;
    timeInfo.currentLockInfo.coordinate = result.coordinate;
    // The first clock of the matching type wins. Without a match the earlier current clock stays,
    // though its coordinate has already been replaced.
    for (const Clock &clock : timeInfo.clocks) {
        if (clock.clockType.clockType == result.timeType) {
            timeInfo.currentLockInfo.clock = clock;
            break;
        }
    }
    // Comes last because it reads the current clock and coordinate from timeInfo.
    result.isDof =
        AestheticTimeUtils::isDOfWithSmallMask(timeInfo, data->metadata.segInfo.smallMask.data(), data->deviceInfo,
                                               data->compositionResult.cropRect, data->pixelMapInfo);
}

float InterfaceUtils::usableLockScreenRatio(float ratio) {
    // The finite test matters for infinity, which would pass the comparison and shrink the visible
    // side to 0. A ratio of 0.8 gives 1.
    return std::isfinite(ratio) && ratio >= 1.0f ? ratio : 1.0f;
}
