// Where a clock's parts lie for a given top-left corner, how many grid cells a style spans and how many
// steps it can take in the time area.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

using clock_number::clampToInt;

namespace {

constexpr int32_t kWideSpanColumns = 4;

// Extra rows of the components band: one under a four-column clock, two under a narrow one.
int32_t componentRows(const Point &span) { return span.x == kWideSpanColumns ? 1 : 2; }

// Whole units of `length`; a unit below 1 fits none.
int32_t unitsIn(int32_t length, int32_t unit) { return unit < 1 ? 0 : length / unit; }

}  // namespace

// Offset and size are scaled and floored separately, then the origin is added. With scale 0.5,
// offset 15 and origin 100, x is 7 + 100 = 107.
Rect AestheticTimeUtils::calClockRect(Rect origin, const ClockLayout &layout, float scaleX, float scaleY) {
    // A hidden part still yields a rectangle, one without area, so the part list keeps its length
    // and the cover helpers count it as 0.
    if (!layout.isShow) {
        return Rect{};
    }
    Rect rect;
    // The sum is formed in 64 bits because a large floored offset plus the origin could overflow
    // int; it saturates instead.
    rect.x = clampToInt(static_cast<int64_t>(floorToInt32(scaleX * static_cast<float>(layout.offset.x))) + origin.x);
    rect.y = clampToInt(static_cast<int64_t>(floorToInt32(scaleY * static_cast<float>(layout.offset.y))) + origin.y);
    rect.width = floorToInt32(scaleX * static_cast<float>(layout.size.width));
    rect.height = floorToInt32(scaleY * static_cast<float>(layout.size.height));
    return rect;
}

void AestheticTimeUtils::calAllClockRect(Rect origin, const Clock &clock, float scaleX, float scaleY,
                                         std::vector<Rect> &out) {
    // The old content is dropped, so one vector can serve many cells. Hidden parts are kept, so an
    // index means the same part for every clock.
    out.clear();
    for (const ClockLayout *layout : {&clock.hourConf0, &clock.hourConf1, &clock.minuteConf0, &clock.minuteConf1,
                                      &clock.dateConf, &clock.weekConf, &clock.lunarConf, &clock.signConf}) {
        out.push_back(calClockRect(origin, *layout, scaleX, scaleY));
    }
}

// Changes `span` in place, so call it once per span: {4, 2} becomes {4, 3} and {2, 4} becomes {2,
// 6}, while a second call would add the rows again.
void AestheticTimeUtils::getComponentsTypeInfo(Point &span, bool hasComponents) {
    if (hasComponents) {
        span.y = clampToInt(static_cast<int64_t>(span.y) + componentRows(span));
    }
}

// The band lies inside the clock rectangle at its bottom edge, so `clockRect` must already include
// the extra rows. With unit height 50, four columns, y 100 and height 150, the band starts at 200
// and is 50 high.
Rect AestheticTimeUtils::calComponentsRect(bool hasComponents, Rect clockRect, int32_t unitWidth, int32_t unitHeight,
                                           Point span) {
    if (!hasComponents) {
        return Rect{};
    }
    const int32_t height = clampToInt(static_cast<int64_t>(unitHeight) * componentRows(span));
    return Rect{clockRect.x, clampToInt(static_cast<int64_t>(clockRect.y) + clockRect.height - height),
                clampToInt(static_cast<int64_t>(unitWidth) * span.x), height};
}

// Gives columns and rows without the components band; getComponentsTypeInfo adds that.
Point AestheticTimeUtils::getTimeTypeInfo(int32_t type, bool tall) {
    switch (type) {
        case TIME_TYPE_10:
        case TIME_TYPE_17:
            return Point{2, tall ? 6 : 4, 0.0};
        case TIME_TYPE_11:
        case TIME_TYPE_12:
        case TIME_TYPE_13:
            return Point{4, tall ? 3 : 2, 0.0};
        case TIME_TYPE_14:
        case TIME_TYPE_15:
            return Point{4, tall ? 4 : 3, 0.0};
        case TIME_TYPE_16:
            return Point{4, tall ? 5 : 4, 0.0};
        default:
            // `tall` has no effect on the remaining styles.
            return Point{4, 2, 0.0};
    }
}

Point AestheticTimeUtils::getTimeSizeInfo(Point span, const AestheticTimeInfo &timeInfo) {
    // Only logged: a bad unit counts as 0 units, so a span of 4 then gives -3 steps.
    if (timeInfo.unitWidth < 1 || timeInfo.unitHeight < 1) {
        AC_LOGE("AestheticTimeUtils getTimeSizeInfo invalid unit: (%{public}d,%{public}d)", timeInfo.unitWidth,
                timeInfo.unitHeight);
    }
    // Counts start positions, not units: 4 units and a span of 2 give 3 steps. A span wider than
    // the area gives 0 or less, which means no room.
    const int64_t columns = static_cast<int64_t>(unitsIn(timeInfo.areaRect.width, timeInfo.unitWidth)) - span.x + 1;
    const int64_t rows = static_cast<int64_t>(unitsIn(timeInfo.areaRect.height, timeInfo.unitHeight)) - span.y + 1;
    return Point{clampToInt(columns), clampToInt(rows), 0.0};
}

// Only the exact centre column is the middle region: with centre 2, columns 0 and 1 give 0, column
// 2 gives 1, and later ones give 2.
int32_t AestheticTimeUtils::setPostionX(int32_t column, int32_t centre) {
    if (column < centre) {
        return 0;
    }
    return column == centre ? 1 : 2;
}

int32_t AestheticTimeUtils::setPostionY(int32_t row, int32_t third, int32_t remainder) {
    // A remainder of 1 widens the middle region, a remainder of 2 the top and the bottom ones.
    const int64_t topRows = static_cast<int64_t>(third) + (remainder == 2 ? 1 : 0);
    // Seven rows (third 2, remainder 1) split into 2, 3 and 2; eight rows (third 2, remainder 2)
    // split into 3, 2 and 3.
    const int64_t topAndMiddleRows = 2 * static_cast<int64_t>(third) + (remainder == 2 ? 1 : remainder);
    if (row < topRows) {
        return 0;
    }
    return row < topAndMiddleRows ? 1 : 2;
}
