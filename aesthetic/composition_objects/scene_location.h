// Where a subject sits horizontally in its crop: LEFT, MID or RIGHT.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_SCENE_LOCATION_H
#define AESTHETIC_COMPOSITION_OBJECTS_SCENE_LOCATION_H

#include <cstdint>

#include "aesthetic/interface/records/geometry.h"

namespace scene_location {

// The subject centre `centre` against the crop's: a tenth of the crop width or more to a side gives it.
int32_t locationOf(int64_t centre, const Rect &crop);

}  // namespace scene_location

#endif
