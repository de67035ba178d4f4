// Result records into JavaScript objects: rects, points, clock results, composition, segmentation,
// detection and depth-of-field image results.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/js_object_builder.h"
#include "common/napi/napi_write.h"

namespace {

// Builds the objects handed back to scripts, from small packers for rects, points and arrays up to
// whole results. A result object starts with a status, and its own payload is packed only when
// that status is 0, so scripts have to check status first. The composition packer nests one of the
// two clock results, chosen by the kind of the time result. The depth-of-field packer leaves the
// image to the pixel map packers and derives its status from their outcome.
constexpr const char *kVariableClockFontName = "QuillonClock_RoundRectVF";
constexpr int32_t kPlainFallbackStatus = 2;

// An element that cannot be packed leaves a gap and later ones keep their index: if the second of
// three fails, indexes 0 and 2 are set. Null comes back only when the array itself cannot be made.
template <class T, class Pack>
napi_value packArray(napi_env env, const std::vector<T> &items, Pack &&pack) {
    napi_value array = nullptr;
    if (napi_common::MakeArray(env, &array) != napi_ok) {
        return nullptr;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        napi_value element = pack(items[i]);
        if (element != nullptr) {
            napi_common::SetElement(env, array, static_cast<uint32_t>(i), element);
        }
    }
    return array;
}

}  // namespace

napi_value JsDataConvert::packJsRectProperty(napi_env env, const Rect &rect) {
    return JsObjectBuilder(env)
        .setInt("x", rect.x)
        .setInt("y", rect.y)
        .setInt("width", rect.width)
        .setInt("height", rect.height)
        .value();
}

napi_value JsDataConvert::packJsPointProperty(napi_env env, const Point &point) {
    return JsObjectBuilder(env).setInt("x", point.x).setInt("y", point.y).setDouble("score", point.score).value();
}

napi_value JsDataConvert::packJsRectArrayProperty(napi_env env, const std::vector<Rect> &rects) {
    return packArray(env, rects, [env](const Rect &rect) { return packJsRectProperty(env, rect); });
}

napi_value JsDataConvert::packJsPointArrayProperty(napi_env env, const std::vector<Point> &points) {
    return packArray(env, points, [env](const Point &point) { return packJsPointProperty(env, point); });
}

// Gives one number from 0 to 255 per byte. A null pointer gives an empty array whatever the count,
// which also covers data() of an empty vector.
napi_value JsDataConvert::packJsIntArrayProperty(napi_env env, const uint8_t *bytes, size_t count) {
    napi_value array = nullptr;
    if (napi_common::MakeArray(env, &array) != napi_ok) {
        return nullptr;
    }
    for (size_t i = 0; bytes != nullptr && i < count; ++i) {
        napi_value number = nullptr;
        if (napi_common::MakeInt32(env, bytes[i], &number) == napi_ok) {
            napi_common::SetElement(env, array, static_cast<uint32_t>(i), number);
        }
    }
    return array;
}

napi_value JsDataConvert::packJsIntArrayProperty(napi_env env, const std::vector<int32_t> &values) {
    return packArray(env, values, [env](int32_t value) {
        // Starts as null, the value packArray skips, because the status of the call below is not
        // looked at.
        napi_value number = nullptr;
        napi_common::MakeInt32(env, value, &number);
        return number;
    });
}

// The offset becomes x and y, the size width and height: offset (40, 60) with size 200 x 120 gives
// x 40, y 60, width 200, height 120. isShow is not passed on.
napi_value JsDataConvert::packJsVarClockToRectProperty(napi_env env, const ClockLayout &layout) {
    return packJsRectProperty(env, Rect{layout.offset.x, layout.offset.y, layout.size.width, layout.size.height});
}

// A status other than 0 gives an object holding status alone; the fallback status 2 goes out that
// way too.
napi_value JsDataConvert::packAestheticTimeResult(napi_env env, const AestheticTimeResult &result) {
    JsObjectBuilder object(env);
    object.setInt("status", result.status);
    if (result.status == 0) {
        object.set("coordinate", packJsPointProperty(env, result.coordinate))
            .setInt("meshType", result.timeType)
            .setInt("fontType", result.fontType)
            .setInt("isDof", result.isDof ? 1 : 0);
    }
    return object.value();
}

napi_value JsDataConvert::packAestheticVarTimeResult(napi_env env, const AestheticTimeResult &result) {
    JsObjectBuilder object(env);
    object.setInt("status", result.status);
    if (result.status != 0) {
        return object.value();
    }
    const VariableClock &clock = result.variableClock;
    // Scripts see the minute layouts under minConf0 and minConf1, while the parsers read
    // minuteConf0 and minuteConf1.
    object.set("hourConf0", packJsVarClockToRectProperty(env, clock.hourConf0))
        .set("hourConf1", packJsVarClockToRectProperty(env, clock.hourConf1))
        .set("minConf0", packJsVarClockToRectProperty(env, clock.minuteConf0))
        .set("minConf1", packJsVarClockToRectProperty(env, clock.minuteConf1));
    if (clock.type == kVariableClockWithSeparator) {
        object.set("separatorConf", packJsVarClockToRectProperty(env, clock.separatorConf));
    } else {
        AC_LOGI("clock type is not support separatorConf, ignore pack separatorConf");
    }
    object.setInt("meshType", result.timeType)
        .setString("fontName", kVariableClockFontName)
        .setInt("zIndex", result.zIndex);
    return object.value();
}

napi_value JsDataConvert::packAestheticCompositionResult(napi_env env, const AestheticCompositionResult &composition,
                                                         const AestheticTimeResult &timeResult) {
    JsObjectBuilder object(env);
    object.setInt("status", composition.status);
    if (composition.status == 0) {
        object.set("cropRect", packJsRectProperty(env, composition.cropRect));
    }
    // The two statuses are independent, so a failed composition can still carry a clock result. A
    // plain clock is packed for status 0 or 2, a variable one for 0 only; a variable clock at
    // status 2 adds no key at all.
    const bool isVariable = timeResult.resultKind == kResultKindVariableClock;
    if ((timeResult.status == 0 || timeResult.status == kPlainFallbackStatus) && !isVariable) {
        AC_LOGI("pack timeResult");
        object.set("timeResult", packAestheticTimeResult(env, timeResult));
    } else if (timeResult.status == 0 && isVariable) {
        AC_LOGI("pack variableTimeResult");
        object.set("variableTimeResult", packAestheticVarTimeResult(env, timeResult));
    }
    return object.value();
}

napi_value JsDataConvert::packSegResult(napi_env env, const SegEffectResult &result) {
    JsObjectBuilder object(env);
    object.setInt("status", result.status);
    if (result.status == 0) {
        object.set("segRect", packJsRectProperty(env, result.segRect))
            .set("imageType", packJsPointProperty(env, result.imageType))
            .set("smallMask", packJsIntArrayProperty(env, result.smallMask.data(), result.smallMask.size()));
    }
    return object.value();
}

napi_value JsDataConvert::packDetectResult(napi_env env, const DetectEffectResult &result) {
    JsObjectBuilder object(env);
    object.setInt("status", result.status);
    if (result.status == 0) {
        object.set("humanRect", packJsRectArrayProperty(env, result.humanRects))
            .set("dogRect", packJsRectArrayProperty(env, result.dogRects))
            .set("catRect", packJsRectArrayProperty(env, result.catRects));
    }
    return object.value();
}

// result is not const because packing converts the foreground bytes in place; a second call on the
// same result would convert them again.
napi_value JsDataConvert::packDOFImageResult(napi_env env, DOFImageResult &result, const Point &size, const Rect &crop,
                                             const Point &canvas) {
    napi_value image = nullptr;
    bool made = false;
    if (result.status == 0) {
        const int64_t needed = static_cast<int64_t>(size.x) * size.y * 4;
        // A short buffer is refused here because the pixel map packers get only a pointer and
        // cannot check its length: 100 x 100 needs 40000 bytes, so 39999 are turned down. Surplus
        // bytes are accepted.
        if (size.x < 1 || size.y < 1 || static_cast<int64_t>(result.foreground.size()) < needed) {
            AC_LOGE("packDOFImageResult foreground of %{public}zu bytes does not hold %{public}d x %{public}d pixels",
                    result.foreground.size(), size.x, size.y);
        } else if (crop.width < 1 || crop.height < 1) {
            // A crop without area means no placement: the whole picture is packed and canvas is
            // ignored.
            AC_LOGI("packDOFImageResult packJsPixelMapProperty");
            made = packJsPixelMapProperty(env, result.foreground.data(), size, image);
        } else {
            AC_LOGI("packDOFImageResult packJsPixelMapPropertyWithCrop");
            made = packJsPixelMapPropertyWithCrop(env, result.foreground.data(), size, image, crop, canvas);
        }
    }
    JsObjectBuilder object(env);
    // Status 0 goes out only together with an image. An incoming 0 that gave no image becomes -1,
    // and an incoming 3 stays 3.
    object.setInt("status", made ? 0 : (result.status == 0 ? -1 : result.status));
    if (made) {
        object.set("foregroundImage", image);
    }
    return object.value();
}
