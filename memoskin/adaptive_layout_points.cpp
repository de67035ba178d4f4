// Passes the parameter text unchanged to a filter made for this call, starts it and returns its points
// text byte for byte. Neither text is parsed here.
#include "memoskin/adaptive_layout_points.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/napi/call_guard.h"
#include "memoskin/adaptive_layout_convert.h"
#include "memoskin/effect_adaptive_layout.h"
#include "memoskin/memoskin_log.h"

namespace {

// Wall-clock time since the epoch, used here only for the difference that is logged.
int64_t NowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

napi_value UndefinedValue(napi_env env) {
    napi_value value = nullptr;
    napi_get_undefined(env, &value);
    return value;
}

napi_value PointsByEditFrame(napi_env env, napi_callback_info info) {
    MS_LOGI("GetAdaptiveLayoutPointsByEditFrame start");
    size_t argc = 1;
    napi_value argv[1] = {nullptr};
    // Arguments after the first are ignored. A call with none returns undefined and throws
    // nothing.
    if (napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr) != napi_ok || argc == 0 || argv[0] == nullptr) {
        MS_LOGI("GetAdaptiveLayoutPointsByEditFrame invalid args");
        return UndefinedValue(env);
    }
    // A value that is not a string has length 0: the filter then receives the empty text.
    size_t length = 0;
    napi_get_value_string_utf8(env, argv[0], nullptr, 0, &length);
    std::vector<char> params(length + 1, '\0');
    size_t copied = 0;
    // The buffer was zeroed and has one spare byte, so params ends in a zero even when this read
    // fails, and can be passed on as a C string.
    napi_get_value_string_utf8(env, argv[0], params.data(), params.size(), &copied);
    MS_LOGI("GetAdaptiveLayoutPointsByEditFrame adaptiveLayoutParamsJsonStr: %{public}s", params.data());

    const int64_t start = NowMicroseconds();
    napi_value result = nullptr;
    {
        // Without an effect every step below fails and logs, ending in the failure branch.
        EffectAdaptiveLayout effect;
        effect.initImageEffect();
        // The parameters go in before START, since the points are read straight after it.
        effect.SetEffectValue(params.data(), "SET_ADAPTIVE_LAYOUT_PARAMS");
        char go[] = "go";
        effect.SetEffectValue(go, "START");
        const std::string points = effect.getPoints();
        // Empty text is the only sign of failure checked here; JavaScript receives undefined for
        // it, never "".
        if (!points.empty()) {
            const int64_t end = NowMicroseconds();
            // Each time is cut to whole milliseconds before subtracting, so the figure can be off
            // by almost one: 1999 to 2000 microseconds logs 2 - 1 = 1.
            MS_LOGI("AdaptiveLayout pf, edit by frame total cost: %{public}lld",
                    static_cast<long long>(end / 1000 - start / 1000));
            MS_LOGI("GetAdaptiveLayoutPointsByEditFrame pointsStr: %{public}s", points.c_str());
            // The JavaScript string is made inside the block, while points still exists; the
            // effect is destroyed at the closing brace, before the return.
            result = String2Value(env, points);
        } else {
            MS_LOGI("GetAdaptiveLayoutPointsByEditFrame get points fail");
            result = UndefinedValue(env);
        }
    }
    return result;
}

}  // namespace

// The second lambda answers for a call that threw: it logs the message, or a fixed text when there
// is none, and gives the same undefined as the other failures.
napi_value GetAdaptiveLayoutPointsByEditFrame(napi_env env, napi_callback_info info) {
    return napi_common::GuardedCall([&] { return PointsByEditFrame(env, info); },
                                    [&](const char *what) {
                                        MS_LOGE("GetAdaptiveLayoutPointsByEditFrame failed: %{public}s",
                                                what == nullptr ? "unknown exception" : what);
                                        return UndefinedValue(env);
                                    });
}

// A second name for the same work; both take the same argument and return the same result.
napi_value GetGenerationAdaptiveLayoutPointsByEditFrame(napi_env env, napi_callback_info info) {
    return GetAdaptiveLayoutPointsByEditFrame(env, info);
}
