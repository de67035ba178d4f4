// Scoring of one variable clock placement and the layer choice.
#include "aesthetic/clock_variable/variable_clock_calculator.h"

#include <algorithm>
#include <utility>

#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr float kOverlapThreshold = 0.4f;
constexpr float kMaxThrSceneOverlapThreshold = 0.95f;
constexpr float kDofOverlapFloor = 0.07f;
constexpr float kHeadThreshold = 0.05f;
constexpr double kNoHeadMargin = 0.0001;
constexpr double kNoHeadEpsilon = 1e-9;
constexpr int32_t kVariableFontType = 20;

void copyOverlapIntoBody(VarClockIouOverLapInfo &measures) {
    measures.bodyIouH0 = measures.overlapH0;
    measures.bodyIouH1 = measures.overlapH1;
    measures.bodyIouM0 = measures.overlapM0;
    measures.bodyIouM1 = measures.overlapM1;
}

bool allowedByRule(const VariableClock &clock, int32_t zIndex) {
    return std::find(clock.zIndex.begin(), clock.zIndex.end(), zIndex) != clock.zIndex.end();
}

// No head-like region at all: the layering is judged on the subject alone.
bool hasNoHeadLikeRegion(const Metadata &metadata) {
    return metadata.humanMetadata.headRects.empty() && metadata.humanMetadata.bones.empty() &&
           metadata.humanMetadata.faces.empty() && metadata.animalMetadata.dogHeadRects.empty() &&
           metadata.animalMetadata.catHeadRects.empty();
}

}  // namespace

VariableClockCalculator::VariableClockCalculator(const AestheticCompositionData *data, VariableTimeRectParameter param)
    : data_(data), param_(std::move(param)) {}

bool VariableClockCalculator::calClockOverlap(const VariableClock &clock, VarClockEachPositionInfo &info,
                                              int32_t zIndex, bool isMaxThrScene) const {
    const uint8_t *mask = data_ != nullptr ? data_->metadata.segInfo.smallMask.data() : nullptr;
    const Point device = data_ != nullptr ? data_->deviceInfo : Point{};
    const Rect crop = data_ != nullptr ? data_->cropRect : Rect{};
    const Point image = data_ != nullptr ? data_->pixelMapInfo : Point{};
    const bool ok = AestheticVariableTimeUtils::isClockOverLapOk(clock, mask, device, crop, image, zIndex,
                                                                 info.iouOverlapInfo, isMaxThrScene);
    info.overlap = AestheticVariableTimeUtils::getOverLapMax(info.iouOverlapInfo, zIndex);
    return ok;
}

bool VariableClockCalculator::calClockIou(const VariableClock &clock, VarClockEachPositionInfo &info,
                                          int32_t zIndex) const {
    const Point device = data_ != nullptr ? data_->deviceInfo : Point{};
    const Rect crop = data_ != nullptr ? data_->cropRect : Rect{};
    const bool ok = AestheticVariableTimeUtils::isClockIouOk(clock, device, crop, zIndex, data_, info.iouOverlapInfo);
    info.iou = AestheticVariableTimeUtils::getIouMax(info.iouOverlapInfo, zIndex);
    return ok;
}

bool VariableClockCalculator::calClockBodyIou(const VariableClock &clock, VarClockEachPositionInfo &info) const {
    std::vector<Rect> bodies;
    if (data_ != nullptr) {
        data_->metadata.getBodyRectList(bodies, false);
    }
    if (bodies.empty()) {
        info.bodyIou = 0.0f;
        return false;
    }
    const auto cover = [&](const ClockLayout &layout) {
        const Rect box = param_.convertDeviceRectOnImage(AestheticVariableTimeUtils::clockLayoutToRect(layout));
        return AestheticVariableTimeUtils::computeMaxIouForRect(box, bodies);
    };
    VarClockIouOverLapInfo &measures = info.iouOverlapInfo;
    measures.bodyIouH0 = cover(clock.hourConf0);
    measures.bodyIouH1 = cover(clock.hourConf1);
    measures.bodyIouM0 = cover(clock.minuteConf0);
    measures.bodyIouM1 = cover(clock.minuteConf1);
    AC_LOGI("calClockBodyIou: iouRatio h0: %{public}f, h1: %{public}f; m0: %{public}f, m1: %{public}f;",
            measures.bodyIouH0, measures.bodyIouH1, measures.bodyIouM0, measures.bodyIouM1);
    return true;
}

void VariableClockCalculator::measureAll(const VariableClock &clock, VarClockEachPositionInfo &info,
                                         bool isMaxThrScene) const {
    calClockOverlap(clock, info, Z_INDEX_ALL, isMaxThrScene);
    calClockIou(clock, info, Z_INDEX_ALL);
}

bool VariableClockCalculator::calClockPosInfo(const VariableClock &clock, VarClockEachPositionInfo &info,
                                              bool isMaxThrScene) const {
    measureAll(clock, info, isMaxThrScene);
    const bool hasBodies = calClockBodyIou(clock, info);
    if (!hasBodies) {
        AC_LOGI("body rect unavailable, iou updated by overlap");
        copyOverlapIntoBody(info.iouOverlapInfo);
    }
    return hasBodies;
}

void VariableClockCalculator::calDofByZIndex(VarClockEachPositionInfo &info, ZIndex zIndex, bool isMaxThrScene,
                                             bool isSubjectIou) const {
    const float threshold = isMaxThrScene ? kMaxThrSceneOverlapThreshold : kOverlapThreshold;
    info.overlap = AestheticVariableTimeUtils::getOverLapMax(info.iouOverlapInfo, zIndex);
    info.iou = AestheticVariableTimeUtils::getIouMax(info.iouOverlapInfo, zIndex);
    info.bodyIou = AestheticVariableTimeUtils::getBodyIouMax(info.iouOverlapInfo, zIndex);
    info.isOverlapDof = info.overlap >= kDofOverlapFloor && info.overlap < threshold;
    if (isSubjectIou) {
        AC_LOGI("calDofByZIndex iou accept by subject iou");
    } else if (static_cast<double>(info.iou) - kNoHeadMargin <= kNoHeadEpsilon) {
        AC_LOGI("calDofByZIndex iou accept by bodyIOU");
    } else {
        AC_LOGI("calDofByZIndex iou accept by headIOU");
    }
    info.isIouOk = info.iou <= kHeadThreshold;
    switch (zIndex) {
        case Z_INDEX_MINUTES:
        case Z_INDEX_HOURS:
            info.isDof = info.isOverlapDof && info.iou <= kHeadThreshold;
            break;
        case Z_INDEX_ALL:
            info.isDof = info.isOverlapDof;
            break;
        default:
            AC_LOGW("VariableClockCalculator calSingleClock, unknown zIndex %{public}d", zIndex);
            break;
    }
    AC_LOGI(
        "calSingleClock info : clock=%{public}d zIndex=%{public}d overlap=%{public}.3f, iou=%{public}.3f, "
        "isDof=%{public}d",
        info.clockType, zIndex, info.overlap, info.iou, info.isDof ? 1 : 0);
}

void VariableClockCalculator::calSingleClock(const VariableClock &clock, const std::vector<ZIndex> &candidates,
                                             VarClockEachPositionInfo &info, bool isMaxThrScene) const {
    measureAll(clock, info, isMaxThrScene);
    if (!calClockBodyIou(clock, info)) {
        AC_LOGI("body rect unavailable, iou updated by overlap");
        copyOverlapIntoBody(info.iouOverlapInfo);
    }
    const bool isSubjectIou = data_ == nullptr || hasNoHeadLikeRegion(data_->metadata);
    int32_t best = Z_INDEX_NONE;
    float bestOverlap = 1.0f;
    float bestIou = 1.0f;
    for (ZIndex zIndex : candidates) {
        if (!allowedByRule(clock, zIndex)) {
            AC_LOGW("ignore allowed zIndex %{public}d on %{public}d", zIndex, clock.clockType);
            continue;
        }
        calDofByZIndex(info, zIndex, isMaxThrScene, isSubjectIou);
        if (info.overlap < bestOverlap) {
            best = zIndex;
            bestOverlap = info.overlap;
            bestIou = info.iou;
        }
        if (info.isDof) {
            info.zIndex = zIndex;
            return;
        }
    }
    info.zIndex = best;
    info.overlap = bestOverlap;
    info.iou = bestIou;
}

void setSuccessResult(const VarClockEachPositionInfo &info, AestheticTimeResult &result) {
    result.status = 0;
    result.variableClock = info.clock;
    result.zIndex = info.zIndex;
    result.timeType = varTimeTypeToTimeType(info.clock.type);
    result.resultKind = kResultKindVariableClock;
    result.fontType = kVariableFontType;
    result.isDof = info.isDof;
    AC_LOGI("setSuccessResult: clock type=%{public}d, iou=%{public}.3f, overlap=%{public}.3f, status=0", info.clockType,
            info.iou, info.overlap);
}
