// The one design of the mesh-poster strategies for people and animals on wide and square screens; each
// of the four classes runs it with its own name, protection step and refined fallback.
#ifndef AESTHETIC_CLOCK_STRATEGIES_WIDE_MESH_POSTER_STEPS_H
#define AESTHETIC_CLOCK_STRATEGIES_WIDE_MESH_POSTER_STEPS_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

namespace wide_poster {

using RefinedStrategy = void (*)(AestheticCompositionData *data, AestheticTimeResult &result);

struct PosterClass {
    const char *name;     // "AestheticTimeHumanWide"
    const char *subject;  // "HUMAN" or "ANIMAL"
    bool protectionStep;  // the protected cell is tried after the head step
    RefinedStrategy refined;
    float yLinePercent;
};

// The whole cascade: forced cell, balance, scoring, the measure steps, then the forced or refined fallback.
AestheticTimeResult dealAestheticMeshPoster(AestheticCompositionData *data, const PosterClass &poster);
ObjectDistribution distribution(const AestheticCompositionData *data, const BalanceInfo *balance,
                                const PosterClass &poster);
std::vector<int32_t> weights(ObjectDistribution distribution);
// The balance-preferred cells of the measure's map, narrowed to a poster group drawn by weighted hash;
// the measure's best cell when none is left.
AestheticTimeResult measureStep(const AllClockPositionInfo &all, const AestheticCompositionData *data,
                                ObjectDistribution distribution, const BalanceInfo *balance,
                                mesh_poster::Measure measure, const PosterClass &poster);
AestheticTimeResult smallest(const AllClockPositionInfo &all, int32_t hashValue, mesh_poster::Measure measure,
                             const char *className);
AestheticTimeResult protection(const AllClockPositionInfo &all, const AestheticCompositionData *data,
                               const char *className);

}  // namespace wide_poster

#endif
