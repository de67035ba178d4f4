#include "js_thread.h"

#include <hilog/log.h>

#include <map>
#include <mutex>
#include <thread>

#include "registry.h"

namespace platform {
namespace {

struct EnvThreads {
    std::mutex mutex;
    std::map<napi_env, std::thread::id> owners;
};

EnvThreads &Threads() {
    static EnvThreads *threads = new EnvThreads;
    return *threads;
}

void ForgetEnv(void *env) {
    EnvThreads &threads = Threads();
    std::lock_guard<std::mutex> lock(threads.mutex);
    threads.owners.erase(static_cast<napi_env>(env));
}

}  // namespace

bool OnJsThread(napi_env env, const char *fn) {
    if (env == nullptr) {
        return false;
    }
    EnvThreads &threads = Threads();
    bool firstUse = false;
    {
        std::lock_guard<std::mutex> lock(threads.mutex);
        auto [it, inserted] = threads.owners.emplace(env, std::this_thread::get_id());
        if (!inserted && it->second != std::this_thread::get_id()) {
            LogPlatform(LOG_ERROR, "%{public}s called off the JavaScript thread", fn);
            return false;
        }
        firstUse = inserted;
    }
    if (firstUse) {
        // The env pointer may be reused by a later env once this one is torn down.
        napi_add_env_cleanup_hook(env, ForgetEnv, env);
    }
    return true;
}

}  // namespace platform
