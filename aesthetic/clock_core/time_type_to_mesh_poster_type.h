// The mesh-poster group of every mesh-poster style, each group named by its first style.
#ifndef AESTHETIC_CLOCK_CORE_TIME_TYPE_TO_MESH_POSTER_TYPE_H
#define AESTHETIC_CLOCK_CORE_TIME_TYPE_TO_MESH_POSTER_TYPE_H

#include <cstdint>
#include <map>

// AestheticTimeType -> AestheticMeshPosterType.
using TimeTypeToMeshPosterMap = std::map<int32_t, int32_t>;

class TimeTypeToMeshPosterType {
public:
    // A new map of the 38 mesh-poster styles.
    static TimeTypeToMeshPosterMap createTimeTypeToMeshPosterMap();
    // The group of `type`; 220 for a style outside the table.
    static int32_t getMeshPosterType(int32_t type);
    // The one table of the library, built on first use and only read afterwards.
    static const TimeTypeToMeshPosterMap &table();
};

#endif
