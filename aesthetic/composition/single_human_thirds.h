// The thirds of the single-person placements that take a CalInputInfo: anchor shares of the screen and
// the location names their log lines print.
#ifndef AESTHETIC_COMPOSITION_SINGLE_HUMAN_THIRDS_H
#define AESTHETIC_COMPOSITION_SINGLE_HUMAN_THIRDS_H

#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"

namespace single_human_thirds {

constexpr float kLeftThirdShare = 0.3333333f;
constexpr float kRightThirdShare = 0.6666667f;
constexpr float kTopShare = 0.1666667f;
constexpr float kEyeLineShare = 0.3333333f;

inline float thirdShareOf(int32_t location) {
    if (location == LEFT) {
        return kLeftThirdShare;
    }
    return location == RIGHT ? kRightThirdShare : 0.5f;
}

inline const char *locationName(int32_t location) {
    if (location == LEFT) {
        return "LEFT";
    }
    return location == RIGHT ? "RIGHT" : "MID";
}

}  // namespace single_human_thirds

#endif
