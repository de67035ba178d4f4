// Steps shared by the human and animal mesh-poster strategies of thin screens.
#include "aesthetic/clock_strategies/thin_mesh_poster_steps.h"

#include <cstdint>
#include <iterator>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace thin_poster {

namespace {

// The close-up step's own name: its overlap form keeps the step's name in the first line.
const char *closeUpStartName(Measure measure) {
    switch (measure) {
        case Measure::BodyIou:
            return "dealMeshPosterBodyIouForCloseUp";
        case Measure::Iou:
            return "dealMeshPosterIouForCloseUp";
        case Measure::Overlap:
        default:
            return "dealAestheticMeshPosterForOverlap";
    }
}

// Differs from closeUpStartName in the overlap case alone. A value outside the enumerators is
// treated as overlap in both functions.
const char *closeUpName(Measure measure) {
    switch (measure) {
        case Measure::BodyIou:
            return "dealMeshPosterBodyIouForCloseUp";
        case Measure::Iou:
            return "dealMeshPosterIouForCloseUp";
        case Measure::Overlap:
        default:
            return "dealMeshPosterOverlapForCloseUp";
    }
}

}  // namespace

// Returns the heads' place and may also shorten the caller's list. Requests without heads and
// single-device close-ups get the centred {1, 0} with the list untouched; the remaining ones get a
// place computed from the crop balance and the heads' height.
ObjectDistribution distribution(std::vector<Clock> &clocks, const AestheticCompositionData *data, const Words &words) {
    AC_LOGI("%{public}s, filterAestheticMeshPosterForClockType", words.className);
    const Rect &crop = data->compositionResult.cropRect;
    const Rect headInCrop = mesh_poster::headsInCrop(data, words.className);
    // One factor is widened before the multiplication so that large sides cannot overflow 32 bits.
    // An empty rectangle has area 0 and counts as no heads.
    if (static_cast<int64_t>(headInCrop.width) * headInCrop.height < 1) {
        AC_LOGE("%{public}s, filterAestheticMeshPosterForClockType NO %{public}s", words.className, words.subject);
        return ObjectDistribution{1, 0};
    }
    // A close-up in a multi-device request does not stop here but goes on to the computed place.
    if (data->isCloseUp && !data->aestheticMultiFlag) {
        filterClockTypeCloseUp(clocks, words);
        return ObjectDistribution{1, 0};
    }
    ObjectDistribution result;
    result.xDistribution = mesh_poster::cropBalance(data, true).xPosition;
    result.yDistribution = mesh_poster::headsNearTop(headInCrop, crop, words.yLinePercent) ? 1 : 0;
    // A multi-device request still gets its distribution, but its clocks stay as they are.
    if (!data->aestheticMultiFlag) {
        filterClockTypeWithLocation(result, clocks, words);
    }
    return result;
}

void filterClockTypeWithLocation(ObjectDistribution distribution, std::vector<Clock> &clocks, const Words &words) {
    // A centred subject loses clocks just when the heads are near the top, and then group 200
    // alone.
    if (distribution.xDistribution == MID) {
        if (distribution.yDistribution == 0) {
            AC_LOGI("%{public}s, filterAestheticMeshPosterForClockType %{public}s: MID && ENOUGH SPACE",
                    words.className, words.subject);
            return;
        }
        // Heads close to the top leave no room for a poster above them.
        AC_LOGI("%{public}s, filterAestheticMeshPosterForClockType %{public}s: MID && NO ENOUGH SPACE", words.className,
                words.subject);
        mesh_poster::removeGroup(clocks, MESH_POSTER_200);
        return;
    }
    if (distribution.xDistribution == LEFT) {
        AC_LOGI("%{public}s, filterAestheticMeshPosterForClockType %{public}s: LEFT", words.className, words.subject);
        mesh_poster::removeAligned(clocks, LEFT);
        return;
    }
    // Reached by any horizontal value other than MID and LEFT, so an unexpected one is handled as
    // RIGHT.
    AC_LOGI("%{public}s, filterAestheticMeshPosterForClockType %{public}s: RIGHT", words.className, words.subject);
    mesh_poster::removeAligned(clocks, RIGHT);
}

// Leaves the list alone; the choice for close-ups is made later, when measureStep calls closeUp.
void filterClockTypeCloseUp(std::vector<Clock> & /* clocks */, const Words &words) {
    AC_LOGI("%{public}s, filterAestheticMeshPosterForClockType %{public}s: CLOSE UP", words.className, words.subject);
}

void filterClockInfoByType(ClockStyleInfoMap &map, int32_t style) {
    // The loop header has no increment because each branch supplies the next iterator: erase
    // invalidates the current one and returns its successor. If the style is missing, the map ends
    // up empty.
    for (auto it = map.begin(); it != map.end();) {
        it = it->first == style ? std::next(it) : map.erase(it);
    }
}

// Repeats act as weights in the later draw. Centred with heads near the top, 240 fills four of
// eight places and 200 is absent, in line with the filter that removes that group. Beside the
// subject with free space above, 200 fills four of six. Any xDistribution other than 1 counts as
// beside, and any yDistribution other than 0 or 1 leaves 200 alone.
std::vector<int32_t> weights(ObjectDistribution distribution) {
    const bool centred = distribution.xDistribution == 1;
    if (distribution.yDistribution == 0) {
        return centred ? std::vector<int32_t>{200, 220, 240, 260} : std::vector<int32_t>{200, 200, 200, 200, 260, 260};
    }
    if (distribution.yDistribution == 1) {
        return centred ? std::vector<int32_t>{220, 220, 240, 240, 240, 240, 260, 260}
                       : std::vector<int32_t>{200, 200, 260, 260, 260, 260, 260};
    }
    return {200};
}

AestheticTimeResult closeUp(const AllClockPositionInfo &table, int32_t hashValue, Measure measure, const Words &words) {
    const mesh_poster::MarkedCell best = mesh_poster::markOf(table.meshMark, measure);
    // Style 0 means that scoring marked no cell for this measure.
    if (best.style == 0) {
        return AestheticTimeResult();
    }
    AC_LOGI("%{public}s, %{public}s, clockType: %{public}d, coord x: %{public}dcoord y: %{public}d", words.className,
            closeUpName(measure), best.style, best.coord.x, best.coord.y);
    return mesh_poster::posterResult(best.coord, best.style, hashValue);
}

AestheticTimeResult measureStep(const AllClockPositionInfo &table, const AestheticCompositionData *data,
                                ObjectDistribution distribution, Measure measure, const Words &words) {
    // A local map, because the filters below erase entries and the table has to stay whole for the
    // following steps.
    ClockStyleInfoMap map = mesh_poster::mapOf(table, measure);
    AC_LOGI(
        "%{public}s, %{public}s isCloseUp: %{public}d, xDistribution: %{public}d, yDistribution: %{public}d, "
        "%{public}s.size(): %{public}d",
        words.className, mesh_poster::stepName(measure), data->isCloseUp ? 1 : 0, distribution.xDistribution,
        distribution.yDistribution, mesh_poster::mapName(measure), static_cast<int>(map.size()));
    if (data->dealThinLinkageTime) {
        // Narrows the candidates to the linkage style. If that style has no entry, the map becomes
        // empty and the step returns the default result.
        filterClockInfoByType(map, mesh_poster::linkageStyle(data));
    }
    // This check precedes the close-up branch, so a close-up with no candidates for the measure
    // gets the default result even if a cell is marked.
    if (map.empty()) {
        return AestheticTimeResult();
    }
    const int32_t hash = data->metadata.hashValue;
    if (data->isCloseUp) {
        AC_LOGI("%{public}s, %{public}s isCloseUp", words.className, closeUpStartName(measure));
        // The answer comes from the table's mark; the map has just decided whether this step
        // answers at all.
        return closeUp(table, hash, measure, words);
    }
    std::vector<int32_t> groups = weights(distribution);
    // Two draws with one hash: the first reduces the map to a poster group, the second takes a
    // cell from what is left. The order matters, since cellsOf must see the reduced map.
    AestheticTimeUtils::filterAestheticMeshPosterByWeights(groups, map, hash);
    return mesh_poster::pickByHash(mesh_poster::cellsOf(map), hash, words.className);
}

AestheticTimeResult defaultForStyle(const AllClockPositionInfo &table, int32_t style, int32_t hashValue,
                                    const char *className, const char *separator) {
    AC_LOGI("%{public}s, getDefaultMeshPosterForTimeType for :%{public}d", className, style);
    const auto found = table.allInfo.find(style);
    // A style that is present but has no middle cells is treated like a missing one, which also
    // keeps front() off an empty list. The separator affects the log text alone.
    if (found == table.allInfo.end() || found->second.midLocations.empty()) {
        AC_LOGE(
            "%{public}s, getDefaultMeshPosterForTimeType could not find default position for type%{public}s"
            "%{public}d",
            className, separator, style);
        return AestheticTimeResult();
    }
    return mesh_poster::posterResult(found->second.midLocations.front(), style, hashValue);
}

AestheticTimeResult protection(const AllClockPositionInfo &table, int32_t hashValue, const char *className,
                               const char *gap) {
    const ClockMarkInfo &mark = table.meshMark;
    // As with closeUp, style 0 stands for no mark. Cell and style are taken from the mark
    // together, so they always belong to the same scored clock.
    if (mark.minProtectedOverlapType == 0) {
        return AestheticTimeResult();
    }
    AC_LOGI(
        "%{public}s, dealAestheticMeshPosterForProtection, clockType: %{public}d, coord x: %{public}d%{public}s"
        "coord y: %{public}d",
        className, mark.minProtectedOverlapType, mark.minProtectedOverlapCoord.x, gap, mark.minProtectedOverlapCoord.y);
    return mesh_poster::posterResult(mark.minProtectedOverlapCoord, mark.minProtectedOverlapType, hashValue);
}

AestheticTimeResult forcedLocationCell(AestheticCompositionData *data, const char *className) {
    std::vector<Clock> &clocks = data->timeInfo.clocks;
    // Has to come before forcedStyle, which is given this list to work from.
    if (clocks.empty()) {
        AC_LOGE("%{public}s, dealMeshPosterForceChooseWiLocation no poster clock to force", className);
        return AestheticTimeResult();
    }
    // Sets status, coordinate and timeType and leaves the other fields at their defaults. The hash
    // plays no part, and the cell is the current clock's, taken unchanged.
    AestheticTimeResult result;
    result.status = 0;
    result.coordinate = data->timeInfo.currentLockInfo.coordinate;
    result.timeType = mesh_poster::forcedStyle(data, clocks, className);
    return result;
}

}  // namespace thin_poster
