// Test-only addon: runs JsDataConvert's parsers and packers on JavaScript values, so their tables of cases
// can be checked from node --test. parse(kind, value[, seed]) -> {ok, record}: the seed, read by the same
// parser first, shows which fields a read leaves untouched. pack(kind, input) -> the packed value.
#include <napi/native_api.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/js_object_builder.h"
#include "common/napi/call_guard.h"
#include "common/napi/napi_read.h"
#include "common/napi/napi_write.h"

namespace {

using JDC = JsDataConvert;

// ---- records to plain objects ----

napi_value toJs(napi_env env, int32_t value) {
    napi_value result = nullptr;
    napi_create_int32(env, value, &result);
    return result;
}
// A whole number still arrives as a JavaScript number, so a double holding 3.0 and an int32_t
// holding 3 look the same in a test.
napi_value toJs(napi_env env, double value) {
    napi_value result = nullptr;
    napi_create_double(env, value, &result);
    return result;
}
// Pass text as a std::string: a bare string literal would pick this overload, because a pointer
// converts to bool by a built-in conversion, which beats the std::string constructor.
napi_value toJs(napi_env env, bool value) {
    napi_value result = nullptr;
    napi_get_boolean(env, value, &result);
    return result;
}
// The length is passed explicitly, so a string with an embedded zero byte comes through whole and
// an empty string needs no special case.
napi_value toJs(napi_env env, const std::string &value) {
    napi_value result = nullptr;
    napi_create_string_utf8(env, value.data(), value.size(), &result);
    return result;
}
// Rectangles and points go through JsDataConvert's own packers, so a change to packJsRectProperty
// or packJsPointProperty also shows in the records that parse returns.
napi_value toJs(napi_env env, const Rect &rect) { return JDC::packJsRectProperty(env, rect); }
napi_value toJs(napi_env env, const Point &point) { return JDC::packJsPointProperty(env, point); }
napi_value toJs(napi_env env, const Size &size) {
    return JsObjectBuilder(env).setInt("width", size.width).setInt("height", size.height).value();
}
napi_value toJs(napi_env env, const FacePose &pose) {
    return JsObjectBuilder(env)
        .setDouble("yaw", pose.yaw)
        .setDouble("pitch", pose.pitch)
        .setDouble("roll", pose.roll)
        .value();
}
// Copies the bytes into a Node Buffer, which then stands on its own. That matters because the
// record holding the mask is a local of runParse and is gone once the call returns.
napi_value maskToJs(napi_env env, const Mask &mask) {
    napi_value buffer = nullptr;
    void *data = nullptr;
    napi_create_buffer_copy(env, mask.size(), mask.data(), &data, &buffer);
    return buffer;
}

// Declared ahead of its definition because record overloads such as the ones for Clock and
// AestheticTimeInfo convert vectors and must find this name, while the definition has to come
// after those same overloads.
template <class T>
napi_value toJs(napi_env env, const std::vector<T> &items);
// Gives a JavaScript array of exactly N elements, with unset slots included: an untouched z-index
// table arrives as five times -1. The element overload must be declared above this template unless
// its type lives in this unnamed namespace.
template <class T, size_t N>
napi_value toJs(napi_env env, const std::array<T, N> &items) {
    napi_value array = nullptr;
    napi_create_array(env, &array);
    for (size_t i = 0; i < N; ++i) {
        napi_set_element(env, array, static_cast<uint32_t>(i), toJs(env, items[i]));
    }
    return array;
}

napi_value toJs(napi_env env, const Face &face) {
    return JsObjectBuilder(env)
        .set("rect", toJs(env, face.rect))
        .set("pose", toJs(env, face.pose))
        .set("points", toJs(env, face.points))
        .value();
}
napi_value toJs(napi_env env, const Bones &bones) {
    return JsObjectBuilder(env).set("rect", toJs(env, bones.rect)).set("points", toJs(env, bones.points)).value();
}
napi_value toJs(napi_env env, const HumanJsMetadata &human) {
    return JsObjectBuilder(env)
        .set("humanRects", toJs(env, human.humanRects))
        .set("headRects", toJs(env, human.headRects))
        .set("bones", toJs(env, human.bones))
        .set("faces", toJs(env, human.faces))
        .value();
}
napi_value toJs(napi_env env, const AnimalJsMetadata &animal) {
    return JsObjectBuilder(env)
        .set("dogRects", toJs(env, animal.dogRects))
        .set("catRects", toJs(env, animal.catRects))
        .set("dogHeadRects", toJs(env, animal.dogHeadRects))
        .set("catHeadRects", toJs(env, animal.catHeadRects))
        .value();
}
// The imageType here is a Point, unlike the plain integer of the same name in Metadata. The mask
// goes through maskToJs and so arrives as a Buffer, not as an array of numbers.
napi_value toJs(napi_env env, const SegEffectResult &seg) {
    return JsObjectBuilder(env)
        .setInt("status", seg.status)
        .set("smallMask", maskToJs(env, seg.smallMask))
        .set("segRect", toJs(env, seg.segRect))
        .set("imageType", toJs(env, seg.imageType))
        .value();
}
napi_value toJs(napi_env env, const Metadata &metadata) {
    return JsObjectBuilder(env)
        .setInt("imageType", metadata.imageType)
        .set("humanMetadata", toJs(env, metadata.humanMetadata))
        .set("animalMetadata", toJs(env, metadata.animalMetadata))
        .set("segInfo", toJs(env, metadata.segInfo))
        .setInt("hashValue", metadata.hashValue)
        .setInt("deviceType", metadata.deviceType)
        .value();
}
// The layout's name is left out, so a test cannot see it in the result.
napi_value toJs(napi_env env, const ClockLayout &layout) {
    return JsObjectBuilder(env)
        .set("offset", toJs(env, layout.offset))
        .set("size", toJs(env, layout.size))
        .set("isShow", toJs(env, layout.isShow))
        .value();
}
// sizeInfo is a Point, so it comes out in the form packJsPointProperty gives, not with the width
// and height keys used for a Size.
napi_value toJs(napi_env env, const ClockType &type) {
    return JsObjectBuilder(env).setInt("clockType", type.clockType).set("sizeInfo", toJs(env, type.sizeInfo)).value();
}
napi_value toJs(napi_env env, const Clock &clock) {
    return JsObjectBuilder(env)
        .set("clockType", toJs(env, clock.clockType))
        .set("hourConf0", toJs(env, clock.hourConf0))
        .set("hourConf1", toJs(env, clock.hourConf1))
        .set("separatorConf", toJs(env, clock.separatorConf))
        .set("minuteConf0", toJs(env, clock.minuteConf0))
        .set("minuteConf1", toJs(env, clock.minuteConf1))
        .set("dateConf", toJs(env, clock.dateConf))
        .set("weekConf", toJs(env, clock.weekConf))
        .set("lunarConf", toJs(env, clock.lunarConf))
        .set("signConf", toJs(env, clock.signConf))
        .set("posterSignConf", toJs(env, clock.posterSignConf))
        .setInt("meshPosterType", clock.meshPosterType)
        .value();
}
napi_value toJs(napi_env env, const VariableClockRule &rule) {
    return JsObjectBuilder(env)
        .setInt("defaultVal", rule.defaultVal)
        .setInt("step", rule.step)
        .setInt("min", rule.min)
        .setInt("max", rule.max)
        .value();
}
// Serves both the "variableClock" and the "variableRules" kinds, which fill the same record.
// Fields that a parser leaves alone show their defaults, for example type 450 and five z-index
// slots of -1.
napi_value toJs(napi_env env, const VariableClock &clock) {
    return JsObjectBuilder(env)
        .setInt("clockType", clock.clockType)
        .setInt("type", clock.type)
        .set("hourConf0", toJs(env, clock.hourConf0))
        .set("hourConf1", toJs(env, clock.hourConf1))
        .set("minuteConf0", toJs(env, clock.minuteConf0))
        .set("minuteConf1", toJs(env, clock.minuteConf1))
        .set("separatorConf", toJs(env, clock.separatorConf))
        .set("heightRuleValid", toJs(env, clock.heightRuleValid))
        .set("spaceRuleValid", toJs(env, clock.spaceRuleValid))
        .set("heightRule", toJs(env, clock.heightRule))
        .set("spaceRule", toJs(env, clock.spaceRule))
        .set("zIndex", toJs(env, clock.zIndex))
        .value();
}
// Read on its own, this record starts with Point's own default coordinate. The (-1, -1) start
// value is set by AestheticCompositionData's constructor, which takes no part here.
napi_value toJs(napi_env env, const CurrentClock &current) {
    return JsObjectBuilder(env)
        .set("coordinate", toJs(env, current.coordinate))
        .set("clock", toJs(env, current.clock))
        .set("variableClock", toJs(env, current.variableClock))
        .value();
}
// Keys follow the C++ fields, not the JavaScript input: the list read from "allClockLayout" is
// reported as "clocks". The result therefore cannot simply be fed back as an input. timeMeshInfo
// is not reported.
napi_value toJs(napi_env env, const AestheticTimeInfo &info) {
    return JsObjectBuilder(env)
        .set("areaRect", toJs(env, info.areaRect))
        .setInt("unitWidth", info.unitWidth)
        .setInt("unitHeight", info.unitHeight)
        .set("hasComponents", toJs(env, info.hasComponents))
        .set("isSignAndVisible", toJs(env, info.isSignAndVisible))
        .setInt("timeDesignType", info.timeDesignType)
        .set("clocks", toJs(env, info.clocks))
        .set("currentLockInfo", toJs(env, info.currentLockInfo))
        .value();
}
napi_value toJs(napi_env env, const AestheticVariableTimeInfo &info) {
    return JsObjectBuilder(env)
        .set("areaRect", toJs(env, info.areaRect))
        .setDouble("step", info.step)
        .set("allVariableClockLayout", toJs(env, info.allVariableClockLayout))
        .setInt("timeDesignType", info.timeDesignType)
        .set("currentClockInfo", toJs(env, info.currentClockInfo))
        .value();
}
napi_value toJs(napi_env env, const AestheticCompositionResult &result) {
    return JsObjectBuilder(env).setInt("status", result.status).set("cropRect", toJs(env, result.cropRect)).value();
}

// Must stay below the record overloads. The record types are global while these overloads sit in
// an unnamed namespace, so argument-dependent lookup does not find them, and the call on items[i]
// sees just what is declared above this point. The template finds itself too, which is how a
// vector of vectors of Clock becomes nested arrays.
template <class T>
napi_value toJs(napi_env env, const std::vector<T> &items) {
    napi_value array = nullptr;
    napi_create_array(env, &array);
    for (size_t i = 0; i < items.size(); ++i) {
        napi_set_element(env, array, static_cast<uint32_t>(i), toJs(env, items[i]));
    }
    return array;
}

// ---- parse ----

template <class T>
using Parser = std::function<bool(napi_env, napi_value, T &)>;

// Fills one record by up to two reads and reports it whatever the parser returned, so a test can
// also check what a refused value leaves behind. With kind "int", a seed that reads as 7 and a
// value that the parser does not store, the record is 7; without the seed it would be 0.
template <class T>
napi_value runParse(napi_env env, napi_value value, napi_value seed, const Parser<T> &parse) {
    // The braces matter for the plain kinds: they set int32_t, double and bool to zero or false,
    // where a bare declaration would leave them indeterminate.
    T record{};
    if (seed != nullptr) {
        // The outcome of the seed read is dropped; "ok" tells about the second read alone.
        parse(env, seed, record);
    }
    const bool ok = parse(env, value, record);
    // Has to come before the result is built, because setting properties fails while an exception
    // is pending. Clearing it also turns a throw into the "threw" flag, so the test gets a record
    // to look at instead of an exception.
    const bool threw = napi_common::ClearPendingException(env);
    return JsObjectBuilder(env)
        .set("ok", toJs(env, ok))
        .set("threw", toJs(env, threw))
        .set("record", toJs(env, record))
        .value();
}

// Wraps the bare slot array so that runParse's empty record starts at -1, as in VariableClock; a
// plain std::array would start at 0. The initializer lists five values to match
// kVariableClockZIndexSlots: if that constant grew, the added slots here would start at 0.
struct ZIndex {
    std::array<int32_t, kVariableClockZIndexSlots> slots = {-1, -1, -1, -1, -1};
};
// Declared after runParse and still found by it, since ZIndex lives in this unnamed namespace and
// argument-dependent lookup searches there when the template is instantiated.
napi_value toJs(napi_env env, const ZIndex &zIndex) { return toJs(env, zIndex.slots); }

// Joins the two outputs of parseJsPixelMapProperty into one record. The handle belongs to its
// JavaScript object, so nothing is released here, and a test learns just whether it was set.
struct PixelMapInfo {
    Point size;
    NativePixelMap *handle = nullptr;
};
napi_value toJs(napi_env env, const PixelMapInfo &info) {
    return JsObjectBuilder(env)
        .set("size", toJs(env, info.size))
        .set("hasHandle", toJs(env, info.handle != nullptr))
        .value();
}

using ParseRunner = std::function<napi_value(napi_env, napi_value, napi_value)>;

// Hides the record type behind one common signature, so that parsers of different records fit in a
// single map. T has to be written out at each use, because it cannot be deduced through
// std::function from a function pointer or a lambda.
template <class T>
ParseRunner runner(Parser<T> parse) {
    // The parser is captured by copy: the parameter ends with this call, while the returned
    // function lives on in the static table.
    return [parse](napi_env env, napi_value value, napi_value seed) { return runParse<T>(env, value, seed, parse); };
}

// Built on the first call and then shared. Parse compares an iterator from one call with end()
// from another, which works because both refer to the same static map. A new kind needs a parser
// with the (env, value, record) shape and a toJs overload for its record.
const std::map<std::string, ParseRunner> &parsers() {
    // Kinds must be distinct, as a std::map drops a repeated key without an error. "rect" and
    // "roundedRect" run the same parser and differ in its last argument alone.
    static const std::map<std::string, ParseRunner> table = {
        {"string", runner<std::string>(JDC::parseJsStringProperty)},
        {"bool", runner<bool>(JDC::parseJsBoolProperty)},
        {"int", runner<int32_t>(JDC::parseJsIntProperty)},
        {"double", runner<double>(JDC::parseJsDoubleProperty)},
        {"size", runner<Size>(JDC::parseJsSizeProperty)},
        {"rect",
         runner<Rect>([](napi_env e, napi_value v, Rect &r) { return JDC::parseJsRectProperty(e, v, r, false); })},
        {"roundedRect",
         runner<Rect>([](napi_env e, napi_value v, Rect &r) { return JDC::parseJsRectProperty(e, v, r, true); })},
        {"point", runner<Point>(JDC::parseJsPointProperty)},
        {"facePose", runner<FacePose>(JDC::parseJsFacePoseProperty)},
        {"face", runner<Face>(JDC::parseJsFaceProperty)},
        {"bones", runner<Bones>(JDC::parseJsBonesProperty)},
        {"human", runner<HumanJsMetadata>(JDC::parseJsHumanMetaData)},
        {"animal", runner<AnimalJsMetadata>(JDC::parseJsAnimalMetaData)},
        {"seg", runner<SegEffectResult>(JDC::parseSegEffectResult)},
        {"metadata", runner<Metadata>(JDC::parseAestheticMetadata)},
        {"timeInfo", runner<AestheticTimeInfo>(JDC::parseTimeInfo)},
        {"currentClock", runner<CurrentClock>(JDC::parseTimeCurrentClock)},
        {"clockType", runner<ClockType>(JDC::parseTimeClockType)},
        {"clockLayout", runner<ClockLayout>(JDC::parseTimeClockLayout)},
        {"clock", runner<Clock>(JDC::parseTimeClock)},
        {"variableTimeInfo", runner<AestheticVariableTimeInfo>(JDC::parseVariableTimeInfo)},
        {"variableClock", runner<VariableClock>(JDC::parseVariableTimeClock)},
        {"variableRules", runner<VariableClock>(JDC::parseVariableClockRuleAll)},
        {"variableClockRule", runner<VariableClockRule>(JDC::parseVariableClockRule)},
        {"zIndex", runner<ZIndex>([](napi_env e, napi_value v, ZIndex &z) {
             return JDC::parseVariableClockZIndex(e, v, z.slots);
         })},
        {"compositionResult", runner<AestheticCompositionResult>(JDC::parseAestheticCompositionResult)},
        {"points", runner<std::vector<Point>>([](napi_env e, napi_value v, std::vector<Point> &points) {
             return JDC::parseJsArrayPointProperty(e, v, points);
         })},
        {"rects", runner<std::vector<Rect>>([](napi_env e, napi_value v, std::vector<Rect> &rects) {
             return JDC::parseJsArrayRectProperty(e, v, rects);
         })},
        {"faces", runner<std::vector<Face>>(JDC::parseJsArrayFaceProperty)},
        {"bonesArray", runner<std::vector<Bones>>(JDC::getBonesFromArray)},
        {"timeInfos", runner<std::vector<AestheticTimeInfo>>(JDC::parseTimeInfoArray)},
        {"variableTimeInfos", runner<std::vector<AestheticVariableTimeInfo>>(JDC::parseVariableTimeInfoArray)},
        {"clocks", runner<std::vector<Clock>>(JDC::parseTimeAllClock)},
        {"variableClocks", runner<std::vector<VariableClock>>(JDC::parseVariableTimeAllClock)},
        {"clockLayouts", runner<std::vector<ClockLayout>>(JDC::parseTimeClockLayouts)},
        {"backupLayout", runner<std::vector<Clock>>(JDC::parseBackupAllClockLayout)},
        {"backupLayouts", runner<std::vector<std::vector<Clock>>>(JDC::parseBackupAllClockLayouts)},
        {"pixelMap", runner<PixelMapInfo>([](napi_env e, napi_value v, PixelMapInfo &info) {
             return JDC::parseJsPixelMapProperty(e, v, info.handle, info.size);
         })},
    };
    return table;
}

// ---- pack inputs from plain objects ----

napi_value property(napi_env env, napi_value object, const char *name) {
    napi_value value = nullptr;
    return JDC::getJsProperty(env, object, name, value) ? value : nullptr;
}

// The parser writes straight into the by-value fallback, and its return value is not looked at. A
// missing "status" with fallback -1 gives -1; a present one gives whatever the parser leaves in
// the variable.
int32_t intOf(napi_env env, napi_value object, const char *name, int32_t fallback) {
    napi_value value = property(env, object, name);
    if (value != nullptr) {
        JDC::parseJsIntProperty(env, value, fallback);
    }
    return fallback;
}

// Gives Rect's own default when the property is missing. The flag is the one used by the "rect"
// kind, not by "roundedRect".
Rect rectOf(napi_env env, napi_value object, const char *name) {
    Rect rect;
    napi_value value = property(env, object, name);
    if (value != nullptr) {
        JDC::parseJsRectProperty(env, value, rect, false);
    }
    return rect;
}

Point pointOf(napi_env env, napi_value object, const char *name) {
    Point point;
    napi_value value = property(env, object, name);
    if (value != nullptr) {
        JDC::parseJsPointProperty(env, value, point);
    }
    return point;
}

// Copies a typed array into a vector; a missing property or a value of another type gives an empty
// one, which callers treat as no data. A Buffer is accepted, being a Uint8Array.
std::vector<uint8_t> bytesOf(napi_env env, napi_value object, const char *name) {
    napi_value value = property(env, object, name);
    void *data = nullptr;
    size_t length = 0;
    bool isTyped = false;
    // The null test comes first so that Node-API is not asked about a missing property.
    if (value == nullptr || napi_is_typedarray(env, value, &isTyped) != napi_ok || !isTyped) {
        return {};
    }
    napi_typedarray_type type;
    napi_value arrayBuffer = nullptr;
    size_t offset = 0;
    // The length counts elements, not bytes, so inputs are expected to be Uint8Array or Buffer,
    // where the two agree. The data pointer is already moved by the view's byte offset; adding
    // offset again would read from the wrong place.
    napi_get_typedarray_info(env, value, &type, &length, &data, &arrayBuffer, &offset);
    const uint8_t *bytes = static_cast<const uint8_t *>(data);
    return std::vector<uint8_t>(bytes, bytes + length);
}

// Builds the record that three packer kinds share. Integer fields pass their current value as the
// fallback, so a field that the test omits keeps the record's own default.
AestheticTimeResult timeResultOf(napi_env env, napi_value object) {
    AestheticTimeResult result;
    // Reached when a "composition" input has no "timeResult": the packer then gets an untouched
    // default record.
    if (object == nullptr) {
        return result;
    }
    result.status = intOf(env, object, "status", result.status);
    // Unlike the integers, this replaces the record's own coordinate even when the property is
    // missing, with Point's default.
    result.coordinate = pointOf(env, object, "coordinate");
    result.timeType = intOf(env, object, "timeType", result.timeType);
    result.zIndex = intOf(env, object, "zIndex", result.zIndex);
    result.resultKind = intOf(env, object, "resultKind", result.resultKind);
    result.fontType = intOf(env, object, "fontType", result.fontType);
    // Read as an integer: a non-zero number means true, and a missing property means false.
    result.isDof = intOf(env, object, "isDof", 0) != 0;
    napi_value clock = property(env, object, "variableClock");
    if (clock != nullptr) {
        VariableClock &variable = result.variableClock;
        variable.type = intOf(env, clock, "type", variable.type);
        // Pairs each property name with the address of the field it fills, so one loop handles the
        // five parts. The pointers refer into result, which stays in place while the loop runs.
        const std::pair<const char *, ClockLayout *> layouts[] = {{"hourConf0", &variable.hourConf0},
                                                                  {"hourConf1", &variable.hourConf1},
                                                                  {"minuteConf0", &variable.minuteConf0},
                                                                  {"minuteConf1", &variable.minuteConf1},
                                                                  {"separatorConf", &variable.separatorConf}};
        for (const auto &[name, layout] : layouts) {
            napi_value value = property(env, clock, name);
            // A part that the input omits keeps its default layout, which is hidden because isShow
            // starts as false.
            if (value != nullptr) {
                JDC::parseTimeClockLayout(env, value, *layout);
            }
        }
    }
    return result;
}

// Keeps the packer's success flag apart from the value, since these packers return a bool and hand
// the pixel map back through an output argument.
napi_value pixelMapResult(napi_env env, bool made, napi_value value) {
    return JsObjectBuilder(env).set("made", toJs(env, made)).set("value", value).value();
}

using PackRunner = std::function<napi_value(napi_env, napi_value)>;

// Each entry builds its C++ input from a plain object with the helpers above, then returns what
// JsDataConvert makes of it. The map is built once and shared, as parsers() does.
const std::map<std::string, PackRunner> &packers() {
    static const std::map<std::string, PackRunner> table = {
        {"timeResult", [](napi_env e, napi_value in) { return JDC::packAestheticTimeResult(e, timeResultOf(e, in)); }},
        {"varTimeResult",
         [](napi_env e, napi_value in) { return JDC::packAestheticVarTimeResult(e, timeResultOf(e, in)); }},
        {"composition",
         [](napi_env e, napi_value in) {
             AestheticCompositionResult composition;
             composition.status = intOf(e, in, "status", 0);
             composition.cropRect = rectOf(e, in, "cropRect");
             // property() may give null here; timeResultOf accepts that, so the nested object is
             // optional.
             return JDC::packAestheticCompositionResult(e, composition, timeResultOf(e, property(e, in, "timeResult")));
         }},
        {"seg",
         [](napi_env e, napi_value in) {
             SegEffectResult seg;
             seg.status = intOf(e, in, "status", 0);
             seg.segRect = rectOf(e, in, "segRect");
             seg.imageType = pointOf(e, in, "imageType");
             const std::vector<uint8_t> mask = bytesOf(e, in, "smallMask");
             if (!mask.empty()) {
                 // Copies no more than the mask holds: a longer input is cut off, and a shorter
                 // one leaves the remaining bytes as they were. The test for empty input above
                 // keeps memcpy from being given a null source.
                 std::memcpy(seg.smallMask.data(), mask.data(), std::min(mask.size(), seg.smallMask.size()));
             }
             return JDC::packSegResult(e, seg);
         }},
        {"detect",
         [](napi_env e, napi_value in) {
             DetectEffectResult detect;
             // Falls back to -1, the record's own default, whereas the composition, seg and
             // dofImage kinds fall back to 0.
             detect.status = intOf(e, in, "status", -1);
             const std::pair<const char *, std::vector<Rect> *> lists[] = {
                 {"humanRects", &detect.humanRects}, {"dogRects", &detect.dogRects}, {"catRects", &detect.catRects}};
             for (const auto &[name, list] : lists) {
                 napi_value value = property(e, in, name);
                 // A missing list stays empty, so a test can pass just the kinds of subject it is
                 // about.
                 if (value != nullptr) {
                     JDC::parseJsArrayRectProperty(e, value, *list);
                 }
             }
             return JDC::packDetectResult(e, detect);
         }},
        {"dofImage",
         [](napi_env e, napi_value in) {
             DOFImageResult dof;
             // An omitted status becomes 0 here, replacing the -1 that DOFImageResult starts with;
             // a test of the failed case has to pass -1 itself.
             dof.status = intOf(e, in, "status", 0);
             // The bytes are RGBA for the whole image, so they must match "size": a 2 x 3 picture
             // needs 2 * 3 * 4 = 24 bytes.
             dof.foreground = bytesOf(e, in, "foreground");
             return JDC::packDOFImageResult(e, dof, pointOf(e, in, "size"), rectOf(e, in, "crop"),
                                            pointOf(e, in, "canvas"));
         }},
        {"pixelMap",
         [](napi_env e, napi_value in) {
             std::vector<uint8_t> bytes = bytesOf(e, in, "bytes");
             napi_value value = nullptr;
             // Missing or empty bytes are passed as an explicit null, because data() of an empty
             // vector need not be null. The call is a statement of its own so that value is filled
             // before pixelMapResult receives it.
             const bool made =
                 JDC::packJsPixelMapProperty(e, bytes.empty() ? nullptr : bytes.data(), pointOf(e, in, "size"), value);
             return pixelMapResult(e, made, value);
         }},
        {"pixelMapWithCrop",
         [](napi_env e, napi_value in) {
             // The vector is a named local so that the pointer given to the packer stays valid for
             // the whole call.
             std::vector<uint8_t> bytes = bytesOf(e, in, "bytes");
             napi_value value = nullptr;
             const bool made =
                 JDC::packJsPixelMapPropertyWithCrop(e, bytes.empty() ? nullptr : bytes.data(), pointOf(e, in, "size"),
                                                     value, rectOf(e, in, "crop"), pointOf(e, in, "canvas"));
             return pixelMapResult(e, made, value);
         }},
        {"safeRect",
         [](napi_env e, napi_value in) {
             // Checks a calculation rather than a record: the crop, image and screen go into
             // getSafeCompositionRect, and the rectangle comes back bare.
             return JDC::packJsRectProperty(
                 e,
                 JDC::getSafeCompositionRect(rectOf(e, in, "crop"), pointOf(e, in, "image"), pointOf(e, in, "screen")));
         }},
        {"nativePixelMap",
         [](napi_env e, napi_value in) {
             // The input is the pixel map itself, not an object with fields. This shared handle is
             // dropped when the lambda returns, so the test learns only whether the conversion
             // gave one.
             PixelMapNativeHandle handle = JDC::convertPixelMapNapiToNativePixelMap(e, in);
             return toJs(e, handle != nullptr);
         }},
    };
    return table;
}

// ---- entry points ----

bool readKind(napi_env env, napi_value value, std::string &kind) {
    return napi_common::ReadUtf8(env, value, &kind) == napi_ok;
}

// Leaves a pending TypeError that JavaScript sees once the callback returns; the null return value
// is then ignored.
napi_value throwUnknown(napi_env env, const std::string &kind) {
    napi_throw_type_error(env, nullptr, ("unknown kind " + kind).c_str());
    return nullptr;
}

napi_value Parse(napi_env env, napi_callback_info info) {
    // Holds the capacity going in and the real number of arguments coming out. Slots without an
    // argument are filled with undefined, so the count, not the slot, tells whether something was
    // passed.
    size_t argc = 3;
    napi_value argv[3] = {nullptr, nullptr, nullptr};
    napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr);
    std::string kind;
    if (argc < 2 || !readKind(env, argv[0], kind)) {
        napi_throw_type_error(env, nullptr, "Expected (kind, value[, seed])");
        return nullptr;
    }
    const auto found = parsers().find(kind);
    if (found == parsers().end()) {
        return throwUnknown(env, kind);
    }
    // An omitted seed must become a null pointer, since argv[2] would hold undefined, which is not
    // null, and runParse would read it as a seed. A caller who writes undefined as the third
    // argument does get that read.
    return found->second(env, argv[1], argc > 2 ? argv[2] : nullptr);
}

// Returns the packer's value as it is, without an "ok" or "threw" wrapper. An exception that a
// packer leaves pending therefore reaches the test as a throw, unlike in Parse.
napi_value Pack(napi_env env, napi_callback_info info) {
    size_t argc = 2;
    napi_value argv[2] = {nullptr, nullptr};
    napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr);
    std::string kind;
    if (argc < 2 || !readKind(env, argv[0], kind)) {
        napi_throw_type_error(env, nullptr, "Expected (kind, input)");
        return nullptr;
    }
    const auto found = packers().find(kind);
    if (found == packers().end()) {
        return throwUnknown(env, kind);
    }
    return found->second(env, argv[1]);
}

napi_value Init(napi_env env, napi_value exports) {
    // With napi_default the two functions are read-only and not enumerable: they can be called by
    // name, but Object.keys on the module does not list them.
    const napi_property_descriptor functions[] = {
        {"parse", nullptr, Parse, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"pack", nullptr, Pack, nullptr, nullptr, nullptr, napi_default, nullptr},
    };
    // The count is written by hand and must match the number of entries in the array above.
    napi_define_properties(env, exports, 2, functions);
    return exports;
}

}  // namespace

// Registers Init to run when the addon is loaded; the object it returns becomes the module's
// exports.
NAPI_MODULE(gracelens_probe, Init)
