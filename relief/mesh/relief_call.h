// The frame of every reliefkit function: no C++ exception and no JavaScript exception leaves it.
#ifndef RELIEF_MESH_RELIEF_CALL_H
#define RELIEF_MESH_RELIEF_CALL_H

#include <napi/native_api.h>

#include "common/napi/call_guard.h"
#include "relief/mesh/relief_log.h"

namespace ReliefCall {

// Runs the function; an escaping exception is an error line and undefined. An exception that a
// throwing getter left pending is cleared, so the caller sees the function's answer, not a throw.
template <napi_value (*Function)(napi_env, napi_callback_info)>
napi_value Guarded(napi_env env, napi_callback_info info) {
    napi_value answer = napi_common::GuardedCall([&] { return Function(env, info); },
                                                 [](const char *what) -> napi_value {
                                                     RK_LOGE("reliefkit call fail! exception: %{public}s.",
                                                             what != nullptr ? what : "unknown");
                                                     return nullptr;
                                                 });
    if (napi_common::ClearPendingException(env)) {
        return nullptr;
    }
    return answer;
}

}  // namespace ReliefCall

#endif
