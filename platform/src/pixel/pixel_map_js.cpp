#include "pixel_map_js.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>

#include "js_values.h"

namespace platform {
namespace {

// libplatform's fixed tag: "platform" "PixelMap" as two words. Every env recognises it.
constexpr napi_type_tag kPixelMapTag = {0x706c6174666f726dULL, 0x506978656c4d6170ULL};

struct PixelMapData {
    PixelStoreRef store;                         // null once released
    std::unique_ptr<NativePixelMap_> oldHandle;  // made at first use, kept until the finaliser
    bool released = false;
    int64_t reportedBytes = 0;  // told to the JavaScript engine as external memory, until release
};

// The engine collects by the size it knows of: a small wrapper holding megabytes of pixels would never
// be collected in time, so the store's bytes are reported on wrap and taken back on release or
// finalisation, as Node's own buffers do.
void ReportBytes(napi_env env, PixelMapData &data, int64_t bytes) {
    int64_t total = 0;
    if (bytes != 0 && napi_adjust_external_memory(env, bytes, &total) == napi_ok) {
        data.reportedBytes += bytes;
    }
}

void TakeBackBytes(napi_env env, PixelMapData &data) { ReportBytes(env, data, -data.reportedBytes); }

// One "PixelMap" class per env; an env's instance data belongs to its module, so it is not used here.
struct Classes {
    std::mutex mutex;
    std::map<napi_env, napi_ref> constructors;
};

Classes &ClassState() {
    static Classes *classes = new Classes;
    return *classes;
}

void ForgetClass(void *arg) {
    napi_env env = static_cast<napi_env>(arg);
    napi_ref ref = nullptr;
    {
        Classes &classes = ClassState();
        std::lock_guard<std::mutex> lock(classes.mutex);
        auto found = classes.constructors.find(env);
        if (found == classes.constructors.end()) {
            return;
        }
        ref = found->second;
        classes.constructors.erase(found);
    }
    napi_delete_reference(env, ref);
}

void FinalizeData(napi_env env, void *data, void *) {
    auto *pixelMap = static_cast<PixelMapData *>(data);
    TakeBackBytes(env, *pixelMap);
    delete pixelMap;
}

PixelMapData *DataOf(napi_env env, napi_value value) {
    napi_valuetype type = napi_undefined;
    if (value == nullptr || napi_typeof(env, value, &type) != napi_ok || type != napi_object) {
        return nullptr;
    }
    bool tagged = false;
    if (napi_check_object_type_tag(env, value, &kPixelMapTag, &tagged) != napi_ok || !tagged) {
        return nullptr;
    }
    void *data = nullptr;
    if (napi_unwrap(env, value, &data) != napi_ok) {
        return nullptr;
    }
    return static_cast<PixelMapData *>(data);
}

// The method's receiver, or nullptr with the exception thrown.
PixelMapData *LiveReceiver(napi_env env, napi_value self, const char *method) {
    PixelMapData *data = DataOf(env, self);
    if (data == nullptr) {
        ThrowExpected(env, "a PixelMap", "this", self);
        return nullptr;
    }
    if (data->released) {
        napi_throw_error(env, nullptr, (std::string(method) + ": the pixel map was released").c_str());
        return nullptr;
    }
    return data;
}

napi_value Receiver(napi_env env, napi_callback_info info, size_t *argc, napi_value *argv) {
    napi_value self = nullptr;
    napi_get_cb_info(env, info, argc, argv, &self, nullptr);
    return self;
}

napi_value Int32(napi_env env, int32_t value) {
    napi_value result = nullptr;
    napi_create_int32(env, value, &result);
    return result;
}

napi_value Undefined(napi_env env) {
    napi_value result = nullptr;
    napi_get_undefined(env, &result);
    return result;
}

napi_value GetImageInfo(napi_env env, napi_callback_info info) {
    PixelMapData *data = LiveReceiver(env, Receiver(env, info, nullptr, nullptr), "getImageInfo");
    if (data == nullptr) {
        return nullptr;
    }
    PixelStore &store = *data->store;
    int32_t width, height, format, alphaType;
    uint32_t stride;
    {
        std::lock_guard<std::mutex> lock(store.metadataMutex);
        width = store.width;
        height = store.height;
        format = store.format;
        alphaType = store.alphaType;
        stride = store.rowStride;
    }
    napi_value result = nullptr;
    napi_value size = nullptr;
    napi_value strideValue = nullptr;
    napi_create_object(env, &result);
    napi_create_object(env, &size);
    napi_set_named_property(env, size, "width", Int32(env, width));
    napi_set_named_property(env, size, "height", Int32(env, height));
    napi_set_named_property(env, result, "size", size);
    napi_set_named_property(env, result, "pixelFormat", Int32(env, format));
    napi_set_named_property(env, result, "alphaType", Int32(env, alphaType));
    napi_create_uint32(env, stride, &strideValue);
    napi_set_named_property(env, result, "stride", strideValue);
    return result;
}

// Copies the store into tight rows: the Y plane and the chroma rows of NV21/NV12 each lose their padding.
void CopyTightRows(const PixelStore &store, uint8_t *dst) {
    const size_t row = TightStride(store.format, store.width);
    size_t rows = static_cast<size_t>(store.height);
    if (BytesPerPixel(store.format) == 0) {
        rows += rows / 2;
    }
    const uint8_t *src = store.bytes.get();
    if (row == store.rowStride) {
        std::memcpy(dst, src, row * rows);
        return;
    }
    for (size_t y = 0; y < rows; ++y) {
        std::memcpy(dst + y * row, src + y * store.rowStride, row);
    }
}

napi_value ReadPixelsToBuffer(napi_env env, napi_callback_info info) {
    size_t argc = 1;
    napi_value buffer = nullptr;
    napi_value self = Receiver(env, info, &argc, &buffer);
    PixelMapData *data = LiveReceiver(env, self, "readPixelsToBuffer");
    if (data == nullptr) {
        return nullptr;
    }
    if (argc < 1) {
        buffer = Undefined(env);
    }
    uint8_t *bytes = nullptr;
    size_t length = 0;
    if (!JsBufferBytes(env, buffer, &bytes, &length)) {
        ThrowExpected(env, "an ArrayBuffer or typed array", "buffer", buffer);
        return nullptr;
    }
    PixelStore &store = *data->store;
    std::lock_guard<std::mutex> lock(store.metadataMutex);
    const size_t needed = TightByteCount(store.format, store.width, store.height);
    if (length < needed) {
        const std::string message = "readPixelsToBuffer: the buffer holds " + std::to_string(length) +
                                    " bytes but the pixel map needs " + std::to_string(needed);
        napi_throw_range_error(env, nullptr, message.c_str());
        return nullptr;
    }
    CopyTightRows(store, bytes);
    return Undefined(env);
}

napi_value Release(napi_env env, napi_callback_info info) {
    napi_value self = Receiver(env, info, nullptr, nullptr);
    PixelMapData *data = DataOf(env, self);
    if (data == nullptr) {
        ThrowExpected(env, "a PixelMap", "this", self);
        return nullptr;
    }
    if (data->released) {
        napi_throw_error(env, nullptr, "release: the pixel map was already released");
        return nullptr;
    }
    data->released = true;
    data->store.reset();
    TakeBackBytes(env, *data);
    return Undefined(env);
}

napi_value Construct(napi_env env, napi_callback_info info) { return Receiver(env, info, nullptr, nullptr); }

napi_value PixelMapClass(napi_env env) {
    Classes &classes = ClassState();
    napi_ref ref = nullptr;
    {
        std::lock_guard<std::mutex> lock(classes.mutex);
        auto found = classes.constructors.find(env);
        if (found != classes.constructors.end()) {
            ref = found->second;
        }
    }
    napi_value constructor = nullptr;
    if (ref != nullptr) {
        napi_get_reference_value(env, ref, &constructor);
        return constructor;
    }
    const napi_property_descriptor methods[] = {
        {"getImageInfo", nullptr, GetImageInfo, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"readPixelsToBuffer", nullptr, ReadPixelsToBuffer, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"release", nullptr, Release, nullptr, nullptr, nullptr, napi_default, nullptr},
    };
    if (napi_define_class(env, "PixelMap", NAPI_AUTO_LENGTH, Construct, nullptr, 3, methods, &constructor) != napi_ok ||
        napi_create_reference(env, constructor, 1, &ref) != napi_ok) {
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(classes.mutex);
        classes.constructors[env] = ref;
    }
    napi_add_env_cleanup_hook(env, ForgetClass, env);
    return constructor;
}

}  // namespace

napi_value WrapPixelStore(napi_env env, PixelStoreRef store) {
    if (env == nullptr || store == nullptr) {
        return nullptr;
    }
    napi_value constructor = PixelMapClass(env);
    napi_value object = nullptr;
    if (constructor == nullptr || napi_new_instance(env, constructor, 0, nullptr, &object) != napi_ok ||
        napi_type_tag_object(env, object, &kPixelMapTag) != napi_ok) {
        return nullptr;
    }
    PixelMapData *data = new (std::nothrow) PixelMapData;
    if (data == nullptr) {
        return nullptr;
    }
    const size_t bytes = store->byteCount;
    data->store = std::move(store);
    if (napi_wrap(env, object, data, FinalizeData, nullptr, nullptr) != napi_ok) {
        delete data;
        return nullptr;
    }
    // The finaliser owns `data` now.
    ReportBytes(env, *data, static_cast<int64_t>(bytes));
    return object;
}

PixelStoreRef UnwrapPixelStore(napi_env env, napi_value value) {
    PixelMapData *data = DataOf(env, value);
    if (data == nullptr || data->released) {
        return nullptr;
    }
    return data->store;
}

NativePixelMap_ *CachedOldHandle(napi_env env, napi_value value) {
    PixelMapData *data = DataOf(env, value);
    if (data == nullptr || data->released) {
        return nullptr;
    }
    if (data->oldHandle == nullptr) {
        data->oldHandle.reset(new (std::nothrow) NativePixelMap_{data->store});
    }
    return data->oldHandle.get();
}

}  // namespace platform
