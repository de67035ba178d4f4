// Pixel-map tools: look at a pixel map through both native interfaces, and hold native handles the way
// module code does, to test lifetimes from JavaScript.
#include <multimedia/image_framework/image/pixelmap_native.h>
#include <multimedia/image_framework/image_pixel_map_mdk.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "addon_args.h"
#include "pixel/pixel_map_js.h"
#include "platform/testing.h"
#include "registry.h"
#include "testkit_areas.h"

namespace testkit {
namespace {

// Handles held by the kit, released by releaseHeld or the next reset.
struct Held {
    // Guards both fields below. Native handles are released after it is dropped, not under it.
    std::mutex mutex;
    // Each entry owns one native handle, which must be released exactly once, by whoever takes it
    // out of the map.
    std::map<uint32_t, OH_PixelmapNative *> handles;
    // Starts at 1 so that 0 is never handed out; HeldHandle uses 0 to stand for a value that can't
    // be an id.
    uint32_t nextId = 1;
};

// Created on first use and deliberately not deleted, so it has no destructor to run at process
// exit and stays usable for callbacks that come late in shutdown.
Held &HeldState() {
    static Held *held = new Held;
    return *held;
}

// Swaps the map out under the lock and releases the handles after it, so no native release runs
// while the mutex is held.
void ReleaseAllHeld() {
    std::map<uint32_t, OH_PixelmapNative *> handles;
    {
        Held &held = HeldState();
        std::lock_guard<std::mutex> lock(held.mutex);
        handles.swap(held.handles);
        // Ids start over after a reset, so an id that a script kept from before may come to name a
        // different handle.
        held.nextId = 1;
    }
    for (auto &entry : handles) {
        OH_PixelmapNative_Release(entry.second);
    }
}

// Adds the hook at the first hold and not again, however many maps are held. Without the flag each
// hold would add ReleaseAllHeld once more.
void RegisterResetOnce() {
    static std::once_flag once;
    std::call_once(once, [] { platform::AddResetHook(ReleaseAllHeld); });
}

size_t StoredBytes(uint32_t rowStride, uint32_t height, int32_t format) {
    // Widening rowStride first makes the product a size_t, where 65536 times 65536 would wrap to 0
    // in 32 bits. Formats 8 and 9 add half as much again for chroma: a stride of 640 and a height
    // of 480 give 307200 bytes, or 460800 for those two.
    size_t bytes = size_t{rowStride} * height;
    return format == 8 || format == 9 ? bytes * 3 / 2 : bytes;
}

// The stored bytes of a native handle as a new ArrayBuffer; nullptr with an Error thrown.
napi_value ReadAll(napi_env env, OH_PixelmapNative *handle, const char *step) {
    OH_Pixelmap_ImageInfo *info = nullptr;
    uint32_t stride = 0;
    uint32_t height = 0;
    int32_t format = 0;
    if (OH_PixelmapImageInfo_Create(&info) != IMAGE_SUCCESS) {
        addon::ThrowError(env, std::string(step) + ": OH_PixelmapImageInfo_Create failed");
        return nullptr;
    }
    // The code is kept and tested only after the info object is released, so both outcomes free
    // it. If the call failed, the values fetched in between are not used.
    const Image_ErrorCode code = OH_PixelmapNative_GetImageInfo(handle, info);
    OH_PixelmapImageInfo_GetRowStride(info, &stride);
    OH_PixelmapImageInfo_GetHeight(info, &height);
    OH_PixelmapImageInfo_GetPixelFormat(info, &format);
    OH_PixelmapImageInfo_Release(info);
    if (code != IMAGE_SUCCESS) {
        addon::ThrowError(env,
                          std::string(step) + ": OH_PixelmapNative_GetImageInfo failed with " + std::to_string(code));
        return nullptr;
    }
    size_t size = StoredBytes(stride, height, format);
    void *data = nullptr;
    napi_value buffer = nullptr;
    if (napi_create_arraybuffer(env, size, &data, &buffer) != napi_ok) {
        return nullptr;
    }
    // Reads straight into the ArrayBuffer's memory, which has to be sized beforehand; that is why
    // the stride, height and format are fetched first.
    const Image_ErrorCode read = OH_PixelmapNative_ReadPixels(handle, static_cast<uint8_t *>(data), &size);
    if (read != IMAGE_SUCCESS) {
        addon::ThrowError(env,
                          std::string(step) + ": OH_PixelmapNative_ReadPixels failed with " + std::to_string(read));
        return nullptr;
    }
    return buffer;
}

// Describes the map through the older native interface. The handle obtained here is not released
// in this function and counts in the refs that InspectPixelMap reports.
napi_value OldInfo(napi_env env, napi_value pixelMap) {
    NativePixelMap *native = OH_PixelMap_InitNativePixelMap(env, pixelMap);
    OhosPixelMapInfos infos{};
    if (native == nullptr) {
        addon::ThrowExpected(env, "a live pixel map", "pixelMap", pixelMap);
        return nullptr;
    }
    const int32_t code = OH_PixelMap_GetImageInfo(native, &infos);
    if (code != IMAGE_RESULT_SUCCESS) {
        addon::ThrowError(env, "inspectPixelMap: OH_PixelMap_GetImageInfo failed with " + std::to_string(code));
        return nullptr;
    }
    napi_value old = addon::MakeObject(env);
    // Unsigned 32-bit values go out as doubles, since a value above 2147483647 would not fit
    // MakeInt32.
    addon::SetNamed(env, old, "width", addon::MakeDouble(env, infos.width));
    addon::SetNamed(env, old, "height", addon::MakeDouble(env, infos.height));
    addon::SetNamed(env, old, "rowSize", addon::MakeDouble(env, infos.rowSize));
    addon::SetNamed(env, old, "pixelFormat", addon::MakeInt32(env, infos.pixelFormat));
    return old;
}

// Gives the same kind of description through the newer interface, so that a test can compare the
// two. Unlike the older one it also reports the alpha type.
napi_value NativeInfo(napi_env env, OH_PixelmapNative *handle) {
    OH_Pixelmap_ImageInfo *info = nullptr;
    if (OH_PixelmapImageInfo_Create(&info) != IMAGE_SUCCESS) {
        addon::ThrowError(env, "inspectPixelMap: OH_PixelmapImageInfo_Create failed");
        return nullptr;
    }
    uint32_t width = 0, height = 0, stride = 0;
    int32_t format = 0, alphaType = 0;
    const Image_ErrorCode code = OH_PixelmapNative_GetImageInfo(handle, info);
    OH_PixelmapImageInfo_GetWidth(info, &width);
    OH_PixelmapImageInfo_GetHeight(info, &height);
    OH_PixelmapImageInfo_GetRowStride(info, &stride);
    OH_PixelmapImageInfo_GetPixelFormat(info, &format);
    OH_PixelmapImageInfo_GetAlphaType(info, &alphaType);
    OH_PixelmapImageInfo_Release(info);
    if (code != IMAGE_SUCCESS) {
        addon::ThrowError(env, "inspectPixelMap: OH_PixelmapNative_GetImageInfo failed with " + std::to_string(code));
        return nullptr;
    }
    napi_value native = addon::MakeObject(env);
    addon::SetNamed(env, native, "width", addon::MakeDouble(env, width));
    addon::SetNamed(env, native, "height", addon::MakeDouble(env, height));
    addon::SetNamed(env, native, "rowStride", addon::MakeDouble(env, stride));
    addon::SetNamed(env, native, "pixelFormat", addon::MakeInt32(env, format));
    addon::SetNamed(env, native, "alphaType", addon::MakeInt32(env, alphaType));
    return native;
}

// {old, native, pixels, refs, locks}. refs counts the handles holding the store: the JavaScript object,
// its old handle once made (inspecting makes it), and every native handle.
napi_value InspectPixelMap(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 1);
    // Comes first because it also checks the argument: a value that is not a live pixel map gets
    // its TypeError here, before a native handle exists that would need releasing.
    napi_value old = OldInfo(env, args[0]);
    if (old == nullptr) {
        return nullptr;
    }
    OH_PixelmapNative *handle = nullptr;
    const Image_ErrorCode code = OH_PixelmapNative_ConvertPixelmapNativeFromNapi(env, args[0], &handle);
    if (code != IMAGE_SUCCESS) {
        addon::ThrowError(env, "inspectPixelMap: OH_PixelmapNative_ConvertPixelmapNativeFromNapi failed with " +
                                   std::to_string(code));
        return nullptr;
    }
    napi_value native = NativeInfo(env, handle);
    // ReadAll is skipped when NativeInfo failed, so no further calls are made with its exception
    // pending. The one null check on `pixels` below then covers both failures.
    napi_value pixels = native == nullptr ? nullptr : ReadAll(env, handle, "inspectPixelMap");
    // Released on success and failure alike, and before the references are counted, so this
    // temporary handle does not show up in refs.
    OH_PixelmapNative_Release(handle);
    if (pixels == nullptr) {
        return nullptr;
    }
    platform::PixelStoreRef store = platform::UnwrapPixelStore(env, args[0]);
    int32_t locks = 0;
    {
        // lockCount is read under the store's own mutex, and the lock is dropped before any
        // JavaScript objects are made.
        std::lock_guard<std::mutex> lock(store->metadataMutex);
        locks = store->lockCount;
    }
    napi_value result = addon::MakeObject(env);
    addon::SetNamed(env, result, "old", old);
    addon::SetNamed(env, result, "native", native);
    addon::SetNamed(env, result, "pixels", pixels);
    // One is taken off for the local `store`. With the JavaScript object, its old handle and this
    // local, use_count is 3 and refs is 2; one held handle more makes refs 3.
    addon::SetNamed(env, result, "refs", addon::MakeDouble(env, static_cast<double>(store.use_count() - 1)));
    addon::SetNamed(env, result, "locks", addon::MakeInt32(env, locks));
    return result;
}

napi_value HoldPixelMap(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 1);
    OH_PixelmapNative *handle = nullptr;
    // Nothing is stored until the conversion succeeds, so a failed call uses up no id and leaves
    // nothing to release.
    if (OH_PixelmapNative_ConvertPixelmapNativeFromNapi(env, args[0], &handle) != IMAGE_SUCCESS) {
        addon::ThrowExpected(env, "a live pixel map", "pixelMap", args[0]);
        return nullptr;
    }
    // The hook is in place before the handle is stored, so a reset finds every handle that got
    // into the map.
    RegisterResetOnce();
    Held &held = HeldState();
    uint32_t id = 0;
    {
        std::lock_guard<std::mutex> lock(held.mutex);
        id = held.nextId++;
        held.handles[id] = handle;
    }
    return addon::MakeDouble(env, id);
}

// The held handle named by `value`; nullptr with the TypeError thrown.
OH_PixelmapNative *HeldHandle(napi_env env, napi_value value, bool remove) {
    napi_valuetype type = napi_undefined;
    napi_typeof(env, value, &type);
    // A value that is no usable id leaves this at 0, which is never a key in the map. Wrong types,
    // fractions and unknown ids thus all end in the same TypeError below.
    uint32_t id = 0;
    double number = 0;
    // The range is tested before the cast, because converting a double outside uint32_t's range is
    // undefined behaviour. NaN fails the first comparison, and 2.5 is refused because it casts to
    // 2, which is not equal to it.
    if (type == napi_number && napi_get_value_double(env, value, &number) == napi_ok && number >= 1 &&
        number <= UINT32_MAX && number == static_cast<double>(static_cast<uint32_t>(number))) {
        id = static_cast<uint32_t>(number);
    }
    Held &held = HeldState();
    std::lock_guard<std::mutex> lock(held.mutex);
    auto found = held.handles.find(id);
    if (found == held.handles.end()) {
        addon::ThrowExpected(env, "the id of a held pixel map", "id", value);
        return nullptr;
    }
    OH_PixelmapNative *handle = found->second;
    // Lookup and erase share one lock, so two releases of the same id can't both get the handle.
    // With `remove` the caller takes over ownership; without it the map keeps the handle and the
    // pointer is only borrowed.
    if (remove) {
        held.handles.erase(found);
    }
    return handle;
}

// Leaves the handle in the map, so the same id can be read again until releaseHeld or a reset.
napi_value ReadHeld(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 1);
    OH_PixelmapNative *handle = HeldHandle(env, args[0], false);
    return handle == nullptr ? nullptr : ReadAll(env, handle, "readHeld");
}

napi_value ReleaseHeld(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 1);
    // The id leaves the map before the handle is released, so a later readHeld or releaseHeld with
    // it gets a TypeError instead of a freed handle.
    OH_PixelmapNative *handle = HeldHandle(env, args[0], true);
    if (handle == nullptr) {
        return nullptr;
    }
    OH_PixelmapNative_Release(handle);
    return addon::Undefined(env);
}

}  // namespace

void DefinePixelMapTools(napi_env env, napi_value exports) {
    addon::DefineMethods(env, exports,
                         {
                             {"inspectPixelMap", InspectPixelMap},
                             {"holdPixelMap", HoldPixelMap},
                             {"readHeld", ReadHeld},
                             {"releaseHeld", ReleaseHeld},
                         });
}

}  // namespace testkit
