// Mesh-poster clock for human photos on square screens.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_square.h"
#include "aesthetic/clock_strategies/wide_mesh_poster_steps.h"

namespace {

// Gives the square-screen human poster its settings and routes each public step to shared code, so
// no placement rule is worked out here. A full run enters through dealAestheticMeshPoster, which
// hands the record and kPoster to wide_poster; the other methods expose single steps of that work
// with the same settings. Nothing is kept between calls: a step sees its arguments and, where it
// takes them, the constants in kPoster. The function below is the callback stored there, through
// which the shared code can reach the refined plain clock.
void refined(AestheticCompositionData *data, AestheticTimeResult &result) {
    AestheticTimeHumanReFinedSquare().dealAestheticTime(data, result);
}

// The values are positional, so their order has to follow the fields of PosterClass. `refined` is
// stored here, not called, and reports through its result reference instead of a return value.
const wide_poster::PosterClass kPoster{"AestheticTimeHumanSquare", "HUMAN", false, refined,
                                       AestheticTimeHumanSquare::y_line_percent};

}  // namespace

AestheticTimeResult AestheticTimeHumanSquare::dealAestheticMeshPoster(AestheticCompositionData *data) {
    return wide_poster::dealAestheticMeshPoster(data, kPoster);
}

// The list arrives by non-const reference but the parameter is unnamed, so the caller's clocks
// come back with the same entries in the same order.
ObjectDistribution AestheticTimeHumanSquare::filterAestheticMeshPosterForClockType(std::vector<Clock> & /* clocks */,
                                                                                   AestheticCompositionData *data,
                                                                                   const BalanceInfo *balance) {
    return wide_poster::distribution(data, balance, kPoster);
}

std::vector<int32_t> AestheticTimeHumanSquare::getMeshPosterClockWeight(ObjectDistribution distribution) {
    return wide_poster::weights(distribution);
}

// The overlap, body and head steps differ only in the Measure value they pass; a change inside
// measureStep therefore reaches all three at once.
AestheticTimeResult AestheticTimeHumanSquare::dealAestheticMeshPosterForOverlap(AllClockPositionInfo all,
                                                                                AestheticCompositionData *data,
                                                                                ObjectDistribution distribution,
                                                                                const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::Overlap, kPoster);
}

AestheticTimeResult AestheticTimeHumanSquare::dealAestheticMeshPosterForBodyIou(AllClockPositionInfo all,
                                                                                AestheticCompositionData *data,
                                                                                ObjectDistribution distribution,
                                                                                const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::BodyIou, kPoster);
}

AestheticTimeResult AestheticTimeHumanSquare::dealAestheticMeshPosterForIou(AllClockPositionInfo all,
                                                                            AestheticCompositionData *data,
                                                                            ObjectDistribution distribution,
                                                                            const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::Iou, kPoster);
}

// The smallest-value steps receive just the name from kPoster, so neither the refined callback nor
// y_line_percent can influence them.
AestheticTimeResult AestheticTimeHumanSquare::dealMeshPosterSmallestOverlap(AllClockPositionInfo all,
                                                                            int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::Overlap, kPoster.name);
}

AestheticTimeResult AestheticTimeHumanSquare::dealMeshPosterSmallestBodyIou(AllClockPositionInfo all,
                                                                            int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::BodyIou, kPoster.name);
}

AestheticTimeResult AestheticTimeHumanSquare::dealMeshPosterSmallestIou(AllClockPositionInfo all, int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::Iou, kPoster.name);
}

// Takes the record but no distribution or balance, so this step can be called without working
// either of them out first.
AestheticTimeResult AestheticTimeHumanSquare::dealAestheticMeshPosterForProtection(AllClockPositionInfo all,
                                                                                   AestheticCompositionData *data) {
    return wide_poster::protection(all, data, kPoster.name);
}

AestheticTimeResult AestheticTimeHumanSquare::dealAestheticMeshPosterForHashValue(
    std::vector<EachClockEachPositionInfo> candidates, int32_t hashValue) {
    // Goes straight to mesh_poster, as the candidates are already gathered and no setting but the
    // name is needed.
    return mesh_poster::pickByHash(candidates, hashValue, kPoster.name);
}

AestheticTimeResult AestheticTimeHumanSquare::dealAestheticMeshPosterForTimeType(Point cell, int32_t clockType,
                                                                                 int32_t hashValue) {
    // The cell and style are already decided at this point; the hash is passed along with them and
    // no kPoster setting takes part.
    return mesh_poster::posterResult(cell, clockType, hashValue);
}
