// Test-only addon over the module's readers and builders, for node --test; never linked by a module.
//
//   readLayout(object, deviceType)            -> the InputConfig as an object (primary, folded, landscape)
//   parseRectInfo(object)                     -> {ok, info}
//   basicInt(object, name)                    -> {ok, value}
//   cacheVideoSetValue(target, srcPath, areas)    fills target (areas: three {x, y, width, height})
//   bigFoldBuildParams(target, areas, videoTime, lockBeginFps) -> code, fills target
//   padJsonScript(first, second, areas, frameRate)             fills first.base/land, second.base/land
//   eachVideoInfo(width, height, src, videoTime) -> object
//   storyData({id, staticFrame, startFrame, endFrame, duration, isStaticUnfold}) -> object
//   napiChar2String(value)                    -> string
//   getContext(...)                           -> the plug-in's context getter
//   readModelFile(resourceManager, name)      -> Uint8Array or null
//   matToPixelMap(bytes, width, height, channels, crop)   -> {status, pixelMap}
//   setRgbaDataToNapi(object, {name: {data, width, height, channels}}, crop) -> status
// (crop: {x, y, width, height}; bytes: a Uint8Array or ArrayBuffer of rows x cols x channels)
#include <napi/native_api.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "common/napi/call_guard.h"
#include "common/napi/napi_read.h"
#include "common/napi/napi_write.h"
#include "dollyrig/core/files/dollyrig_files.h"
#include "dollyrig/module/layout_readers.h"
#include "dollyrig/module/pixel_map_conversion.h"
#include "dollyrig/module/video_result_builders.h"
#include "dollyrig/module/xcomponent/plugin_manager.h"

namespace {

using DOLLYRIG_UTILS::AestheticRect;
using DOLLYRIG_UTILS::DollyrigRectInfo;
using DOLLYRIG_UTILS::InputConfig;

// The array length is deduced, so declaring napi_value args[2] in a callback is what makes it
// fetch two arguments. Arguments past N are dropped, and ones the script left out read as
// undefined.
template <size_t N>
void Args(napi_env env, napi_callback_info info, napi_value (&args)[N]) {
    size_t argc = N;
    // Every slot gets a valid undefined handle first, so a failed napi_get_cb_info leaves
    // undefined values and not indeterminate pointers.
    for (napi_value &arg : args) {
        napi_get_undefined(env, &arg);
    }
    napi_get_cb_info(env, info, &argc, args, nullptr, nullptr);
}

// Falls back to 0 when the property cannot be fetched, as when object is itself undefined, so
// callers need no check of their own.
int32_t IntOf(napi_env env, napi_value object, const char *name) {
    napi_value value = nullptr;
    int32_t number = 0;
    if (napi_get_named_property(env, object, name, &value) == napi_ok) {
        napi_common::ReadInt32(env, value, &number);
    }
    return number;
}

void SetInt(napi_env env, napi_value object, const char *name, int32_t value) {
    napi_value made = nullptr;
    napi_common::MakeInt32(env, value, &made);
    napi_common::SetNamed(env, object, name, made);
}

// The keys in this table are the names scripts read. A field added to DollyrigRectInfo stays
// invisible to them until it gets a row here.
napi_value InfoObject(napi_env env, const DollyrigRectInfo &info) {
    napi_value object = nullptr;
    napi_common::MakeObject(env, &object);
    const struct {
        const char *name;
        int32_t value;
    } fields[] = {{"rectX", info.rectX},
                  {"rectY", info.rectY},
                  {"rectW", info.rectW},
                  {"rectH", info.rectH},
                  {"expandWidth", info.expandWidth},
                  {"expandHeight", info.expandHeight},
                  {"windowWidth", info.windowWidth},
                  {"windowHeight", info.windowHeight},
                  {"dollyX", info.dollyX},
                  {"dollyY", info.dollyY},
                  {"type", info.type}};
    for (const auto &field : fields) {
        SetInt(env, object, field.name, field.value);
    }
    return object;
}

// Three areas from an array of {x, y, width, height}; missing entries stay zero.
void ReadAreas(napi_env env, napi_value array, AestheticRect (&areas)[3]) {
    // The bound is the size of areas, not the script's array length: elements past the third are
    // ignored, and a shorter array yields undefined elements that the type check below turns away.
    for (uint32_t i = 0; i < 3; ++i) {
        napi_value entry = nullptr;
        napi_valuetype type = napi_undefined;
        if (napi_get_element(env, array, i, &entry) != napi_ok || napi_typeof(env, entry, &type) != napi_ok ||
            type != napi_object) {
            // Skipping keeps the index, so entries never shift: [a, null, c] fills areas[0] and
            // areas[2] and leaves areas[1] as the caller made it.
            continue;
        }
        areas[i] = AestheticRect{IntOf(env, entry, "x"), IntOf(env, entry, "y"), IntOf(env, entry, "width"),
                                 IntOf(env, entry, "height")};
    }
}

napi_value Undefined(napi_env env) {
    napi_value value = nullptr;
    napi_get_undefined(env, &value);
    return value;
}

// Runs both layout readers over one InputConfig and copies the outcome into a flat object for the
// base values, with a nested object for each of the three rectangles.
napi_value ReadLayout(napi_env env, napi_callback_info info) {
    napi_value args[2];
    Args(env, info, args);
    InputConfig config;
    const int32_t type = DOLLYRIG_UTILS::GetInputParam(env, args[1]);
    // Both readers write to the same config, so the order matters: the second starts from what the
    // first left, and where they touch the same field the later call decides. The device type goes
    // to the second reader only.
    DOLLYRIG_UTILS::GetInputConfig(env, args[0], config);
    DOLLYRIG_UTILS::GetInputTotalConfig(env, args[0], config, type);
    napi_value result = nullptr;
    napi_common::MakeObject(env, &result);
    const struct {
        const char *name;
        int32_t value;
    } base[] = {{"baseX", config.baseX},
                {"baseY", config.baseY},
                {"baseWidth", config.baseWidth},
                {"baseHeight", config.baseHeight},
                {"windowWidth", config.windowWidth},
                {"windowHeight", config.windowHeight},
                {"dollyX", config.dollyX},
                {"dollyY", config.dollyY}};
    for (const auto &field : base) {
        SetInt(env, result, field.name, field.value);
    }
    napi_common::SetNamed(env, result, "primary", InfoObject(env, config.primary));
    napi_common::SetNamed(env, result, "folded", InfoObject(env, config.folded));
    napi_common::SetNamed(env, result, "landscape", InfoObject(env, config.landscape));
    return result;
}

// The info object is returned even when ok is false, so a script can also see what the parser left
// in the struct after a rejected input.
napi_value ParseRectInfo(napi_env env, napi_callback_info info) {
    napi_value args[1];
    Args(env, info, args);
    DollyrigRectInfo parsed;
    const bool ok = DOLLYRIG_UTILS::ParseDollyrigRectInfo(env, args[0], parsed);
    napi_value result = nullptr;
    napi_common::MakeObject(env, &result);
    napi_value okValue = nullptr;
    napi_common::MakeBool(env, ok, &okValue);
    napi_common::SetNamed(env, result, "ok", okValue);
    napi_common::SetNamed(env, result, "info", InfoObject(env, parsed));
    return result;
}

napi_value BasicInt(napi_env env, napi_callback_info info) {
    napi_value args[2];
    Args(env, info, args);
    std::string name;
    napi_common::ReadUtf8(env, args[1], &name);
    // This start value comes back to the script if GetBasicIntProperty fails without writing,
    // which tells an untouched output apart from one that was set to 0.
    int value = -12345;
    const bool ok = DOLLYRIG_UTILS::GetBasicIntProperty(env, args[0], name.c_str(), value);
    napi_value result = nullptr;
    napi_common::MakeObject(env, &result);
    napi_value okValue = nullptr;
    napi_common::MakeBool(env, ok, &okValue);
    napi_common::SetNamed(env, result, "ok", okValue);
    SetInt(env, result, "value", value);
    return result;
}

napi_value CacheVideoSetValue(napi_env env, napi_callback_info info) {
    napi_value args[3];
    Args(env, info, args);
    AestheticRect areas[3];
    ReadAreas(env, args[2], areas);
    // The builder gets the address of the handle. The script sees changes made to the target
    // object itself, but not a replaced handle, because this callback returns undefined and args
    // is local.
    DOLLYRIG_UTILS::CameraMoverCacheVideoSetValue(env, &args[0], args[1], areas);
    return Undefined(env);
}

// Returns the builder's code as the script's result; the built values are to be found on the
// target passed as the first argument.
napi_value BigFoldBuildParams(napi_env env, napi_callback_info info) {
    napi_value args[4];
    Args(env, info, args);
    AestheticRect areas[3];
    ReadAreas(env, args[1], areas);
    const int code = DOLLYRIG_JSONS::CreateBigFoldBuildParams(
        env, args[0], areas, DOLLYRIG_UTILS::GetInputParam(env, args[2]), DOLLYRIG_UTILS::GetInputParam(env, args[3]));
    napi_value result = nullptr;
    napi_common::MakeInt32(env, code, &result);
    return result;
}

napi_value PadJsonScript(napi_env env, napi_callback_info info) {
    napi_value args[4];
    Args(env, info, args);
    AestheticRect areas[3];
    ReadAreas(env, args[2], areas);
    // The builder takes its targets as one array, and the position tells them apart: index 0 is
    // the script's first object and index 1 its second.
    napi_value objects[2] = {args[0], args[1]};
    DOLLYRIG_JSONS::BuildPadJsonScript(env, objects, areas, DOLLYRIG_UTILS::GetInputParam(env, args[3]));
    return Undefined(env);
}

napi_value EachVideoInfo(napi_env env, napi_callback_info info) {
    napi_value args[4];
    Args(env, info, args);
    std::string src;
    napi_common::ReadUtf8(env, args[2], &src);
    // The builder has to set this handle. If it leaves it null, the null return reaches the script
    // as undefined.
    napi_value result = nullptr;
    // The braced pair is positional, width before height, matching the script's first two
    // arguments.
    DOLLYRIG_JSONS::SetEachVideoInfo(
        env, result, {DOLLYRIG_UTILS::GetInputParam(env, args[0]), DOLLYRIG_UTILS::GetInputParam(env, args[1])}, src,
        DOLLYRIG_UTILS::GetInputParam(env, args[3]));
    return result;
}

napi_value StoryData(napi_env env, napi_callback_info info) {
    napi_value args[1];
    Args(env, info, args);
    // The braces fill the struct by position. The five numbers share one type, so a changed member
    // order would compile and silently swap them. The closing false stands until the flag is read
    // below.
    DOLLYRIG_JSONS::BigFoldStoryInfo story{IntOf(env, args[0], "id"),         IntOf(env, args[0], "staticFrame"),
                                           IntOf(env, args[0], "startFrame"), IntOf(env, args[0], "endFrame"),
                                           IntOf(env, args[0], "duration"),   false};
    napi_value unfold = nullptr;
    // A missing property still gives napi_ok with an undefined value, so this status does not show
    // that the flag was supplied; ReadBool has to deal with the undefined case.
    if (napi_get_named_property(env, args[0], "isStaticUnfold", &unfold) == napi_ok) {
        napi_common::ReadBool(env, unfold, &story.isStaticUnfold);
    }
    napi_value result = nullptr;
    DOLLYRIG_JSONS::SetBigFoldStoryData(env, story, result);
    return result;
}

// Sends the text from script to std::string and back again, so a script can compare what it passed
// with what the conversion kept.
napi_value NapiChar2String(napi_env env, napi_callback_info info) {
    napi_value args[1];
    Args(env, info, args);
    napi_value result = nullptr;
    napi_common::MakeUtf8(env, DOLLYRIG_UTILS::NapiChar2String(env, args[0]), &result);
    return result;
}

napi_value ReadModelFile(napi_env env, napi_callback_info info) {
    napi_value args[2];
    Args(env, info, args);
    std::string name;
    napi_common::ReadUtf8(env, args[1], &name);
    // The native manager is made from the script's resource manager for this one read, and is
    // owned here until the release below.
    NativeResourceManager *manager = OH_ResourceManager_InitNativeResourceManager(env, args[0]);
    size_t size = 0;
    void *buffer = DOLLYRIG_UTILS::ReadModelFile(manager, name, &size);
    // Released before the result is examined, so the null exit and the normal exit both give it
    // back. The code below relies on buffer outliving the manager.
    OH_ResourceManager_ReleaseNativeResourceManager(manager);
    napi_value result = nullptr;
    if (buffer == nullptr) {
        napi_get_null(env, &result);
        return result;
    }
    void *bytes = nullptr;
    napi_value arrayBuffer = nullptr;
    // The engine owns this new storage. The file is copied into it so that the native buffer can
    // be freed at once, without tying it to the script object's lifetime.
    napi_create_arraybuffer(env, size, &bytes, &arrayBuffer);
    std::memcpy(bytes, buffer, size);
    // Must follow the copy, since it frees the source. It takes the pointer's address, and buffer
    // is not used again afterwards.
    DOLLYRIG_UTILS::DestroyModelBuffer(&buffer);
    napi_create_typedarray(env, napi_uint8_array, size, arrayBuffer, 0, &result);
    return result;
}

// An omitted crop arrives as undefined, for which IntOf gives 0 four times, so the conversion
// receives {0, 0, 0, 0} and decides what that means.
AestheticRect CropOf(napi_env env, napi_value object) {
    return AestheticRect{IntOf(env, object, "x"), IntOf(env, object, "y"), IntOf(env, object, "width"),
                         IntOf(env, object, "height")};
}

// A matrix holding a copy of the bytes (typed array or array buffer); throws when they are too few.
OHOS::Media::Camera::Mat<unsigned char> MatOf(napi_env env, napi_value bytes, napi_value widthValue,
                                              napi_value heightValue, napi_value channelsValue) {
    using OHOS::Media::Camera::ImageFormat;
    // If bytes is neither a typed array nor an array buffer, the fetch below fails and these stay
    // null and 0. The length check then throws for an image of positive size.
    void *data = nullptr;
    size_t length = 0;
    bool isTyped = false;
    napi_is_typedarray(env, bytes, &isTyped);
    if (isTyped) {
        napi_typedarray_type type;
        napi_value buffer = nullptr;
        size_t offset = 0;
        // The returned data pointer already includes the view's byte offset, so offset must not be
        // added again. The length counts elements, which equals bytes for a Uint8Array.
        napi_get_typedarray_info(env, bytes, &type, &length, &data, &buffer, &offset);
    } else {
        napi_get_arraybuffer_info(env, bytes, &data, &length);
    }
    const int32_t width = DOLLYRIG_UTILS::GetInputParam(env, widthValue);
    const int32_t height = DOLLYRIG_UTILS::GetInputParam(env, heightValue);
    const int32_t channels = DOLLYRIG_UTILS::GetInputParam(env, channelsValue);
    // Any count other than 4 or 1 is labelled BGR, while Create still receives the count itself.
    const ImageFormat format = channels == 4   ? OHOS::Media::Camera::FORMAT_RGBA
                               : channels == 1 ? OHOS::Media::Camera::FORMAT_GRAY
                                               : OHOS::Media::Camera::FORMAT_BGR;
    OHOS::Media::Camera::Mat<unsigned char> image;
    // Comes before the length check, so a script can ask for the empty image without supplying
    // bytes. It also ensures that the factors multiplied below are positive.
    if (width <= 0 || height <= 0 || channels <= 0) {
        return image;  // the empty image, as the module may hand one over
    }
    // The cast comes first so that the whole product is computed as size_t: 4 wide, 3 high and 4
    // channels need 48 bytes. Longer input is accepted and its tail ignored. Too short an input
    // throws before Create allocates; a nonzero result from Create throws as well. Note that
    // Create takes rows first, so height precedes width.
    if (length < static_cast<size_t>(width) * height * channels || image.Create(height, width, channels, format) != 0) {
        throw std::runtime_error("matToPixelMap: the bytes do not hold the image");
    }
    // Values are one byte each, so the value count is also the byte count. The matrix no longer
    // depends on the script's buffer after this.
    std::memcpy(image.data, data, image.ValueCount());
    return image;
}

napi_value MatToPixelMap(napi_env env, napi_callback_info info) {
    napi_value args[5];
    Args(env, info, args);
    OHOS::Media::Camera::Mat<unsigned char> image = MatOf(env, args[0], args[1], args[2], args[3]);
    napi_value pixelMap = nullptr;
    const int status = NAPI_DOLLYRIG::MatToPixelMap(env, image, &pixelMap, CropOf(env, args[4]));
    napi_value result = nullptr;
    napi_common::MakeObject(env, &result);
    SetInt(env, result, "status", status);
    // A null handle is not a valid property value, so a conversion that made no pixel map is
    // reported as undefined beside its status.
    napi_common::SetNamed(env, result, "pixelMap", pixelMap != nullptr ? pixelMap : Undefined(env));
    return result;
}

napi_value SetRgbaDataToNapi(napi_env env, napi_callback_info info) {
    napi_value args[3];
    Args(env, info, args);
    // The map keeps the images sorted by name, so the order in which the script listed them is
    // lost: {b, a} is held as a, then b.
    std::map<std::string, OHOS::Media::Camera::Mat<unsigned char>> images;
    napi_value names = nullptr;
    uint32_t count = 0;
    napi_get_property_names(env, args[1], &names);
    napi_get_array_length(env, names, &count);
    for (uint32_t i = 0; i < count; ++i) {
        napi_value name = nullptr;
        napi_value entry = nullptr;
        std::string key;
        napi_get_element(env, names, i, &name);
        napi_common::ReadUtf8(env, name, &key);
        // The original name handle is used for the lookup; the UTF-8 copy serves only as the map
        // key.
        napi_get_property(env, args[1], name, &entry);
        napi_value fields[4];
        // This order must match the parameters of MatOf, to which the four values are passed by
        // index.
        const char *fieldNames[4] = {"data", "width", "height", "channels"};
        for (int f = 0; f < 4; ++f) {
            napi_get_named_property(env, entry, fieldNames[f], &fields[f]);
        }
        // MatOf may throw here, which ends the call before the target object has been handed to
        // the module, so one bad image means none are set.
        images[key] = MatOf(env, fields[0], fields[1], fields[2], fields[3]);
    }
    const int status = NAPI_DOLLYRIG::SetRgbaDataToNapi(env, args[0], images, CropOf(env, args[2]));
    napi_value result = nullptr;
    napi_common::MakeInt32(env, status, &result);
    return result;
}

// The callback is a template argument, so each instantiation is a plain function that fits a
// property descriptor and needs no data pointer. It keeps C++ exceptions, such as the one from
// MatOf, from unwinding into the engine by turning them into script errors.
template <napi_value (*Function)(napi_env, napi_callback_info)>
napi_value Guarded(napi_env env, napi_callback_info info) {
    return napi_common::GuardedCall([&] { return Function(env, info); },
                                    [&](const char *what) -> napi_value {
                                        // Throwing only marks the exception as pending, so the
                                        // handler must still return; the null result is ignored
                                        // and the script sees the error. The fixed text covers a
                                        // failure that carries no message.
                                        napi_throw_error(env, nullptr, what != nullptr ? what : "probe failure");
                                        return nullptr;
                                    });
}

napi_value Init(napi_env env, napi_value exports) {
    // A new probe function needs a row here to become visible to scripts, wrapped in Guarded if it
    // can throw. GetContext is itself a callback of the plug-in and is registered directly.
    const napi_property_descriptor functions[] = {
        {"readLayout", nullptr, Guarded<ReadLayout>, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"parseRectInfo", nullptr, Guarded<ParseRectInfo>, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"basicInt", nullptr, Guarded<BasicInt>, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"cacheVideoSetValue", nullptr, Guarded<CacheVideoSetValue>, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"bigFoldBuildParams", nullptr, Guarded<BigFoldBuildParams>, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"padJsonScript", nullptr, Guarded<PadJsonScript>, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"eachVideoInfo", nullptr, Guarded<EachVideoInfo>, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"storyData", nullptr, Guarded<StoryData>, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"napiChar2String", nullptr, Guarded<NapiChar2String>, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"getContext", nullptr, NativeXComponentSample::PluginManager::GetContext, nullptr, nullptr, nullptr,
         napi_default, nullptr},
        {"readModelFile", nullptr, Guarded<ReadModelFile>, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"matToPixelMap", nullptr, Guarded<MatToPixelMap>, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"setRgbaDataToNapi", nullptr, Guarded<SetRgbaDataToNapi>, nullptr, nullptr, nullptr, napi_default, nullptr},
    };
    // The count is computed from the table, so rows can be added without touching this line. The
    // descriptors are read during the call, which is why a local table is enough.
    napi_define_properties(env, exports, sizeof(functions) / sizeof(functions[0]), functions);
    return exports;
}

}  // namespace

// Makes the engine run Init on loading the addon; the exports object it returns is what require
// gives the script.
NAPI_MODULE(dollyrig_probe, Init)
