// The older pixel-map interface on JavaScript values.
#include <multimedia/image_framework/image_pixel_map_napi.h>

#include "entry_guard.h"
#include "js_thread.h"
#include "pixel_map_js.h"
#include "registry.h"

namespace {

// The store of a live pixel map on its JavaScript thread, else null.
platform::PixelStoreRef StoreOf(const char *fn, napi_env env, napi_value value) {
    // The thread test comes first, so the JavaScript value is not unwrapped when OnJsThread
    // answers false.
    if (!platform::OnJsThread(env, fn)) {
        return nullptr;
    }
    return platform::UnwrapPixelStore(env, value);
}

}  // namespace

extern "C" {

// Copies size, stride and format under the store's metadata lock, so the four fields describe one
// state of the picture. Every refusal comes before the first write, leaving `info` as it was.
int32_t OH_GetImageInfo(napi_env env, napi_value value, OhosPixelMapInfo *info) {
    const char *fn = __func__;
    return platform::GuardedCall(fn, int32_t{OHOS_IMAGE_RESULT_BAD_PARAMETER}, [&]() -> int32_t {
        if (auto code = platform::FaultHit(fn, OHOS_IMAGE_RESULT_BAD_PARAMETER)) {
            return *code;
        }
        if (info == nullptr) {
            return OHOS_IMAGE_RESULT_BAD_PARAMETER;
        }
        // Declared before the lock guard, so the guard goes first at scope end and the mutex is
        // released while this reference still exists.
        platform::PixelStoreRef store = StoreOf(fn, env, value);
        if (store == nullptr) {
            return OHOS_IMAGE_RESULT_BAD_PARAMETER;
        }
        std::lock_guard<std::mutex> lock(store->metadataMutex);
        info->width = static_cast<uint32_t>(store->width);
        info->height = static_cast<uint32_t>(store->height);
        info->rowSize = store->rowStride;
        info->pixelFormat = store->format;
        return OHOS_IMAGE_RESULT_SUCCESS;
    });
}

// Pairs with OH_UnAccessPixels, which calls UnlockPixels on the store behind the value. A null
// `addrPtr` is refused before LockPixels, so that failure leaves no lock to undo.
int32_t OH_AccessPixels(napi_env env, napi_value value, void **addrPtr) {
    const char *fn = __func__;
    return platform::GuardedCall(fn, int32_t{OHOS_IMAGE_RESULT_BAD_PARAMETER}, [&]() -> int32_t {
        if (auto code = platform::FaultHit(fn, OHOS_IMAGE_RESULT_BAD_PARAMETER)) {
            return *code;
        }
        if (addrPtr == nullptr) {
            return OHOS_IMAGE_RESULT_BAD_PARAMETER;
        }
        platform::PixelStoreRef store = StoreOf(fn, env, value);
        if (store == nullptr) {
            return OHOS_IMAGE_RESULT_BAD_PARAMETER;
        }
        *addrPtr = platform::LockPixels(*store);
        return OHOS_IMAGE_RESULT_SUCCESS;
    });
}

int32_t OH_UnAccessPixels(napi_env env, napi_value value) {
    const char *fn = __func__;
    return platform::GuardedCall(fn, int32_t{OHOS_IMAGE_RESULT_BAD_PARAMETER}, [&]() -> int32_t {
        if (auto code = platform::FaultHit(fn, OHOS_IMAGE_RESULT_BAD_PARAMETER)) {
            return *code;
        }
        platform::PixelStoreRef store = StoreOf(fn, env, value);
        // The null test short-circuits, so UnlockPixels runs only with a store. A missing store
        // and a refused unlock give the caller the same code.
        if (store == nullptr || !platform::UnlockPixels(*store)) {
            return OHOS_IMAGE_RESULT_BAD_PARAMETER;
        }
        return OHOS_IMAGE_RESULT_SUCCESS;
    });
}

}  // extern "C"
