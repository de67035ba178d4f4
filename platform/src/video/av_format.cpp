/*
 * Stores format settings as a map from key to a variant, where the setter used decides the type
 * held. Setters pass through SetValue, which checks, describes and stores; getters succeed only
 * for exactly the stored type and never convert, so a value set as a long is not readable as an
 * int. The map has no lock of its own, so threads sharing a format must take turns.
 */
#include "video/av_format.h"

#include <string>

#include "multimedia/player_framework/native_avcodec_base.h"
#include "video/video_entry.h"

namespace {

using platform::video::FormatValue;
using platform::video::RunVideoFactory;

std::string Describe(const char *key, const std::string &value) { return std::string(key) + "=" + value; }

// Setters answer false for a null format or key; the call log shows "key=value".
template <typename T>
bool SetValue(const char *fn, OH_AVFormat *format, const char *key, T value, const std::string &shown) {
    // Set only by the body itself, so if the wrapper answered AV_ERR_OK without running it, the
    // result would still be false.
    bool stored = false;
    const OH_AVErrCode code = platform::video::RunVideoEntry(fn, AV_ERR_INVALID_VAL, [&](std::string &args) {
        if (format == nullptr || key == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        args = Describe(key, shown);
        // Replaces an existing value together with its type: after an int and then a double under
        // one key, the int getter answers false.
        format->values[key] = std::move(value);
        stored = true;
        return AV_ERR_OK;
    });
    return code == AV_ERR_OK && stored;
}

}  // namespace

extern "C" {

PLATFORM_API OH_AVFormat *OH_AVFormat_Create(void) {
    return RunVideoFactory<OH_AVFormat>("OH_AVFormat_Create", [](std::string &) { return new OH_AVFormat; });
}

PLATFORM_API OH_AVFormat *OH_AVFormat_CreateVideoFormat(const char *mimeType, int32_t width, int32_t height) {
    return RunVideoFactory<OH_AVFormat>("OH_AVFormat_CreateVideoFormat", [&](std::string &args) -> OH_AVFormat * {
        if (mimeType == nullptr) {
            return nullptr;
        }
        args = std::string(mimeType) + " " + std::to_string(width) + "x" + std::to_string(height);
        auto *format = new OH_AVFormat;
        // Stored as std::string and int32_t, the types OH_AVMuxer_AddTrack asks for. No frame rate
        // is set here; it must be added as a double before the muxer accepts the format as a
        // track.
        format->values[OH_MD_KEY_CODEC_MIME] = std::string(mimeType);
        format->values[OH_MD_KEY_WIDTH] = width;
        format->values[OH_MD_KEY_HEIGHT] = height;
        return format;
    });
}

PLATFORM_API bool OH_AVFormat_SetIntValue(OH_AVFormat *format, const char *key, int32_t value) {
    return SetValue("OH_AVFormat_SetIntValue", format, key, value, std::to_string(value));
}

PLATFORM_API bool OH_AVFormat_SetLongValue(OH_AVFormat *format, const char *key, int64_t value) {
    return SetValue("OH_AVFormat_SetLongValue", format, key, value, std::to_string(value));
}

PLATFORM_API bool OH_AVFormat_SetDoubleValue(OH_AVFormat *format, const char *key, double value) {
    return SetValue("OH_AVFormat_SetDoubleValue", format, key, value, std::to_string(value));
}

PLATFORM_API bool OH_AVFormat_SetStringValue(OH_AVFormat *format, const char *key, const char *value) {
    // Tested here because the std::string built for SetValue must not be made from a null pointer.
    if (value == nullptr) {
        return false;
    }
    return SetValue("OH_AVFormat_SetStringValue", format, key, std::string(value), value);
}

PLATFORM_API bool OH_AVFormat_GetIntValue(OH_AVFormat *format, const char *key, int32_t *out) {
    if (format == nullptr || key == nullptr || out == nullptr) {
        return false;
    }
    const auto value = FormatValue<int32_t>(*format, key);
    // A missing key and a value of another type look the same to the caller, and `*out` stays
    // unchanged.
    if (!value) {
        return false;
    }
    *out = *value;
    return true;
}

// Hands out a pointer into the stored string, which the format still owns. It holds until that key
// is set again or the format is destroyed; setting other keys does not move it.
PLATFORM_API bool OH_AVFormat_GetStringValue(OH_AVFormat *format, const char *key, const char **out) {
    if (format == nullptr || key == nullptr || out == nullptr) {
        return false;
    }
    const auto found = format->values.find(key);
    if (found == format->values.end() || !std::holds_alternative<std::string>(found->second)) {
        return false;
    }
    *out = std::get<std::string>(found->second).c_str();
    return true;
}

PLATFORM_API void OH_AVFormat_Destroy(OH_AVFormat *format) { delete format; }

}  // extern "C"
