// Pixel maps across the JavaScript boundary: a JavaScript pixel map into a resource, and a resource back
// into a new JavaScript pixel map (copied off the JavaScript thread, wrapped on it).
#ifndef OUTFILL_NAPI_PIXEL_MAP_NAPI_H
#define OUTFILL_NAPI_PIXEL_MAP_NAPI_H

#include <napi/native_api.h>

#include <cstdint>
#include <memory>

#include "outfill_records.h"

// One conversion: the copy to hand to JavaScript and, once made, its JavaScript value.
struct CreateNativePixelMapInfo {
    napi_env env = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    std::shared_ptr<PixelMapRes> copy;  // owns the native handle until the value is made
    napi_value result = nullptr;
};

// The JavaScript pixel map as a resource (through g_napiEnv); its format goes to *format. Null on failure.
std::shared_ptr<PixelMapRes> CreatePixelMapResFromPixelMapNapi(napi_value value, int32_t *format);
// Copies the picture for delivery (any thread); null for no picture or a failed copy. A non-zero
// `expectedFormat` that differs is only logged.
std::shared_ptr<CreateNativePixelMapInfo> ConvertToNapiValue(const PixelMapRes *res, int32_t expectedFormat);
// On the JavaScript thread: the copy as a new JavaScript pixel map, null on failure.
napi_value ConvertToNapiValueInner(napi_env env, CreateNativePixelMapInfo &info);

#endif
