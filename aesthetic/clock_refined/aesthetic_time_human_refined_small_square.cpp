// The small-square human clock: depth-of-field candidates by landscape category first, then the combined,
// head, face and overlap candidates, then the style-15 default.
#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/clock_refined/refined_dof_pick.h"
#include "aesthetic/clock_refined/refined_face_rects.h"
#include "aesthetic/clock_refined/refined_result_builder.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using refined_fonts::FontTable;

// Builds overlap and head candidate maps for two sets of styles, plain and depth-of-field, and
// tries them in a fixed order until one gives a clock. The depth-of-field step reports through
// result.status: it starts by writing -1, and a 0 afterwards ends the run. Otherwise the plain
// maps are passed on, and the first usable source decides. The per-style methods and small helpers
// at the end fill results and describe candidates for these steps.
constexpr const char *kOwner = "AestheticTimeHumanReFinedSmallSquare";
constexpr FontTable kFonts15 = {2, 2, 2, 4, 4, 4, 4, 5, 5, 6};
constexpr FontTable kFonts16 = {2, 2, 2, 4, 4, 4, 4, 5, 5, 6};
// One table serves all four depth-of-field styles, 30, 31, 34 and 35, so an edit here changes the
// fonts of each.
constexpr FontTable kFontsDof = {2, 2, 2, 0, 0, 3, 5, 5, 6, 6};

// Plain styles may overlap the subject up to 0.9 but the heads only up to 0.1, so a cell can pass
// the first map and be missing from the second.
constexpr float kOverlapLimit = 0.9f;
constexpr float kIouLimit = 0.1f;
// The depth-of-field maps keep every scored cell.
constexpr float kDofLimit = 1.0f;
// A clock may stand behind the subject when it covers a little of it, or its flipped layout does.
constexpr float kDofRatioLimit = 0.3f;
constexpr float kDofFlipLimit = 0.61f;
constexpr float kDofFlipRatioLimit = 0.99f;

// Accepts a candidate on its own ratio or on that of its flipped layout, with all bounds strict. A
// ratio of 0.2 passes at once; a ratio of 0.5 passes only if ratioFlag lies between 0 and 0.61,
// say 0.4. With both values 0 the clock touches nothing and is refused.
bool qualifiesForDof(const ClockResult &candidate) {
    if (candidate.ratio > 0.0f && candidate.ratio < kDofRatioLimit) {
        return true;
    }
    // A ratio of 0 can still pass here, because only ratioFlag has to be above 0.
    return candidate.ratioFlag > 0.0f && candidate.ratioFlag < kDofFlipLimit && candidate.ratio < kDofFlipRatioLimit;
}

}  // namespace

void AestheticTimeHumanReFinedSmallSquare::dealAestheticTime(AestheticCompositionData *data,
                                                             AestheticTimeResult &result) {
    // The null test must stay first, since the later terms dereference data. The width is widened
    // before multiplying because a 32-bit product can overflow: 65536 by 65536 is 2^32. On failure
    // the result is left untouched.
    const bool usable =
        data != nullptr && data->hasTimeInfo &&
        static_cast<int64_t>(data->compositionResult.cropRect.width) * data->compositionResult.cropRect.height >= 1 &&
        !data->timeInfo.clocks.empty();
    if (!usable) {
        AC_LOGI("AestheticTimeHumanReFinedSmallSquare, hasTimeInfo cropRect clocks error");
        return;
    }
    CandidateMap overlapMap;
    CandidateMap dofOverlapMap;
    // Without a valid segmentation both overlap maps stay empty, and so does the combined map,
    // leaving the plain choice to the heads, the faces or the default.
    if (data->metadata.segInfo.status == 0) {
        getOverlapMap(data, refined_dof::plainStyles(), overlapMap, kOverlapLimit);
        getDofOverlapMap(data, refined_dof::dofStyles(), dofOverlapMap, kDofLimit);
    }
    std::vector<Rect> heads;
    AestheticTimeUtils::getHeadsForCalTime(data, heads);
    CandidateMap iouMap;
    CandidateMap dofIouMap;
    getIouMap(data, refined_dof::plainStyles(), heads, iouMap, kIouLimit);
    // The wide limit leaves the selection to filterDofOverlap and qualifiesForDof, which run
    // later.
    getDofIouMap(data, refined_dof::dofStyles(), heads, dofIouMap, kDofLimit);
    CandidateMap combineMap;
    // Only styles present in both maps are combined: with 10, 12 and 15 in the overlap map and 12,
    // 15 and 16 in the head map, 12 and 15 go through. Walking the styles in sorted order keeps
    // the sequence independent of how the map stores them.
    for (const int32_t style : refined_maps::sortedStyles(overlapMap)) {
        const auto found = iouMap.find(style);
        if (found != iouMap.end()) {
            getCombineMap(std::make_pair(style, overlapMap.at(style)), *found, combineMap);
        }
    }
    CandidateMap filtered = filterDofOverlap(data, dofOverlapMap, dofIouMap);
    AC_LOGI(
        "AestheticTimeHumanReFinedSmallSquare, filteredDofOverlap: %{public}lu, overlap: %lu, iou: %lu, combine: "
        "%lu",
        static_cast<unsigned long>(filtered.size()), static_cast<unsigned long>(overlapMap.size()),
        static_cast<unsigned long>(iouMap.size()), static_cast<unsigned long>(combineMap.size()));
    dealAestheticTimeForDof(data, filtered, result);
    // Reliable only because dealAestheticTimeForDof resets the status first; a 0 left by the
    // caller would otherwise look like a found clock.
    if (result.status == 0) {
        AC_LOGI("AestheticTimeHumanReFinedSmallSquare, dof");
        return;
    }
    dealAestheticTimeForNormal(data, combineMap, iouMap, overlapMap, result);
}

void AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForDof(AestheticCompositionData *data,
                                                                   CandidateMap &filteredMap,
                                                                   AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSmallSquare dealAestheticTimeForDof");
    // Marks the result as not found until a category succeeds. If none does, the plain steps begin
    // with this -1 in place.
    result.status = -1;
    CandidateMap large;
    CandidateMap mid;
    CandidateMap small;
    getSpecifyTypeSet(filteredMap, large, mid, small);
    // Array order is the priority: a usable large candidate wins even if a mid or small one has a
    // lower ratio. The entries refer to the local maps above, so the array must not outlive this
    // call.
    const struct {
        const CandidateMap &set;
        const char *name;
    } categories[] = {{large, "landscapeLarge"}, {mid, "landscapeMid"}, {small, "landscapeSmall"}};
    for (const auto &category : categories) {
        if (processClockSet(category.set, data, result, category.name)) {
            AC_LOGI("AestheticTimeHumanReFinedSmallSquare, dealAestheticTimeForDof %{public}s", category.name);
            return;
        }
    }
}

bool AestheticTimeHumanReFinedSmallSquare::processClockSet(const CandidateMap &set, AestheticCompositionData *data,
                                                           AestheticTimeResult &result, const std::string &name) {
    // The shared picker does the choosing; this class contributes only the test of which
    // candidates may stand behind the subject.
    return refined_dof::pickBehindSubject(set, data, result, name, qualifiesForDof);
}

// Each filled map ends the search, so the order of the tests is the order of preference. The
// overlap map comes after the faces because its candidates are not matched against the heads.
void AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForNormal(AestheticCompositionData *data,
                                                                      CandidateMap &combineMap, CandidateMap &iouMap,
                                                                      CandidateMap &overlapMap,
                                                                      AestheticTimeResult &result) {
    if (!combineMap.empty()) {
        AC_LOGI("AestheticTimeHumanReFinedSmallSquare, combine");
        dealAestheticTimeForCombine(data, combineMap, result);
        return;
    }
    if (!iouMap.empty()) {
        AC_LOGI("AestheticTimeHumanReFinedSmallSquare, iou");
        dealAestheticTimeForIou(data, iouMap, result);
        return;
    }
    AC_LOGI("AestheticTimeHumanReFinedSmallSquare, face");
    // A false return means no face was found or no clock suited the faces, and the search goes on.
    if (dealAestheticTimeForFace(data, result)) {
        return;
    }
    if (overlapMap.empty()) {
        AC_LOGI("AestheticTimeHumanReFinedSmallSquare, default clock");
        applyDefaultClock(data, result);
        return;
    }
    AC_LOGI("AestheticTimeHumanReFinedSmallSquare, overlap");
    // Goes through the same chooser as the combined map, since both are keyed by style.
    dealAestheticTimeForCombine(data, overlapMap, result);
}

bool AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForFace(AestheticCompositionData *data,
                                                                    AestheticTimeResult &result) {
    std::vector<Rect> faces = refined_faces::faceRectsOf(*data);
    // Without a face there is nothing to keep whole: the step declines.
    if (faces.empty()) {
        return false;
    }
    std::vector<ClockResult> results11;
    std::vector<ClockResult> results12;
    std::vector<ClockResult> results13;
    // Fills one list for each of the styles 11, 12 and 13, which the completion step then weighs
    // together.
    getFaceIouArray(data, faces, results11, results12, results13);
    return dealAestheticTimeForFaceComplete(data, result, results11, results12, results13);
}

void AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForTimeType15(AestheticTimeResult &result,
                                                                          ClockResult &clockResult, int32_t hashValue) {
    // Uses the table defined at the top of this file, not one shared through refined_fonts.
    refined_result::fill(kOwner, TIME_TYPE_15, kFonts15, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForTimeType16(AestheticTimeResult &result,
                                                                          ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_16, kFonts16, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForTimeType30(AestheticTimeResult &result,
                                                                          ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_30, kFontsDof, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForTimeType31(AestheticTimeResult &result,
                                                                          ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_31, kFontsDof, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForTimeType34(AestheticTimeResult &result,
                                                                          ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_34, kFontsDof, result, clockResult, hashValue);
}
void AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForTimeType35(AestheticTimeResult &result,
                                                                          ClockResult &clockResult, int32_t hashValue) {
    refined_result::fill(kOwner, TIME_TYPE_35, kFontsDof, result, clockResult, hashValue);
}

// Names the styles that have a flipped layout; 12, 13, 16 and the depth-of-field styles answer
// false.
bool AestheticTimeHumanReFinedSmallSquare::canTimeClockFlip(int32_t style) {
    return style == TIME_TYPE_10 || style == TIME_TYPE_11 || style == TIME_TYPE_14 || style == TIME_TYPE_15;
}

// Restricts style 15 alone: (1, 0) and (1, 2) are accepted, while (1, 1) and (0, 0) are refused.
// Every other style passes with any position.
bool AestheticTimeHumanReFinedSmallSquare::validPosition(int32_t style, int32_t x, int32_t y) {
    if (style != TIME_TYPE_15) {
        return true;
    }
    return x == 1 && (y == 0 || y == 2);
}

// The two floats and the two points can be swapped without a compile error, so argument order
// matters: the plain ratio comes first and the flipped one last, and the coordinate precedes the
// grid position. qualifiesForDof later reads the two ratios.
ClockResult AestheticTimeHumanReFinedSmallSquare::fillClockResult(float ratio, Point coordinate, Point position,
                                                                  int32_t style, float flipRatio) {
    ClockResult candidate;
    candidate.ratio = ratio;
    candidate.ratioFlag = flipRatio;
    candidate.coordinate = coordinate;
    candidate.xPostion = position.x;
    candidate.yPostion = position.y;
    candidate.type = style;
    return candidate;
}
