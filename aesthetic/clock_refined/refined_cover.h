// The grid of the time area at the scale of the 512 x 512 mask over the chosen crop, where the refined
// animal clocks place their style-12 clock when nothing was scored.
#ifndef AESTHETIC_CLOCK_REFINED_REFINED_COVER_H
#define AESTHETIC_CLOCK_REFINED_REFINED_COVER_H

#include <cstdint>

#include "aesthetic/interface/records/composition_data.h"

namespace refined_cover {

// Steps of one axis: s = floor(512 / image * crop) / screen, steps = floor(s * area) / floor(s * unit).
// False, with one error line of `owner` naming the sizes, when a size is below 1 or a step is 0 pixels.
bool columnsAtMaskScale(const AestheticCompositionData &data, const char *owner, int32_t &columns);
bool rowsAtMaskScale(const AestheticCompositionData &data, const char *owner, int32_t &rows);

// The rows the clock's components take below it: 1 for a clock 4 steps wide, 2 for the others, none
// without components.
int32_t componentRows(const AestheticTimeInfo &timeInfo, const Clock &clock);

}  // namespace refined_cover

#endif
