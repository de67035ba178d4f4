// The closing step of both clock-table builders: a style's filtered lists enter the table only when they hold
// a placement, and the table sizes are logged once all styles are in.
#ifndef AESTHETIC_CLOCK_CORE_FILTERED_CLOCK_INFO_H
#define AESTHETIC_CLOCK_CORE_FILTERED_CLOCK_INFO_H

#include <cstdint>
#include <utility>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace filtered_clock_info {

inline void keep(AllClockPositionInfo &info, int32_t clockType, EachClockAllPositionInfo overlap,
                 EachClockAllPositionInfo iou, EachClockAllPositionInfo body) {
    if (!overlap.allPositionInfo.empty()) {
        info.overlapInfo.emplace(clockType, std::move(overlap));
    }
    if (!iou.allPositionInfo.empty()) {
        info.iouInfo.emplace(clockType, std::move(iou));
    }
    if (!body.allPositionInfo.empty()) {
        info.bodyIouInfo.emplace(clockType, std::move(body));
    }
}

inline void logSizes(const AllClockPositionInfo &info) {
    AC_LOGI("calAllClockInfo, result: overlapInfo size: %{public}d, iouInfo: %{public}d, bodyIouInfo: %{public}d",
            static_cast<int>(info.overlapInfo.size()), static_cast<int>(info.iouInfo.size()),
            static_cast<int>(info.bodyIouInfo.size()));
}

}  // namespace filtered_clock_info

#endif  // AESTHETIC_CLOCK_CORE_FILTERED_CLOCK_INFO_H
