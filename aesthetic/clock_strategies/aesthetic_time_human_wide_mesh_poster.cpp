// Mesh-poster clock for human photos on wide screens.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_refined/aesthetic_time_human_refined_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_wide.h"
#include "aesthetic/clock_strategies/wide_mesh_poster_steps.h"

namespace {

// Binds the wide-screen human strategy to the shared wide_poster steps through one constant,
// kPoster. The entry method passes the record and that constant on, and this function is the hook
// in it that runs the refined plain clock and writes into the caller's result. The other methods
// expose single steps with the measure or name already filled in; none of them calls another, and
// none keeps state.
void refined(AestheticCompositionData *data, AestheticTimeResult &result) {
    AestheticTimeHumanReFinedWide().dealAestheticTime(data, result);
}

// Has to follow refined, whose address it stores. Its name field also feeds the smallest,
// protection and hash steps below, so log names are changed here alone.
const wide_poster::PosterClass kPoster{"AestheticTimeHumanWide", "HUMAN", true, refined,
                                       AestheticTimeHumanWide::y_line_percent};

}  // namespace

// Hands the record on without looking at it, so a null record reaches the shared step as it is.
AestheticTimeResult AestheticTimeHumanWide::dealAestheticMeshPoster(AestheticCompositionData *data) {
    return wide_poster::dealAestheticMeshPoster(data, kPoster);
}

// The clock list argument is ignored: the shared step gets the record instead, so passing a
// different list here has no effect on the result.
ObjectDistribution AestheticTimeHumanWide::filterAestheticMeshPosterForClockType(std::vector<Clock> & /* clocks */,
                                                                                 AestheticCompositionData *data,
                                                                                 const BalanceInfo *balance) {
    return wide_poster::distribution(data, balance, kPoster);
}

std::vector<int32_t> AestheticTimeHumanWide::getMeshPosterClockWeight(ObjectDistribution distribution) {
    return wide_poster::weights(distribution);
}

// Differs from the next two methods only in the Measure passed. Balance travels as a pointer and
// is forwarded untouched, so it must stay valid for the length of the call.
AestheticTimeResult AestheticTimeHumanWide::dealAestheticMeshPosterForOverlap(AllClockPositionInfo all,
                                                                              AestheticCompositionData *data,
                                                                              ObjectDistribution distribution,
                                                                              const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::Overlap, kPoster);
}

AestheticTimeResult AestheticTimeHumanWide::dealAestheticMeshPosterForBodyIou(AllClockPositionInfo all,
                                                                              AestheticCompositionData *data,
                                                                              ObjectDistribution distribution,
                                                                              const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::BodyIou, kPoster);
}

AestheticTimeResult AestheticTimeHumanWide::dealAestheticMeshPosterForIou(AllClockPositionInfo all,
                                                                          AestheticCompositionData *data,
                                                                          ObjectDistribution distribution,
                                                                          const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::Iou, kPoster);
}

// Unlike the measure steps, the three smallest variants take neither record nor distribution: the
// table, the measure and the hash decide.
AestheticTimeResult AestheticTimeHumanWide::dealMeshPosterSmallestOverlap(AllClockPositionInfo all, int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::Overlap, kPoster.name);
}

AestheticTimeResult AestheticTimeHumanWide::dealMeshPosterSmallestBodyIou(AllClockPositionInfo all, int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::BodyIou, kPoster.name);
}

AestheticTimeResult AestheticTimeHumanWide::dealMeshPosterSmallestIou(AllClockPositionInfo all, int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::Iou, kPoster.name);
}

AestheticTimeResult AestheticTimeHumanWide::dealAestheticMeshPosterForProtection(AllClockPositionInfo all,
                                                                                 AestheticCompositionData *data) {
    return wide_poster::protection(all, data, kPoster.name);
}

// Candidates arrive as a flat list of cells, so they go to the hash pick without a flattening
// step; their order is passed on unchanged.
AestheticTimeResult AestheticTimeHumanWide::dealAestheticMeshPosterForHashValue(
    std::vector<EachClockEachPositionInfo> candidates, int32_t hashValue) {
    return mesh_poster::pickByHash(candidates, hashValue, kPoster.name);
}

AestheticTimeResult AestheticTimeHumanWide::dealAestheticMeshPosterForTimeType(Point cell, int32_t clockType,
                                                                               int32_t hashValue) {
    return mesh_poster::posterResult(cell, clockType, hashValue);
}
