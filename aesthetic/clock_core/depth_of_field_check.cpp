// Whether the current clock may be drawn behind the subject: the subject may cover the large digits
// only partly and must leave the small parts of the clock free.
#include <cstdint>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

using clock_number::clampToInt;

namespace {

// Measures how much of the subject mask falls on each part of the current clock and compares the
// shares with fixed limits. isDOfWithSmallMask lets calDofFlag turn away other clock types and
// empty spans, then maps the crop, the unit and the clock's corner into mask cells. partOverlap
// fills a PartOverlaps, and acceptsDepthOfField judges it with the date limit that calDofDataRatio
// picks for the clock type. Refused input answers false.
constexpr float kFirstHourLimit = 0.6f;
constexpr float kSecondHourLimit = 0.4f;
constexpr float kFirstMinuteLimit = 0.6f;
constexpr float kSecondMinuteLimit = 0.4f;
constexpr float kSmallPartLimit = 0.01f;
constexpr float kWideDateRatio = 0.2f;
constexpr float kDateRatio = 0.1f;
constexpr int32_t kWideSpanColumns = 4;

struct Scale {
    float x = 0.0f;
    float y = 0.0f;
};

// A share of 0 can mean that the part is hidden or that the subject does not reach it; the
// decision treats both alike.
struct PartOverlaps {
    float hour0 = 0.0f;
    float hour1 = 0.0f;
    float minute0 = 0.0f;
    float minute1 = 0.0f;
    float components = 0.0f;
    float date = 0.0f;
    float week = 0.0f;
    float lunar = 0.0f;
    float sign = 0.0f;
};

int32_t scaled(float scale, int32_t value) { return toInt32Checked(scale * static_cast<float>(value)); }

// `steps` grid units of `step` cells after `base`.
int32_t offsetBy(int64_t base, int64_t steps, int64_t step) { return clampToInt(base + steps * step); }

// Share of the mask inside a part placed from the clock's top-left corner; a hidden part covers nothing.
float partOverlap(const uint8_t *mask, const ClockLayout &part, Point origin, Scale scale) {
    if (!part.isShow) {
        return 0.0f;
    }
    // Offsets and sizes are in screen units and are scaled here, while the origin is already in
    // mask cells. At scale 0.4 an offset of 100 from an origin at 90 starts the part at cell 130.
    const Rect rect{clampToInt(static_cast<int64_t>(origin.x) + scaled(scale.x, part.offset.x)),
                    clampToInt(static_cast<int64_t>(origin.y) + scaled(scale.y, part.offset.y)),
                    scaled(scale.x, part.size.width), scaled(scale.y, part.size.height)};
    return AestheticTimeUtils::checkOverlap(mask, rect, Point{kMaskSide, kMaskSide, 0.0});
}

bool acceptsDepthOfField(const PartOverlaps &o, float dateRatio) {
    const bool digitsTouched = o.hour0 > 0.0f || o.hour1 > 0.0f || o.minute0 > 0.0f || o.minute1 > 0.0f;
    // With a digit touched, the first hour digit must stay within its limit. With none touched,
    // the date must be, since otherwise the subject overlaps neither digits nor date and the
    // answer is no.
    if (digitsTouched ? o.hour0 > kFirstHourLimit : !(o.date > 0.0f)) {
        return false;
    }
    // These limits apply in both cases. Hour shares of 0.5 and 0.3 with the rest at 0 pass, but
    // 0.5 on the second hour digit fails. A date share of 0.15 passes when dateRatio is 0.2 and
    // fails when it is 0.1.
    return o.hour1 <= kSecondHourLimit && o.minute0 <= kFirstMinuteLimit && o.minute1 <= kSecondMinuteLimit &&
           o.components <= kSmallPartLimit && o.sign <= kSmallPartLimit && o.lunar <= kSmallPartLimit &&
           o.week <= kSmallPartLimit && o.date <= dateRatio;
}

}  // namespace

bool AestheticTimeUtils::calDofFlag(const AestheticTimeInfo &timeInfo) {
    AC_LOGI("isDOfWithSmallMask start");
    const ClockType &type = timeInfo.currentLockInfo.clock.clockType;
    // The test is on numeric order, so the accepted types must stay one unbroken run of values.
    if (type.clockType < TIME_TYPE_10 || type.clockType > TIME_TYPE_17) {
        AC_LOGE("isDOfWithSmallMask timeInfo.clockType: %d", type.clockType);
        return false;
    }
    if (type.sizeInfo.x > 0 && type.sizeInfo.y > 0) {
        return true;
    }
    AC_LOGE("isDOfWithSmallMask invalid clock");
    return false;
}

float AestheticTimeUtils::calDofDataRatio(const AestheticTimeInfo &timeInfo) {
    const int32_t type = timeInfo.currentLockInfo.clock.clockType.clockType;
    if (type == TIME_TYPE_13 || type == TIME_TYPE_15) {
        return kWideDateRatio;
    }
    AC_LOGE("isDOfWithSmallMask timeInfo.clockType: %d", type);
    return kDateRatio;
}

bool AestheticTimeUtils::isDOfWithSmallMask(AestheticTimeInfo timeInfo, const uint8_t *mask, Point screenSize,
                                            Rect crop, Point imageSize) {
    // This comes first so that the span used for the component band below is known to be positive.
    if (!calDofFlag(timeInfo)) {
        return false;
    }
    // Every mapping below divides by these sizes.
    if (mask == nullptr || screenSize.x < 1 || screenSize.y < 1 || imageSize.x < 1 || imageSize.y < 1) {
        AC_LOGE(
            "isDOfWithSmallMask invalid input, mask: %{public}d, screen: (%{public}d,%{public}d), image: "
            "(%{public}d,%{public}d)",
            mask != nullptr ? 1 : 0, screenSize.x, screenSize.y, imageSize.x, imageSize.y);
        return false;
    }
    const Scale toMask{static_cast<float>(kMaskSide) / static_cast<float>(imageSize.x),
                       static_cast<float>(kMaskSide) / static_cast<float>(imageSize.y)};
    // The crop is converted to mask cells before the screen scale is taken from it, so that scale
    // already includes the conversion. A crop of 400 cells for a screen 1000 wide gives 0.4.
    const Rect maskCrop{scaled(toMask.x, crop.x), scaled(toMask.y, crop.y), scaled(toMask.x, crop.width),
                        scaled(toMask.y, crop.height)};
    const Scale screenToMask{static_cast<float>(maskCrop.width) / static_cast<float>(screenSize.x),
                             static_cast<float>(maskCrop.height) / static_cast<float>(screenSize.y)};
    const int32_t unitWidth = scaled(screenToMask.x, timeInfo.unitWidth);
    const int32_t unitHeight = scaled(screenToMask.y, timeInfo.unitHeight);
    const Clock &clock = timeInfo.currentLockInfo.clock;
    const Point &cell = timeInfo.currentLockInfo.coordinate;
    // The corner is the crop's corner plus the scaled area corner plus whole units. With the crop
    // at cell 50, an area x of 100 at scale 0.4, a unit of 42 cells and column 3, x is 50 + 40 +
    // 126 = 216.
    const Point origin{
        offsetBy(static_cast<int64_t>(scaled(screenToMask.x, timeInfo.areaRect.x)) + maskCrop.x, cell.x, unitWidth),
        offsetBy(static_cast<int64_t>(maskCrop.y) + scaled(screenToMask.y, timeInfo.areaRect.y), cell.y, unitHeight),
        0.0};

    PartOverlaps overlaps;
    overlaps.hour0 = partOverlap(mask, clock.hourConf0, origin, screenToMask);
    overlaps.hour1 = partOverlap(mask, clock.hourConf1, origin, screenToMask);
    overlaps.minute0 = partOverlap(mask, clock.minuteConf0, origin, screenToMask);
    overlaps.minute1 = partOverlap(mask, clock.minuteConf1, origin, screenToMask);
    // Without components the share stays 0 and so passes its limit.
    if (timeInfo.hasComponents) {
        // The band of unit rows just below the clock's span.
        const Point &span = clock.clockType.sizeInfo;
        // A clock 4 columns wide has a band one row high, other widths two. For a 2 x 2 span with
        // its top at 100 and units 42 high, the band starts at 184 and is 84 high.
        const int32_t bandRows = span.x == kWideSpanColumns ? 1 : 2;
        const Rect band{origin.x, offsetBy(origin.y, span.y, unitHeight),
                        clampToInt(static_cast<int64_t>(unitWidth) * span.x),
                        clampToInt(static_cast<int64_t>(bandRows) * unitHeight)};
        overlaps.components = checkOverlap(mask, band, Point{kMaskSide, kMaskSide, 0.0});
    }
    overlaps.date = partOverlap(mask, clock.dateConf, origin, screenToMask);
    overlaps.week = partOverlap(mask, clock.weekConf, origin, screenToMask);
    overlaps.lunar = partOverlap(mask, clock.lunarConf, origin, screenToMask);
    overlaps.sign = partOverlap(mask, clock.signConf, origin, screenToMask);
    AC_LOGI(
        "dofWithSmallMask h: %{public}f, %{public}f; m: %{public}f, %{public}f; date: %{public}f; week: "
        "%{public}fluna: %{public}f; sign : %{public}f; com : %{public}f, signShow: %{public}d",
        static_cast<double>(overlaps.hour0), static_cast<double>(overlaps.hour1), static_cast<double>(overlaps.minute0),
        static_cast<double>(overlaps.minute1), static_cast<double>(overlaps.date), static_cast<double>(overlaps.week),
        static_cast<double>(overlaps.lunar), static_cast<double>(overlaps.sign),
        static_cast<double>(overlaps.components), clock.signConf.isShow ? 1 : 0);

    // The type was accepted by calDofFlag above, so calDofDataRatio only chooses between the wide
    // and the ordinary date limit.
    const bool isDof = acceptsDepthOfField(overlaps, calDofDataRatio(timeInfo));
    AC_LOGI("isDOfWithSmallMask end isDof:%{public}d ", isDof ? 1 : 0);
    return isDof;
}
