// cal3DSceneDof: ten positional arguments into a SceneDofAsyncData, the decision on a worker thread, and
// {fgMask, depth, center, occlusionRate} for the promise. A bad required argument answers undefined.
#include <cfloat>
#include <cstddef>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/call_pattern.h"
#include "aesthetic/interface/js_array_reader.h"
#include "aesthetic/interface/native_functions.h"
#include "aesthetic/interface/scene_dof_logic.h"
#include "multimedia/image_framework/image_pixel_map_mdk.h"

namespace {

using SceneDofTask = AsyncTask<SceneDofAsyncData>;

// Serves three roles at once: the room in argv, the exact argument count that is accepted and the
// length of kParsers, so a new argument needs a parser at its own position too.
constexpr size_t kSceneDofArgs = 10;
// Strides are kept in pixels, not bytes: a row size in bytes is divided by this.
constexpr uint32_t kPixelBytes = 4;
constexpr size_t kLayerNumbers = 2;
constexpr size_t kTransNumbers = 3;
constexpr uint32_t kThresholdCount = 3;

// The worker reads the picture, the mask and the depth array: their JavaScript objects stay alive until
// the complete step deletes these references.
bool pin(napi_env env, SceneDofTask &task, napi_value value) {
    // The initial count of 1 makes the reference strong; with 0 it would be weak and the collector
    // could free the object while the worker still holds a raw pointer taken from it.
    napi_ref ref = nullptr;
    if (napi_create_reference(env, value, 1, &ref) != napi_ok) {
        return false;
    }
    task.keepAlive.push_back(ref);
    return true;
}

// A failed type query counts as "not a number", so callers need a single test.
bool isNumber(napi_env env, napi_value value) {
    napi_valuetype type = napi_undefined;
    return napi_common::TypeOf(env, value, &type) == napi_ok && type == napi_number;
}

// Numbers beyond the float range become infinite instead of an undefined conversion.
float toFloat(double value) {
    // NaN fails both comparisons and reaches the final cast, which keeps it NaN. 1e39 is above
    // FLT_MAX (about 3.4e38) and becomes +infinity.
    if (value > static_cast<double>(FLT_MAX)) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -static_cast<double>(FLT_MAX)) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// Length of an array; false for anything else.
bool arrayLength(napi_env env, napi_value value, uint32_t &length) { return readJsArrayLength(env, value, length); }

// Whether `value` is an array longer than `bound` allows (then an error line names it).
bool tooLong(napi_env env, napi_value value, const JsListBound &bound) {
    // The unbounded read establishes that the value is an array, the bounded one then fails when
    // it is too long. A non-array gives false here, so callers must still handle that case
    // themselves.
    uint32_t length = 0;
    return readJsArrayLength(env, value, length) && !readJsArrayLength(env, value, bound, length);
}

// The numbers of an array, in order; elements that are no numbers are skipped. Nothing for a non-array.
std::vector<float> readFloats(napi_env env, napi_value value) {
    std::vector<float> numbers;
    uint32_t length = 0;
    // An array longer than the kNumbers bound also ends here with an empty list, which callers
    // then treat as too few numbers.
    if (!readJsArrayLength(env, value, js_list::kNumbers, length)) {
        return numbers;
    }
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        double number = 0.0;
        if (napi_common::ReadElement(env, value, i, &element) == napi_ok && isNumber(env, element) &&
            napi_common::ReadDouble(env, element, &number) == napi_ok) {
            // Skipping closes the gap: [1, "a", 3] gives {1, 3}. Callers that need a fixed count
            // therefore check the size of the result, not the length of the array.
            numbers.push_back(toFloat(number));
        }
    }
    return numbers;
}

// Integer counterpart of readFloats, with the same skipping and the same empty result for a
// non-array or an overlong one. readRegions calls it once per region.
std::vector<int32_t> readInts(napi_env env, napi_value value) {
    std::vector<int32_t> numbers;
    uint32_t length = 0;
    if (!readJsArrayLength(env, value, js_list::kNumbers, length)) {
        return numbers;
    }
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        int32_t number = 0;
        if (napi_common::ReadElement(env, value, i, &element) == napi_ok && isNumber(env, element) &&
            napi_common::ReadInt32(env, element, &number) == napi_ok) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

// Replaces the old content with exactly `length` entries. An element that cannot be read becomes
// an empty region instead of failing the call; ConvertIntRegionsToClockRects later drops regions
// with fewer than four numbers.
void readRegions(napi_env env, napi_value value, uint32_t length, IntRegions &regions) {
    regions.clear();
    regions.reserve(length);
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        if (napi_common::ReadElement(env, value, i, &element) == napi_ok) {
            regions.push_back(readInts(env, element));
        } else {
            regions.emplace_back();
        }
    }
}

// Required argument. It has to be parsed before the depth array, because parseDepthMapData takes
// the expected number of values from the width and height stored here.
bool parseImageData(napi_env env, napi_value value, SceneDofTask &task) {
    SceneDofAsyncData &data = task.request;
    NativePixelMap *pixelMap = OH_PixelMap_InitNativePixelMap(env, value);
    if (pixelMap == nullptr) {
        AC_LOGE("calSceneDofNative: oriPixelMap is null");
        return false;
    }
    OhosPixelMapInfos info{};
    if (OH_PixelMap_GetImageInfo(pixelMap, &info) != IMAGE_RESULT_SUCCESS) {
        AC_LOGE("calSceneDofNative: OH_PixelMap_GetImageInfo (ori) failed");
        return false;
    }
    // Pinned before the pointer is stored in the request, so the request holds no picture without
    // a reference behind it.
    if (!pin(env, task, value)) {
        AC_LOGE("calSceneDofNative: oriPixelMap is null");
        return false;
    }
    data.pixelMap = pixelMap;
    data.imageWidth = static_cast<int32_t>(info.width);
    data.imageHeight = static_cast<int32_t>(info.height);
    // Rows may be padded, so the stride can exceed the width: a row size of 4352 bytes gives 1088
    // pixels for a picture 1080 wide.
    data.imageStride = static_cast<int32_t>(info.rowSize / kPixelBytes);
    AC_LOGW("parseImageData: Original Image originStride %d:, width:%d", data.imageStride, data.imageWidth);
    return true;
}

// The mask is optional, but only in one way: a value that yields no pixel map means "no mask" and
// the call goes on, while a pixel map whose information cannot be read fails the whole call.
bool parseMaskImageData(napi_env env, napi_value value, SceneDofTask &task) {
    SceneDofAsyncData &data = task.request;
    NativePixelMap *mask = OH_PixelMap_InitNativePixelMap(env, value);
    if (mask == nullptr) {
        data.hasMask = false;
        return true;
    }
    OhosPixelMapInfos info{};
    // The pin comes second in the condition, so a mask without readable information leaves no
    // reference behind. Both failures share the log line below.
    if (OH_PixelMap_GetImageInfo(mask, &info) != IMAGE_RESULT_SUCCESS || !pin(env, task, value)) {
        AC_LOGE("calSceneDofNative: OH_PixelMap_GetImageInfo (mask) failed");
        return false;
    }
    data.maskPixelMap = mask;
    // MaskPixels compares this size and stride with the pixel map again when the worker opens it,
    // and leaves the mask unread if they differ.
    data.maskWidth = static_cast<int32_t>(info.width);
    data.maskHeight = static_cast<int32_t>(info.height);
    data.maskStride = static_cast<int32_t>(info.rowSize / kPixelBytes);
    data.hasMask = true;
    return true;
}

// A Float32Array of at least width x height values: the decision reads that many.
bool parseDepthMapData(napi_env env, napi_value value, SceneDofTask &task) {
    SceneDofAsyncData &data = task.request;
    bool isTypedArray = false;
    napi_typedarray_type type = napi_int8_array;
    size_t length = 0;
    void *elements = nullptr;
    // Each factor is widened before the multiplication, which keeps the product out of 32-bit
    // arithmetic. A 1080 x 2340 picture needs 2527200 values.
    const size_t pixels = static_cast<size_t>(data.imageWidth) * static_cast<size_t>(data.imageHeight);
    // The order of the tests matters: the array's details are asked for only once it is known to
    // be a typed array, and the pin comes last so that a rejected array adds no reference.
    // `length` counts elements, not bytes, so it compares directly with `pixels`.
    if (napi_is_typedarray(env, value, &isTypedArray) != napi_ok || !isTypedArray ||
        napi_get_typedarray_info(env, value, &type, &length, &elements, nullptr, nullptr) != napi_ok ||
        type != napi_float32_array || length == 0 || elements == nullptr || length < pixels || !pin(env, task, value)) {
        AC_LOGE("calSceneDofNative: get typeArray failed");
        return false;
    }
    // Borrowed, not copied: the pointer leads into the array's own buffer and depends on the
    // reference made by pin above.
    data.depthData = static_cast<const float *>(elements);
    return true;
}

// Every layer needs its near and far bound.
bool parseDepthRangeData(napi_env env, napi_value value, SceneDofTask &task) {
    DepthLayers &layers = task.request.depthLayers;
    layers.clear();
    uint32_t length = 0;
    // Tested before the plain length so that the two cases stay apart: an overlong list fails the
    // call, while a value that is no array is accepted as "no layers".
    if (tooLong(env, value, js_list::kDepthRange)) {
        return false;
    }
    if (!arrayLength(env, value, length)) {
        return true;
    }
    layers.reserve(length);
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        std::vector<float> layer;
        if (napi_common::ReadElement(env, value, i, &element) == napi_ok) {
            layer = readFloats(env, element);
        }
        // setLayerOfTarget and CheckHighVerticalDepth index [0] and [1] of a layer without a size
        // check, so one short layer rejects the whole call. Further numbers are kept.
        if (layer.size() < kLayerNumbers) {
            AC_LOGE("calSceneDofNative: get depthRange failed");
            return false;
        }
        layers.push_back(std::move(layer));
    }
    return true;
}

// A missing or empty list is accepted with a warning. The decision then has no clock rectangles,
// and FindOtsuThresholdWithROIs answers its "very front" depth.
bool parseClockAreasLenData(napi_env env, napi_value value, SceneDofTask &task) {
    if (tooLong(env, value, js_list::kClockAreas)) {
        return false;
    }
    uint32_t length = 0;
    if (!arrayLength(env, value, length) || length == 0) {
        AC_LOGW("calSceneDofNative: get clockAreas failed");
        task.request.clockAreas.clear();
        return true;
    }
    readRegions(env, value, length, task.request.clockAreas);
    return true;
}

// Like the clock areas, except that an empty array passes without a warning and simply leaves the
// list empty. Without key areas UpdateDepthByClockOcclusionLogic keeps its default depth.
bool parseKeyAreasLenData(napi_env env, napi_value value, SceneDofTask &task) {
    if (tooLong(env, value, js_list::kKeyAreas)) {
        return false;
    }
    uint32_t length = 0;
    if (!arrayLength(env, value, length)) {
        AC_LOGW("calSceneDofNative: get keyAreas failed");
        task.request.keyAreas.clear();
        return true;
    }
    readRegions(env, value, length, task.request.keyAreas);
    return true;
}

// Required. CheckHighVerticalDepth uses the value to choose how many layers a subject may span: 0,
// 1 and 4 get the smaller limit.
bool parseSalientTypeData(napi_env env, napi_value value, SceneDofTask &task) {
    if (!isNumber(env, value) || napi_common::ReadInt32(env, value, &task.request.salientType) != napi_ok) {
        AC_LOGE("calSceneDofNative: get salientType failed");
        return false;
    }
    return true;
}

// offsetX, offsetY and scale: all three are used.
bool parseImageTransData(napi_env env, napi_value value, SceneDofTask &task) {
    // Elements that are no numbers have already been skipped, so [10, null, 2] arrives as two
    // numbers and is turned down. Numbers after the third are kept but not used by transformOf.
    std::vector<float> numbers = readFloats(env, value);
    if (numbers.size() < kTransNumbers) {
        AC_LOGE("calSceneDofNative: get imageTrans failed");
        return false;
    }
    task.request.imageTrans = std::move(numbers);
    return true;
}

bool parseOcclusionThresholdData(napi_env env, napi_value value, SceneDofTask &task) {
    uint32_t length = 0;
    std::vector<float> numbers;
    // The length must be exactly three, and the count is tested again after reading: [0.5, "x",
    // 0.2] has length 3 but yields two numbers. Without the second test the indexing below could
    // run past the end.
    if (arrayLength(env, value, length) && length == kThresholdCount) {
        numbers = readFloats(env, value);
    }
    if (numbers.size() != kThresholdCount) {
        AC_LOGE("calSceneDofNative: get clockOcclusionThreshold failed");
        return false;
    }
    task.request.clockThreshold = numbers[0];
    task.request.dateThreshold = numbers[1];
    task.request.artSignThreshold = numbers[2];
    return true;
}

// ProcessSalientAndOcclusion uses this number for the centre depth when the request has no mask.
bool parseCenterPercentageData(napi_env env, napi_value value, SceneDofTask &task) {
    double number = 0.0;
    if (!isNumber(env, value) || napi_common::ReadDouble(env, value, &number) != napi_ok) {
        AC_LOGE("calSceneDofNative: get centerPercentage failed");
        return false;
    }
    task.request.centerPercentage = toFloat(number);
    return true;
}

// Runs without an env, so it makes no JavaScript calls. Being noexcept, it has to catch everything
// itself, since an escaping exception would end the process. After a failure data.result stays as
// it was, and the complete step still packs it.
void calSceneDofExecuteCB(SceneDofAsyncData &data) noexcept {
    try {
        // Filled by position, and neighbours often share a type, so two swapped entries would
        // still compile. Note that maskStride comes before imageStride although the picture's size
        // comes before the mask's. The mask pointer is passed only when hasMask is set.
        const SceneDofLogicParas paras{
            data.imageWidth,    data.imageHeight,      data.maskWidth,       data.maskHeight,
            data.maskStride,    data.imageStride,      data.pixelMap,        data.hasMask ? data.maskPixelMap : nullptr,
            data.hasMask,       data.depthData,        data.depthLayers,     data.clockAreas,
            data.keyAreas,      data.salientType,      data.imageTrans,      data.clockThreshold,
            data.dateThreshold, data.artSignThreshold, data.centerPercentage};
        data.result = calSceneDofLogic(paras);
    } catch (const std::exception &error) {
        AC_LOGE("calSceneDofExecuteCB failed: %{public}s", error.what());
    } catch (...) {
        AC_LOGE(" Aesthetic Composition error unknown exception");
    }
}

// fgMask is always null in the object, and the chosen layer stays on the native side. If one of
// the values cannot be created, the answer is nullptr instead of a partial object.
napi_value packSceneDofResult(napi_env env, const SceneDofResult &result) {
    napi_value object = nullptr;
    napi_value fgMask = nullptr;
    napi_value depth = nullptr;
    napi_value center = nullptr;
    napi_value occlusionRate = nullptr;
    if (napi_common::MakeObject(env, &object) != napi_ok || napi_common::Null(env, &fgMask) != napi_ok ||
        napi_common::MakeDouble(env, result.depth, &depth) != napi_ok ||
        napi_common::MakeDouble(env, result.center, &center) != napi_ok ||
        napi_common::MakeDouble(env, result.occlusionRate, &occlusionRate) != napi_ok) {
        return nullptr;
    }
    napi_common::SetNamed(env, object, "fgMask", fgMask);
    napi_common::SetNamed(env, object, "depth", depth);
    napi_common::SetNamed(env, object, "center", center);
    napi_common::SetNamed(env, object, "occlusionRate", occlusionRate);
    return object;
}

napi_value calSceneDofCompleteCB(napi_env env, SceneDofAsyncData &data) noexcept {
    napi_value result = napi_common::GuardedCall([&]() { return packSceneDofResult(env, data.result); },
                                                 [](const char *) -> napi_value { return nullptr; });
    // N-API calls fail while an exception is pending, so one left over from packing is cleared
    // before control goes back to the code that settles the promise.
    napi_common::ClearPendingException(env);
    return result;
}

using ArgumentParser = bool (*)(napi_env, napi_value, SceneDofTask &);

}  // namespace

// Checks the arguments, fills a task parser by parser, queues it and returns the promise. The
// nullptr returned on failure reaches the script as undefined.
napi_value cal3DSceneDofNative(napi_env env, napi_callback_info info) {
    return guardedNative(env, "cal3DSceneDofNative", [&]() -> napi_value {
        // On input this is the room in argv, on output the number of arguments really passed. Nine
        // report 9 and eleven report 11, so both are turned down below.
        size_t argc = kSceneDofArgs;
        napi_value argv[kSceneDofArgs] = {};
        const napi_status status = napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr);
        if (status != napi_ok || argc != kSceneDofArgs) {
            AC_LOGE("calSceneDofNative: Argument check failed (argc=%zu, status=%d)", argc, static_cast<int>(status));
            return nullptr;
        }
        auto task = std::make_unique<SceneDofTask>();
        // Position i parses argument i. The picture has to stay ahead of the depth array, which is
        // checked against its size.
        static constexpr ArgumentParser kParsers[kSceneDofArgs] = {
            parseImageData,           parseMaskImageData,     parseDepthMapData,
            parseDepthRangeData,      parseClockAreasLenData, parseKeyAreasLenData,
            parseSalientTypeData,     parseImageTransData,    parseOcclusionThresholdData,
            parseCenterPercentageData};
        try {
            for (size_t i = 0; i < kSceneDofArgs; ++i) {
                if (!kParsers[i](env, argv[i], *task)) {
                    // Earlier parsers may have pinned objects already. A napi_ref is a plain
                    // handle that nothing deletes by itself, so without this call a rejected
                    // request would keep the picture or the mask alive.
                    napi_common::ReleaseTaskHandles(env, *task);
                    return nullptr;
                }
            }
        } catch (...) {
            // The same release for an exception, such as a failed allocation while a list grows;
            // it is then passed on to guardedNative around this lambda.
            napi_common::ReleaseTaskHandles(env, *task);
            throw;
        }
        // Read and logged before queueing, because afterwards the worker may be working on the
        // same request.
        const SceneDofAsyncData &data = task->request;
        AC_LOGI("calSceneDofNative_clockThreshold: %f, dateThreshold: %f, artSignThreshold: %f, centerPercentage: %f",
                data.clockThreshold, data.dateThreshold, data.artSignThreshold, data.centerPercentage);
        napi_value promise = queueRequest<SceneDofAsyncData, calSceneDofExecuteCB, calSceneDofCompleteCB>(env, task);
        if (promise == nullptr) {
            return nullptr;
        }
        AC_LOGI("calSceneDofNative: finish successfully");
        return promise;
    });
}
