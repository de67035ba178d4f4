// The face fallback of the square-screen human clock: clocks of styles 12, 13 and the default style scored
// against the faces, and the hash-chosen default positions when no face decides.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/clock_refined/refined_face_rects.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// calEachClockIouStatus keeps every candidate up to this share of face coverage.
constexpr float kFaceIouLimit = 1.0f;
// Lies above the face coverage limit of 1.0, so the starting minimum is larger than the ratio of a
// candidate kept under that limit.
constexpr float kUnsetRatio = 5.0f;
// Location 2 moves the default clock to the right column; other locations use the left one.
constexpr int32_t kRightLocation = 2;

// The same two body types for which the main choice prefers the overlap map. Here they allow the
// default styles 12 and 13.
bool faceOnly(const AestheticCompositionData *data) { return data->BodyType == 2 || data->BodyType == 3; }

// The lowest clock row is 4 when the request has components and 5 when it has none. Only the
// coordinate changes; the grid position stays 2 in both cases.
int32_t bottomRow(const AestheticCompositionData *data) { return data->timeInfo.hasComponents ? 4 : 5; }

}  // namespace

// Scores the clocks of styles 12, 13 and the default against the faces, then lets the hash pick
// one of the styles that produced candidates. If none did, for instance because no face was found,
// the minimum becomes the carrier for a default position that getDefAestheticTimeForFace fills in.
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForFace(AestheticCompositionData *data,
                                                               AestheticTimeResult &result, int32_t defaultStyle) {
    AC_LOGI(
        "AestheticTimeHumanReFinedSquare::dealAestheticTimeForFace start data->BodyType %d\xef\xbc\x8c "
        "data->location %d",
        data->BodyType, data->location);
    std::vector<ClockResult> results12;
    std::vector<ClockResult> results13;
    std::vector<ClockResult> resultsDef;
    getFaceIouArray(data, results12, results13, resultsDef, defaultStyle);

    ClockResult minimum;
    minimum.ratio = kUnsetRatio;
    minimum.ratioFlag = kUnsetRatio;
    // Style 11 is the neutral start: if no candidate replaces it, the last branch of this method
    // places a default clock.
    int32_t minStyle = TIME_TYPE_11;
    std::vector<ClockResult> zero12;
    std::vector<ClockResult> zero13;
    std::vector<ClockResult> zeroDef;
    // The three calls share one minimum and one style, so each style competes with the outcome of
    // those before it. The zero lists stay separate, because a style is later looked up in its own
    // list.
    dealAestheticTimeForFaceResults(results12, zero12, minimum, minStyle, TIME_TYPE_12);
    dealAestheticTimeForFaceResults(results13, zero13, minimum, minStyle, TIME_TYPE_13);
    dealAestheticTimeForFaceResults(resultsDef, zeroDef, minimum, minStyle, defaultStyle);

    const int32_t hashValue = data->metadata.hashValue;
    // Spreads the hash over three default layouts: 0 leads to style 12, 1 to style 13 and the rest
    // to style 11. It matters only when no style has candidates, and the first two also need body
    // type 2 or 3.
    const size_t index = AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue), 3);
    AC_LOGI(
        "AestheticTimeHumanReFinedSquare::dealAestheticTimeForFace index: %d results12ZeroSize: %d, "
        "results13ZeroSize: %d, resultsDefZeroSize: %d, results12Size: %d, results13Size: %d, resultsDefSize: %d",
        static_cast<int32_t>(index), static_cast<int32_t>(zero12.size()), static_cast<int32_t>(zero13.size()),
        static_cast<int32_t>(zeroDef.size()), static_cast<int32_t>(results12.size()),
        static_cast<int32_t>(results13.size()), static_cast<int32_t>(resultsDef.size()));

    std::vector<int32_t> styleList;
    // The order of these calls sets the order of the list, and the hash selects by position in it.
    // Swapping them would change which style a given hash receives.
    updateTypeIndex(styleList, TIME_TYPE_12, zero12, results12);
    updateTypeIndex(styleList, TIME_TYPE_13, zero13, results13);
    updateTypeIndex(styleList, defaultStyle, zeroDef, resultsDef);
    if (!styleList.empty()) {
        // Each listed style has at least one candidate, so the failure status of -1 that
        // searchClockResult starts with is replaced by a builder on this path.
        const AestheticTimeResult chosen = searchClockResult(data, styleList, zero12, zero13, zeroDef);
        // Copied field by field so that members of the result other than these six keep the
        // caller's values.
        result.status = chosen.status;
        result.coordinate = chosen.coordinate;
        result.timeType = chosen.timeType;
        result.fontType = chosen.fontType;
        result.xPosition = chosen.xPosition;
        result.yPosition = chosen.yPosition;
        return;
    }
    if (minStyle == TIME_TYPE_13) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeForFace mimClockType 13");
        dealAestheticTimeForTimeType13(result, minimum, hashValue);
    } else if (minStyle == TIME_TYPE_12) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeForFace mimClockType 12");
        dealAestheticTimeForTimeType12(result, minimum, hashValue);
    } else {
        AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeForFace default");
        getDefAestheticTimeForFace(data, result, minimum, index);
    }
}

// Sorts the request's clocks into three lists by style while scoring them. Clocks of other styles
// are skipped, so with a default of 10 a clock of style 11 is not scored.
void AestheticTimeHumanReFinedSquare::getFaceIouArray(AestheticCompositionData *data,
                                                      std::vector<ClockResult> &results12,
                                                      std::vector<ClockResult> &results13,
                                                      std::vector<ClockResult> &resultsDef, int32_t defaultStyle) {
    const std::vector<Rect> faceRects = refined_faces::faceRectsOf(*data);
    AC_LOGI("AestheticTimeHumanReFinedSquare::getFaceIouArray facePoints: size: %d",
            static_cast<int32_t>(faceRects.size()));
    // Without faces the three lists stay empty, which is what leads the caller to the default
    // positions.
    if (!faceRects.empty()) {
        for (const Clock &clock : data->timeInfo.clocks) {
            const int32_t style = clock.clockType.clockType;
            if (style == TIME_TYPE_12) {
                AestheticTimeUtils::calEachClockIouStatus(data, clock, faceRects, kFaceIouLimit, results12, true);
            } else if (style == TIME_TYPE_13) {
                AestheticTimeUtils::calEachClockIouStatus(data, clock, faceRects, kFaceIouLimit, results13, true);
            } else if (style == defaultStyle) {
                AestheticTimeUtils::calEachClockIouStatus(data, clock, faceRects, kFaceIouLimit, resultsDef, true);
            }
        }
    }
    AC_LOGI(
        "AestheticTimeHumanReFinedSquare::results12 size: %{public}d, results13 size: %{public}d, results10 size: "
        "%{public}d",
        static_cast<int32_t>(results12.size()), static_cast<int32_t>(results13.size()),
        static_cast<int32_t>(resultsDef.size()));
}

// The zero list, the minimum and its style are passed by reference, so the caller can carry them
// from one style to the next.
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForFaceResults(const std::vector<ClockResult> &results,
                                                                      std::vector<ClockResult> &zeroResults,
                                                                      ClockResult &minResult, int32_t &minStyle,
                                                                      int32_t style) {
    refined_faces::keepSmallestBelowOne(results, zeroResults, minResult, minStyle, style);
}

// Lists a style only if it has scored clocks, so the hash cannot land on a style with nothing to
// build from.
void AestheticTimeHumanReFinedSquare::updateTypeIndex(std::vector<int32_t> &styleList, int32_t style,
                                                      std::vector<ClockResult> &zeroResults,
                                                      const std::vector<ClockResult> &results) {
    if (results.empty()) {
        return;
    }
    // Adding at the end leaves entries that were already in the list in front, and
    // searchClockResult takes the front one.
    zeroResults.insert(zeroResults.end(), results.begin(), results.end());
    styleList.push_back(style);
}

// Picks a style by hash and builds its first candidate into a fresh result, leaving the caller's
// result alone. The same hash and style list lead to the same style.
AestheticTimeResult AestheticTimeHumanReFinedSquare::searchClockResult(AestheticCompositionData *data,
                                                                       const std::vector<int32_t> &styleList,
                                                                       const std::vector<ClockResult> &zero12,
                                                                       const std::vector<ClockResult> &zero13,
                                                                       const std::vector<ClockResult> &zeroDef) {
    AestheticTimeResult chosen;
    // This status and style are what the caller gets if there is no style or no candidate to build
    // from.
    chosen.status = -1;
    chosen.timeType = TIME_TYPE_11;
    if (styleList.empty()) {
        return chosen;
    }
    const int32_t hashValue = data->metadata.hashValue;
    // The range is the length of the list, so the pick stays within it. With styles 12 and 10
    // listed, a mapped value of 1 gives style 10 and the default list is read.
    const int32_t style = styleList[AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue),
                                                                       static_cast<int32_t>(styleList.size()))];
    const std::vector<ClockResult> &list = style == TIME_TYPE_12 ? zero12 : (style == TIME_TYPE_13 ? zero13 : zeroDef);
    if (list.empty()) {
        return chosen;
    }
    // The lists are const while the builders take a modifiable reference, so a copy is passed.
    ClockResult first = list.front();
    switch (style) {
        case TIME_TYPE_10:
            dealAestheticTimeForTimeType10(chosen, first, hashValue);
            break;
        case TIME_TYPE_12:
            dealAestheticTimeForTimeType12(chosen, first, hashValue);
            break;
        case TIME_TYPE_13:
            dealAestheticTimeForTimeType13(chosen, first, hashValue);
            break;
        // Takes style 11, the other possible default style besides 10.
        default:
            dealAestheticTimeForTimeType11(chosen, first, hashValue);
            break;
    }
    return chosen;
}

// Overwrites the position in clockResult and then builds from it. Body types 2 and 3 can get a
// side clock of style 12 or 13; everything else gets style 11 in the middle column, placed by the
// heads.
void AestheticTimeHumanReFinedSquare::getDefAestheticTimeForFace(AestheticCompositionData *data,
                                                                 AestheticTimeResult &result, ClockResult &clockResult,
                                                                 size_t index) {
    const int32_t hashValue = data->metadata.hashValue;
    if (index <= 1 && faceOnly(data)) {
        // Only two columns are offered here, so a centred subject gets the left one. For location
        // 2, index 1 and no components, the clock has style 13, grid position 2, 2 and coordinate
        // 4, 5.
        const bool right = data->location == kRightLocation;
        clockResult.xPostion = right ? 2 : 0;
        clockResult.coordinate.x = right ? 4 : 0;
        clockResult.yPostion = 2;
        clockResult.coordinate.y = bottomRow(data);
        if (index == 1) {
            dealAestheticTimeForTimeType13(result, clockResult, hashValue);
            AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeForFace default 13");
        } else {
            dealAestheticTimeForTimeType12(result, clockResult, hashValue);
            AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeForFace default 12");
        }
        return;
    }
    std::vector<Rect> heads;
    AestheticTimeUtils::getHeadsForCalTime(data, heads);
    if (!heads.empty()) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeForFace default 11 fix");
    }
    // An empty list is valid here and selects the bottom row.
    getDefAestheticTime11(data, result, clockResult, heads);
}

// Places style 11 in the middle column, at the bottom or the top, whichever is away from the
// heads. Grid columns 0, 1 and 2 go with x coordinates 0, 2 and 4 in these defaults.
void AestheticTimeHumanReFinedSquare::getDefAestheticTime11(AestheticCompositionData *data, AestheticTimeResult &result,
                                                            ClockResult &clockResult, const std::vector<Rect> &rects) {
    clockResult.xPostion = 1;
    clockResult.coordinate.x = 2;
    if (rects.empty()) {
        // Without a rectangle to keep clear the clock takes the bottom row.
        AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeForFace default 11 bottom");
        clockResult.yPostion = 2;
        clockResult.coordinate.y = bottomRow(data);
        dealAestheticTimeForTimeType11(result, clockResult, data->metadata.hashValue);
        return;
    }
    // Reading the front is allowed because the empty case has already returned.
    int32_t top = rects.front().y;
    int32_t height = rects.front().height;
    for (const Rect &rect : rects) {
        // The highest top edge and the largest height are collected independently and may come
        // from different rectangles. Tops of 100 and 300 with heights of 200 and 400 give 100 and
        // 400, hence a centre of 300.
        top = std::min(top, rect.y);
        height = std::max(height, rect.height);
    }
    const Rect &crop = data->compositionResult.cropRect;
    // Widening before the addition keeps the sum from overflowing 32 bits; halving drops the
    // remainder of an odd height.
    const int64_t headCentre = static_cast<int64_t>(top) + height / 2;
    const int64_t cropCentre = static_cast<int64_t>(crop.y) + crop.height / 2;
    // A head centre of 300 in a crop from 0 with height 1000 is above the middle at 500, so the
    // clock goes to the bottom. Equal centres send it to the top.
    if (headCentre < cropCentre) {
        clockResult.yPostion = 2;
        clockResult.coordinate.y = bottomRow(data);
    } else {
        clockResult.yPostion = 0;
        clockResult.coordinate.y = 0;
    }
    dealAestheticTimeForTimeType11(result, clockResult, data->metadata.hashValue);
}
