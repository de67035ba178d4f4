// The older pixel-map interface on native handles and its two create calls.
#include <multimedia/image_framework/image_pixel_map_mdk.h>

#include <string>

#include "entry_guard.h"
#include "js_thread.h"
#include "pixel_convert.h"
#include "pixel_map_js.h"
#include "registry.h"

namespace {

using platform::PixelStoreRef;

// Shared body of both create calls; fn is the exported name, used for fault lookup, the thread
// check and recording. The stride is 64-bit so that a computed one cannot wrap before it is
// checked.
int32_t CreateWithStride(const char *fn, napi_env env, const OhosPixelMapCreateOps &info, void *buf, size_t len,
                         int64_t rowStride, napi_value *res) {
    // Runs before the arguments are looked at, so an injected fault wins over any argument error.
    if (auto code = platform::FaultHit(fn, IMAGE_RESULT_BAD_PARAMETER)) {
        return *code;
    }
    if (res == nullptr || !platform::OnJsThread(env, fn)) {
        return IMAGE_RESULT_BAD_PARAMETER;
    }
    PixelStoreRef store;
    const int32_t code =
        platform::StoreFromBgraSource(info.width, info.height, info.pixelFormat, static_cast<int32_t>(info.alphaType),
                                      static_cast<const uint8_t *>(buf), len, rowStride, &store);
    // Records failed conversions as well as successful ones, but not the calls turned away above.
    platform::RecordCall(fn,
                         std::to_string(info.width) + "x" + std::to_string(info.height) + " format " +
                             std::to_string(info.pixelFormat) + " stride " + std::to_string(rowStride),
                         code);
    if (code != IMAGE_RESULT_SUCCESS) {
        return code;
    }
    // On success the JavaScript object keeps the store alive after the local reference goes. On
    // failure that reference is the last one, so the pixels are freed and *res is not written.
    napi_value object = platform::WrapPixelStore(env, store);
    if (object == nullptr) {
        return IMAGE_RESULT_MALLOC_ABNORMAL;
    }
    *res = object;
    return IMAGE_RESULT_SUCCESS;
}

}  // namespace

extern "C" {

int32_t OH_PixelMap_CreatePixelMapWithStride(napi_env env, OhosPixelMapCreateOps info, void *buf, size_t len,
                                             int32_t rowStride, napi_value *res) {
    const char *fn = __func__;
    return platform::GuardedCall(fn, int32_t{IMAGE_RESULT_BAD_PARAMETER},
                                 [&] { return CreateWithStride(fn, env, info, buf, len, rowStride, res); });
}

int32_t OH_PixelMap_CreatePixelMap(napi_env env, OhosPixelMapCreateOps info, void *buf, size_t len, napi_value *res) {
    const char *fn = __func__;
    return platform::GuardedCall(fn, int32_t{IMAGE_RESULT_BAD_PARAMETER}, [&] {
        // Treats source rows as tight at 4 bytes a pixel, whatever the target format: width 100
        // gives 400. The int64_t factor matters, as a width of 1073741824 would wrap to 0 in 32
        // bits.
        return CreateWithStride(fn, env, info, buf, len, int64_t{4} * info.width, res);
    });
}

// The result belongs to the JavaScript object and is freed by its finaliser, so callers must not
// free it or use it after that. Errors show only as nullptr, with no code.
NativePixelMap *OH_PixelMap_InitNativePixelMap(napi_env env, napi_value source) {
    const char *fn = __func__;
    // The return type is spelled out because nullptr and a handle pointer would otherwise deduce
    // to different types.
    return platform::GuardedCall(fn, static_cast<NativePixelMap *>(nullptr), [&]() -> NativePixelMap * {
        // Any injected fault gives nullptr, and its code is dropped because this function cannot
        // return one.
        if (platform::FaultHit(fn, 0) || !platform::OnJsThread(env, fn)) {
            return nullptr;
        }
        return platform::CachedOldHandle(env, source);
    });
}

int32_t OH_PixelMap_GetImageInfo(const NativePixelMap *native, OhosPixelMapInfos *info) {
    const char *fn = __func__;
    return platform::GuardedCall(fn, int32_t{IMAGE_RESULT_BAD_PARAMETER}, [&]() -> int32_t {
        if (auto code = platform::FaultHit(fn, IMAGE_RESULT_BAD_PARAMETER)) {
            return *code;
        }
        if (native == nullptr || native->store == nullptr || info == nullptr) {
            return IMAGE_RESULT_BAD_PARAMETER;
        }
        platform::PixelStore &store = *native->store;
        // Keeps width, height and row size from one moment, as a scale through another handle
        // changes them under the same mutex.
        std::lock_guard<std::mutex> lock(store.metadataMutex);
        info->width = static_cast<uint32_t>(store.width);
        info->height = static_cast<uint32_t>(store.height);
        info->rowSize = store.rowStride;
        info->pixelFormat = store.format;
        return IMAGE_RESULT_SUCCESS;
    });
}

// The const covers the handle, not the store behind its shared pointer, so the lock count can
// still be raised. Each success needs one OH_PixelMap_UnAccessPixels. The count is shared with the
// newer interface, so a lock taken here also blocks OH_PixelmapNative_Scale.
int32_t OH_PixelMap_AccessPixels(const NativePixelMap *native, void **addr) {
    const char *fn = __func__;
    return platform::GuardedCall(fn, int32_t{IMAGE_RESULT_BAD_PARAMETER}, [&]() -> int32_t {
        if (auto code = platform::FaultHit(fn, IMAGE_RESULT_BAD_PARAMETER)) {
            return *code;
        }
        if (native == nullptr || native->store == nullptr || addr == nullptr) {
            return IMAGE_RESULT_BAD_PARAMETER;
        }
        *addr = platform::LockPixels(*native->store);
        return IMAGE_RESULT_SUCCESS;
    });
}

int32_t OH_PixelMap_UnAccessPixels(const NativePixelMap *native) {
    const char *fn = __func__;
    return platform::GuardedCall(fn, int32_t{IMAGE_RESULT_BAD_PARAMETER}, [&]() -> int32_t {
        if (auto code = platform::FaultHit(fn, IMAGE_RESULT_BAD_PARAMETER)) {
            return *code;
        }
        // The order matters: UnlockPixels runs only once the handle and store are known to be
        // non-null. A call with no lock held is reported as a bad parameter and changes nothing.
        if (native == nullptr || native->store == nullptr || !platform::UnlockPixels(*native->store)) {
            return IMAGE_RESULT_BAD_PARAMETER;
        }
        return IMAGE_RESULT_SUCCESS;
    });
}

}  // extern "C"
