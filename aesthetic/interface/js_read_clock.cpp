// Parsers of the clock requests: clock styles and their layouts, variable clocks, time infos and the
// composition result a caller hands back.
#include <cstdint>
#include <vector>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/js_array_reader.h"
#include "aesthetic/interface/js_data_convert.h"

namespace {

// Fills clock request records from JavaScript values, working down from lists of time infos
// through clocks to layouts and rules. The parsers are lenient: gaps are mostly logged or passed
// over, and a missing property leaves its field as it was, so a record's initial values matter. A
// bool result therefore stands for one chosen condition, or is constantly true, and does not
// promise a complete record. Most list parsers answer true once the array length was read,
// whatever becomes of the elements. Level picks the log severity for a missing layout.
enum class Level { Warning, Error };

void logMissing(Level level, const char *text) {
    if (level == Level::Error) {
        AC_LOGE("%{public}s", text);
    } else {
        AC_LOGW("%{public}s", text);
    }
}

// One ClockLayout member of a clock: parsed when present, logged when missing or failing.
void readLayout(napi_env env, napi_value clock, const char *name, ClockLayout &layout, Level level,
                const char *message) {
    napi_value value = nullptr;
    // The order matters: value is only usable once the lookup has succeeded. Nothing is returned,
    // so a bad layout costs a log line and the rest of the clock is still read; a layout that
    // fails midway keeps the parts already stored.
    if (!JsDataConvert::getJsProperty(env, clock, name, value) ||
        !JsDataConvert::parseTimeClockLayout(env, value, layout)) {
        logMissing(level, message);
    }
}

// True means that the property was found, not that it parsed, since the parser's own result is
// dropped. Callers that test the return value thus test for presence only. A missing property
// leaves out untouched.
template <class T>
bool readNamedScalar(napi_env env, napi_value object, const char *name, T &out,
                     bool (*parse)(napi_env, napi_value, T &)) {
    napi_value value = nullptr;
    if (!JsDataConvert::getJsProperty(env, object, name, value)) {
        return false;
    }
    parse(env, value, out);
    return true;
}

bool readNamedInt(napi_env env, napi_value object, const char *name, int32_t &out) {
    return readNamedScalar(env, object, name, out, JsDataConvert::parseJsIntProperty);
}

bool readNamedBool(napi_env env, napi_value object, const char *name, bool &out) {
    return readNamedScalar(env, object, name, out, JsDataConvert::parseJsBoolProperty);
}

bool readNamedDouble(napi_env env, napi_value object, const char *name, double &out) {
    return readNamedScalar(env, object, name, out, JsDataConvert::parseJsDoubleProperty);
}

}  // namespace

// clockType must be present and sizeInfo may be missing, yet a sizeInfo that is there has to
// parse. An object with just clockType gives true; one with a broken sizeInfo gives false although
// clockType is already stored.
bool JsDataConvert::parseTimeClockType(napi_env env, napi_value value, ClockType &clockType) {
    if (!readNamedInt(env, value, "clockType", clockType.clockType)) {
        return false;
    }
    napi_value sizeInfo = nullptr;
    return !getJsProperty(env, value, "sizeInfo", sizeInfo) || parseJsPointProperty(env, sizeInfo, clockType.sizeInfo);
}

// All three properties are optional: an empty object gives true and leaves the layout unchanged. A
// present but broken offset or size ends the parse at once, so after a bad offset neither size nor
// isShow is read.
bool JsDataConvert::parseTimeClockLayout(napi_env env, napi_value value, ClockLayout &layout) {
    napi_value property = nullptr;
    if (getJsProperty(env, value, "offset", property) && !parseJsPointProperty(env, property, layout.offset)) {
        return false;
    }
    if (getJsProperty(env, value, "size", property) && !parseJsSizeProperty(env, property, layout.size)) {
        return false;
    }
    readNamedBool(env, value, "isShow", layout.isShow);
    return true;
}

// False only says that no usable array length could be read; single layouts that fail do not
// change the result.
bool JsDataConvert::parseTimeClockLayouts(napi_env env, napi_value value, std::vector<ClockLayout> &layouts) {
    uint32_t length = 0;
    if (!readJsArrayLength(env, value, js_list::kClockLayouts, length)) {
        return false;
    }
    AC_LOGI("parseTimeClockLayouts start size :%{public}d", static_cast<int32_t>(length));
    appendParsedElements(env, value, length, layouts, [env](napi_value element, ClockLayout &layout) {
        if (!parseTimeClockLayout(env, element, layout)) {
            return false;
        }
        AC_LOGI("parseTimeClockLayouts x:%{public}d, y:%{public}d", layout.offset.x, layout.offset.y);
        return true;
    });
    AC_LOGI("parseTimeClockLayouts end size :%{public}d", static_cast<int32_t>(layouts.size()));
    return true;
}

// Gives true whatever is missing, so one bad layout does not make the whole clock count as failed;
// the gaps show up only in the log. Code that uses a layout has to cope with one still at its
// initial values.
bool JsDataConvert::parseTimeClock(napi_env env, napi_value value, Clock &clock) {
    napi_value property = nullptr;
    if (!getJsProperty(env, value, "clockType", property) || !parseTimeClockType(env, property, clock.clockType)) {
        AC_LOGE("parseTImeInfo parseTimeClockType error");
    }
    readLayout(env, value, "hourConf0", clock.hourConf0, Level::Error,
               "parseTImeInfo parseTimeClockLayout  hourConf0 error");
    readLayout(env, value, "hourConf1", clock.hourConf1, Level::Error,
               "parseTImeInfo parseTimeClockLayout  hourConf1 error");
    readLayout(env, value, "minuteConf0", clock.minuteConf0, Level::Error,
               "parseTImeInfo parseTimeClockLayout  minuteConf0 error");
    readLayout(env, value, "minuteConf1", clock.minuteConf1, Level::Error,
               "parseTImeInfo parseTimeClockLayout  minuteConf1 error");
    readLayout(env, value, "dateConf", clock.dateConf, Level::Error,
               "parseTImeInfo parseTimeClockLayout  dateConf error");
    readLayout(env, value, "weekConf", clock.weekConf, Level::Error,
               "parseTImeInfo parseTimeClockLayout  weekConf error");
    readLayout(env, value, "lunarConf", clock.lunarConf, Level::Error,
               "parseTImeInfo parseTimeClockLayout  lunarConf error");
    // signConf and posterSignConf are logged as warnings, the layouts above as errors; the parse
    // goes on in either case.
    readLayout(env, value, "signConf", clock.signConf, Level::Warning,
               "parseTImeInfo parseTimeClockLayout  signConf error");
    if (!getJsProperty(env, value, "posterSignConf", property) ||
        !parseTimeClockLayouts(env, property, clock.posterSignConf)) {
        AC_LOGW("parseTImeInfo parseTimeClockLayout  posterSignConf error");
    }
    return true;
}

bool JsDataConvert::parseTimeAllClock(napi_env env, napi_value value, std::vector<Clock> &clocks) {
    AC_LOGI("parseTimeAllClock: allClockLayout start");
    uint32_t length = 0;
    if (!readJsArrayLength(env, value, js_list::kClocks, length)) {
        return false;
    }
    AC_LOGI("parseTimeAllClock: array length: %d", static_cast<int32_t>(length));
    appendParsedElements(env, value, length, clocks,
                         [env](napi_value element, Clock &clock) { return parseTimeClock(env, element, clock); });
    return true;
}

bool JsDataConvert::parseBackupAllClockLayout(napi_env env, napi_value value, std::vector<Clock> &clocks) {
    return parseJsArray(env, value, js_list::kBackupClocks, clocks,
                        [env](napi_value element, Clock &clock) { return parseTimeClock(env, element, clock); });
}

// Reads a list of clock lists. Inner lists that cannot be read are left out, so positions may
// differ from those in the JavaScript array: if the second of three is not an array, the third
// ends up at index 1 of an initially empty layouts.
bool JsDataConvert::parseBackupAllClockLayouts(napi_env env, napi_value value,
                                               std::vector<std::vector<Clock>> &layouts) {
    AC_LOGI("parseTimeAllClock: parseBackupAllClockLayouts start");
    uint32_t length = 0;
    if (!readJsArrayLength(env, value, js_list::kBackupClocks, length)) {
        return false;
    }
    AC_LOGI("parseTimeAllClock: composition array length: %d", static_cast<int32_t>(length));
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        if (napi_common::ReadElement(env, value, i, &element) != napi_ok) {
            AC_LOGE("parseTimeAllClock: failed to get composition element at index %d", static_cast<int32_t>(i));
            continue;
        }
        uint32_t innerLength = 0;
        // Serves as a check only: innerLength is not used further, as parseBackupAllClockLayout
        // reads the length again. Without it an unreadable element would still add an empty list.
        if (!readJsArrayLength(env, element, js_list::kBackupClocks, innerLength)) {
            AC_LOGE("parseTimeAllClock: jsResult is not an array or failed to get array length");
            continue;
        }
        std::vector<Clock> clocks;
        parseBackupAllClockLayout(env, element, clocks);
        layouts.push_back(std::move(clocks));
    }
    return true;
}

// The result speaks for the coordinate alone. The clock is read either way, and since
// parseTimeClock gives true regardless, its result is not looked at.
bool JsDataConvert::parseTimeCurrentClock(napi_env env, napi_value value, CurrentClock &current) {
    napi_value property = nullptr;
    const bool hasCoordinate =
        getJsProperty(env, value, "coordinate", property) && parseJsPointProperty(env, property, current.coordinate);
    if (getJsProperty(env, value, "clock", property)) {
        parseTimeClock(env, property, current.clock);
    }
    return hasCoordinate;
}

// Only the presence of unitWidth decides the result; everything else may be missing. Reading goes
// on without unitWidth, so the record is filled as far as possible even when false is returned.
bool JsDataConvert::parseTimeInfo(napi_env env, napi_value value, AestheticTimeInfo &timeInfo) {
    AC_LOGI("parseTimeInfo start");
    const bool hasUnitWidth = readNamedInt(env, value, "unitWidth", timeInfo.unitWidth);
    readNamedInt(env, value, "unitHeight", timeInfo.unitHeight);
    napi_value property = nullptr;
    if (getJsProperty(env, value, "areaRect", property)) {
        parseJsRectProperty(env, property, timeInfo.areaRect, true);
    }
    readNamedBool(env, value, "hasComponents", timeInfo.hasComponents);
    readNamedInt(env, value, "timeDesignType", timeInfo.timeDesignType);
    // An unreadable list adds no clocks and does not fail the time info.
    if (getJsProperty(env, value, "allClockLayout", property)) {
        parseTimeAllClock(env, property, timeInfo.clocks);
    }
    if (getJsProperty(env, value, "currentLockInfo", property)) {
        parseTimeCurrentClock(env, property, timeInfo.currentLockInfo);
    }
    readNamedBool(env, value, "isSignAndVisible", timeInfo.isSignAndVisible);
    timeInfo.print("parseTimeInfo");
    return hasUnitWidth;
}

bool JsDataConvert::parseTimeInfoArray(napi_env env, napi_value value, std::vector<AestheticTimeInfo> &timeInfos) {
    AC_LOGI("parseTimeInfoArray: start");
    uint32_t length = 0;
    if (!readJsArrayLength(env, value, js_list::kTimeInfos, length)) {
        return false;
    }
    AC_LOGI("parseTimeInfoArray: array length: %d", static_cast<int32_t>(length));
    // A time info without unitWidth counts as a failed element here, while other gaps do not.
    appendParsedElements(env, value, length, timeInfos, [env](napi_value element, AestheticTimeInfo &timeInfo) {
        return parseTimeInfo(env, element, timeInfo);
    });
    return true;
}

// A missing value does not stop the parse, so the log names each gap and the values present are
// still stored. With only step missing, defaultVal, min and max are filled and the result is
// false.
bool JsDataConvert::parseVariableClockRule(napi_env env, napi_value value, VariableClockRule &rule) {
    bool complete = true;
    if (!readNamedInt(env, value, "defaultVal", rule.defaultVal)) {
        AC_LOGW("parseTImeInfo parseVariableClockRule  defaultVal error");
        complete = false;
    }
    if (!readNamedInt(env, value, "step", rule.step)) {
        AC_LOGW("parseTImeInfo parseVariableClockRule  step error");
        complete = false;
    }
    if (!readNamedInt(env, value, "min", rule.min)) {
        AC_LOGW("parseTImeInfo parseVariableClockRule  min error");
        complete = false;
    }
    if (!readNamedInt(env, value, "max", rule.max)) {
        AC_LOGW("parseTImeInfo parseVariableClockRule  max error");
        return false;
    }
    return complete;
}

// Each rule's outcome is kept in its own flag, so a valid height rule stays recognisable beside an
// invalid space rule. The result is stricter: true needs both rules and zIndex.
bool JsDataConvert::parseVariableClockRuleAll(napi_env env, napi_value value, VariableClock &clock) {
    napi_value property = nullptr;
    clock.heightRuleValid =
        getJsProperty(env, value, "heightRule", property) && parseVariableClockRule(env, property, clock.heightRule);
    if (!clock.heightRuleValid) {
        AC_LOGW("parseTimeInfo parseVariableHeightRule error");
    }
    clock.spaceRuleValid =
        getJsProperty(env, value, "spaceRule", property) && parseVariableClockRule(env, property, clock.spaceRule);
    if (!clock.spaceRuleValid) {
        AC_LOGW("parseTimeInfo parseVariableClockSpaceRule  rule error");
    }
    // The flags are set before this point, so a missing zIndex makes the result false but does not
    // take back a rule that was read.
    if (!getJsProperty(env, value, "zIndex", property) || !parseVariableClockZIndex(env, property, clock.zIndex)) {
        AC_LOGW("parseTImeInfo parseVariableClockRule  zIndex error");
        return false;
    }
    return clock.heightRuleValid && clock.spaceRuleValid;
}

// Gives true whatever is missing, like parseTimeClock, but logs its gaps as warnings throughout.
// clockType has to be read before separatorConf, because the check there depends on it.
bool JsDataConvert::parseVariableTimeClock(napi_env env, napi_value value, VariableClock &clock) {
    if (!readNamedInt(env, value, "clockType", clock.clockType)) {
        AC_LOGW("parseTImeInfo parseVariableTimeClock clockType error");
    }
    readLayout(env, value, "hourConf0", clock.hourConf0, Level::Warning,
               "parseTImeInfo parseTimeClockLayout  hourConf0 error");
    readLayout(env, value, "hourConf1", clock.hourConf1, Level::Warning,
               "parseTImeInfo parseTimeClockLayout  hourConf1 error");
    readLayout(env, value, "minuteConf0", clock.minuteConf0, Level::Warning,
               "parseTImeInfo parseTimeClockLayout  minuteConf0 error");
    readLayout(env, value, "minuteConf1", clock.minuteConf1, Level::Warning,
               "parseTImeInfo parseTimeClockLayout  minuteConf1 error");
    napi_value property = nullptr;
    // separatorConf is read for every clock type, but its absence is logged only for the type with
    // a separator. The type test therefore comes last: placed in front, it would keep the layout
    // from being read for other types.
    if ((!getJsProperty(env, value, "separatorConf", property) ||
         !parseTimeClockLayout(env, property, clock.separatorConf)) &&
        clock.clockType == kVariableClockWithSeparator) {
        AC_LOGW("parseTimeInfo parseTimeClockLayout  separatorConf error");
    }
    // Without a rules property parseVariableClockRuleAll does not run, and the two rule flags keep
    // their initial values.
    if (!getJsProperty(env, value, "rules", property) || !parseVariableClockRuleAll(env, property, clock)) {
        AC_LOGW("parseTImeInfo parseTimeClockLayout  rules error");
    }
    return true;
}

bool JsDataConvert::parseVariableTimeAllClock(napi_env env, napi_value value, std::vector<VariableClock> &clocks) {
    AC_LOGI("parseVariableTimeAllClock start");
    uint32_t length = 0;
    if (!readJsArrayLength(env, value, js_list::kVariableClocks, length)) {
        AC_LOGE("parseVariableTimeAllClock fail");
        return false;
    }
    AC_LOGI("parseVariableTimeAllClock: array length: %d", static_cast<int32_t>(length));
    appendParsedElements(env, value, length, clocks, [env](napi_value element, VariableClock &clock) {
        return parseVariableTimeClock(env, element, clock);
    });
    return true;
}

// The result is true in every case, so missing or broken parts do not make an element of the list
// fail; they leave the record partly at its initial values.
bool JsDataConvert::parseVariableTimeInfo(napi_env env, napi_value value, AestheticVariableTimeInfo &timeInfo) {
    AC_LOGI("parseVariableTimeInfo start");
    napi_value property = nullptr;
    if (getJsProperty(env, value, "areaRect", property)) {
        parseJsRectProperty(env, property, timeInfo.areaRect, true);
    }
    // This step is a double, unlike the whole-number step of a VariableClockRule.
    readNamedDouble(env, value, "step", timeInfo.step);
    readNamedInt(env, value, "timeDesignType", timeInfo.timeDesignType);
    if (getJsProperty(env, value, "currentClockInfo", property)) {
        parseTimeCurrentClock(env, property, timeInfo.currentClockInfo);
    }
    if (getJsProperty(env, value, "allVariableClockLayout", property)) {
        parseVariableTimeAllClock(env, property, timeInfo.allVariableClockLayout);
    }
    return true;
}

bool JsDataConvert::parseVariableTimeInfoArray(napi_env env, napi_value value,
                                               std::vector<AestheticVariableTimeInfo> &timeInfos) {
    AC_LOGI("parseTimeInfoArray: start");
    uint32_t length = 0;
    if (!readJsArrayLength(env, value, js_list::kVariableTimeInfos, length)) {
        return false;
    }
    AC_LOGI("parseTimeInfoArray: array length: %d", static_cast<int32_t>(length));
    appendParsedElements(env, value, length, timeInfos, [env](napi_value element, AestheticVariableTimeInfo &timeInfo) {
        return parseVariableTimeInfo(env, element, timeInfo);
    });
    return true;
}

// Either half is enough: a parsed cropRect gives true even without a status, and a present status
// gives true even if cropRect is missing or broken. Only when both fall through is the result
// false, so true alone does not tell that cropRect was filled.
bool JsDataConvert::parseAestheticCompositionResult(napi_env env, napi_value value,
                                                    AestheticCompositionResult &result) {
    const bool hasStatus = readNamedInt(env, value, "status", result.status);
    napi_value cropRect = nullptr;
    if (getJsProperty(env, value, "cropRect", cropRect) && parseJsRectProperty(env, cropRect, result.cropRect, true)) {
        return true;
    }
    return hasStatus;
}
