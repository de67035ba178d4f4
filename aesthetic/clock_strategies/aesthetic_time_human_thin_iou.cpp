// Plain clock for human photos on thin screens: the IoU steps and the small-heads filter.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_thin.h"
#include "aesthetic/clock_strategies/thin_candidate_rules.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Chooses a clock by its IoU scores once the overlap steps have found nothing, and narrows the
// choice when the photo's heads are tiny. dealAestheticTimeForIou picks the score table by whether
// heads exist, gathers middle cells of the large and middle landscape styles, and lets the hash
// choose. When neither segmentation nor body rectangles are available, doFilterWithSmallHeads
// first compares clock centres with the largest head by thirds of the crop. That comparison needs
// screen units converted to crop units, with getGridSizeInfo supplying the clock heights and
// getHeadAreaWeight the size test.
constexpr float kSmallHeadAreaWeight = 0.005f;

// The width is widened before multiplying; 50000 x 50000 is 2,500,000,000, which would overflow a
// 32-bit product.
int64_t areaOf(const Rect &rect) { return static_cast<int64_t>(rect.width) * rect.height; }

void logRect(const char *name, const Rect &rect) {
    AC_LOGI("Rect name: %{public}s, x: %{public}d, y: %{public}d, width: %{public}d, height: %{public}d ", name, rect.x,
            rect.y, rect.width, rect.height);
}

}  // namespace

AestheticTimeResult AestheticTimeHumanThin::dealAestheticTimeForIou(AllClockPositionInfo scores,
                                                                    AestheticCompositionData *data, bool isBody) {
    std::vector<Rect> heads;
    std::vector<Rect> bodies;
    AestheticTimeUtils::getHeadsForCalTime(data, heads);
    AestheticTimeUtils::getBodyRectsForCalTime(data, bodies);
    const SegEffectResult &seg = data->metadata.segInfo;
    AC_LOGI("data->metadata.segInfo.status: %{public}d, heads: %{public}lu, bodyRects: %{public}lu", seg.status,
            static_cast<unsigned long>(heads.size()), static_cast<unsigned long>(bodies.size()));
    thin_rules::StyleGroups groups;
    // Without heads, the body pass uses the body scores and the head pass is handed to the animal
    // rules. With heads, both passes read iouInfo, so they differ only in the small-style fallback
    // further down.
    if (heads.empty()) {
        if (!isBody) {
            return AestheticTimeAnimalThin::dealAestheticTimeForIouWithoutHeads(scores, data);
        }
        groups = thin_rules::splitGroups(scores.bodyIouInfo, "getBodyIouTypeSet");
        thin_rules::logGroupSizes("getBodyIouTypeSet, bodyIouInfo size:", groups);
    } else {
        groups = thin_rules::splitGroups(scores.iouInfo, "getIouTypeSet");
        thin_rules::logGroupSizes("getIouTypeSet, iou size:", groups);
    }
    const bool isTopHead = data->metadata.humanMetadata.isTopHead(data->compositionResult.cropRect);
    AC_LOGI("AestheticTimeHumanThin, isSingle: %{public}lu, isBody: %{public}lu",
            static_cast<unsigned long>(data->isSingle), static_cast<unsigned long>(isBody));
    std::vector<EachClockEachPositionInfo> clockDetail;
    dealIouForMidPosition(groups.landscapeLarge, isTopHead, clockDetail);
    dealIouForMidPosition(groups.landscapeMid, isTopHead, clockDetail);
    constexpr int32_t kNoSegmentation = -1;
    // The filter is for photos where the heads are the only clue to where people are, and it needs
    // at least two clocks to choose between. It can still remove all of them, which the code below
    // has to cope with.
    if (seg.status == kNoSegmentation && !heads.empty() && bodies.empty() && clockDetail.size() >= 2) {
        doFilterWithSmallHeads(data, heads, clockDetail);
    }
    AC_LOGI("AestheticTimeHumanThin::dealAestheticTimeForIou, clockDetail: %{public}lu",
            static_cast<unsigned long>(clockDetail.size()));
    // Only the head pass falls back to small styles, and it takes all their cells without the
    // middle or top-row test. An empty list in the body pass ends with status -1, so the head pass
    // gets its turn.
    if (clockDetail.empty() && !isBody) {
        for (const EachClockAllPositionInfo &record : groups.landscapeSmall) {
            clockDetail.insert(clockDetail.end(), record.allPositionInfo.begin(), record.allPositionInfo.end());
        }
    }
    AC_LOGI("AestheticTimeHumanThin::dealAestheticTimeForIou, isTopHead: %{public}d, clockDetail: %{public}lu",
            isTopHead ? 1 : 0, static_cast<unsigned long>(clockDetail.size()));
    return thin_rules::pickByHash(clockDetail, data->metadata.hashValue);
}

// Appends to the caller's list, so calls for several groups add up. A top head excludes row 0
// outright here; there is no second list to bring those cells back as in the overlap step.
void AestheticTimeHumanThin::dealIouForMidPosition(std::vector<EachClockAllPositionInfo> records, bool isTopHead,
                                                   std::vector<EachClockEachPositionInfo> &clockDetail) {
    for (const EachClockAllPositionInfo &record : records) {
        for (const EachClockEachPositionInfo &candidate : record.allPositionInfo) {
            if (thin_rules::isOneOf(candidate.coord, record.midLocations) && !(isTopHead && candidate.coord.y == 0)) {
                clockDetail.push_back(candidate);
            }
        }
    }
    AC_LOGI("AestheticTimeHumanThin dealIouForMidPosition, clockDetail.size(): %{public}lu",
            static_cast<unsigned long>(clockDetail.size()));
}

void AestheticTimeHumanThin::doFilterWithSmallHeads(AestheticCompositionData *data, std::vector<Rect> &heads,
                                                    std::vector<EachClockEachPositionInfo> &clockDetail) {
    AC_LOGI("AestheticTimeHumanThin doFilterWithSmallHeads");
    const Rect crop = data->compositionResult.cropRect;
    const AestheticTimeInfo &timeInfo = data->timeInfo;
    logRect("doFilterWithSmallHeads cropRect", crop);
    logRect("doFilterWithSmallHeads timeAreaRect", timeInfo.areaRect);
    AC_LOGI("doFilterWithSmallHeads unitHeight: %{public}d, unitWidth: %{public}d", timeInfo.unitHeight,
            timeInfo.unitWidth);
    if (heads.empty()) {
        return;
    }
    // The screen height is a divisor below and the picture sides are divisors in
    // getHeadAreaWeight. Returning here leaves the clock list as it was.
    if (data->deviceInfo.y < 1 || data->pixelMapInfo.x < 1 || data->pixelMapInfo.y < 1) {
        AC_LOGE(
            "AestheticTimeHumanThin::doFilterWithSmallHeads, screen height %{public}d or picture %{public}d x "
            "%{public}d below 1, clocks kept",
            data->deviceInfo.y, data->pixelMapInfo.x, data->pixelMapInfo.y);
        return;
    }
    const std::map<int32_t, int32_t> gridRows = getGridSizeInfo(data);
    // The caller's vector is reordered in place. Heads of equal area keep their order, so the same
    // input always puts the same head in front.
    std::stable_sort(heads.begin(), heads.end(), [](const Rect &a, const Rect &b) { return areaOf(a) > areaOf(b); });
    const float headAreaWeight = getHeadAreaWeight(data, heads.front());
    AC_LOGI("AestheticTimeHumanThin::doFilterWithSmallHeads, headAreaWeight: %{public}f",
            static_cast<double>(headAreaWeight));
    // In a 1000 x 1000 picture, a 70 x 70 head weighs 0.0049 and is filtered on, while an 80 x 80
    // head weighs 0.0064 and leaves the clocks alone.
    if (headAreaWeight >= kSmallHeadAreaWeight) {
        return;
    }
    // Turns screen lengths into crop lengths. A crop 1500 high on a screen 3000 high gives 0.5, so
    // a unit height of 200 becomes 100, and an area top of 600 with crop.y 100 becomes 400.
    const float scale = static_cast<float>(crop.height) / static_cast<float>(data->deviceInfo.y);
    const int64_t unitHeight = truncToInt32(scale * static_cast<float>(timeInfo.unitHeight));
    const int64_t areaTop =
        static_cast<int64_t>(crop.y) + truncToInt32(scale * static_cast<float>(timeInfo.areaRect.y));
    // The thirds start at the crop's own top: crop.y 100 and height 1500 put the borders at 600
    // and 1100.
    const int64_t firstThird = static_cast<int64_t>(crop.y) + crop.height / 3;
    const int64_t secondThird = static_cast<int64_t>(crop.y) + (2 * static_cast<int64_t>(crop.height)) / 3;
    std::vector<EachClockEachPositionInfo> top;
    std::vector<EachClockEachPositionInfo> mid;
    std::vector<EachClockEachPositionInfo> bottom;
    for (const EachClockEachPositionInfo &candidate : clockDetail) {
        const auto rows = gridRows.find(candidate.clockType);
        // A style without an entry counts as zero rows, so its centre is taken at the top edge of
        // its cell.
        const int64_t styleRows = rows == gridRows.end() ? 0 : rows->second;
        // With an area top of 400 and a unit of 100, a two-row clock in row 2 has its centre at
        // 400 + 200 + 100 = 700, which is in the middle third. Multiplying before halving keeps
        // the half row of a three-row clock.
        const int64_t clockCenter = areaTop + candidate.coord.y * unitHeight + (styleRows * unitHeight) / 2;
        AC_LOGI(
            "AestheticTimeHumanThin::doFilterWithSmallHeads, clock: %{public}d, [%{public}d, %{public}d], "
            "clockCenter: %{public}d",
            candidate.clockType, candidate.coord.x, candidate.coord.y, static_cast<int>(clockCenter));
        // A centre exactly on a border belongs to the lower third, and the head is sorted by the
        // same rule below.
        if (clockCenter < firstThird) {
            top.push_back(candidate);
        } else if (clockCenter < secondThird) {
            mid.push_back(candidate);
        } else {
            bottom.push_back(candidate);
        }
    }
    AC_LOGI(
        "AestheticTimeHumanThin::doFilterWithSmallHeads, filterClockDetailTop: %{public}lu, "
        "filterClockDetailMid: %{public}lu, filterClockDetailBottom: %{public}lu",
        static_cast<unsigned long>(top.size()), static_cast<unsigned long>(mid.size()),
        static_cast<unsigned long>(bottom.size()));
    // Only the largest head counts, so this relies on the sort above; smaller heads elsewhere do
    // not affect the result.
    const int64_t maxHeadCenter = static_cast<int64_t>(heads.front().y) + heads.front().height / 2;
    AC_LOGI("AestheticTimeHumanThin::doFilterWithSmallHeads, maxHeadCenter: %{public}d",
            static_cast<int>(maxHeadCenter));
    // The clock goes to the thirds the head leaves free.
    if (maxHeadCenter < firstThird) {
        // A head in the top third keeps the bottom clocks alone. Clocks centred in the middle
        // third are not kept for any head position.
        clockDetail = bottom;
    } else if (maxHeadCenter < secondThird) {
        clockDetail = top;
        clockDetail.insert(clockDetail.end(), bottom.begin(), bottom.end());
    } else {
        clockDetail = top;
    }
}

std::map<int32_t, int32_t> AestheticTimeHumanThin::getGridSizeInfo(AestheticCompositionData *data) {
    // For the two-row styles the OR acts as an addition: 2 | 1 is 3. Style 16 needs a real sum,
    // because 3 | 1 would stay 3 instead of becoming 4.
    const int32_t withComponents = data->timeInfo.hasComponents ? 1 : 0;
    return {
        {TIME_TYPE_11, 2 | withComponents},
        {TIME_TYPE_14, 2 | withComponents},
        {TIME_TYPE_15, 2 | withComponents},
        {TIME_TYPE_16, 3 + withComponents},
    };
}

float AestheticTimeHumanThin::getHeadAreaWeight(AestheticCompositionData *data, const Rect &rect) {
    const int64_t pictureArea = static_cast<int64_t>(data->pixelMapInfo.x) * data->pixelMapInfo.y;
    // The 0 returned here is also below the small-head limit, so a caller has to rule out an empty
    // picture itself, as doFilterWithSmallHeads does, or the head will pass as tiny.
    if (data->pixelMapInfo.x < 1 || data->pixelMapInfo.y < 1) {
        AC_LOGE("AestheticTimeHumanThin::getHeadAreaWeight, picture %{public}d x %{public}d without area",
                data->pixelMapInfo.x, data->pixelMapInfo.y);
        return 0.0f;
    }
    // Both areas become floats before dividing; an integer division would give 0 for any head
    // smaller than the picture.
    return static_cast<float>(areaOf(rect)) / static_cast<float>(pictureArea);
}
