// Least behaviour until AestheticTimeSceneReFined is built: enough for the module to answer, logged for dispatch tests.
#include "aesthetic/clock_refined/aesthetic_time_scene_refined.h"
#include "aesthetic/interface/aesthetic_log.h"

AestheticTimeResult AestheticTimeSceneReFined::dealAestheticTimeWithNoSalient(AestheticTimeInfo, int32_t hash) {
    AC_LOGI("placeholder AestheticTimeSceneReFined::dealAestheticTimeWithNoSalient");
    AestheticTimeResult result;
    result.status = 0;
    result.timeType = 10 + static_cast<int32_t>(static_cast<uint32_t>(hash) % 9u);
    return result;
}
