// The one call pattern of the module's functions: argument 0 is the request object, a later function
// argument the callback (asynchronous functions only), otherwise a promise; work named "addCallback";
// failures travel in the result's status and nothing is thrown at the caller.
#ifndef AESTHETIC_INTERFACE_CALL_PATTERN_H
#define AESTHETIC_INTERFACE_CALL_PATTERN_H

#include <napi/native_api.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "aesthetic/interface/aesthetic_log.h"
#include "common/napi/async_task.h"
#include "common/napi/call_guard.h"
#include "common/napi/napi_read.h"
#include "common/napi/napi_write.h"

template <class Request>
using AsyncTask = napi_common::AsyncTask<Request>;

enum class CallbackUse {
    Keep,    // asynchronous functions: the last function argument becomes the callback
    Ignore,  // synchronous functions never keep or call a function argument
};

// Runs `read` (reading argument 0 into the request). A C++ exception, or a JavaScript exception left
// pending by a throwing getter, is cleared and fails the request: status -1 and one error line.
template <class Read>
void readRequestObject(napi_env env, Read &&read, int32_t &status) {
    bool failed = napi_common::GuardedCall(
        [&]() {
            read();
            return false;
        },
        [](const char *) { return true; });
    failed = napi_common::ClearPendingException(env) || failed;
    if (failed) {
        AC_LOGE(" parse Data error unknown exception");
        status = -1;
    }
}

// Fetches the arguments into `argv`. False, after "<parser>: error", when they cannot be fetched or
// there are none.
inline bool fetchArguments(napi_env env, napi_callback_info info, const char *parserName,
                           std::vector<napi_value> &argv) {
    size_t argc = 0;
    if (napi_get_cb_info(env, info, &argc, nullptr, nullptr, nullptr) != napi_ok || argc == 0) {
        AC_LOGE("%{public}s: error", parserName);
        return false;
    }
    argv.assign(argc, nullptr);
    if (napi_get_cb_info(env, info, &argc, argv.data(), nullptr, nullptr) != napi_ok) {
        AC_LOGE("%{public}s: error", parserName);
        return false;
    }
    argv.resize(argc);
    return true;
}

// Makes `function` the task's callback, dropping the one kept before; a reference that cannot be made
// leaves the old one.
template <class Request>
void keepCallback(napi_env env, napi_value function, AsyncTask<Request> &task) {
    napi_ref callback = nullptr;
    if (napi_create_reference(env, function, 1, &callback) == napi_ok) {
        if (task.callback != nullptr) {
            napi_delete_reference(env, task.callback);
        }
        task.callback = callback;
    }
}

// Reads the arguments: the count first; argument 0 must be an object and is read by `readObject(object)`;
// a later function argument replaces the callback. False, after "<parser>: error", when the count cannot
// be read or is 0; a bad argument 0 or a failed property still answers true.
template <class Request, class ReadObject>
bool readRequestArguments(napi_env env, napi_callback_info info, const char *parserName, AsyncTask<Request> &task,
                          CallbackUse callbackUse, int32_t &status, ReadObject &&readObject) {
    std::vector<napi_value> argv;
    if (!fetchArguments(env, info, parserName, argv)) {
        return false;
    }
    const size_t argc = argv.size();
    for (size_t i = 0; i < argc; ++i) {
        napi_valuetype type = napi_undefined;
        if (napi_common::TypeOf(env, argv[i], &type) != napi_ok) {
            continue;
        }
        if (i == 0) {
            if (type != napi_object) {
                AC_LOGI("%{public}s: ARGS_ONE is not napi_object", parserName);
                continue;
            }
            readRequestObject(
                env, [&]() { readObject(argv[0]); }, status);
        } else if (type == napi_function && callbackUse == CallbackUse::Keep) {
            keepCallback(env, argv[i], task);
        }
    }
    return true;
}

// The execute step's frame: logs the step's name, runs `body` and turns any exception into status -1.
template <class Body>
void runExecuteStep(const char *name, int32_t &status, Body &&body) noexcept {
    AC_LOGI("%{public}s", name);
    try {
        body();
    } catch (const std::exception &) {
        status = -1;
    } catch (...) {
        status = -1;
        AC_LOGE(" Aesthetic Composition error unknown exception");
    }
}

// {status} alone: the answer when a result cannot be built.
inline napi_value packStatusOnly(napi_env env, int32_t status) noexcept {
    napi_value object = nullptr;
    napi_value number = nullptr;
    if (napi_common::MakeObject(env, &object) != napi_ok || napi_common::MakeInt32(env, status, &number) != napi_ok) {
        return nullptr;
    }
    napi_common::SetNamed(env, object, "status", number);
    return object;
}

// Builds a result; when that throws, fails or leaves an exception pending, the answer is {status: -1}.
template <class Pack>
napi_value packGuarded(napi_env env, Pack &&pack) noexcept {
    napi_value result = napi_common::GuardedCall(std::forward<Pack>(pack), [](const char *what) -> napi_value {
        AC_LOGE("packing the result failed: %{public}s", what == nullptr ? "unknown exception" : what);
        return nullptr;
    });
    if (napi_common::ClearPendingException(env) || result == nullptr) {
        return packStatusOnly(env, -1);
    }
    return result;
}

// Wraps a native function's body: no C++ exception leaves, no JavaScript exception stays pending, and a
// null answer reaches the caller as undefined.
template <class Body>
napi_value guardedNative(napi_env env, const char *name, Body &&body) noexcept {
    napi_value result = napi_common::GuardedCall(std::forward<Body>(body), [name](const char *what) -> napi_value {
        AC_LOGE("%{public}s failed: %{public}s", name, what == nullptr ? "unknown exception" : what);
        return nullptr;
    });
    if (napi_common::ClearPendingException(env)) {
        result = nullptr;
    }
    if (result == nullptr) {
        napi_common::Undefined(env, &result);
    }
    return result;
}

// Queues the task as "addCallback": the promise, or undefined in the callback form; null when the runtime
// refused (the task is then freed).
template <class Request, auto Execute, auto Complete>
napi_value queueRequest(napi_env env, std::unique_ptr<AsyncTask<Request>> &task) {
    napi_value returned = nullptr;
    if (napi_common::QueueTask<Request, Execute, Complete>(env, task, "addCallback", &returned) != napi_ok) {
        AC_LOGE("addCallback work could not be queued");
        return nullptr;
    }
    return returned;
}

#endif
