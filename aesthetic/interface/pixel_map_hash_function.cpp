// getPixelMapHashSync: the hash of a picture's first 262144 pixel bytes.
#include <cstdint>
#include <memory>
#include <optional>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/call_pattern.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/native_functions.h"
#include "aesthetic/interface/pixel_hash.h"

// Reads the picture from the argument object, hashes it and returns the number. A picture that is
// absent or unreadable is no exception: the call then returns request.hash at its initial value.
napi_value getPixelMapHashNativeSync(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getPixelMapHashNativeSync", [&]() -> napi_value {
        AC_LOGI("getPixelMapHashNativeSync");
        auto task = std::make_unique<AsyncTask<HashRequest>>();
        HashRequest &request = task->request;
        const bool read =
            readRequestArguments(env, info, "parsePixelMapHashJSDataInfo", *task, CallbackUse::Ignore, request.status,
                                 [&](napi_value object) {
                                     napi_value pixelMap = nullptr;
                                     // The parser needs somewhere to write the picture's size; the
                                     // hash does not use it.
                                     Point size;
                                     if (JsDataConvert::getJsProperty(env, object, "pixelMap", pixelMap)) {
                                         JsDataConvert::parseJsPixelMapProperty(env, pixelMap, request.pixelMap, size);
                                     }
                                 });
        if (!read) {
            AC_LOGE("getPixelMapHashNativeSync error");
            return nullptr;
        }
        // Without a pixelMap property the pointer is not filled in by the lambda, so this test
        // keeps hashPixelMap from being called on null.
        if (request.pixelMap != nullptr && request.status == 0) {
            const std::optional<uint64_t> hash = hashPixelMap(request.pixelMap);
            if (hash) {
                request.hash = *hash;
                AC_LOGI("hashValue: %lu", static_cast<unsigned long>(request.hash));
            }
        }
        napi_value result = nullptr;
        // The cast loses nothing from a computed hash: the largest, 1000000006, is below the
        // 32-bit signed limit of 2147483647.
        napi_common::MakeInt32(env, static_cast<int32_t>(request.hash), &result);
        return result;
    });
}
