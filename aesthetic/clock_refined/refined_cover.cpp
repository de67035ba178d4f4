/*
 * Counts how many clock steps fit across and down the time area at the scale of the mask laid over
 * the crop. The two public counters pass one axis of the request each to a shared helper, which
 * refuses unusable sizes before it divides. The component rows depend only on the clock's width
 * and are worked out apart from that scale.
 */
#include "aesthetic/clock_refined/refined_cover.h"

#include <cmath>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace refined_cover {

namespace {

constexpr float kMaskSide = 512.0f;
constexpr int32_t kWideClock = 4;

bool stepsAtMaskScale(const char *owner, const char *axis, int32_t image, int32_t crop, int32_t screen, int32_t area,
                      int32_t unit, int32_t &steps) {
    const bool sized = image >= 1 && crop >= 1 && screen >= 1;
    // The crop's length in mask pixels is floored before the screen divides it. An unusable size
    // gives scale 0 here, so no division by zero takes place.
    const float scale = sized ? std::floor(kMaskSide / static_cast<float>(image) * static_cast<float>(crop)) /
                                    static_cast<float>(screen)
                              : 0.0f;
    const int32_t unitSteps = floorToInt32(scale * static_cast<float>(unit));
    // A step of 0 pixels would be the divisor below; on this path `steps` is left unwritten.
    if (!sized || unitSteps < 1) {
        AC_LOGE(
            "%{public}s dealAestheticTimeForHeadWithCover invalid %{public}s size: image %{public}d, crop %{public}d, "
            "screen %{public}d, unit %{public}d",
            owner, axis, image, crop, screen, unit);
        return false;
    }
    // Both lengths are floored before the integer division: with image, crop and screen at 1024
    // the scale is 0.5, so area 1030 and unit 101 become 515 and 50, which gives 10 steps.
    steps = floorToInt32(scale * static_cast<float>(area)) / unitSteps;
    return true;
}

}  // namespace

bool columnsAtMaskScale(const AestheticCompositionData &data, const char *owner, int32_t &columns) {
    return stepsAtMaskScale(owner, "width", data.pixelMapInfo.x, data.compositionResult.cropRect.width,
                            data.deviceInfo.x, data.timeInfo.areaRect.width, data.timeInfo.unitWidth, columns);
}

bool rowsAtMaskScale(const AestheticCompositionData &data, const char *owner, int32_t &rows) {
    return stepsAtMaskScale(owner, "height", data.pixelMapInfo.y, data.compositionResult.cropRect.height,
                            data.deviceInfo.y, data.timeInfo.areaRect.height, data.timeInfo.unitHeight, rows);
}

int32_t componentRows(const AestheticTimeInfo &timeInfo, const Clock &clock) {
    if (!timeInfo.hasComponents) {
        return 0;
    }
    return clock.clockType.sizeInfo.x == kWideClock ? 1 : 2;
}

}  // namespace refined_cover
