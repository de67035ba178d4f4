/*
 * Prepares the module at load: records environment and thread, then takes the log mask.
 */
#include "napi/index.h"

#include <unistd.h>

#include <string>

#include "logging/kvt_log.h"

napi_env g_napiEnv = nullptr;
pid_t g_mainThreadId = 0;

napi_value Index::_init(napi_env env, napi_value exports) {
    KVT_LOGI("imageEditor init start, env = %p", static_cast<void *>(env));
    if (env == nullptr) {
        KVT_LOGD("init fail, env is nullptr");
    }
    g_napiEnv = env;
    // Must run on the JavaScript thread, whose id this records.
    g_mainThreadId = gettid();
    KvtLogInit();
    KVT_LOGI("init completed, %s", std::to_string(g_mainThreadId).c_str());
    return exports;
}
