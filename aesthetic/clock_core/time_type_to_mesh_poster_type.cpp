// The style-to-group table of the mesh-poster clocks and the request's clock list prepared with it.
#include "aesthetic/clock_core/time_type_to_mesh_poster_type.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

struct StyleRange {
    int32_t first;
    int32_t last;
};

// Each group runs from its first style, which names it, to its last.
constexpr StyleRange kGroups[] = {
    {TIME_TYPE_200, TIME_TYPE_210},
    {TIME_TYPE_220, TIME_TYPE_226},
    {TIME_TYPE_240, TIME_TYPE_246},
    {TIME_TYPE_260, TIME_TYPE_272},
};

constexpr int32_t kUnknownStyleGroup = MESH_POSTER_220;

}  // namespace

TimeTypeToMeshPosterMap TimeTypeToMeshPosterType::createTimeTypeToMeshPosterMap() {
    TimeTypeToMeshPosterMap map;
    for (const StyleRange &group : kGroups) {
        for (int32_t style = group.first; style <= group.last; ++style) {
            map.emplace(style, group.first);
        }
    }
    return map;
}

const TimeTypeToMeshPosterMap &TimeTypeToMeshPosterType::table() {
    // Guarded initialisation: concurrent first requests see one fully built map.
    static const TimeTypeToMeshPosterMap kTable = createTimeTypeToMeshPosterMap();
    return kTable;
}

int32_t TimeTypeToMeshPosterType::getMeshPosterType(int32_t type) {
    const auto found = table().find(type);
    return found != table().end() ? found->second : kUnknownStyleGroup;
}

bool AestheticTimeUtils::timeTypeToAestheticMeshPosterType(int32_t type, int32_t &group) {
    const auto found = TimeTypeToMeshPosterType::table().find(type);
    if (found == TimeTypeToMeshPosterType::table().end()) {
        return false;
    }
    group = found->second;
    return true;
}

void AestheticTimeUtils::updateAestheticMeshPosterType(AestheticCompositionData *data) {
    AC_LOGI("AestheticTimeUtils updateAestheticMeshPosterType");
    if (data == nullptr) {
        AC_LOGE("AestheticTimeUtils updateAestheticMeshPosterType data is null");
        return;
    }
    std::vector<Clock> &clocks = data->timeInfo.clocks;
    if (clocks.empty()) {
        return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < clocks.size(); ++i) {
        Clock &clock = clocks[i];
        if (!timeTypeToAestheticMeshPosterType(clock.clockType.clockType, clock.meshPosterType)) {
            AC_LOGE("AestheticTimeUtils updateAestheticMeshPosterType invalid clockType %{public}d",
                    clock.clockType.clockType);
            continue;
        }
        if (kept != i) {
            clocks[kept] = std::move(clock);
        }
        ++kept;
    }
    const size_t removed = clocks.size() - kept;
    clocks.resize(kept);
    if (removed > 0) {
        AC_LOGI("AestheticTimeUtils updateAestheticMeshPosterType removed %{public}zu invalid clocks", removed);
    }
}
