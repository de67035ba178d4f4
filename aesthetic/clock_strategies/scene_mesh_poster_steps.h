// Steps the scene mesh-poster strategies of wide and square screens share.
#ifndef AESTHETIC_CLOCK_STRATEGIES_SCENE_MESH_POSTER_STEPS_H
#define AESTHETIC_CLOCK_STRATEGIES_SCENE_MESH_POSTER_STEPS_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

namespace scene_poster {

// Status 0 at the current clock's cell with the forced style; the default result when the list is empty,
// so that the cascade goes on.
AestheticTimeResult forcedCell(AestheticCompositionData *data, const char *className);
// With forceChoose: the smallest coverage, else the first clock at `defaultCell`. Status -1 without
// forceChoose, or with an empty list.
AestheticTimeResult forcedFallback(AllClockPositionInfo &all, AestheticCompositionData *data, Point defaultCell);
// The protected cell of the scores' mark, its column replaced by `column` with `moveColumn`.
AestheticTimeResult protection(const AllClockPositionInfo &all, const AestheticCompositionData *data,
                               const char *className, bool moveColumn, int32_t column);

}  // namespace scene_poster

#endif
