// The linkage clock entry. Kept alone in its file: the thin strategies' unit tests replace it with a
// double and still link the rest.
#include "aesthetic/clock_core/time_clock_calculation.h"
#include "aesthetic/clock_variable/linkage_time_calculation.h"

std::pair<Point, int32_t> LinkageTimeCalculation::dealLinkageTime(AestheticCompositionData *data) {
    if (data == nullptr) {
        return {Point{0, 0, 0.0}, AestheticTimeResult().timeType};
    }
    const BalanceInfo balance;
    TimeClockCalculation calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                     data->pixelMapInfo);
    const AllClockPositionInfo scores = calculation.calAllClockInfo(data->metadata.segInfo, balance, data);
    return chooseLinkageStyle(scores.allInfo, data);
}
