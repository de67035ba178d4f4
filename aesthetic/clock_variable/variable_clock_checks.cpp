// The acceptance checks of one variable clock placement: mask overlap of the digits, head coverage and
// the depth-of-field ratio, each behind its input check.
#include <initializer_list>
#include <vector>

#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/clock_variable/variable_time_rect_parameter.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr float kOverlapThreshold = 0.4f;
constexpr float kMaxThrSceneOverlapThreshold = 0.95f;
constexpr float kHeadThreshold = 0.05f;
constexpr float kDofThreshold = 0.5f;

bool hasArea(const ClockLayout &layout) { return layout.size.width > 0 && layout.size.height > 0; }

// The digit boxes on the mask: the inner area of the crop mapped onto the mask, the device spread over it.
class DigitMaskBoxes {
public:
    DigitMaskBoxes(const Rect &inner, const Point &device, const Point &image) {
        const float sx = static_cast<float>(kMaskSide) / static_cast<float>(image.x);
        const float sy = static_cast<float>(kMaskSide) / static_cast<float>(image.y);
        const float maskW = static_cast<float>(floorToInt32(sx * static_cast<float>(inner.width)));
        const float maskH = static_cast<float>(floorToInt32(sy * static_cast<float>(inner.height)));
        origin_ =
            Rect{floorToInt32(sx * static_cast<float>(inner.x)), floorToInt32(sy * static_cast<float>(inner.y)), 0, 0};
        px_ = maskW / static_cast<float>(device.x);
        py_ = maskH / static_cast<float>(device.y);
    }

    float overlap(const uint8_t *mask, const ClockLayout &layout) const {
        const Rect box = AestheticVariableTimeUtils::toMaskRect(layout, origin_, px_, py_);
        return AestheticVariableTimeUtils::checkOverlap(mask, box, Point{kMaskSide, kMaskSide, 0.0});
    }

private:
    Rect origin_;
    float px_ = 0.0f;
    float py_ = 0.0f;
};

float headCover(const ClockLayout &layout, const Rect &inner, const Point &device, const std::vector<Rect> &heads) {
    const Rect box = AestheticVariableTimeUtils::toOriginalRect(layout, inner, device);
    return AestheticVariableTimeUtils::computeMaxIouForRect(box, heads);
}

bool noneAbove(std::initializer_list<float> values, float threshold) {
    for (float value : values) {
        if (value > threshold) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool AestheticVariableTimeUtils::isValidClockProxies(const VariableClock &clock) {
    if (!tryParseVariableClockType(clock.clockType).has_value()) {
        AC_LOGE("isValidClockProxies: unsupported clockType=%{public}d", clock.clockType);
        return false;
    }
    if (!hasArea(clock.hourConf0) && !hasArea(clock.hourConf1) && !hasArea(clock.minuteConf0) &&
        !hasArea(clock.minuteConf1)) {
        AC_LOGE("isValidClockProxies: no valid rect");
        return false;
    }
    return true;
}

bool AestheticVariableTimeUtils::isOverlapInputValid(const uint8_t *mask, const Point &device, const Rect &area,
                                                     const Point &image, const VariableClock &clock) {
    const bool valid = device.x >= 1 && device.y >= 1 && area.width >= 1 && area.height >= 1 && image.x > 0 &&
                       image.y > 0 && mask != nullptr && isValidClockProxies(clock);
    if (valid) {
        return true;
    }
    AC_LOGE("isOverlapInputValid: input deviceInfo: x=%{public}d, y=%{public}d", device.x, device.y);
    AC_LOGE("isOverlapInputValid: input cropRect: x=%{public}d, y=%{public}d, w=%{public}d, h=%{public}d", area.x,
            area.y, area.width, area.height);
    AC_LOGE("isOverlapInputValid: invalid input (smallMask/deviceInfo/cropRect/pixelMapInfo/clockProxies)");
    return false;
}

bool AestheticVariableTimeUtils::isClockIouInputValid(Point device, Rect area, const AestheticCompositionData *data,
                                                      const VariableClock &clock) {
    const bool valid = device.x > 0 && device.y > 0 && area.width > 0 && area.height > 0 && data != nullptr &&
                       isValidClockProxies(clock);
    if (valid) {
        return true;
    }
    AC_LOGE("isClockIouInputValid: deviceInfo: x=%{public}d, y=%{public}d", device.x, device.y);
    AC_LOGE("isClockIouInputValid: cropRect: x=%{public}d, y=%{public}d, w=%{public}d, h=%{public}d", area.x, area.y,
            area.width, area.height);
    AC_LOGE("isClockIouInputValid: deviceInfo.x=%{public}d, deviceInfo.y=%{public}d", device.x, device.y);
    AC_LOGE("isClockIouInputValid: invalid input (deviceInfo/cropRect/data/clockProxies)");
    return false;
}

bool AestheticVariableTimeUtils::isClockOverLapOk(VariableClock clock, const uint8_t *mask, Point device, Rect crop,
                                                  Point image, int32_t zIndex, VarClockIouOverLapInfo &info,
                                                  bool isMaxThrScene) {
    AC_LOGI("isClockOverLapOk clockType:%{public}d, zIndex:%{public}d, isMaxThrScene:%{public}d", clock.clockType,
            zIndex, isMaxThrScene ? 1 : 0);
    const Rect inner = variableInnerArea(crop);
    if (!isOverlapInputValid(mask, device, inner, image, clock)) {
        return false;
    }
    const float threshold = isMaxThrScene ? kMaxThrSceneOverlapThreshold : kOverlapThreshold;
    const DigitMaskBoxes boxes(inner, device, image);
    bool ok = false;
    switch (zIndex) {
        case Z_INDEX_HOURS:
            info.overlapH0 = boxes.overlap(mask, clock.hourConf0);
            info.overlapH1 = boxes.overlap(mask, clock.hourConf1);
            AC_LOGI("isClockOverLapOk: overlapRatio h0: %{public}f, h1: %{public}f;", info.overlapH0, info.overlapH1);
            ok = noneAbove({info.overlapH0, info.overlapH1}, threshold);
            break;
        case Z_INDEX_MINUTES:
            info.overlapM0 = boxes.overlap(mask, clock.minuteConf0);
            info.overlapM1 = boxes.overlap(mask, clock.minuteConf1);
            AC_LOGI("isClockOverLapOk: overlapRatio m0: %{public}f, m1: %{public}f;", info.overlapM0, info.overlapM1);
            ok = noneAbove({info.overlapM0, info.overlapM1}, threshold);
            break;
        case Z_INDEX_ALL:
            info.overlapH0 = boxes.overlap(mask, clock.hourConf0);
            info.overlapH1 = boxes.overlap(mask, clock.hourConf1);
            info.overlapM0 = boxes.overlap(mask, clock.minuteConf0);
            info.overlapM1 = boxes.overlap(mask, clock.minuteConf1);
            AC_LOGI("isClockOverLapOk: overlapRatio h0: %{public}f, h1: %{public}f; m0: %{public}f, m1: %{public}f;",
                    info.overlapH0, info.overlapH1, info.overlapM0, info.overlapM1);
            ok = noneAbove({info.overlapH0, info.overlapH1, info.overlapM0, info.overlapM1}, threshold);
            break;
        default:
            AC_LOGE("isClockOverLapOk: unsupported zIndex=%{public}d", zIndex);
            return false;
    }
    if (ok) {
        AC_LOGI("isClockOverLapOk: all clockRect overlapRatio < %{public}f, return true", threshold);
    }
    return ok;
}

bool AestheticVariableTimeUtils::isClockIouOk(VariableClock clock, Point device, Rect crop, int32_t zIndex,
                                              const AestheticCompositionData *data, VarClockIouOverLapInfo &info) {
    AC_LOGI("isClockIouOk clockType:%{public}d, zIndex:%{public}d", clock.clockType, zIndex);
    const Rect inner = variableInnerArea(crop);
    if (!isClockIouInputValid(device, inner, data, clock)) {
        return false;
    }
    std::vector<Rect> heads;
    data->metadata.getHeadRectList(heads, false);
    if (heads.empty()) {
        AC_LOGI("isClockIouOk: no head rects, return true");
        return true;
    }
    bool ok = false;
    switch (zIndex) {
        case Z_INDEX_HOURS:
            info.iouM0 = headCover(clock.minuteConf0, inner, device, heads);
            info.iouM1 = headCover(clock.minuteConf1, inner, device, heads);
            AC_LOGI("isClockIouOk: iouRatio m0: %{public}f, m1: %{public}f;", info.iouM0, info.iouM1);
            ok = noneAbove({info.iouM0, info.iouM1}, kHeadThreshold);
            break;
        case Z_INDEX_MINUTES:
            info.iouH0 = headCover(clock.hourConf0, inner, device, heads);
            info.iouH1 = headCover(clock.hourConf1, inner, device, heads);
            AC_LOGI("isClockIouOk: iouRatio h0: %{public}f, h1: %{public}f;", info.iouH0, info.iouH1);
            ok = noneAbove({info.iouH0, info.iouH1}, kHeadThreshold);
            break;
        case Z_INDEX_ALL:
            info.iouH0 = headCover(clock.hourConf0, inner, device, heads);
            info.iouH1 = headCover(clock.hourConf1, inner, device, heads);
            info.iouM0 = headCover(clock.minuteConf0, inner, device, heads);
            info.iouM1 = headCover(clock.minuteConf1, inner, device, heads);
            AC_LOGI("isClockIouOk: iouRatio h0: %{public}f, h1: %{public}f; m0: %{public}f, m1: %{public}f;",
                    info.iouH0, info.iouH1, info.iouM0, info.iouM1);
            ok = noneAbove({info.iouH0, info.iouH1, info.iouM0, info.iouM1}, kHeadThreshold);
            break;
        default:
            AC_LOGE("isClockIouOk: unsupported zIndex=%{public}d", zIndex);
            return false;
    }
    if (ok) {
        AC_LOGI("isClockIouOk: all iou < %{public}f, return true", kHeadThreshold);
    }
    return ok;
}

bool AestheticVariableTimeUtils::isClockDofOk(VariableClock clock, const uint8_t *mask, Point device, Rect crop,
                                              Point image, VarClockIouOverLapInfo &info) {
    const Rect inner = variableInnerArea(crop);
    if (!isOverlapInputValid(mask, device, inner, image, clock)) {
        return false;
    }
    AC_LOGI("isClockDofOk: clockType=%{public}d", clock.clockType);
    const DigitMaskBoxes boxes(inner, device, image);
    info.overlapH0 = boxes.overlap(mask, clock.hourConf0);
    info.overlapH1 = boxes.overlap(mask, clock.hourConf1);
    info.overlapM0 = boxes.overlap(mask, clock.minuteConf0);
    info.overlapM1 = boxes.overlap(mask, clock.minuteConf1);
    AC_LOGI("isClockDofOk: dofRatio h0: %{public}f, h1: %{public}f; m0: %{public}f, m1: %{public}f;", info.overlapH0,
            info.overlapH1, info.overlapM0, info.overlapM1);
    if (noneAbove({info.overlapH0, info.overlapH1, info.overlapM0, info.overlapM1}, kDofThreshold)) {
        AC_LOGI("isClockDofOk: all clockRect dofRatio < %{public}f, return true", kDofThreshold);
        return true;
    }
    AC_LOGI("isClockDofOk: some dofRatio >= %{public}f, return false", kDofThreshold);
    return false;
}
