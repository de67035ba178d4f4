// Styles to digit layouts, and the candidate maps split by them.
#include "aesthetic/clock_strategies/digit_time_type.h"

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/aesthetic_log.h"

// Sorts clock styles into the four digit layouts and splits a style map into one candidate list
// per layout. The split walks the map once, drops each style the known check refuses, and appends
// the others to the list that their layout selects. The known check covers the whole range 30 to
// 35, while the layout switch has no case for 32 and 33, so those two pass the check and are filed
// as vertical with a warning.
bool TimeTypeToDigitTimeType::isKnownTimeType(int32_t timeType) {
    return (timeType >= TIME_TYPE_10 && timeType <= TIME_TYPE_18) || (timeType >= TIME_TYPE_30 && timeType <= 35) ||
           timeType == TIME_TYPE_38 || (timeType >= TIME_TYPE_150 && timeType <= TIME_TYPE_157);
}

// Gives an answer for every input, so the result alone cannot tell a vertical style from an
// unlisted one: 10 and 200 both return vertical, and only the second logs a warning.
DigitTimeType TimeTypeToDigitTimeType::getTimeTypeToDigitTimeType(int32_t timeType) {
    switch (timeType) {
        case TIME_TYPE_10:
        case TIME_TYPE_17:
        case TIME_TYPE_30:
        case TIME_TYPE_150:
        case TIME_TYPE_157:
            return DigitTimeType::vertical;
        case TIME_TYPE_16:
        case TIME_TYPE_151:
        case TIME_TYPE_152:
        case TIME_TYPE_153:
        case TIME_TYPE_154:
        case TIME_TYPE_155:
        case TIME_TYPE_156:
            return DigitTimeType::landscapeLarge;
        case TIME_TYPE_11:
        case TIME_TYPE_14:
        case TIME_TYPE_15:
        case TIME_TYPE_18:
        case TIME_TYPE_31:
        case TIME_TYPE_34:
        case TIME_TYPE_35:
        case TIME_TYPE_38:
            return DigitTimeType::landscapeMid;
        case TIME_TYPE_12:
        case TIME_TYPE_13:
            return DigitTimeType::landscapeSmall;
        default:
            AC_LOGW("Unknown time type %{public}d to DigitTimeType", timeType);
            return DigitTimeType::vertical;
    }
}

namespace {

// Returns a reference to one of the caller's own vectors, so a push_back on the result fills the
// caller's list and not a copy.
std::vector<EachClockAllPositionInfo> &groupOf(DigitTimeType type, std::vector<EachClockAllPositionInfo> &vertical,
                                               std::vector<EachClockAllPositionInfo> &landscapeLarge,
                                               std::vector<EachClockAllPositionInfo> &landscapeMid,
                                               std::vector<EachClockAllPositionInfo> &landscapeSmall) {
    switch (type) {
        case DigitTimeType::landscapeLarge:
            return landscapeLarge;
        case DigitTimeType::landscapeMid:
            return landscapeMid;
        case DigitTimeType::landscapeSmall:
            return landscapeSmall;
        case DigitTimeType::vertical:
        default:
            return vertical;
    }
}

}  // namespace

void AllClockPositionInfo::getSpecifyTypeSet(std::vector<EachClockAllPositionInfo> &vertical,
                                             std::vector<EachClockAllPositionInfo> &landscapeLarge,
                                             std::vector<EachClockAllPositionInfo> &landscapeMid,
                                             std::vector<EachClockAllPositionInfo> &landscapeSmall,
                                             const ClockStyleInfoMap &map) {
    // The lists are pure outputs. Without the clearing, vectors reused for a second map would mix
    // the candidates of both.
    vertical.clear();
    landscapeLarge.clear();
    landscapeMid.clear();
    landscapeSmall.clear();
    for (const auto &entry : map) {
        // Must come before the layout lookup, which would file an unknown style under vertical.
        // Style 20, for example, is logged and reaches none of the four lists.
        if (!TimeTypeToDigitTimeType::isKnownTimeType(entry.first)) {
            AC_LOGE("getSpecifyTypeSet unknown timeType(%{public}d) to enum fail", entry.first);
            continue;
        }
        groupOf(TimeTypeToDigitTimeType::getTimeTypeToDigitTimeType(entry.first), vertical, landscapeLarge,
                landscapeMid, landscapeSmall)
            .push_back(entry.second);
    }
}
