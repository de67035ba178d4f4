// Conversions between the newer interface's handles and JavaScript pixel maps.
#include <multimedia/image_framework/image/pixelmap_native.h>

#include <new>

#include "js_thread.h"
#include "native_call.h"
#include "pixel_map_js.h"

extern "C" {

Image_ErrorCode OH_PixelmapNative_ConvertPixelmapNativeFromNapi(napi_env env, napi_value pixelmapNapi,
                                                                OH_PixelmapNative **pixelmapNative) {
    const char *fn = __func__;
    return platform::NativeCall(fn, [&] {
        // The thread is checked before the JavaScript value is touched, since Node-API calls must
        // be made on the env's own thread.
        if (pixelmapNative == nullptr || !platform::OnJsThread(env, fn)) {
            return IMAGE_BAD_PARAMETER;
        }
        platform::PixelStoreRef store = platform::UnwrapPixelStore(env, pixelmapNapi);
        if (store == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        // The new handle shares the store, so writes through it change the JavaScript map's pixels
        // too. It holds its own reference, which keeps the pixels after the JavaScript object is
        // gone, and the caller ends it with OH_PixelmapNative_Release.
        OH_PixelmapNative *handle = new (std::nothrow) OH_PixelmapNative{std::move(store)};
        if (handle == nullptr) {
            return IMAGE_ALLOC_FAILED;
        }
        *pixelmapNative = handle;
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_PixelmapNative_ConvertPixelmapNativeToNapi(napi_env env, OH_PixelmapNative *pixelmapNative,
                                                              napi_value *pixelmapNapi) {
    const char *fn = __func__;
    return platform::NativeCall(fn, [&] {
        if (pixelmapNative == nullptr || pixelmapNative->store == nullptr || pixelmapNapi == nullptr ||
            !platform::OnJsThread(env, fn)) {
            return IMAGE_BAD_PARAMETER;
        }
        // Passes a further reference to the same store; the native handle stays the caller's and
        // must still be released. Converting twice wraps one store in two calls, with no copy of
        // the pixels.
        napi_value object = platform::WrapPixelStore(env, pixelmapNative->store);
        if (object == nullptr) {
            return IMAGE_ALLOC_FAILED;
        }
        *pixelmapNapi = object;
        return IMAGE_SUCCESS;
    });
}

}  // extern "C"
