/*
 * Moves integers between JavaScript objects and the module's layout and rectangle records, mostly
 * through tables that pair a property name with a member pointer. The flat base, unfold and fold
 * properties are read silently, while the nested portrait and landscape objects and the rectangle
 * objects log each property that fails and report it through a bool. One failed property does not
 * stop the others, so a record can end up partly filled and its earlier values then count. The
 * device type decides which layouts GetInputTotalConfig reads; the base properties come separately
 * through GetInputConfig.
 */
#include "dollyrig/module/layout_readers.h"

#include "common/napi/call_guard.h"
#include "common/napi/napi_read.h"
#include "common/napi/napi_write.h"
#include "dollyrig/core/dollyrig_log.h"

namespace {

using DOLLYRIG_UTILS::DollyrigRectInfo;

// Fetches and converts one named property without a check: a failure leaves `out` as it was.
void ReadIntUnchecked(napi_env env, napi_value object, const char *name, int32_t &out) {
    napi_value value = nullptr;
    // A property that does not exist still yields napi_ok with the value undefined; it is the
    // integer conversion that then turns it down.
    if (napi_get_named_property(env, object, name, &value) == napi_ok) {
        napi_common::ReadInt32(env, value, &out);
    }
}

// The member pointer lets one loop fill any DollyrigRectInfo, so the same kind of table serves the
// flat and the nested form.
struct NamedField {
    const char *name;
    int32_t DollyrigRectInfo::*field;
};

// The array reference fixes the table at eight entries, and a table of another length does not
// compile. The record's type field has no entry in the flat form and stays as it was.
void ReadFlatLayout(napi_env env, napi_value object, DollyrigRectInfo &info, const NamedField (&fields)[8]) {
    for (const NamedField &entry : fields) {
        ReadIntUnchecked(env, object, entry.name, info.*entry.field);
    }
}

// The format must hold exactly nine integer placeholders in this order, since the arguments are
// fixed here and the text comes from the caller.
void LogLayout(const char *format, const DollyrigRectInfo &info) {
    REC_LOGI(format, info.rectX, info.rectY, info.rectW, info.rectH, info.windowWidth, info.windowHeight, info.dollyX,
             info.dollyY, info.type);
}

}  // namespace

namespace OHOS::Media::Camera {

bool ProcessArrayElement(napi_env env, napi_value value, DollyrigRect &rect) {
    struct Field {
        const char *name;
        int32_t DollyrigRect::*field;
    };
    static constexpr Field kFields[] = {{"x", &DollyrigRect::x},
                                        {"y", &DollyrigRect::y},
                                        {"width", &DollyrigRect::width},
                                        {"height", &DollyrigRect::height},
                                        {"label", &DollyrigRect::label}};
    bool allRead = true;
    for (const Field &entry : kFields) {
        napi_value property = nullptr;
        bool present = false;
        // The chain stops at the first failure, so the conversion only ever sees a property that
        // was found.
        const bool read = napi_common::ReadNamed(env, value, entry.name, &property, &present) == napi_ok && present &&
                          napi_common::ReadInt32(env, property, &(rect.*entry.field)) == napi_ok;
        if (!read) {
            // Without this, an exception left by one property would make the reads after it fail
            // as well.
            napi_common::ClearPendingException(env);
            REC_LOGE_AT("GetRectProperty", "Failed to get %{public}s property", entry.name);
            allRead = false;
        }
    }
    // On false the fields that could be read are already set. GetDollyrigRectData drops such a
    // rectangle, while getSurfaceRect goes on with it.
    return allRead;
}

}  // namespace OHOS::Media::Camera

namespace DOLLYRIG_UTILS {

// LoadJob splits this number into two four-bit layout types, so an unreadable argument means type
// 0 for both layouts.
int32_t GetInputParam(napi_env env, napi_value value) {
    int32_t result = 0;
    napi_common::ReadInt32(env, value, &result);
    return result;
}

// Values are taken as they come, zero and negative ones included; FirstUnusableSize is the test
// for sizes.
void GetInputConfig(napi_env env, napi_value object, InputConfig &config) {
    ReadIntUnchecked(env, object, "baseX", config.baseX);
    ReadIntUnchecked(env, object, "baseY", config.baseY);
    ReadIntUnchecked(env, object, "baseWidth", config.baseWidth);
    ReadIntUnchecked(env, object, "baseHeight", config.baseHeight);
    ReadIntUnchecked(env, object, "windowWidth", config.windowWidth);
    ReadIntUnchecked(env, object, "windowHeight", config.windowHeight);
    ReadIntUnchecked(env, object, "dollyX", config.dollyX);
    ReadIntUnchecked(env, object, "dollyY", config.dollyY);
}

// `out` is written only on success. A missing property is an ordinary false here without a log
// line, which is left to the callers.
bool GetTsProperty(napi_env env, napi_value object, const char *name, napi_value &out) {
    bool present = false;
    napi_value value = nullptr;
    if (napi_common::ReadNamed(env, object, name, &value, &present) != napi_ok || !present) {
        napi_common::ClearPendingException(env);
        return false;
    }
    out = value;
    return true;
}

bool GetBasicIntProperty(napi_env env, napi_value object, const char *name, int &out) {
    napi_value value = nullptr;
    if (!GetTsProperty(env, object, name, value)) {
        REC_LOGE_AT("GetBasicIntProperty", "Failed to get %{public}s property key", name);
        return false;
    }
    // Converted into a local first, so `out` keeps its old value when the property is not a
    // number.
    int32_t number = 0;
    if (napi_common::ReadInt32(env, value, &number) != napi_ok) {
        REC_LOGE_AT("GetBasicIntProperty", "Failed to get %{public}s property num", name);
        return false;
    }
    out = number;
    return true;
}

bool ParseDollyrigRectInfo(napi_env env, napi_value object, DollyrigRectInfo &info) {
    static constexpr NamedField kFields[] = {
        {"rectX", &DollyrigRectInfo::rectX},
        {"rectY", &DollyrigRectInfo::rectY},
        {"rectW", &DollyrigRectInfo::rectW},
        {"rectH", &DollyrigRectInfo::rectH},
        {"windowWidth", &DollyrigRectInfo::windowWidth},
        {"windowHeight", &DollyrigRectInfo::windowHeight},
        {"dollyX", &DollyrigRectInfo::dollyX},
        {"dollyY", &DollyrigRectInfo::dollyY},
        {"dollyrigType", &DollyrigRectInfo::type},
    };
    bool allRead = true;
    for (const NamedField &entry : kFields) {
        // The read stands to the left of && on purpose: with the operands swapped, the first
        // failure would skip the remaining properties instead of reading all nine.
        allRead = GetBasicIntProperty(env, object, entry.name, info.*entry.field) && allRead;
    }
    return allRead;
}

void GetPortraitLandConfig(napi_env env, napi_value object, InputConfig &config, DollyrigDeviceType type) {
    if (type != 0) {
        return;
    }
    napi_value portrait = nullptr;
    // The parse runs only when the nested object was found. A failure is logged and the landscape
    // object is still read, so one bad layout does not cost the other.
    if (!GetTsProperty(env, object, "portraitComp", portrait) ||
        !ParseDollyrigRectInfo(env, portrait, config.primary)) {
        REC_LOGE_AT("GetPortraitLandConfig", "parse portrait rect info failed");
    }
    napi_value land = nullptr;
    if (!GetTsProperty(env, object, "landComp", land) || !ParseDollyrigRectInfo(env, land, config.landscape)) {
        REC_LOGE_AT("GetPortraitLandConfig", "parse land space rect info failed");
    }
    // Logged after failures too, which shows the values the load will really work with.
    LogLayout(
        "==portrait:x=%{public}d, y=%{public}d, w=%{public}d,h=%{public}d,winw=%{public}d,winh=%{public}d,"
        "==dollyX=%{public}d, dollyY=%{public}d, dollyrigType=%{public}d",
        config.primary);
    LogLayout(
        "==land:x=%{public}d, y=%{public}d, w=%{public}d,h=%{public}d,winw=%{public}d,winh=%{public}d,"
        "==dollyX=%{public}d, dollyY=%{public}d, dollyrigType=%{public}d",
        config.landscape);
}

void GetInputTotalConfig(napi_env env, napi_value object, InputConfig &config, DollyrigDeviceType type) {
    // Called for every type, as it returns at once unless the type is 0. A device of neither type
    // 0 nor type 2 leaves with only its base properties read.
    GetPortraitLandConfig(env, object, config, type);
    if (type != 2) {
        return;
    }
    // These names sit directly on the layout object, beside the base properties. The unfolded
    // layout goes to `primary`, which holds the portrait layout on type 0 devices.
    static constexpr NamedField kUnfold[] = {
        {"unfoldX", &DollyrigRectInfo::rectX},
        {"unfoldY", &DollyrigRectInfo::rectY},
        {"unfoldWidth", &DollyrigRectInfo::rectW},
        {"unfoldHeight", &DollyrigRectInfo::rectH},
        {"unfoldWindowWidth", &DollyrigRectInfo::windowWidth},
        {"unfoldWindowHeight", &DollyrigRectInfo::windowHeight},
        {"unfoldDollyX", &DollyrigRectInfo::dollyX},
        {"unfoldDollyY", &DollyrigRectInfo::dollyY},
    };
    static constexpr NamedField kFold[] = {
        {"foldX", &DollyrigRectInfo::rectX},
        {"foldY", &DollyrigRectInfo::rectY},
        {"foldWidth", &DollyrigRectInfo::rectW},
        {"foldHeight", &DollyrigRectInfo::rectH},
        {"foldWindowWidth", &DollyrigRectInfo::windowWidth},
        {"foldWindowHeight", &DollyrigRectInfo::windowHeight},
        {"foldDollyX", &DollyrigRectInfo::dollyX},
        {"foldDollyY", &DollyrigRectInfo::dollyY},
    };
    ReadFlatLayout(env, object, config.primary, kUnfold);
    ReadFlatLayout(env, object, config.folded, kFold);
}

void setViewRectToSurface(napi_env env, napi_value *object, AestheticRect rect) {
    const struct {
        const char *name;
        int32_t value;
    } fields[] = {{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}, {"label", 0}};
    for (const auto &entry : fields) {
        napi_value value = nullptr;
        // A value that cannot be created is skipped, so the object keeps its old property while
        // the others are still written.
        if (napi_common::MakeInt32(env, entry.value, &value) == napi_ok) {
            napi_common::SetNamed(env, *object, entry.name, value);
        }
    }
}

}  // namespace DOLLYRIG_UTILS
