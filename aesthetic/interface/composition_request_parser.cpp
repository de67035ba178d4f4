#include "aesthetic/interface/composition_request_parser.h"

#include <cmath>
#include <limits>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/js_data_convert.h"

namespace {

// A double as float without an out-of-range conversion: past the float range it becomes an infinity.
float toFloatSaturated(double value) {
    if (std::isnan(value)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (value > std::numeric_limits<float>::max()) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -std::numeric_limits<float>::max()) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

void pin(napi_env env, napi_value value, std::vector<napi_ref> &keepAlive) {
    napi_ref ref = nullptr;
    if (napi_create_reference(env, value, 1, &ref) == napi_ok) {
        keepAlive.push_back(ref);
    }
}

// Chain A: screen size, image size and metadata. False when "deviceInfo" is absent or one of the three
// fails to read; a property after a failure is not read.
bool readSubjectChain(napi_env env, napi_value object, AestheticCompositionData &data) {
    napi_value value = nullptr;
    bool chain = JsDataConvert::getJsProperty(env, object, "deviceInfo", value) &&
                 JsDataConvert::parseJsPointProperty(env, value, data.deviceInfo);
    if (chain && JsDataConvert::getJsProperty(env, object, "pixelMapInfo", value)) {
        chain = JsDataConvert::parseJsPointProperty(env, value, data.pixelMapInfo);
    }
    if (chain && JsDataConvert::getJsProperty(env, object, "metaData", value)) {
        chain = JsDataConvert::parseAestheticMetadata(env, value, data.metadata);
    }
    return chain;
}

// Chain B: the clock request, its backup layouts and the pixel map, read only after chain A held.
bool readClockChain(napi_env env, napi_value object, AestheticCompositionData &data, std::vector<napi_ref> &keepAlive) {
    napi_value value = nullptr;
    bool chain = false;
    if (JsDataConvert::getJsProperty(env, object, "timeInfo", value)) {
        data.hasTimeInfo = true;
        chain = JsDataConvert::parseTimeInfo(env, value, data.timeInfo);
    }
    if (JsDataConvert::getJsProperty(env, object, "variableTimeInfo", value)) {
        data.hasVariableTimeInfo = JsDataConvert::parseVariableTimeInfo(env, value, data.variableTimeInfo);
        if (!data.hasVariableTimeInfo) {
            AC_LOGE("parse variable time info fail.");
        }
    } else {
        AC_LOGE("parse variable time info not pass");
    }
    if (chain && JsDataConvert::getJsProperty(env, object, "backupAllClockLayout", value)) {
        chain = JsDataConvert::parseBackupAllClockLayout(env, value, data.backupAllClockLayout);
    }
    if (chain && JsDataConvert::getJsProperty(env, object, "pixelMap", value)) {
        chain = JsDataConvert::parseJsPixelMapProperty(env, value, data.pixelMap, data.pixelMapInfo);
        if (data.pixelMap != nullptr) {
            pin(env, value, keepAlive);
        }
    }
    return chain;
}

// Properties 8 to 13: read whenever present.
void readRequestFlags(napi_env env, napi_value object, AestheticCompositionData &data) {
    napi_value value = nullptr;
    if (JsDataConvert::getJsProperty(env, object, "isSmallFold", value)) {
        JsDataConvert::parseJsBoolProperty(env, value, data.isSmallFold);
    }
    if (JsDataConvert::getJsProperty(env, object, "deviceType", value)) {
        JsDataConvert::parseJsIntProperty(env, value, data.deviceType);
    }
    if (JsDataConvert::getJsProperty(env, object, "isFoldedStatus", value)) {
        JsDataConvert::parseJsBoolProperty(env, value, data.isFoldedStatus);
    }
    if (JsDataConvert::getJsProperty(env, object, "heightRatio", value)) {
        JsDataConvert::parseJsDoubleProperty(env, value, data.heightRatio);
    }
    if (JsDataConvert::getJsProperty(env, object, "isLockScreen", value)) {
        JsDataConvert::parseJsBoolProperty(env, value, data.isLockScreen);
    }
    if (JsDataConvert::getJsProperty(env, object, "lockScreenRatio", value)) {
        double ratio = 1.0;  // stays 1 when the value is not a number
        JsDataConvert::parseJsDoubleProperty(env, value, ratio);
        data.lockScreenRatio = toFloatSaturated(ratio);
    }
}

}  // namespace

void parseAestheticOtherParams(napi_env env, napi_value object, AestheticCompositionData &data) {
    napi_value value = nullptr;
    if (JsDataConvert::getJsProperty(env, object, "cropRect", value)) {
        JsDataConvert::parseJsRectProperty(env, value, data.cropRect, true);
    }
    if (JsDataConvert::getJsProperty(env, object, "forceChoose", value)) {
        JsDataConvert::parseJsBoolProperty(env, value, data.forceChoose);
    }
    if (JsDataConvert::getJsProperty(env, object, "aestheticMultiFlag", value)) {
        JsDataConvert::parseJsBoolProperty(env, value, data.aestheticMultiFlag);
    }
}

void parseAestheticCompositionJSDataInfo(napi_env env, napi_value object, AestheticCompositionData &data,
                                         std::vector<napi_ref> &keepAlive) {
    const bool subjects = readSubjectChain(env, object, data);
    const bool clock = subjects && readClockChain(env, object, data, keepAlive);
    readRequestFlags(env, object, data);
    parseAestheticOtherParams(env, object, data);
    if (clock) {
        data.compositionResult.status = 0;
    }
}

void parseAestheticMultiLayoutJSDataInfo(napi_env env, napi_value object, AestheticCompositionData &data,
                                         std::vector<napi_ref> &keepAlive) {
    parseAestheticCompositionJSDataInfo(env, object, data, keepAlive);
    napi_value value = nullptr;
    // A device list too long to read asks for no device.
    if (JsDataConvert::getJsProperty(env, object, "deviceInfos", value) &&
        !JsDataConvert::parseJsArrayPointProperty(env, value, data.deviceInfos, js_list::kDeviceInfos)) {
        data.deviceInfos.clear();
    }
    if (JsDataConvert::getJsProperty(env, object, "timeInfos", value)) {
        JsDataConvert::parseTimeInfoArray(env, value, data.timeInfos);
    }
    if (JsDataConvert::getJsProperty(env, object, "variableTimeInfos", value)) {
        JsDataConvert::parseVariableTimeInfoArray(env, value, data.variableTimeInfos);
        data.hasVariableTimeInfo = data.hasVariableTimeInfo || !data.variableTimeInfos.empty();
    }
    if (JsDataConvert::getJsProperty(env, object, "cropRects", value)) {
        JsDataConvert::parseJsArrayRectProperty(env, value, data.cropRects,
                                                JsListBound{"cropRects", js_list::kMostEntries});
    }
    if (JsDataConvert::getJsProperty(env, object, "backupAllClockLayouts", value)) {
        JsDataConvert::parseBackupAllClockLayouts(env, value, data.backupAllClockLayouts);
    }
}
