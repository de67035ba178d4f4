// The thin walk as it was before the per-cell work was cut down: every cell builds its part lists and
// the detail map anew and counts mask cells row by row. Kept as the yardstick of clock_thin_bench.
#ifndef BENCH_CLOCK_THIN_PER_CELL_BASELINE_H
#define BENCH_CLOCK_THIN_PER_CELL_BASELINE_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_core/each_clock_calculation.h"
#include "aesthetic/interface/records/subjects.h"

namespace per_cell_baseline {

void calEachClockAllPositionInfo(const EachClockCalculation &calculation, const TimeRectParameter &maskParam,
                                 const TimeRectParameter &imageParam, const SegEffectResult &seg,
                                 EachClockAllPositionInfo &out);

}  // namespace per_cell_baseline

#endif
