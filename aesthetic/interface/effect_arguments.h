// Argument reading of the image-effect functions: the module's call pattern, with the two ways their
// parsers report a non-object argument 0 and the second argument that some of them read.
#ifndef AESTHETIC_INTERFACE_EFFECT_ARGUMENTS_H
#define AESTHETIC_INTERFACE_EFFECT_ARGUMENTS_H

#include <napi/native_api.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/call_pattern.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/js_object_builder.h"

// How a parser words a non-object argument 0.
enum class NotObjectReport {
    ArgsOneInfo,   // "<parser>: ARGS_ONE is not napi_object" at info level
    ArgsZeroError  // "<parser>: ARGS_ZERO is not napi_object" at error level
};

// Reads argument 0 with `readObject(object)` when it is an object, argument 1 with
// `readSecond(value, type)` (a function there is still a callback), and keeps the last function
// argument as the callback when `callbackUse` says so. False, after "<parser>: error", when the
// arguments cannot be fetched or there are none.
template <class Request, class ReadObject, class ReadSecond>
bool readEffectArguments(napi_env env, napi_callback_info info, const char *parserName, NotObjectReport report,
                         AsyncTask<Request> &task, CallbackUse callbackUse, int32_t &status, ReadObject &&readObject,
                         ReadSecond &&readSecond) {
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
            if (type == napi_object) {
                readRequestObject(
                    env, [&]() { readObject(argv[0]); }, status);
            } else if (report == NotObjectReport::ArgsOneInfo) {
                AC_LOGI("%{public}s: ARGS_ONE is not napi_object", parserName);
            } else {
                AC_LOGE("%{public}s: ARGS_ZERO is not napi_object", parserName);
            }
            continue;
        }
        if (type == napi_function) {
            if (callbackUse == CallbackUse::Keep) {
                keepCallback(env, argv[i], task);
            }
            continue;
        }
        if (i == 1) {
            readRequestObject(
                env, [&]() { readSecond(argv[1], type); }, status);
        }
    }
    return true;
}

// Argument 1 that a function does not read.
inline void ignoreSecondArgument(napi_value, napi_valuetype) {}

// {pixelMap, effectName, cachePath} of the filter functions: the picture is required and must be a live
// pixel map; a name or path that is present must be a string.
inline bool readPictureObject(napi_env env, napi_value object, PixelMapNativeHandle &pixelMap, std::string &effectName,
                              std::string &cachePath) {
    napi_value value = nullptr;
    if (!JsDataConvert::getJsProperty(env, object, "pixelMap", value)) {
        return false;
    }
    pixelMap = JsDataConvert::convertPixelMapNapiToNativePixelMap(env, value);
    if (pixelMap == nullptr) {
        return false;
    }
    if (JsDataConvert::getJsProperty(env, object, "effectName", value) &&
        !JsDataConvert::parseJsStringProperty(env, value, effectName)) {
        return false;
    }
    return !JsDataConvert::getJsProperty(env, object, "cachePath", value) ||
           JsDataConvert::parseJsStringProperty(env, value, cachePath);
}

#endif
