// Every native function of the module answers a 32-bit status and lets no C++ exception out.
#ifndef DOLLYRIG_MODULE_DOLLYRIG_CALL_H
#define DOLLYRIG_MODULE_DOLLYRIG_CALL_H

#include <napi/native_api.h>

#include <cstdint>

#include "common/napi/call_guard.h"
#include "dollyrig/core/dollyrig_log.h"

namespace NAPI_DOLLYRIG {

// Runs `body` (returning the status) inside the guard; an exception answers `failure` with one error line.
template <class Body>
napi_value StatusCall(napi_env env, const char *function, int32_t failure, Body &&body) {
    const int32_t status = napi_common::GuardedCall(body, [&](const char *what) {
        REC_LOGE_AT(function, "unexpected exception: %{public}s", what != nullptr ? what : "unknown");
        return failure;
    });
    napi_value result = nullptr;
    napi_create_int32(env, status, &result);
    return result;
}

// The first `count` arguments; missing ones stay undefined.
template <size_t N>
void ReadArguments(napi_env env, napi_callback_info info, napi_value (&args)[N]) {
    size_t count = N;
    for (napi_value &arg : args) {
        napi_get_undefined(env, &arg);
    }
    napi_get_cb_info(env, info, &count, args, nullptr, nullptr);
}

}  // namespace NAPI_DOLLYRIG

#endif
