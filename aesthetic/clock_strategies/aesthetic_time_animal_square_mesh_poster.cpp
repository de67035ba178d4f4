// Mesh-poster clock for animal photos on square screens.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_refined/aesthetic_time_animal_refined_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_square.h"
#include "aesthetic/clock_strategies/wide_mesh_poster_steps.h"

namespace {

// Places the mesh-poster clock for animal photos on square screens by binding this class's
// settings to step functions shared in wide_poster and mesh_poster. The entry point hands the
// photo record and those settings to the shared driver, and the other methods expose its single
// steps: subject distribution, style weights, choice by a measure, protection and the final pick
// by hash. The methods here keep no state between calls, so a change to the shared steps shows up
// here without an edit to this file.
void refined(AestheticCompositionData *data, AestheticTimeResult &result) {
    // A new refined object is made per call, so nothing carries over from one photo to the next.
    // The answer comes back through the result reference.
    AestheticTimeAnimalReFinedSquare().dealAestheticTime(data, result);
}

// Steps that depend on the class receive this whole record; the steps further down that need just
// its name are given kPoster.name. It is const and shared by the calls, so it must stay free of
// per-photo data.
const wide_poster::PosterClass kPoster{"AestheticTimeAnimalSquare", "ANIMAL", false, refined,
                                       AestheticTimeAnimalSquare::y_line_percent};

}  // namespace

// The placeholder source defines this same method, so a program can link one of the two files but
// not both.
AestheticTimeResult AestheticTimeAnimalSquare::dealAestheticMeshPoster(AestheticCompositionData *data) {
    return wide_poster::dealAestheticMeshPoster(data, kPoster);
}

// The clock list is accepted but left unnamed: the distribution is worked out from the photo
// record and the balance alone.
ObjectDistribution AestheticTimeAnimalSquare::filterAestheticMeshPosterForClockType(std::vector<Clock> & /* clocks */,
                                                                                    AestheticCompositionData *data,
                                                                                    const BalanceInfo *balance) {
    return wide_poster::distribution(data, balance, kPoster);
}

// The weights follow from the distribution alone, so equal distributions must give equal weights
// whatever the photo.
std::vector<int32_t> AestheticTimeAnimalSquare::getMeshPosterClockWeight(ObjectDistribution distribution) {
    return wide_poster::weights(distribution);
}

// This and the next two methods run one shared step and differ in the measure they pass. A change
// to the step's order or limits therefore affects the three together.
AestheticTimeResult AestheticTimeAnimalSquare::dealAestheticMeshPosterForOverlap(AllClockPositionInfo all,
                                                                                 AestheticCompositionData *data,
                                                                                 ObjectDistribution distribution,
                                                                                 const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::Overlap, kPoster);
}

AestheticTimeResult AestheticTimeAnimalSquare::dealAestheticMeshPosterForBodyIou(AllClockPositionInfo all,
                                                                                 AestheticCompositionData *data,
                                                                                 ObjectDistribution distribution,
                                                                                 const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::BodyIou, kPoster);
}

AestheticTimeResult AestheticTimeAnimalSquare::dealAestheticMeshPosterForIou(AllClockPositionInfo all,
                                                                             AestheticCompositionData *data,
                                                                             ObjectDistribution distribution,
                                                                             const BalanceInfo *balance) {
    return wide_poster::measureStep(all, data, distribution, balance, mesh_poster::Measure::Iou, kPoster);
}

// Unlike the measure steps above, the smallest-value choices see neither the photo nor its
// distribution, just the table and the hash.
AestheticTimeResult AestheticTimeAnimalSquare::dealMeshPosterSmallestOverlap(AllClockPositionInfo all,
                                                                             int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::Overlap, kPoster.name);
}

AestheticTimeResult AestheticTimeAnimalSquare::dealMeshPosterSmallestBodyIou(AllClockPositionInfo all,
                                                                             int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::BodyIou, kPoster.name);
}

AestheticTimeResult AestheticTimeAnimalSquare::dealMeshPosterSmallestIou(AllClockPositionInfo all, int32_t hashValue) {
    return wide_poster::smallest(all, hashValue, mesh_poster::Measure::Iou, kPoster.name);
}

// Takes the photo record but no hash, so a caller has no separate value with which to steer this
// pick.
AestheticTimeResult AestheticTimeAnimalSquare::dealAestheticMeshPosterForProtection(AllClockPositionInfo all,
                                                                                    AestheticCompositionData *data) {
    return wide_poster::protection(all, data, kPoster.name);
}

AestheticTimeResult AestheticTimeAnimalSquare::dealAestheticMeshPosterForHashValue(
    std::vector<EachClockEachPositionInfo> candidates, int32_t hashValue) {
    return mesh_poster::pickByHash(candidates, hashValue, kPoster.name);
}

// Nothing is chosen here: the cell and style are already settled, and the call turns them into a
// result.
AestheticTimeResult AestheticTimeAnimalSquare::dealAestheticMeshPosterForTimeType(Point cell, int32_t clockType,
                                                                                  int32_t hashValue) {
    return mesh_poster::posterResult(cell, clockType, hashValue);
}
