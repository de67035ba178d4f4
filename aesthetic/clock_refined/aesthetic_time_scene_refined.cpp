// The refined scene clock of a composition request: the least-covering style of the overlap map, or the
// style-12 cover placement.
#include "aesthetic/clock_refined/aesthetic_time_scene_refined.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined.h"
#include "aesthetic/clock_refined/refined_font_tables.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using refined_fonts::FontTable;

// Own copies of the font slots, picked from by hash. Apart from style 11 they hold the same values
// as the square clock's tables, but a change there has no effect here.
constexpr FontTable kSceneFonts10 = {0, 0, 2, 2, 2, 4, 5, 5, 6, 6};
constexpr FontTable kSceneFonts11 = {0, 0, 1, 3, 3, 5, 5, 5, 6, 6};
constexpr FontTable kSceneFonts12 = {2, 2, 3, 3, 5, 5, 6, 6, 6, 6};
constexpr FontTable kSceneFonts13 = {2, 2, 3, 3, 3, 3, 5, 5, 6, 7};
constexpr FontTable kSceneFonts14 = {0, 2, 2, 2, 3, 4, 4, 4, 5, 5};
constexpr FontTable kSceneFonts15 = {2, 2, 2, 4, 4, 4, 4, 7, 6, 6};
constexpr FontTable kSceneFonts16 = {0, 2, 2, 2, 2, 4, 5, 5, 7, 7};
constexpr FontTable kSceneFonts17 = {2, 2, 2, 0, 0, 3, 5, 5, 6, 6};

// Compared with the x part of the segmentation's image type to decide whether the animal clock is
// run.
constexpr int32_t kAnimalSegmentClass = 2;
// Side of the mask, in rows, to which image heights are scaled. It is a float so that the division
// by the image height keeps its fraction.
constexpr float kMaskSideF = 512.0f;
// A best first ratio above this share of covered subject is not placed.
constexpr float kUsableOverlap = 0.7f;
constexpr float kOverlapMapLimit = 1.0f;

// Built on the first call and kept for the life of the program, so returning a reference is sound.
// The order matters too: the choice among the overlap candidates walks this list, and equal ratios
// mostly keep the earlier style.
const std::vector<int32_t> &overlapStyles() {
    static const std::vector<int32_t> styles = {TIME_TYPE_10, TIME_TYPE_11, TIME_TYPE_12, TIME_TYPE_13,
                                                TIME_TYPE_14, TIME_TYPE_15, TIME_TYPE_16, TIME_TYPE_17};
    return styles;
}

// Shared end of both routes, overlap and cover. It writes status, coordinate, style and font and
// leaves the other fields of the result alone.
void place(AestheticTimeResult &result, int32_t style, const FontTable &fonts, Point coordinate, int32_t hashValue) {
    AC_LOGI("AestheticTimeSceneReFined dealAestheticTimeForTimeType%d: hashValue: %d", style, hashValue);
    result.status = 0;
    result.coordinate = coordinate;
    result.timeType = style;
    result.fontType = refined_fonts::pick(fonts, hashValue);
}

// Returns null for an absent style and for an empty list alike, so a caller that got a pointer can
// use front(). The pointer refers into the map and lasts only as long as that entry does.
const std::vector<ClockResult> *candidatesOf(const CandidateMap &map, int32_t style) {
    const auto found = map.find(style);
    return found == map.end() || found->second.empty() ? nullptr : &found->second;
}

}  // namespace

void AestheticTimeSceneReFined::dealAestheticTime(AestheticCompositionData *data) {
    // Needed here because data->timeResult is reached through the pointer before the other
    // overload can make its own check.
    if (data != nullptr) {
        dealAestheticTime(data, data->timeResult);
    }
}

// Leaves the result untouched when there is no time info, no crop area or no clock. Otherwise the
// overlap map decides, and an empty map leads to the cover placement.
void AestheticTimeSceneReFined::dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result) {
    if (data == nullptr || !data->hasTimeInfo) {
        return;
    }
    const Rect &crop = data->compositionResult.cropRect;
    // Widened before multiplying: a crop of 50000 by 50000 has 2500000000 pixels, more than a
    // 32-bit int can hold.
    if (static_cast<int64_t>(crop.width) * crop.height <= 0 || data->timeInfo.clocks.empty()) {
        return;
    }
    CandidateMap map;
    map.max_load_factor(1.0f);
    const SegEffectResult &seg = data->metadata.segInfo;
    // With another status nothing is scored, so the map stays empty and the cover placement is
    // used.
    if (seg.status == 0) {
        if (seg.imageType.x == kAnimalSegmentClass) {
            AestheticTimeAnimalReFined().dealAestheticTime(data);
        }
        AestheticTimeUtils::getOverlapMap(data, overlapStyles(), map, kOverlapMapLimit);
    }
    AC_LOGI("AestheticTimeSceneReFined, overlap: %d", static_cast<int32_t>(map.size()));
    if (!map.empty()) {
        dealAestheticTimeForOverlap(data, map, result);
    } else {
        dealAestheticTimeForSalientWithCover(data, result);
    }
}

void AestheticTimeSceneReFined::dealAestheticTimeForOverlap(AestheticCompositionData *data, const CandidateMap &map,
                                                            AestheticTimeResult &result) {
    // 0 is no style, so if nothing is chosen the lookup after the loop returns null and the cover
    // placement takes over.
    int32_t chosen = 0;
    float best = 1.0f;
    for (const int32_t style : overlapStyles()) {
        const std::vector<ClockResult> *list = candidatesOf(map, style);
        if (list == nullptr) {
            continue;
        }
        // The first candidate speaks for its whole style; later ones in the list are not compared.
        const float ratio = list->front().ratio;
        // Equal ratios prefer 14, then 11; 11 never displaces 14.
        if (ratio == best && (style == TIME_TYPE_14 || (style == TIME_TYPE_11 && chosen != TIME_TYPE_14))) {
            // If styles 10, 11 and 14 all have 0.2, the choice goes from 10 to 11 and then to 14.
            // Styles 12 and 13 with 0.2 would change nothing, as they need a smaller ratio.
            chosen = style;
            best = ratio;
        }
        if (ratio < best) {
            chosen = style;
            best = ratio;
        }
    }
    const std::vector<ClockResult> *list = candidatesOf(map, chosen);
    // The limit itself still counts as usable: 0.7 is placed by overlap, 0.75 goes to the cover
    // placement. This also turns away a style 11 or 14 that was chosen by equalling the starting
    // 1.0.
    if (list == nullptr || best > kUsableOverlap) {
        dealAestheticTimeForSalientWithCover(data, result);
        return;
    }
    const Point coordinate = list->front().coordinate;
    const int32_t hashValue = data->metadata.hashValue;
    switch (chosen) {
        case TIME_TYPE_10:
            dealAestheticTimeForTimeType10(result, coordinate, hashValue);
            break;
        case TIME_TYPE_11:
            dealAestheticTimeForTimeType11(result, coordinate, hashValue);
            break;
        case TIME_TYPE_12:
            dealAestheticTimeForTimeType12(result, coordinate, hashValue);
            break;
        case TIME_TYPE_13:
            dealAestheticTimeForTimeType13(result, coordinate, hashValue);
            break;
        case TIME_TYPE_14:
            dealAestheticTimeForTimeType14(result, coordinate, hashValue);
            break;
        case TIME_TYPE_15:
            dealAestheticTimeForTimeType15(result, coordinate, hashValue);
            break;
        case TIME_TYPE_16:
            dealAestheticTimeForTimeType16(result, coordinate, hashValue);
            break;
        default:
            // Only style 17 gets here, since a chosen style with candidates comes from
            // overlapStyles() and the other seven have their own case.
            dealAestheticTimeForTimeType17(result, coordinate, hashValue);
            break;
    }
}

// Places style 12 at the left edge, as low as the clock area allows. Its height is worked out in
// mask rows, divided into grid rows, and the clock's own height is then taken off.
void AestheticTimeSceneReFined::dealAestheticTimeForSalientWithCover(AestheticCompositionData *data,
                                                                     AestheticTimeResult &result) {
    const AestheticTimeInfo &timeInfo = data->timeInfo;
    // Repeated from the caller because this method can also be called directly.
    if (timeInfo.clocks.empty()) {
        return;
    }
    // The scale divides by both heights: below 1 there is no mask scale to place the clock by.
    const int32_t imageHeight = data->pixelMapInfo.y;
    const int32_t screenHeight = data->deviceInfo.y;
    if (imageHeight < 1 || screenHeight < 1) {
        AC_LOGE(
            "AestheticTimeSceneReFined dealAestheticTimeForSalientWithCover invalid height: image %{public}d, "
            "screen %{public}d",
            imageHeight, screenHeight);
        return;
    }
    // The crop height is turned into whole mask rows and then divided by the screen height, giving
    // mask rows per screen pixel. With image and crop 2048 high and a screen of 1024, that is
    // floor(512 / 2048 * 2048) / 1024 = 0.5.
    const float cropHeight = static_cast<float>(data->compositionResult.cropRect.height);
    const float scale =
        std::floor(kMaskSideF / static_cast<float>(imageHeight) * cropHeight) / static_cast<float>(screenHeight);
    // Both heights are floored before they are divided, which can change the count. At scale 0.5
    // an area of 800 gives 400 and a unit of 81 gives 40, so there are 10 rows, while 800 / 81
    // would give 9.
    const int32_t areaRows = floorToInt32(scale * static_cast<float>(timeInfo.areaRect.height));
    const int32_t unitRows = floorToInt32(scale * static_cast<float>(timeInfo.unitHeight));
    // A unit smaller than one mask row floors to 0, and the test keeps that from becoming a
    // division by zero.
    const int32_t rows = unitRows == 0 ? 0 : areaRows / unitRows;
    // Does not stop at the first match: if several clocks have style 12, the last one sets the
    // final position. With none, the result stays as it was.
    for (const Clock &clock : timeInfo.clocks) {
        if (clock.clockType.clockType != TIME_TYPE_12) {
            continue;
        }
        int32_t lift = 0;
        if (timeInfo.hasComponents) {
            // Components move the clock up, by one row if it is 4 wide and by two otherwise.
            lift = clock.clockType.sizeInfo.x == 4 ? -1 : -2;
        }
        // Subtracting the clock's height makes its last row end at the area's bottom. With 10 rows
        // and a height of 2 it starts at row 8, or with components at 7 if it is 4 wide, else at
        // 6. The sum is made in 64 bits and then clamped, so it cannot overflow.
        const int64_t row = static_cast<int64_t>(rows) - clock.clockType.sizeInfo.y + lift;
        place(result, TIME_TYPE_12, kSceneFonts12, Point{0, clock_number::clampToInt(row), 0.0},
              data->metadata.hashValue);
    }
}

// These methods tie a style to its table and take a bare coordinate, so unlike the human clocks'
// methods they receive no grid position.
void AestheticTimeSceneReFined::dealAestheticTimeForTimeType10(AestheticTimeResult &result, Point coordinate,
                                                               int32_t hashValue) {
    place(result, TIME_TYPE_10, kSceneFonts10, coordinate, hashValue);
}
void AestheticTimeSceneReFined::dealAestheticTimeForTimeType11(AestheticTimeResult &result, Point coordinate,
                                                               int32_t hashValue) {
    place(result, TIME_TYPE_11, kSceneFonts11, coordinate, hashValue);
}
void AestheticTimeSceneReFined::dealAestheticTimeForTimeType12(AestheticTimeResult &result, Point coordinate,
                                                               int32_t hashValue) {
    // The cover placement uses the same style and table without going through this method, so a
    // change made only here would not reach it.
    place(result, TIME_TYPE_12, kSceneFonts12, coordinate, hashValue);
}
void AestheticTimeSceneReFined::dealAestheticTimeForTimeType13(AestheticTimeResult &result, Point coordinate,
                                                               int32_t hashValue) {
    place(result, TIME_TYPE_13, kSceneFonts13, coordinate, hashValue);
}
void AestheticTimeSceneReFined::dealAestheticTimeForTimeType14(AestheticTimeResult &result, Point coordinate,
                                                               int32_t hashValue) {
    place(result, TIME_TYPE_14, kSceneFonts14, coordinate, hashValue);
}
void AestheticTimeSceneReFined::dealAestheticTimeForTimeType15(AestheticTimeResult &result, Point coordinate,
                                                               int32_t hashValue) {
    place(result, TIME_TYPE_15, kSceneFonts15, coordinate, hashValue);
}
void AestheticTimeSceneReFined::dealAestheticTimeForTimeType16(AestheticTimeResult &result, Point coordinate,
                                                               int32_t hashValue) {
    place(result, TIME_TYPE_16, kSceneFonts16, coordinate, hashValue);
}
// A new style needs a table, a method like this one, an entry in overlapStyles() and its own case
// in the switch; without the case it would be placed as style 17.
void AestheticTimeSceneReFined::dealAestheticTimeForTimeType17(AestheticTimeResult &result, Point coordinate,
                                                               int32_t hashValue) {
    place(result, TIME_TYPE_17, kSceneFonts17, coordinate, hashValue);
}
