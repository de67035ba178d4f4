// The union of the usable region rectangles of a salient analysis and whether it fits the screen.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_SALIENT_UNION_H
#define AESTHETIC_COMPOSITION_OBJECTS_SALIENT_UNION_H

#include "aesthetic/composition_objects/salient_status.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

namespace salient_union {

struct RegionUnion {
    Rect rect;           // of the regions of at least 1 x 1; empty when there is none
    bool fits = false;   // at the cover scale within the screen
    bool small = false;  // at the cover scale within a third of the screen each way
    float scale = 1.0f;  // the cover scale
};

RegionUnion unionOf(const AestheticCompositionData *data, const SalientStatus &status);
// The largest region's index when it exists and is usable.
bool largestRegion(const SalientStatus &status, size_t &index);

}  // namespace salient_union

#endif
