// The time functions beside the composition request: the unavailable time result, the default clock of a
// picture without a salient region, and the depth-of-field status of the current clock.
#include <cstdint>
#include <memory>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/call_pattern.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/native_functions.h"

namespace {

// Carries three script-facing functions around clock placement. The time result comes in an
// asynchronous and a synchronous form, which share reading, executing and packing, and whose
// execute step does no more than log that the interface is not available. The default clock and
// the depth-of-field status are synchronous only: both read their first argument through
// readFirstObjectArgument, compute at once and return the value directly.
bool readTimeArguments(napi_env env, napi_callback_info info, AsyncTask<AestheticTimeData> &task,
                       CallbackUse callbackUse) {
    AestheticTimeData &request = task.request;
    return readRequestArguments(env, info, "parseAestheticTimeJSDataInfo", task, callbackUse, request.timeResult.status,
                                [&](napi_value object) {
                                    napi_value timeInfo = nullptr;
                                    // Without a timeInfo property the request keeps its initial
                                    // time data and reading goes on.
                                    if (JsDataConvert::getJsProperty(env, object, "timeInfo", timeInfo)) {
                                        JsDataConvert::parseTimeInfo(env, timeInfo, request.timeInfo);
                                    }
                                });
}

void executeAestheticTime(AestheticTimeData &request) noexcept {
    // The step passed in computes nothing and does not touch timeResult, so what gets packed later
    // is not a computed clock.
    runExecuteStep("getAestheticTimeResultExecuteCB", request.timeResult.status,
                   []() { AC_LOGE("getAestheticTimeResultExecuteCB ,this interface Not available"); });
}

// Used by both forms, so they return results of the same shape.
napi_value packAestheticTime(napi_env env, AestheticTimeData &request) noexcept {
    return packGuarded(env, [&]() { return JsDataConvert::packAestheticTimeResult(env, request.timeResult); });
}

napi_value completeAestheticTime(napi_env env, AestheticTimeData &request) noexcept {
    AC_LOGI("getAestheticTimeResultCompleteCB");
    return packAestheticTime(env, request);
}

// Arguments of the two synchronous time functions, read inline: argument 0 when it is an object, else
// nothing. False, after "<name>: error", only when the count cannot be read.
template <class Read>
bool readFirstObjectArgument(napi_env env, napi_callback_info info, const char *name, bool logNotObject,
                             bool &readFailed, Read &&read) {
    // The first call passes no array and only asks for the argument count; the second fetches the
    // values into a vector of that size.
    size_t argc = 0;
    if (napi_get_cb_info(env, info, &argc, nullptr, nullptr, nullptr) != napi_ok) {
        AC_LOGE("%{public}s: error", name);
        return false;
    }
    // No argument counts as a successful read: `read` is not called, and the caller goes on with
    // the request's initial values.
    if (argc == 0) {
        return true;
    }
    std::vector<napi_value> argv(argc, nullptr);
    if (napi_get_cb_info(env, info, &argc, argv.data(), nullptr, nullptr) != napi_ok) {
        AC_LOGE("%{public}s: error", name);
        return false;
    }
    napi_valuetype type = napi_undefined;
    // An argument that is not an object is also no failure. It leaves the request untouched, and
    // only logNotObject decides whether it is logged.
    if (napi_common::TypeOf(env, argv[0], &type) != napi_ok || type != napi_object) {
        if (logNotObject) {
            AC_LOGI("%{public}s: ARGS_ONE is not napi_object", name);
        }
        return true;
    }
    // Starts at 0, so a non-zero value afterwards means that reading the object failed.
    int32_t status = 0;
    readRequestObject(
        env, [&]() { read(argv[0]); }, status);
    // Written only on this path. The early returns leave readFailed alone, so callers must set it
    // to false beforehand.
    readFailed = status != 0;
    return true;
}

}  // namespace

// Reads the arguments into a heap-allocated task and queues it; executeAestheticTime is the
// execute step and completeAestheticTime packs the result. Returns nullptr if the arguments cannot
// be read.
napi_value getAestheticTimeResultNative(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getAestheticTimeResultNative", [&]() -> napi_value {
        AC_LOGI("getAestheticTimeResultNative");
        auto task = std::make_unique<AsyncTask<AestheticTimeData>>();
        if (!readTimeArguments(env, info, *task, CallbackUse::Keep)) {
            return nullptr;
        }
        return queueRequest<AestheticTimeData, executeAestheticTime, completeAestheticTime>(env, task);
    });
}

// The same steps run directly one after the other, with any callback argument ignored.
napi_value getAestheticTimeResultNativeSync(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getAestheticTimeResultNativeSync", [&]() -> napi_value {
        AC_LOGI("getAestheticTimeResultNativeSync");
        auto task = std::make_unique<AsyncTask<AestheticTimeData>>();
        if (!readTimeArguments(env, info, *task, CallbackUse::Ignore)) {
            return nullptr;
        }
        executeAestheticTime(task->request);
        return packAestheticTime(env, task->request);
    });
}

// Fills the request from timeInfo and hash, then returns a packed clock result, or nullptr when
// reading failed or one of the two required values is zero.
napi_value getAestheticDefaultTimeResultNativeSync(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getAestheticDefaultTimeResultNativeSync", [&]() -> napi_value {
        AC_LOGI("getAestheticDefaultTimeResultNativeSync");
        auto request = std::make_unique<DefaultTimeRequest>();
        bool readFailed = false;
        const bool read = readFirstObjectArgument(
            env, info, "getAestheticDefaultTimeResultNativeSync", false, readFailed, [&](napi_value object) {
                // One variable serves each lookup in turn. It is parsed only after its own lookup
                // succeeded, so a value from an earlier property is never used for a later one.
                napi_value property = nullptr;
                if (JsDataConvert::getJsProperty(env, object, "timeInfo", property)) {
                    JsDataConvert::parseTimeInfo(env, property, request->timeInfo);
                }
                if (JsDataConvert::getJsProperty(env, object, "hash", property)) {
                    JsDataConvert::parseJsIntProperty(env, property, request->hash);
                }
            });
        // No default clock without a grid unit and a picture hash.
        if (!read || readFailed || request->timeInfo.unitWidth == 0 || request->hash == 0) {
            return nullptr;
        }
        // The hash goes in with the time data because there is no salient region to place the
        // clock against.
        request->result = AestheticTimeSceneReFined().dealAestheticTimeWithNoSalient(request->timeInfo, request->hash);
        return JsDataConvert::packAestheticTimeResult(env, request->result);
    });
}

// Gathers the clock, crop, device, picture size and small mask from one object and returns a
// number telling whether the depth-of-field effect applies. Each property is optional while
// reading; one that is absent leaves its field at the initial value.
napi_value getDofStatusNativeSync(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getDofStatusNativeSync", [&]() -> napi_value {
        AC_LOGI("getDOfStatusNativeSync");
        auto request = std::make_unique<DofStatusRequest>();
        bool readFailed = false;
        const bool read =
            readFirstObjectArgument(env, info, "getDOfStatusNativeSync", true, readFailed, [&](napi_value object) {
                napi_value property = nullptr;
                if (JsDataConvert::getJsProperty(env, object, "timeInfo", property)) {
                    JsDataConvert::parseTimeInfo(env, property, request->timeInfo);
                }
                if (JsDataConvert::getJsProperty(env, object, "cropRect", property)) {
                    JsDataConvert::parseJsRectProperty(env, property, request->cropRect, true);
                }
                if (JsDataConvert::getJsProperty(env, object, "deviceInfo", property)) {
                    JsDataConvert::parseJsPointProperty(env, property, request->deviceInfo);
                }
                if (JsDataConvert::getJsProperty(env, object, "pixelMapInfo", property)) {
                    JsDataConvert::parseJsPointProperty(env, property, request->pixelMapInfo);
                }
                if (JsDataConvert::getJsProperty(env, object, "smallMask", property)) {
                    // The destination is the request's own mask buffer, and kMaskBytes is passed
                    // along as its length.
                    JsDataConvert::parseJsArrayIntProperty(env, property, request->smallMask.data(), kMaskBytes);
                }
            });
        // Only a failed read ends here. Unlike the default clock, no field is checked, so a call
        // without arguments still gets a status from the initial values.
        if (!read || readFailed) {
            return nullptr;
        }
        request->isDof =
            AestheticTimeUtils::isDOfWithSmallMask(request->timeInfo, request->smallMask.data(), request->deviceInfo,
                                                   request->cropRect, request->pixelMapInfo);
        napi_value result = nullptr;
        // The answer goes back as the number 1 or 0, not as a boolean.
        napi_common::MakeInt32(env, request->isDof ? 1 : 0, &result);
        return result;
    });
}
