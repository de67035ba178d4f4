/*
 * Tells whether a request can be given a clock at all, and gathers the mask, crop and picture size
 * for the clock core's balance calculation.
 */
#include "aesthetic/clock_refined/refined_request_checks.h"

#include <cstdint>

#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"

namespace refined_checks {

bool hasClockToPlace(const AestheticCompositionData *data) {
    if (data == nullptr || !data->hasTimeInfo || data->timeInfo.clocks.empty()) {
        return false;
    }
    const Rect &crop = data->compositionResult.cropRect;
    // Multiplied in 64 bits, as two large sides can exceed 32 bits.
    return static_cast<int64_t>(crop.width) * crop.height >= 1;
}

BalanceInfo compositionBalance(const AestheticCompositionData &data) {
    BalanceCompositionParams params;
    // The mask is borrowed from `data`, not copied.
    params.mask = data.metadata.segInfo.smallMask.data();
    params.cropRect = data.compositionResult.cropRect;
    params.pixelMapInfo = data.pixelMapInfo;
    params.subjectOnly = false;
    BalanceInfo balance;
    AestheticTimeUtilsEX::calCompositionBalance(params, &balance);
    return balance;
}

}  // namespace refined_checks
