// A thin-screen clock request (1260 x 2720 screen and picture, the caller's full crop, a 12 x 10 grid of
// 105-unit cells over the top 1050 units, the nine plain styles 10-18 with nothing shown), and helpers
// that build candidate tables by hand.
#ifndef AESTHETIC_CLOCK_CORE_TESTS_THIN_REQUEST_FIXTURE_H
#define AESTHETIC_CLOCK_CORE_TESTS_THIN_REQUEST_FIXTURE_H

#include <cstdint>
#include <memory>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

namespace thin_fixture {

constexpr int32_t kScreenWidth = 1260;
constexpr int32_t kScreenHeight = 2720;
constexpr int32_t kUnit = 105;
constexpr int32_t kAreaHeight = 1050;

// Grid span of a plain style (columns, rows).
inline Point spanOf(int32_t style) {
    switch (style) {
        case 10:
        case 17:
            return Point{2, 4, 0.0};
        case 14:
        case 15:
            return Point{4, 3, 0.0};
        case 16:
            return Point{4, 4, 0.0};
        default:
            return Point{4, 2, 0.0};
    }
}

inline Clock plainClock(int32_t style) {
    Clock clock;
    clock.clockType.clockType = style;
    clock.clockType.sizeInfo = spanOf(style);
    return clock;
}

inline std::unique_ptr<AestheticCompositionData> thinRequest(int32_t imageType, int32_t hash = 7) {
    auto data = std::make_unique<AestheticCompositionData>();
    data->deviceInfo = Point{kScreenWidth, kScreenHeight, 0.0};
    data->pixelMapInfo = Point{kScreenWidth, kScreenHeight, 0.0};
    data->cropRect = Rect{0, 0, kScreenWidth, kScreenHeight};
    data->compositionResult.cropRect = data->cropRect;
    data->hasTimeInfo = true;
    data->timeInfo.unitWidth = kUnit;
    data->timeInfo.unitHeight = kUnit;
    data->timeInfo.areaRect = Rect{0, 0, kScreenWidth, kAreaHeight};
    for (int32_t style = 10; style <= 18; ++style) {
        data->timeInfo.clocks.push_back(plainClock(style));
    }
    data->metadata.imageType = imageType;
    data->metadata.hashValue = hash;
    data->metadata.segInfo.status = 0;
    return data;
}

// A candidate of `style` at (x, y) with the given overlap; every other measure as the filters pass it.
inline EachClockEachPositionInfo cell(int32_t style, int32_t x, int32_t y, float overlap = 0.0f) {
    EachClockEachPositionInfo candidate;
    candidate.coord = Point{x, y, 0.0};
    candidate.clockType = style;
    candidate.overlap = overlap;
    candidate.iou = 0.0f;
    candidate.bodyIou = 0.0f;
    return candidate;
}

// A style's record on a grid of `columns` x `rows` steps holding `cells`.
inline EachClockAllPositionInfo styleRecord(int32_t columns, int32_t rows,
                                            std::vector<EachClockEachPositionInfo> cells) {
    EachClockAllPositionInfo record;
    record.setPreferredLocations(columns, rows);
    record.allPositionInfo = std::move(cells);
    return record;
}

}  // namespace thin_fixture

#endif
