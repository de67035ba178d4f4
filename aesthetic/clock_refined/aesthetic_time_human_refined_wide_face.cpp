// The face fallback of the wide-screen human clock: clocks of styles 12, 13 and 10 scored against the
// faces (or the head rectangles), then the hash-chosen default positions when no face decides.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_wide.h"
#include "aesthetic/clock_refined/refined_face_rects.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// calEachClockIouStatus keeps every candidate up to this share of face coverage.
constexpr float kFaceIouLimit = 1.0f;
// Lies above the limit of 1.0, so a candidate within the limit compares smaller than the starting
// best.
constexpr float kUnsetRatio = 5.0f;

// Where a style goes when no candidate decides. The row is left out because it depends on whether
// the clock has components, not on the style.
struct DefaultPlace {
    int32_t style;
    int32_t x;
    int32_t column;
};

// By the hash index: style 12 on the left, 13 on the right, else 11 in the middle.
DefaultPlace defaultPlace(size_t index) {
    // The index is a position in the caller's list of types, not a style. Positions 0 and 1 match
    // that list, but position 2 is style 10 there and gives style 11 here.
    if (index == 0) {
        return {TIME_TYPE_12, 0, 0};
    }
    if (index == 1) {
        return {TIME_TYPE_13, 4, 2};
    }
    return {TIME_TYPE_11, 2, 1};
}

}  // namespace

// Scores styles 12, 13 and 10, lets the hash pick one of them, and then goes down a ladder: a
// passing candidate of the picked style, the best passing 13 or 12, any scored candidate of the
// picked style, and last a default position. The first rung that applies fills the result.
void AestheticTimeHumanReFinedWide::dealAestheticTimeForFace(AestheticCompositionData *data,
                                                             AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedWide::dealAestheticTimeForFace start");
    std::vector<ClockResult> iou12;
    std::vector<ClockResult> iou13;
    std::vector<ClockResult> iou10;
    getFaceIouArray(data, iou12, iou13, iou10);

    ClockResult best;
    best.ratio = kUnsetRatio;
    best.ratioFlag = kUnsetRatio;
    // Neither of the bestType tests below matches 11, so without a winner the ladder moves on to
    // the scored lists.
    int32_t bestType = TIME_TYPE_11;
    std::vector<ClockResult> pass12;
    std::vector<ClockResult> pass13;
    std::vector<ClockResult> pass10;
    // The three calls share best and bestType, so each style competes with the winner of the calls
    // before it.
    dealAestheticTimeForFaceResults(iou12, pass12, best, bestType, TIME_TYPE_12);
    dealAestheticTimeForFaceResults(iou13, pass13, best, bestType, TIME_TYPE_13);
    dealAestheticTimeForFaceResults(iou10, pass10, best, bestType, TIME_TYPE_10);

    // Style 10 is not offered by the hash when only the face, or no body, is known.
    std::vector<int32_t> types = {TIME_TYPE_12, TIME_TYPE_13};
    if (data->BodyType <= 1) {
        // Has to be appended last: the default positions rely on 12 and 13 being at indexes 0 and
        // 1.
        types.push_back(TIME_TYPE_10);
    }
    const int32_t hashValue = data->metadata.hashValue;
    // The range is the list's size, 2 or 3, which keeps the index valid for the lookup that
    // follows.
    const size_t index =
        AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue), static_cast<int32_t>(types.size()));
    const int32_t picked = types[index];
    AC_LOGI("AestheticTimeHumanReFinedWide::dealAestheticTimeForFace index: %{public}d, type: %{public}d",
            static_cast<int32_t>(index), picked);

    // The picked style wins if it has a passing candidate, even when another style scored better.
    if (picked == TIME_TYPE_12 && !pass12.empty()) {
        dealAestheticTimeForTimeType12(result, pass12.front(), hashValue);
    } else if (picked == TIME_TYPE_10 && !pass10.empty()) {
        dealAestheticTimeForTimeType10(result, pass10.front(), hashValue);
    } else if (picked == TIME_TYPE_13 && !pass13.empty()) {
        dealAestheticTimeForTimeType13(result, pass13.front(), hashValue);
    } else if (bestType == TIME_TYPE_13) {
        // The picked style had nothing passing, so the hash is overruled. If it picked 12, pass12
        // is empty and 13 holds the best, style 13 is placed at the best candidate.
        dealAestheticTimeForTimeType13(result, best, hashValue);
    } else if (bestType == TIME_TYPE_12) {
        dealAestheticTimeForTimeType12(result, best, hashValue);
    } else if (picked == TIME_TYPE_12 && !iou12.empty()) {
        // From here on the lists hold candidates that were scored but did not win a place above;
        // the first one of the picked style is taken.
        dealAestheticTimeForTimeType12(result, iou12.front(), hashValue);
    } else if (picked == TIME_TYPE_13 && !iou13.empty()) {
        dealAestheticTimeForTimeType13(result, iou13.front(), hashValue);
    } else if (picked == TIME_TYPE_10 && !iou10.empty()) {
        dealAestheticTimeForTimeType10(result, iou10.front(), hashValue);
    } else {
        // Passes the index rather than the picked style, because the default positions are looked
        // up by index.
        getDefAestheticTimeForFace(data, result, best, index);
    }
}

void AestheticTimeHumanReFinedWide::getFaceIouArray(AestheticCompositionData *data, std::vector<ClockResult> &iou12,
                                                    std::vector<ClockResult> &iou13, std::vector<ClockResult> &iou10) {
    // Landmark boxes come first and head rectangles stand in when there are none. With neither,
    // the three lists stay empty and the caller ends at a default position.
    std::vector<Rect> boxes = refined_faces::landmarkBoxesOf(*data);
    AC_LOGI("AestheticTimeHumanReFinedWide::getFaceIouArray facePoints: size: %d", static_cast<int32_t>(boxes.size()));
    if (boxes.empty()) {
        boxes = data->metadata.humanMetadata.headRects;
        if (boxes.empty()) {
            return;
        }
    }
    AC_LOGI("AestheticTimeHumanReFinedWide::getFaceIouArray facePoints: size: %d", static_cast<int32_t>(boxes.size()));
    for (const Clock &clock : data->timeInfo.clocks) {
        // Clocks of other styles are skipped. Clocks that share a style hand over the same list,
        // so their results are ranked together.
        const int32_t style = clock.clockType.clockType;
        if (style == TIME_TYPE_12) {
            AestheticTimeUtils::calEachClockIouStatus(data, clock, boxes, kFaceIouLimit, iou12, true);
        } else if (style == TIME_TYPE_13) {
            AestheticTimeUtils::calEachClockIouStatus(data, clock, boxes, kFaceIouLimit, iou13, true);
        } else if (style == TIME_TYPE_10) {
            AC_LOGI("AestheticTimeHumanReFinedWide::getFaceIouArray index10");
            AestheticTimeUtils::calEachClockIouStatus(data, clock, boxes, kFaceIouLimit, iou10, true);
        }
    }
}

void AestheticTimeHumanReFinedWide::dealAestheticTimeForFaceResults(const std::vector<ClockResult> &candidates,
                                                                    std::vector<ClockResult> &passing,
                                                                    ClockResult &best, int32_t &bestType,
                                                                    int32_t type) {
    // Called once per style; type tells which style the candidates belong to, so that bestType can
    // follow best.
    refined_faces::keepSmallestBelowOne(candidates, passing, best, bestType, type);
}

void AestheticTimeHumanReFinedWide::getDefAestheticTimeForFace(AestheticCompositionData *data,
                                                               AestheticTimeResult &result, ClockResult &best,
                                                               size_t index) {
    // Overwrites the caller's best with a fixed position and keeps its ratios. Index 1 with
    // components gives style 13 at x 4, y 4, in column 2 and row 2; without components y becomes
    // 5.
    const DefaultPlace place = defaultPlace(index);
    best.coordinate.x = place.x;
    best.coordinate.y = data->timeInfo.hasComponents ? 4 : 5;
    best.xPostion = place.column;
    best.yPostion = 2;
    AC_LOGI("AestheticTimeHumanReFinedWide::getDefAestheticTimeForFace %{public}d", place.style);
    const int32_t hashValue = data->metadata.hashValue;
    // The style methods take their position from best, so it has to be filled before this point.
    if (place.style == TIME_TYPE_12) {
        dealAestheticTimeForTimeType12(result, best, hashValue);
    } else if (place.style == TIME_TYPE_13) {
        dealAestheticTimeForTimeType13(result, best, hashValue);
    } else {
        dealAestheticTimeForTimeType11(result, best, hashValue);
    }
}
