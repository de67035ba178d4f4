// Walking JavaScript arrays for the array parsers of JsDataConvert.
#ifndef AESTHETIC_INTERFACE_JS_ARRAY_READER_H
#define AESTHETIC_INTERFACE_JS_ARRAY_READER_H

#include <napi/native_api.h>

#include <cstdint>
#include <vector>

#include "aesthetic/interface/aesthetic_log.h"
#include "common/napi/napi_read.h"

// The longest JavaScript array a field may hold. Elements are read one by one, so a longer array (a
// sparse `new Array(2 ** 32 - 1)` costs nothing to make) would hold the JavaScript thread for seconds; it
// is refused before any element is read, with an error line naming the field and the length.
struct JsListBound {
    const char *field;
    uint32_t most;
};

namespace js_list {
// One table for every list of the requests.
constexpr uint32_t kMostDevices = 64;
constexpr uint32_t kMostEntries = 65536;  // rectangles, points, faces, skeletons, clocks, layers, regions

constexpr JsListBound kDeviceInfos{"deviceInfos", kMostDevices};
constexpr JsListBound kTimeInfos{"timeInfos", kMostDevices};
constexpr JsListBound kVariableTimeInfos{"variableTimeInfos", kMostDevices};
constexpr JsListBound kRects{"rectangles", kMostEntries};
constexpr JsListBound kCropRect{"cropRect", kMostEntries};
constexpr JsListBound kPoints{"points", kMostEntries};
constexpr JsListBound kFaces{"faces", kMostEntries};
constexpr JsListBound kBones{"bones", kMostEntries};
constexpr JsListBound kClocks{"allClockLayout", kMostEntries};
constexpr JsListBound kBackupClocks{"backupAllClockLayout", kMostEntries};
constexpr JsListBound kClockLayouts{"posterSignConf", kMostEntries};
constexpr JsListBound kVariableClocks{"variableClocks", kMostEntries};
constexpr JsListBound kNumbers{"numbers", kMostEntries};
constexpr JsListBound kKeyAreas{"keyAreas", kMostEntries};
constexpr JsListBound kClockAreas{"clockAreas", kMostEntries};
constexpr JsListBound kDepthRange{"depthRange", kMostEntries};
}  // namespace js_list

// True with the length when `value` is an array; false for any other value.
inline bool readJsArrayLength(napi_env env, napi_value value, uint32_t &length) {
    bool isArray = false;
    return napi_common::IsArray(env, value, &isArray) == napi_ok && isArray &&
           napi_common::ReadArrayLength(env, value, &length) == napi_ok;
}

// The same, and false with an error line when the array is longer than `bound` allows.
inline bool readJsArrayLength(napi_env env, napi_value value, const JsListBound &bound, uint32_t &length) {
    if (!readJsArrayLength(env, value, length)) {
        return false;
    }
    if (length > bound.most) {
        AC_LOGE("%{public}s refused: array length %{public}u is more than %{public}u", bound.field, length, bound.most);
        return false;
    }
    return true;
}

// Reads each of the `length` elements into a fresh default element and appends it when both the fetch
// and `parse(element, item)` succeed; a failed element is skipped.
template <class T, class Parse>
void appendParsedElements(napi_env env, napi_value array, uint32_t length, std::vector<T> &out, Parse &&parse) {
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        if (napi_common::ReadElement(env, array, i, &element) != napi_ok) {
            continue;
        }
        T item{};
        if (parse(element, item)) {
            out.push_back(std::move(item));
        }
    }
}

// The common form: false for a value that is not an array or is longer than `bound`, else true whatever
// the elements held.
template <class T, class Parse>
bool parseJsArray(napi_env env, napi_value value, const JsListBound &bound, std::vector<T> &out, Parse &&parse) {
    uint32_t length = 0;
    if (!readJsArrayLength(env, value, bound, length)) {
        return false;
    }
    appendParsedElements(env, value, length, out, parse);
    return true;
}

#endif
