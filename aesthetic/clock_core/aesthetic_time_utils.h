// Clock geometry and scoring shared by every clock strategy.
#ifndef AESTHETIC_CLOCK_CORE_AESTHETIC_TIME_UTILS_H
#define AESTHETIC_CLOCK_CORE_AESTHETIC_TIME_UTILS_H

#include <cstdint>

#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticTimeUtils {
public:
    // True when the current clock is drawn with the depth-of-field effect against the 512 x 512 mask.
    static bool isDOfWithSmallMask(AestheticTimeInfo timeInfo, const uint8_t *smallMask, Point deviceInfo,
                                   Rect cropRect, Point pixelMapInfo);
};

#endif
