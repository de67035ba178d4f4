// The small-square animal clock: a depth-of-field clock first (one that may stand behind the subject), by
// landscape category, then the combined, head and overlap candidates, then the small-square default.
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_small_square.h"

#include <algorithm>
#include <vector>

#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/clock_refined/refined_animal_heads.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/clock_refined/refined_dof_pick.h"
#include "aesthetic/clock_refined/refined_request_checks.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr float kOverlapLimit = 0.8f;
constexpr float kIouLimit = 0.25f;
constexpr float kDofIouLimit = 0.5f;
// A depth-of-field clock may cover a little of the subject, or clear it in its flipped layout.
constexpr float kCoverLow = 0.3f;
constexpr float kCoverHigh = 0.35f;
constexpr float kFlipLow = 0.1f;
constexpr float kFlipHigh = 0.6f;

bool behindSubject(const ClockResult &candidate) {
    return (candidate.ratio > kCoverLow && candidate.ratio <= kCoverHigh) ||
           (candidate.ratioFlag > kFlipLow && candidate.ratioFlag <= kFlipHigh);
}

}  // namespace

void AestheticTimeAnimalReFinedSmallSquare::dealAestheticTime(AestheticCompositionData *data,
                                                              AestheticTimeResult &result) {
    if (!refined_checks::hasClockToPlace(data)) {
        AC_LOGI("AestheticTimeAnimalReFinedSmallSquare, hasTimeInfo cropRect clocks error");
        return;
    }
    AestheticTimeHumanReFinedSmallSquare shared;
    CandidateMap overlapMap;
    CandidateMap dofOverlapMap;
    if (data->metadata.segInfo.status == 0) {
        shared.getOverlapMap(data, refined_dof::plainStyles(), overlapMap, kOverlapLimit);
        shared.getDofOverlapMap(data, refined_dof::dofStyles(), dofOverlapMap, kOverlapLimit);
    }
    const std::vector<Rect> heads = getHeadRects(data);
    CandidateMap iouMap;
    CandidateMap dofIouMap;
    shared.getIouMap(data, refined_dof::plainStyles(), heads, iouMap, kIouLimit);
    shared.getDofIouMap(data, refined_dof::dofStyles(), heads, dofIouMap, kDofIouLimit);
    CandidateMap combineMap;
    for (const int32_t style : refined_maps::sortedStyles(overlapMap)) {
        const auto head = iouMap.find(style);
        if (head != iouMap.end()) {
            getCombineMap(std::make_pair(style, overlapMap.at(style)), *head, combineMap);
        }
    }
    CandidateMap filtered = shared.filterDofOverlap(data, dofOverlapMap, dofIouMap);
    AC_LOGI(
        "AestheticTimeAnimalReFinedSmallSquare, filteredDofOverlap: %{public}lu, overlap: %lu, iou: %{public}lu,"
        "combine: %lu",
        static_cast<unsigned long>(filtered.size()), static_cast<unsigned long>(overlapMap.size()),
        static_cast<unsigned long>(iouMap.size()), static_cast<unsigned long>(combineMap.size()));
    dealAestheticTimeForDof(data, filtered, result);
    if (result.status == 0) {
        AC_LOGI("AestheticTimeAnimalReFinedSmallSquare, dof");
    } else if (!combineMap.empty()) {
        AC_LOGI("AestheticTimeAnimalReFinedSmallSquare, combine");
        shared.dealAestheticTimeForCombine(data, combineMap, result);
    } else if (!iouMap.empty()) {
        AC_LOGI("AestheticTimeAnimalReFinedSmallSquare, iou");
        shared.dealAestheticTimeForIou(data, iouMap, result);
    } else if (!overlapMap.empty()) {
        AC_LOGI("AestheticTimeAnimalReFinedSmallSquare, overlap");
        shared.dealAestheticTimeForIou(data, overlapMap, result);
    } else {
        AC_LOGI("AestheticTimeAnimalReFinedSmallSquare, default clock");
        shared.applyDefaultClock(data, result);
    }
}

std::vector<Rect> AestheticTimeAnimalReFinedSmallSquare::getHeadRects(const AestheticCompositionData *data) {
    const Rect &crop = data->compositionResult.cropRect;
    return refined_animals::headsOrSubjectTop(*data, crop.x, crop.width);
}

void AestheticTimeAnimalReFinedSmallSquare::getCombineMap(const std::pair<int32_t, std::vector<ClockResult>> &overlap,
                                                          const std::pair<int32_t, std::vector<ClockResult>> &iou,
                                                          CandidateMap &combine) {
    // The head candidates at the cells the overlap candidates hold, with their own ratios.
    std::vector<ClockResult> collected;
    for (const ClockResult &placed : overlap.second) {
        for (const ClockResult &head : iou.second) {
            if (head.coordinate.x == placed.coordinate.x && head.coordinate.y == placed.coordinate.y) {
                collected.push_back(head);
            }
        }
    }
    if (collected.empty()) {
        return;
    }
    std::stable_sort(collected.begin(), collected.end(),
                     [](const ClockResult &a, const ClockResult &b) { return a.ratio < b.ratio; });
    combine.emplace(overlap.first, std::move(collected));
}

void AestheticTimeAnimalReFinedSmallSquare::dealAestheticTimeForDof(AestheticCompositionData *data, CandidateMap map,
                                                                    AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeAnimalReFinedSmallSquare::dealAestheticTimeForDof start");
    result.status = -1;
    CandidateMap large;
    CandidateMap mid;
    CandidateMap small;
    AestheticTimeHumanReFinedSmallSquare().getSpecifyTypeSet(map, large, mid, small);
    const std::pair<const char *, const CandidateMap *> categories[] = {
        {"landscapeLarge", &large}, {"landscapeMid", &mid}, {"landscapeSmall", &small}};
    for (const auto &category : categories) {
        if (processClockSet(*category.second, data, result, category.first)) {
            AC_LOGI("AestheticTimeAnimalReFinedSmallSquare, dealAestheticTimeForDof %{public}s", category.first);
            return;
        }
    }
}

bool AestheticTimeAnimalReFinedSmallSquare::processClockSet(const CandidateMap &map, AestheticCompositionData *data,
                                                            AestheticTimeResult &result, const std::string &name) {
    return refined_dof::pickBehindSubject(map, data, result, name, behindSubject);
}
