/*
 * Turns the signed distance between a subject's centre and its crop's into a side; a crop without
 * width gives MID.
 */
#include "aesthetic/composition_objects/scene_location.h"

#include "aesthetic/clock_core/clock_records.h"

namespace scene_location {

int32_t locationOf(int64_t centre, const Rect &crop) {
    if (crop.width < 1) {
        return MID;
    }
    const float cropCentre = static_cast<float>(crop.x) + static_cast<float>(crop.width) * 0.5f;
    const float d = static_cast<float>(centre) - cropCentre;
    const float reach = 0.1f * static_cast<float>(crop.width);
    // Both limits are inclusive: in a crop from 0 to 1000, centre 400 is LEFT and 401 is MID.
    if (d <= -reach) {
        return LEFT;
    }
    if (d >= reach) {
        return RIGHT;
    }
    return MID;
}

}  // namespace scene_location
