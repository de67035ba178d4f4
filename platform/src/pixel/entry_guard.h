// No exception leaves libplatform: each C entry point runs its body through GuardedCall.
#ifndef PLATFORM_SRC_PIXEL_ENTRY_GUARD_H
#define PLATFORM_SRC_PIXEL_ENTRY_GUARD_H

#include <hilog/log.h>

#include <exception>

#include "registry.h"

namespace platform {

// Runs `body`; an escaping exception is logged and turned into `failure`.
template <typename Result, typename Body>
Result GuardedCall(const char *fn, Result failure, Body &&body) {
    try {
        return body();
    } catch (const std::exception &error) {
        LogPlatform(LOG_ERROR, "%{public}s failed: %{public}s", fn, error.what());
    } catch (...) {
        LogPlatform(LOG_ERROR, "%{public}s failed", fn);
    }
    return failure;
}

}  // namespace platform

#endif
