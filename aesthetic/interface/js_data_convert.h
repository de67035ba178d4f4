// JsDataConvert: JavaScript request objects into the plain records, and result records back into
// JavaScript objects. Runs on the JavaScript thread only.
//
// Readers report through their bool and the log; none throws on bad input. A JavaScript exception raised
// while reading (a throwing getter) stays pending, so every later read fails too; the caller clears it
// and counts the whole request as failed.
#ifndef AESTHETIC_INTERFACE_JS_DATA_CONVERT_H
#define AESTHETIC_INTERFACE_JS_DATA_CONVERT_H

#include <napi/native_api.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/js_array_reader.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/effect_requests.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

class JsDataConvert {
public:
    // Primitives. getJsProperty: true when the property exists and was fetched; a failed fetch logs
    // "getJsProperty error"; an absent property is false silently.
    static bool getJsProperty(napi_env env, napi_value object, const char *name, napi_value &value);
    static bool parseJsStringProperty(napi_env env, napi_value value, std::string &out);
    // The bool, int and double readers always answer true; a value of the wrong type leaves `out` as it was.
    static bool parseJsBoolProperty(napi_env env, napi_value value, bool &out);
    static bool parseJsIntProperty(napi_env env, napi_value value, int32_t &out);
    static bool parseJsDoubleProperty(napi_env env, napi_value value, double &out);
    static bool parseJsSizeProperty(napi_env env, napi_value value, Size &size);
    // x (else left), y (else top), width, height as ints; `rounded` reads them as doubles rounded down.
    static bool parseJsRectProperty(napi_env env, napi_value value, Rect &rect, bool rounded);
    static bool parseJsRectPropertyWithCeil(napi_env env, napi_value value, Rect &rect);
    static bool parseJsPointProperty(napi_env env, napi_value value, Point &point);
    static bool parseJsFacePoseProperty(napi_env env, napi_value value, FacePose &pose);
    // The older-interface handle and the map's size. False, with `size` left as it was, for a value that
    // is not a live pixel map.
    static bool parseJsPixelMapProperty(napi_env env, napi_value value, NativePixelMap *&handle, Point &size);
    // Ints stored one byte each (the low 8 bits), at most `capacity` of them.
    static bool parseJsArrayIntProperty(napi_env env, napi_value value, uint8_t *bytes, size_t capacity);
    static bool parseVariableClockZIndex(napi_env env, napi_value value,
                                         std::array<int32_t, kVariableClockZIndexSlots> &zIndex);

    // Arrays: false for a value that is not an array; an element that fails is skipped.
    // False for a value that is no array or is longer than `bound` allows (see js_array_reader.h).
    static bool parseJsArrayPointProperty(napi_env env, napi_value value, std::vector<Point> &points,
                                          const JsListBound &bound = js_list::kPoints);
    static bool parseJsArrayRectProperty(napi_env env, napi_value value, std::vector<Rect> &rects,
                                         const JsListBound &bound = js_list::kRects);
    static bool parseJsArrayFaceProperty(napi_env env, napi_value value, std::vector<Face> &faces);
    static bool getBonesFromArray(napi_env env, napi_value value, std::vector<Bones> &bones);
    static bool parseTimeInfoArray(napi_env env, napi_value value, std::vector<AestheticTimeInfo> &timeInfos);
    static bool parseVariableTimeInfoArray(napi_env env, napi_value value,
                                           std::vector<AestheticVariableTimeInfo> &timeInfos);
    static bool parseTimeAllClock(napi_env env, napi_value value, std::vector<Clock> &clocks);
    static bool parseVariableTimeAllClock(napi_env env, napi_value value, std::vector<VariableClock> &clocks);
    static bool parseTimeClockLayouts(napi_env env, napi_value value, std::vector<ClockLayout> &layouts);
    static bool parseBackupAllClockLayout(napi_env env, napi_value value, std::vector<Clock> &clocks);
    static bool parseBackupAllClockLayouts(napi_env env, napi_value value, std::vector<std::vector<Clock>> &layouts);

    // Records.
    static bool parseJsFaceProperty(napi_env env, napi_value value, Face &face);
    static bool parseJsBonesProperty(napi_env env, napi_value value, Bones &bones);
    static bool parseJsHumanMetaData(napi_env env, napi_value value, HumanJsMetadata &human);
    static bool parseJsAnimalMetaData(napi_env env, napi_value value, AnimalJsMetadata &animal);
    static bool parseSegEffectResult(napi_env env, napi_value value, SegEffectResult &seg);
    static bool parseAestheticMetadata(napi_env env, napi_value value, Metadata &metadata);
    static bool parseTimeInfo(napi_env env, napi_value value, AestheticTimeInfo &timeInfo);
    static bool parseTimeCurrentClock(napi_env env, napi_value value, CurrentClock &current);
    static bool parseTimeClockType(napi_env env, napi_value value, ClockType &clockType);
    static bool parseTimeClockLayout(napi_env env, napi_value value, ClockLayout &layout);
    static bool parseTimeClock(napi_env env, napi_value value, Clock &clock);
    static bool parseVariableTimeInfo(napi_env env, napi_value value, AestheticVariableTimeInfo &timeInfo);
    static bool parseVariableTimeClock(napi_env env, napi_value value, VariableClock &clock);
    static bool parseVariableClockRuleAll(napi_env env, napi_value value, VariableClock &clock);
    static bool parseVariableClockRule(napi_env env, napi_value value, VariableClockRule &rule);
    static bool parseAestheticCompositionResult(napi_env env, napi_value value, AestheticCompositionResult &result);

    // Packers. Each answers the built value, or null when the runtime refused to make it.
    static napi_value packJsRectProperty(napi_env env, const Rect &rect);
    static napi_value packJsPointProperty(napi_env env, const Point &point);
    static napi_value packJsRectArrayProperty(napi_env env, const std::vector<Rect> &rects);
    static napi_value packJsPointArrayProperty(napi_env env, const std::vector<Point> &points);
    static napi_value packJsIntArrayProperty(napi_env env, const uint8_t *bytes, size_t count);
    static napi_value packJsIntArrayProperty(napi_env env, const std::vector<int32_t> &values);
    // A variable clock component as a rect: offset as x and y, size as width and height.
    static napi_value packJsVarClockToRectProperty(napi_env env, const ClockLayout &layout);
    static napi_value packAestheticTimeResult(napi_env env, const AestheticTimeResult &result);
    static napi_value packAestheticVarTimeResult(napi_env env, const AestheticTimeResult &result);
    static napi_value packAestheticCompositionResult(napi_env env, const AestheticCompositionResult &composition,
                                                     const AestheticTimeResult &timeResult);
    static napi_value packSegResult(napi_env env, const SegEffectResult &result);
    static napi_value packDetectResult(napi_env env, const DetectEffectResult &result);
    // `foregroundImage` placed at `crop` on a canvas of `canvas` pixels, or as it is when the crop is empty.
    // The foreground bytes are reordered in place. A pixel map that cannot be made gives status -1.
    static napi_value packDOFImageResult(napi_env env, DOFImageResult &result, const Point &size, const Rect &crop,
                                         const Point &canvas);

    // Each 4-byte pixel with bytes 0 and 2 exchanged; source and target may be the same buffer.
    static void RGBA2BGRA(const uint8_t *source, uint8_t *target, int64_t pixelCount);
    // A pixel map of `size` from RGBA bytes, which are reordered in place. False when nothing was made:
    // `value` is then null, or untouched for null bytes.
    static bool packJsPixelMapProperty(napi_env env, uint8_t *bytes, const Point &size, napi_value &value);
    // As above, on a zero-filled canvas of `canvas` pixels with the picture's top-left at (crop.x, crop.y).
    static bool packJsPixelMapPropertyWithCrop(napi_env env, uint8_t *bytes, const Point &size, napi_value &value,
                                               const Rect &crop, const Point &canvas);
    // The newer-interface handle, released by its owner; empty when the value is not a pixel map.
    static PixelMapNativeHandle convertPixelMapNapiToNativePixelMap(napi_env env, napi_value value);

    // The final crop made safe before packing: inside the image and of the screen's aspect ratio. The zero
    // rectangle (with an error line) when the image or screen size is below 1 x 1.
    static Rect getSafeCompositionRect(Rect crop, const Point &imageSize, const Point &screenSize);
};

#endif
