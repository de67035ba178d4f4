// Per-property readers every request parser is built on.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/js_data_convert.h"
#include "common/napi/napi_read.h"
#include "multimedia/image_framework/image_pixel_map_mdk.h"

using napi_common::IsArray;
using napi_common::ReadArrayLength;
using napi_common::ReadElement;

namespace {

// Reads a double, floors it and stores it; a value of the wrong type keeps the field.
void readFlooredInt(napi_env env, napi_value value, int32_t &field) {
    double number = field;
    JsDataConvert::parseJsDoubleProperty(env, value, number);
    field = floorToInt32(number);
}

bool readRectField(napi_env env, napi_value object, const char *name, const char *fallbackName, int32_t &field,
                   bool rounded) {
    napi_value value = nullptr;
    if (!JsDataConvert::getJsProperty(env, object, name, value) &&
        (fallbackName == nullptr || !JsDataConvert::getJsProperty(env, object, fallbackName, value))) {
        return false;
    }
    if (rounded) {
        readFlooredInt(env, value, field);
    } else {
        JsDataConvert::parseJsIntProperty(env, value, field);
    }
    return true;
}

bool readRect(napi_env env, napi_value object, Rect &rect, bool rounded) {
    return readRectField(env, object, "x", "left", rect.x, rounded) &&
           readRectField(env, object, "y", "top", rect.y, rounded) &&
           readRectField(env, object, "width", nullptr, rect.width, rounded) &&
           readRectField(env, object, "height", nullptr, rect.height, rounded);
}

bool readNamedInt(napi_env env, napi_value object, const char *name, int32_t &out) {
    napi_value value = nullptr;
    if (!JsDataConvert::getJsProperty(env, object, name, value)) {
        return false;
    }
    JsDataConvert::parseJsIntProperty(env, value, out);
    return true;
}

bool readNamedDouble(napi_env env, napi_value object, const char *name, double &out) {
    napi_value value = nullptr;
    if (!JsDataConvert::getJsProperty(env, object, name, value)) {
        return false;
    }
    JsDataConvert::parseJsDoubleProperty(env, value, out);
    return true;
}

}  // namespace

bool JsDataConvert::getJsProperty(napi_env env, napi_value object, const char *name, napi_value &value) {
    bool present = false;
    if (napi_common::ReadNamed(env, object, name, &value, &present) != napi_ok) {
        AC_LOGE("getJsProperty error");
        return false;
    }
    return present;
}

bool JsDataConvert::parseJsStringProperty(napi_env env, napi_value value, std::string &out) {
    size_t length = 0;
    if (napi_get_value_string_utf8(env, value, nullptr, 0, &length) != napi_ok || length == 0) {
        return false;
    }
    std::string text;
    if (napi_common::ReadUtf8(env, value, &text) != napi_ok) {
        AC_LOGE("parseJsStringProperty error");
        return false;
    }
    out = std::move(text);
    return true;
}

bool JsDataConvert::parseJsBoolProperty(napi_env env, napi_value value, bool &out) {
    napi_common::ReadBool(env, value, &out);
    return true;
}

bool JsDataConvert::parseJsIntProperty(napi_env env, napi_value value, int32_t &out) {
    napi_common::ReadInt32(env, value, &out);
    return true;
}

bool JsDataConvert::parseJsDoubleProperty(napi_env env, napi_value value, double &out) {
    napi_common::ReadDouble(env, value, &out);
    return true;
}

bool JsDataConvert::parseJsSizeProperty(napi_env env, napi_value value, Size &size) {
    return readNamedInt(env, value, "width", size.width) && readNamedInt(env, value, "height", size.height);
}

bool JsDataConvert::parseJsRectProperty(napi_env env, napi_value value, Rect &rect, bool rounded) {
    if (rounded) {
        return parseJsRectPropertyWithCeil(env, value, rect);
    }
    return readRect(env, value, rect, false);
}

bool JsDataConvert::parseJsRectPropertyWithCeil(napi_env env, napi_value value, Rect &rect) {
    return readRect(env, value, rect, true);
}

bool JsDataConvert::parseJsPointProperty(napi_env env, napi_value value, Point &point) {
    if (!readNamedInt(env, value, "x", point.x)) {
        return false;
    }
    const bool hasY = readNamedInt(env, value, "y", point.y);
    if (hasY) {
        readNamedDouble(env, value, "score", point.score);
    }
    return hasY;
}

bool JsDataConvert::parseJsFacePoseProperty(napi_env env, napi_value value, FacePose &pose) {
    return readNamedDouble(env, value, "yaw", pose.yaw) && readNamedDouble(env, value, "pitch", pose.pitch) &&
           readNamedDouble(env, value, "roll", pose.roll);
}

bool JsDataConvert::parseJsPixelMapProperty(napi_env env, napi_value value, NativePixelMap *&handle, Point &size) {
    NativePixelMap *native = OH_PixelMap_InitNativePixelMap(env, value);
    if (native == nullptr) {
        AC_LOGE("parseJsPixelMapProperty OH_PixelMap_InitNativePixelMap fail");
        return false;
    }
    OhosPixelMapInfos info{};
    const int32_t code = OH_PixelMap_GetImageInfo(native, &info);
    if (code != IMAGE_RESULT_SUCCESS) {
        AC_LOGE("parseJsPixelMapProperty OH_PixelMap_GetImageInfo fail! errorCode=%{public}d", code);
        return false;
    }
    handle = native;
    size.x = toInt32Checked(info.width);
    size.y = toInt32Checked(info.height);
    return true;
}

bool JsDataConvert::parseJsArrayIntProperty(napi_env env, napi_value value, uint8_t *bytes, size_t capacity) {
    bool isArray = false;
    uint32_t length = 0;
    if (IsArray(env, value, &isArray) != napi_ok || !isArray || ReadArrayLength(env, value, &length) != napi_ok) {
        return false;
    }
    const size_t count = std::min<size_t>(length, capacity);
    for (size_t i = 0; i < count; ++i) {
        napi_value element = nullptr;
        if (ReadElement(env, value, static_cast<uint32_t>(i), &element) != napi_ok) {
            continue;
        }
        int32_t number = bytes[i];
        parseJsIntProperty(env, element, number);
        bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(number) & 0xFFu);
    }
    return true;
}

bool JsDataConvert::parseVariableClockZIndex(napi_env env, napi_value value,
                                             std::array<int32_t, kVariableClockZIndexSlots> &zIndex) {
    bool isArray = false;
    uint32_t length = 0;
    if (IsArray(env, value, &isArray) != napi_ok || !isArray || ReadArrayLength(env, value, &length) != napi_ok) {
        return false;
    }
    if (length > zIndex.size()) {
        AC_LOGE("parse variable clock z-index error, zIndex length > 5");
        return false;
    }
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        if (ReadElement(env, value, i, &element) == napi_ok) {
            parseJsIntProperty(env, element, zIndex[i]);
        }
    }
    return true;
}
