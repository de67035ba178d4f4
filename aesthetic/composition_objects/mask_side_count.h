// Subject cells of the 512 x 512 mask left and right of a crop's middle column.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_MASK_SIDE_COUNT_H
#define AESTHETIC_COMPOSITION_OBJECTS_MASK_SIDE_COUNT_H

#include <cstdint>

#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

namespace mask_side_count {

// The crop (image pixels of an image of `image`) maps onto the grid in float; the inner window (first
// row and column excluded) is clamped into the grid. Adds to `left` and `right`; the middle column
// counts for neither. `name` prefixes the log line.
void count(const char *name, const Mask &mask, const Point &image, const Rect &crop, int32_t &left, int32_t &right);

// MID turns LEFT or RIGHT when one side holds more than twice the other's count (both start at 1).
int32_t sideOf(const char *name, const Mask &mask, const Point &image, const Rect &crop, int32_t location);

// The square rules' correction of a large centred subject: when the location is MID and the subject
// at `scale` covers at least 5/9 of the screen width and 2/3 of its height, the mask sides decide.
void fixMidToLR(const char *name, AestheticCompositionData *data, const Rect &subject, float scale, const Rect &crop);

}  // namespace mask_side_count

#endif
