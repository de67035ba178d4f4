// The horizontal alignment of the mesh-poster styles.
#include <cstdint>
#include <iterator>
#include <map>
#include <utility>

#include "aesthetic/clock_core/time_clock_calculation_mesh_poster.h"

namespace {

// List a style once: the map keeps one entry per key, so a repeated id would vanish while the
// count below still held.
constexpr std::pair<int32_t, LocationDistribution> kMeshPosterLocations[] = {
    {201, MID},   {202, RIGHT}, {203, LEFT},  {204, RIGHT}, {205, LEFT},  {206, MID},   {207, RIGHT},
    {208, LEFT},  {209, RIGHT}, {210, LEFT},  {221, MID},   {222, MID},   {223, MID},   {224, MID},
    {225, MID},   {226, MID},   {241, MID},   {242, MID},   {243, MID},   {244, MID},   {245, MID},
    {246, MID},   {261, RIGHT}, {262, LEFT},  {263, RIGHT}, {264, LEFT},  {265, RIGHT}, {266, LEFT},
    {267, RIGHT}, {268, LEFT},  {269, RIGHT}, {270, LEFT},  {271, RIGHT}, {272, LEFT},
};

static_assert(std::size(kMeshPosterLocations) == 34, "one alignment per mesh-poster style after each group's first");

}  // namespace

// Filled during static initialisation, so constructors of globals in other files can't rely on it.
// Being const, it has no operator[]; use find or at.
const std::map<int32_t, LocationDistribution> TimeClockCalculationMeshPoster::meshPosterLocationMap(
    std::begin(kMeshPosterLocations), std::end(kMeshPosterLocations));
