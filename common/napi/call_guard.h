// No C++ exception crosses a Node-API callback: every native function, complete step, finalizer and hook
// runs its body through GuardedCall.
#ifndef COMMON_NAPI_CALL_GUARD_H
#define COMMON_NAPI_CALL_GUARD_H

#include <napi/native_api.h>

#include <exception>
#include <type_traits>
#include <utility>

namespace napi_common {

namespace detail {

template <class Result, class OnFailure>
Result CallFailure(OnFailure &onFailure, const char *what) noexcept {
    try {
        if constexpr (std::is_void_v<Result>) {
            onFailure(what);
        } else {
            return onFailure(what);
        }
    } catch (...) {
        if constexpr (!std::is_void_v<Result>) {
            return Result{};
        }
    }
}

}  // namespace detail

// Runs `body()` and returns its result. When it throws, `onFailure(what)` logs under the module's tag and
// returns the function's failure value; `what` is the exception's text, or null for an exception not
// derived from std::exception. Should onFailure throw as well, the value-initialised result is returned.
template <class Body, class OnFailure>
auto GuardedCall(Body &&body, OnFailure &&onFailure) noexcept -> decltype(std::forward<Body>(body)()) {
    using Result = decltype(std::forward<Body>(body)());
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception &error) {
        return detail::CallFailure<Result>(onFailure, error.what());
    } catch (...) {
        return detail::CallFailure<Result>(onFailure, nullptr);
    }
}

// Clears a pending JavaScript exception (a throwing getter, a failed conversion). True when one was
// pending; the exception itself is dropped.
inline bool ClearPendingException(napi_env env) noexcept {
    bool pending = false;
    if (napi_is_exception_pending(env, &pending) != napi_ok || !pending) {
        return false;
    }
    napi_value ignored = nullptr;
    napi_get_and_clear_last_exception(env, &ignored);
    return true;
}

}  // namespace napi_common

#endif
