// The steps the human and animal mesh-poster strategies of thin screens share; each class calls them
// with its own name and subject word.
#ifndef AESTHETIC_CLOCK_STRATEGIES_THIN_MESH_POSTER_STEPS_H
#define AESTHETIC_CLOCK_STRATEGIES_THIN_MESH_POSTER_STEPS_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

namespace thin_poster {

struct Words {
    const char *className;  // "AestheticTimeHumanThin"
    const char *subject;    // "HUMAN"
    float yLinePercent;
};

using mesh_poster::Measure;

// The heads' place in the crop; outside a multi-device request the clocks on the heads' side (or group
// 200 above centred heads near the top) leave the list.
ObjectDistribution distribution(std::vector<Clock> &clocks, const AestheticCompositionData *data, const Words &words);
void filterClockTypeWithLocation(ObjectDistribution distribution, std::vector<Clock> &clocks, const Words &words);
void filterClockTypeCloseUp(std::vector<Clock> &clocks, const Words &words);
void filterClockInfoByType(ClockStyleInfoMap &map, int32_t style);

// A poster group drawn by weighted hash among the map of `measure`, then a cell of it by hash; close-ups
// take the best cell of the measure instead.
AestheticTimeResult measureStep(const AllClockPositionInfo &table, const AestheticCompositionData *data,
                                ObjectDistribution distribution, Measure measure, const Words &words);
// The table's best cell of `measure`; the default result when none was marked.
AestheticTimeResult closeUp(const AllClockPositionInfo &table, int32_t hashValue, Measure measure, const Words &words);
std::vector<int32_t> weights(ObjectDistribution distribution);
// The style's top-middle cell; the default result, with an error line, when the table lacks the style.
AestheticTimeResult defaultForStyle(const AllClockPositionInfo &table, int32_t style, int32_t hashValue,
                                    const char *className, const char *separator);
// The best protected-overlap cell; the default result when none was marked. `gap` is what the log line
// puts between the two coordinates.
AestheticTimeResult protection(const AllClockPositionInfo &table, int32_t hashValue, const char *className,
                               const char *gap);
// Status 0 at the current clock's cell with the forced style; the default result, logged under `className`,
// when there is no poster clock to force.
AestheticTimeResult forcedLocationCell(AestheticCompositionData *data, const char *className);

}  // namespace thin_poster

#endif
