// getImageComplexity (promise) and getImageComplexitySync: one colour-complexity score per crop rectangle.
#include <cstddef>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

#include "aesthetic/interface/aesthetic_image_complexity.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/call_pattern.h"
#include "aesthetic/interface/js_array_reader.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/native_functions.h"

namespace {

using ComplexityTask = AsyncTask<ImageComplexityRequest>;

// Decides whether the JavaScript object gets a reference: the promise entry passes Pinned because
// its picture is read after the native call has returned, the sync entry passes Borrowed and so
// has no reference to release.
enum class PixelMapUse {
    Pinned,    // read on a worker: the JavaScript object is kept alive until completion
    Borrowed,  // read before the native function returns
};

// Fills task.request from the options object. The picture is stored last, so each early return
// leaves a request without one, and in Pinned use a stored picture has a reference behind it.
void readComplexityOptions(napi_env env, napi_value options, ComplexityTask &task, PixelMapUse use) {
    ImageComplexityRequest &request = task.request;
    napi_value value = nullptr;
    // A list too long to read leaves the request without a picture: the answer of a request without one.
    if (JsDataConvert::getJsProperty(env, options, "cropRect", value) &&
        !JsDataConvert::parseJsArrayRectProperty(env, value, request.cropRects, js_list::kCropRect)) {
        // The parser answers false both for a value that is no array and for one over the bound.
        // This unbounded length read tells them apart: an array of 65537 entries ends here, while
        // a cropRect of 5 goes on to the pixel map with no rectangles.
        uint32_t length = 0;
        if (readJsArrayLength(env, value, length)) {
            request.cropRects.clear();
            return;
        }
    }
    value = nullptr;
    Point size;
    NativePixelMap *pixelMap = nullptr;
    if (!JsDataConvert::getJsProperty(env, options, "pixelMap", value) ||
        !JsDataConvert::parseJsPixelMapProperty(env, value, pixelMap, size)) {
        return;
    }
    if (use == PixelMapUse::Pinned) {
        napi_ref pin = nullptr;
        // The initial count of 1 makes the reference strong. With 0 it would be weak, and the
        // garbage collector could take the pixel map while the worker still reads it.
        if (napi_create_reference(env, value, 1, &pin) != napi_ok) {
            return;
        }
        task.keepAlive.push_back(pin);
    }
    request.pixelMap = pixelMap;
}

// 1 when the arguments cannot be read; otherwise 0, also when argument 0 is no object or a key failed.
int getComplexitySourceInfo(napi_env env, napi_callback_info info, ComplexityTask &task, PixelMapUse use) {
    size_t argc = 0;
    // With a null argv this call only asks for the number of arguments. Refusing zero here is what
    // makes argv[0] valid further down.
    if (napi_get_cb_info(env, info, &argc, nullptr, nullptr, nullptr) != napi_ok || argc == 0) {
        AC_LOGE("AestheticImageComplexity parseAestheticCompositionJSDataInfo: error");
        return 1;
    }
    std::vector<napi_value> argv(argc, nullptr);
    if (napi_get_cb_info(env, info, &argc, argv.data(), nullptr, nullptr) != napi_ok) {
        AC_LOGE("AestheticImageComplexity parseAestheticCompositionJSDataInfo: error");
        return 1;
    }
    napi_valuetype type = napi_undefined;
    if (napi_common::TypeOf(env, argv[0], &type) != napi_ok || type != napi_object) {
        AC_LOGI("AestheticImageComplexity getComplexitySourceInfo: ARGS_ONE is not napi_object");
        return 0;
    }
    bool failed = napi_common::GuardedCall(
        [&]() {
            readComplexityOptions(env, argv[0], task, use);
            return false;
        },
        [](const char *) { return true; });
    // The clearing call stands left of the || so that it runs even when failed is already true.
    // The other way round, short-circuiting would leave the JavaScript exception pending.
    failed = napi_common::ClearPendingException(env) || failed;
    if (failed) {
        AC_LOGE("AestheticImageComplexity getComplexitySourceInfoData parse Data error unknown exception");
    }
    return 0;
}

// Scores of the request; +infinity for every rectangle when the measurement itself fails.
void measureComplexity(ImageComplexityRequest &request) noexcept {
    try {
        AestheticImageComplexity complexity;
        request.results = complexity.getCropComplexity(request.pixelMap, request.cropRects);
        return;
    } catch (const std::exception &) {
    } catch (...) {
        AC_LOGE(" Aesthetic Composition error unknown exception");
    }
    // Building the fallback allocates and can throw as well, hence a second try. Three rectangles
    // give three infinities; if even that fails the result list is empty, and callers must not
    // count on one score per rectangle.
    try {
        request.results.assign(request.cropRects.size(), std::numeric_limits<float>::infinity());
    } catch (...) {
        request.results.clear();
    }
}

// Answers the complete array or null: the first element that cannot be made or stored ends the
// packing, so no partly filled array gets out.
napi_value packComplexities(napi_env env, const std::vector<float> &results) {
    napi_value array = nullptr;
    if (napi_common::MakeArray(env, &array) != napi_ok) {
        return nullptr;
    }
    for (size_t i = 0; i < results.size(); ++i) {
        napi_value number = nullptr;
        if (napi_common::MakeDouble(env, static_cast<double>(results[i]), &number) != napi_ok ||
            napi_common::SetElement(env, array, static_cast<uint32_t>(i), number) != napi_ok) {
            return nullptr;
        }
    }
    return array;
}

// Gets no napi_env, since Node-API values may be used only on the JavaScript thread; it works on
// the plain request alone.
void getImageComplexityExecuteCB(ImageComplexityRequest &request) noexcept {
    AC_LOGI("getImageComplexityExecuteCB");
    measureComplexity(request);
}

// Turns the stored scores into the JavaScript value. A packing failure becomes null, and an
// exception it left pending is cleared before the return.
napi_value getImageComplexityCompleteCB(napi_env env, ImageComplexityRequest &request) noexcept {
    AC_LOGI("getImageComplexityCompleteCB");
    napi_value result = napi_common::GuardedCall([&]() { return packComplexities(env, request.results); },
                                                 [](const char *) -> napi_value { return nullptr; });
    napi_common::ClearPendingException(env);
    return result;
}

}  // namespace

napi_value getImageComplexity(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getImageComplexity", [&]() -> napi_value {
        AC_LOGI("getImageComplexity");
        auto task = std::make_unique<ComplexityTask>();
        int parsed = 1;
        try {
            // References may already sit in keepAlive when something throws here, so the handler
            // releases them before it passes the exception on.
            parsed = getComplexitySourceInfo(env, info, *task, PixelMapUse::Pinned);
        } catch (...) {
            napi_common::ReleaseTaskHandles(env, *task);
            throw;
        }
        // Nothing needs releasing on this path: a non-zero answer is given before the options are
        // read, so no reference exists yet.
        if (parsed != 0) {
            AC_LOGE("AestheticImageComplexity getComplexitySourceInfo failed");
            return nullptr;
        }
        napi_value promise =
            queueRequest<ImageComplexityRequest, getImageComplexityExecuteCB, getImageComplexityCompleteCB>(env, task);
        // A task still held after queueRequest was not taken over, so its references are released
        // here. Once the pointer is null the task belongs elsewhere and must not be touched.
        if (task != nullptr) {
            napi_common::ReleaseTaskHandles(env, *task);
        }
        return promise;
    });
}

napi_value getImageComplexitySync(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getImageComplexitySync", [&]() -> napi_value {
        AC_LOGI("getImageComplexitySync");
        // The task lives on the stack and is never queued; it only carries the request between the
        // parser, the measurement and the packer.
        ComplexityTask task;
        if (getComplexitySourceInfo(env, info, task, PixelMapUse::Borrowed) != 0) {
            AC_LOGE("getImageComplexitySync getComplexitySourceInfo failed");
            return nullptr;
        }
        // Runs on the calling thread, which is blocked until every rectangle has been scored.
        measureComplexity(task.request);
        AC_LOGI("getImageComplexitySync getCropComplexity");
        return packComplexities(env, task.request.results);
    });
}
