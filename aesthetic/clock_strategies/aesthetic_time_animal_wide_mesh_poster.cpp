// Mesh-poster clock for animal photos on wide screens.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_refined/aesthetic_time_animal_refined_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_wide.h"
#include "aesthetic/clock_strategies/wide_mesh_poster_steps.h"

namespace {

// Connects the animal strategy for wide screens to the shared wide-poster steps. The methods hold
// no placement logic of their own: they pass their arguments on to wide_poster or mesh_poster,
// adding the kPoster description or its name where the shared function asks for it. That
// description also carries this callback, through which shared code can run the refined animal
// strategy; it builds a fresh strategy object per call and hands the result object on to be filled
// in.
void refined(AestheticCompositionData *data, AestheticTimeResult &result) {
    AestheticTimeAnimalReFinedWide().dealAestheticTime(data, result);
}

// Constant and shared by the methods below, so the entry point and the single steps run with the
// same name, label, callback and line percentage.
const wide_poster::PosterClass kPoster{"AestheticTimeAnimalWide", "ANIMAL", false, refined,
                                       AestheticTimeAnimalWide::y_line_percent};

}  // namespace

// The order of the steps is settled inside the shared function, which receives only the record and
// kPoster; the step methods below are not chained here.
AestheticTimeResult AestheticTimeAnimalWide::dealAestheticMeshPoster(AestheticCompositionData *data) {
    return wide_poster::dealAestheticMeshPoster(data, kPoster);
}

// The clock list is deliberately unnamed and stays untouched by this method; the distribution
// comes from the record and the balance. The thin twin, in contrast, passes its list on to be
// filtered.
ObjectDistribution AestheticTimeAnimalWide::filterAestheticMeshPosterForClockType(std::vector<Clock> & /* clocks */,
                                                                                  AestheticCompositionData *data,
                                                                                  const BalanceInfo *balance) {
    return wide_poster::distribution(data, balance, kPoster);
}

std::vector<int32_t> AestheticTimeAnimalWide::getMeshPosterClockWeight(ObjectDistribution distribution) {
    return wide_poster::weights(distribution);
}

// The three measuring steps differ only in the Measure value. The balance pointer is handed on
// without being dereferenced, so measureStep decides what a null one means.
AestheticTimeResult AestheticTimeAnimalWide::dealAestheticMeshPosterForOverlap(AllClockPositionInfo all,
                                                                               AestheticCompositionData *data,
                                                                               ObjectDistribution distribution,
                                                                               const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::Overlap, kPoster);
}

AestheticTimeResult AestheticTimeAnimalWide::dealAestheticMeshPosterForBodyIou(AllClockPositionInfo all,
                                                                               AestheticCompositionData *data,
                                                                               ObjectDistribution distribution,
                                                                               const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::BodyIou, kPoster);
}

AestheticTimeResult AestheticTimeAnimalWide::dealAestheticMeshPosterForIou(AllClockPositionInfo all,
                                                                           AestheticCompositionData *data,
                                                                           ObjectDistribution distribution,
                                                                           const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::Iou, kPoster);
}

// Takes neither distribution nor balance, so head position plays no part in the arguments: table,
// hash value and measure are all that smallest receives.
AestheticTimeResult AestheticTimeAnimalWide::dealMeshPosterSmallestOverlap(AllClockPositionInfo all,
                                                                           int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::Overlap, kPoster.name);
}

AestheticTimeResult AestheticTimeAnimalWide::dealMeshPosterSmallestBodyIou(AllClockPositionInfo all,
                                                                           int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::BodyIou, kPoster.name);
}

AestheticTimeResult AestheticTimeAnimalWide::dealMeshPosterSmallestIou(AllClockPositionInfo all, int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::Iou, kPoster.name);
}

// Hands over the whole record, while the thin twin passes only its hash value.
AestheticTimeResult AestheticTimeAnimalWide::dealAestheticMeshPosterForProtection(AllClockPositionInfo all,
                                                                                  AestheticCompositionData *data) {
    return wide_poster::protection(all, data, kPoster.name);
}

// Expects a flat list of cells, so a caller holding cells grouped by style has to flatten them
// first.
AestheticTimeResult AestheticTimeAnimalWide::dealAestheticMeshPosterForHashValue(
    std::vector<EachClockEachPositionInfo> candidates, int32_t hashValue) {
    return mesh_poster::pickByHash(candidates, hashValue, kPoster.name);
}

// Neither table nor record is consulted: the caller must already have settled on the cell and the
// style.
AestheticTimeResult AestheticTimeAnimalWide::dealAestheticMeshPosterForTimeType(Point cell, int32_t clockType,
                                                                                int32_t hashValue) {
    return mesh_poster::posterResult(cell, clockType, hashValue);
}
