/*
 * Converts pixel maps between JavaScript values and native records. Inbound, the native handle is
 * taken from the value and stored with its shape in a PixelMapRes. Outbound takes two steps in a
 * fixed order: ConvertToNapiValue copies the picture without touching the JavaScript engine, then
 * ConvertToNapiValueInner wraps that copy as a JavaScript value. The CreateNativePixelMapInfo
 * passed between them owns the copy until the wrapping succeeds.
 */
#include "napi/pixel_map_napi.h"

#include <multimedia/image_framework/image/pixelmap_native.h>
#include <unistd.h>

#include "logging/kvt_log.h"
#include "napi/index.h"
#include "pixels/ai_editor_base.h"

namespace {

struct ImageInfoDeleter {
    void operator()(OH_Pixelmap_ImageInfo *info) const { OH_PixelmapImageInfo_Release(info); }
};

}  // namespace

std::shared_ptr<PixelMapRes> CreatePixelMapResFromPixelMapNapi(napi_value value, int32_t *format) {
    OH_PixelmapNative *native = nullptr;
    if (OH_PixelmapNative_ConvertPixelmapNativeFromNapi(g_napiEnv, value, &native) != IMAGE_SUCCESS ||
        native == nullptr) {
        return nullptr;
    }
    auto res = std::make_shared<PixelMapRes>();
    // The record takes the handle before the next call can fail, so each early return below
    // releases it through ~PixelMapRes.
    res->pixelMap = native;
    OH_Pixelmap_ImageInfo *raw = nullptr;
    if (OH_PixelmapImageInfo_Create(&raw) != IMAGE_SUCCESS) {
        return nullptr;
    }
    std::unique_ptr<OH_Pixelmap_ImageInfo, ImageInfoDeleter> info(raw);
    if (OH_PixelmapNative_GetImageInfo(native, info.get()) != IMAGE_SUCCESS ||
        OH_PixelmapImageInfo_GetWidth(info.get(), &res->width) != IMAGE_SUCCESS ||
        OH_PixelmapImageInfo_GetHeight(info.get(), &res->height) != IMAGE_SUCCESS ||
        OH_PixelmapImageInfo_GetPixelFormat(info.get(), &res->pixelFormat) != IMAGE_SUCCESS ||
        OH_PixelmapImageInfo_GetRowStride(info.get(), &res->rowStride) != IMAGE_SUCCESS) {
        return nullptr;
    }
    // Written only once every read has succeeded; after a failure the caller's variable is
    // unchanged.
    if (format != nullptr) {
        *format = res->pixelFormat;
    }
    KVT_LOGI("[AiEditorBase] CreatePixelMapResFromPixelMapNapi succeed[%p]!", static_cast<void *>(res.get()));
    return res;
}

std::shared_ptr<CreateNativePixelMapInfo> ConvertToNapiValue(const PixelMapRes *res, int32_t expectedFormat) {
    if (res == nullptr || res->pixelMap == nullptr) {
        return nullptr;
    }
    // Zero switches the check off. On a mismatch the copy still keeps the source's format.
    if (expectedFormat != 0 && expectedFormat != res->pixelFormat) {
        KVT_LOGW("[AiEditorBase] Different pixel format[%d != %d]", expectedFormat, res->pixelFormat);
    }
    std::shared_ptr<PixelMapRes> copy = AiEditorBase::CreatePixelMapResFromPixelMap(*res);
    if (copy == nullptr) {
        KVT_LOGE("[AiEditor] Failed to CreatePixelMapResFromPixelMap");
        return nullptr;
    }
    auto info = std::make_shared<CreateNativePixelMapInfo>();
    info->width = copy->width;
    info->height = copy->height;
    // Moved last, since the two lines above still read through `copy`.
    info->copy = std::move(copy);
    return info;
}

napi_value ConvertToNapiValueInner(napi_env env, CreateNativePixelMapInfo &info) {
    // The thread ids are logged, not compared: running on the right thread is up to the caller.
    KVT_LOGI("[AiEditor] thisThreadId = %d, g_mainThreadId = %d", static_cast<int32_t>(gettid()),
             static_cast<int32_t>(g_mainThreadId));
    info.env = env;
    // On failure a copy that exists stays in `info` and is released along with it.
    if (info.copy == nullptr ||
        OH_PixelmapNative_ConvertPixelmapNativeToNapi(env, info.copy->pixelMap, &info.result) != IMAGE_SUCCESS) {
        KVT_LOGE("[AiEditorBase] Failed to OH_PixelmapNative_ConvertPixelmapNativeToNapi!");
        return nullptr;
    }
    // The JavaScript pixel map holds its own reference to the pixels.
    info.copy.reset();
    KVT_LOGI("[AiEditorBase] ConVertNativePixelMapInner succeed");
    KVT_LOGI("[AiEditorBase] ConvertToNapiValue finish");
    return info.result;
}
