// Test-only addon: the exported conversions run on plain JavaScript values.
//   getAdaptiveLayoutParams(obj) → the converted record as a plain object;
//   transformParams(src, dst) → the destination record after TransformParams (src === dst: one record);
//   createAberrationPointsValue(record) → what CreateAberrationPointsValue builds from the record.
#include <napi/native_api.h>

#include <string>
#include <vector>

#include "memoskin/adaptive_layout_convert.h"

namespace {

// The status is dropped: if Node refuses the call, for example for a null value, the property is
// simply missing from the object.
void Set(napi_env env, napi_value object, const char *key, napi_value value) {
    napi_set_named_property(env, object, key, value);
}

// Builds a JavaScript array in the vector's order; an empty vector gives an empty array, not
// undefined.
napi_value Array(napi_env env, const std::vector<napi_value> &values) {
    napi_value array = nullptr;
    napi_create_array_with_length(env, values.size(), &array);
    for (size_t i = 0; i < values.size(); ++i) napi_set_element(env, array, static_cast<uint32_t>(i), values[i]);
    return array;
}

// Each key is spelled like its field, so a test can compare the object with the record directly.
napi_value MetaDataValue(napi_env env, const AdaptiveLayoutMetaData &m) {
    napi_value object = nullptr;
    napi_create_object(env, &object);
    Set(env, object, "uri", String2Value(env, m.uri));
    Set(env, object, "width", Double2Value(env, m.width));
    Set(env, object, "height", Double2Value(env, m.height));
    Set(env, object, "orientation", Double2Value(env, m.orientation));
    Set(env, object, "saliencyInfos", String2Value(env, m.saliencyInfos));
    Set(env, object, "mediaPoseInfos", String2Value(env, m.mediaPoseInfos));
    Set(env, object, "mediaSegInfos", String2Value(env, m.mediaSegInfos));
    Set(env, object, "mediaLabelInfos", String2Value(env, m.mediaLabelInfos));
    Set(env, object, "mediaDetectInfos", String2Value(env, m.mediaDetectInfos));
    Set(env, object, "mediaFaceInfos", String2Value(env, m.mediaFaceInfos));
    Set(env, object, "mediaHeadInfos", String2Value(env, m.mediaHeadInfos));
    return object;
}

// Writes out every field, including those the conversion left alone, so defaults become visible:
// an untouched record shows controlEdgeByRatio true, edgeRatio 0.2, edgePixel 10 and breakRatio
// 0.191.
napi_value ParamsValue(napi_env env, const AdaptiveLayoutParams &p) {
    napi_value object = nullptr;
    napi_create_object(env, &object);
    std::vector<napi_value> items;
    for (const AdaptiveLayoutMetaData &m : p.metaData) items.push_back(MetaDataValue(env, m));
    Set(env, object, "metaData", Array(env, items));
    Set(env, object, "frameWidth", Double2Value(env, p.frameWidth));
    Set(env, object, "frameHeight", Double2Value(env, p.frameHeight));
    napi_value flag = nullptr;
    napi_get_boolean(env, p.controlEdgeByRatio, &flag);
    Set(env, object, "controlEdgeByRatio", flag);
    Set(env, object, "edgeRatio", Double2Value(env, p.edgeRatio));
    Set(env, object, "edgePixel", Double2Value(env, p.edgePixel));
    Set(env, object, "breakRatio", Double2Value(env, p.breakRatio));
    Set(env, object, "maxDegree", Double2Value(env, p.maxDegree));
    // The one vector is reused for each list. Without this, imgOrder would begin with the metaData
    // objects.
    items.clear();
    // JavaScript numbers are doubles, so an order is exact only up to 2^53: 9007199254740993 would
    // arrive as 9007199254740992.
    for (int64_t order : p.imgOrder) items.push_back(Double2Value(env, static_cast<double>(order)));
    Set(env, object, "imgOrder", Array(env, items));
    items.clear();
    for (const std::string &frame : p.frames) items.push_back(String2Value(env, frame));
    Set(env, object, "frames", Array(env, items));
    items.clear();
    for (double value : p.textAreaInfos) items.push_back(Double2Value(env, value));
    Set(env, object, "textAreaInfos", Array(env, items));
    return object;
}

// The elements of an array property (none when absent or not an array).
std::vector<napi_value> Elements(napi_env env, napi_value object, const char *key) {
    std::vector<napi_value> elements;
    napi_value array = nullptr;
    uint32_t length = 0;
    // An absent key reads as undefined without an error; it is the length call that rejects it, as
    // it does any value that is not an array. Both cases end with the empty list.
    if (napi_get_named_property(env, object, key, &array) != napi_ok ||
        napi_get_array_length(env, array, &length) != napi_ok) {
        return elements;
    }
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        // A hole in a sparse array reads as undefined and still takes its place, so [1, , 3] gives
        // three elements and later ones keep their index.
        napi_get_element(env, array, i, &element);
        elements.push_back(element);
    }
    return elements;
}

// The reverse of the conversion under test: a plain object becomes the record that
// CreateAberrationPointsValue takes. The integer fields are read as doubles and cut toward zero,
// so images 2.7 becomes 2; the numbers given must fit an int32.
AberrationPoints ReadPoints(napi_env env, napi_value object) {
    AberrationPoints points;
    points.images = static_cast<int32_t>(GetValue2DoubleByKey(env, object, "images"));
    points.finalScore = GetValue2DoubleByKey(env, object, "finalScore");
    for (napi_value item : Elements(env, object, "imagePointVector")) {
        ImagePoint point;
        point.uri = GetValue2StringByKey(env, item, "uri");
        point.photo_idx = static_cast<int32_t>(GetValue2DoubleByKey(env, item, "photo_idx"));
        point.ori_h = GetValue2DoubleByKey(env, item, "ori_h");
        point.ori_w = GetValue2DoubleByKey(env, item, "ori_w");
        point.scale = GetValue2DoubleByKey(env, item, "scale");
        point.isAberration = static_cast<int32_t>(GetValue2DoubleByKey(env, item, "isAberration"));
        // Nested one level deeper: the lines are looked up on the image item, not on the outer
        // object, so every image gets its own list.
        for (napi_value line : Elements(env, item, "lines")) {
            // The braces fill AberrationLine in the order its fields are declared, so reordering
            // that struct would silently swap the factors here.
            point.lines.push_back({GetValue2DoubleByKey(env, line, "factorA"),
                                   GetValue2DoubleByKey(env, line, "factorB"),
                                   GetValue2DoubleByKey(env, line, "factorC")});
        }
        points.imagePointVector.push_back(point);
    }
    // These elements are bare numbers rather than objects, hence the read without a key.
    for (napi_value value : Elements(env, object, "frameStruct")) {
        points.frameStruct.push_back(static_cast<int64_t>(GetValue2Double(env, value)));
    }
    return points;
}

// argv must have room for count values. Node fills the slots of arguments not passed with
// undefined and ignores extra ones, so the callers need no check of their own.
void Arguments(napi_env env, napi_callback_info info, napi_value *argv, size_t count) {
    size_t argc = count;
    napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr);
}

napi_value ProbeParams(napi_env env, napi_callback_info info) {
    napi_value argv[1] = {nullptr};
    Arguments(env, info, argv, 1);
    return ParamsValue(env, GetAdaptiveLayoutParams(env, argv[0]));
}

// Tests TransformParams both with two records and with one record as source and destination.
napi_value ProbeTransform(napi_env env, napi_callback_info info) {
    napi_value argv[2] = {nullptr, nullptr};
    Arguments(env, info, argv, 2);
    bool same = false;
    // Identity decides, not content: transformParams(a, a) takes the one-record path, while two
    // separate objects with equal fields are converted into two records.
    napi_strict_equals(env, argv[0], argv[1], &same);
    // Starts from the caller's second object rather than an empty record, so fields that
    // TransformParams leaves alone keep visible values.
    AdaptiveLayoutParams destination = GetAdaptiveLayoutParams(env, argv[1]);
    if (same) {
        TransformParams(destination, destination);
    } else {
        // The source is a temporary that lives until the call returns.
        TransformParams(GetAdaptiveLayoutParams(env, argv[0]), destination);
    }
    return ParamsValue(env, destination);
}

// The object makes a round trip through the C++ record, so a difference between input and output
// comes from ReadPoints or from the conversion being tested.
napi_value ProbePoints(napi_env env, napi_callback_info info) {
    napi_value argv[1] = {nullptr};
    Arguments(env, info, argv, 1);
    return CreateAberrationPointsValue(env, ReadPoints(env, argv[0]));
}

napi_value Init(napi_env env, napi_value exports) {
    const napi_property_descriptor functions[] = {
        {"getAdaptiveLayoutParams", nullptr, ProbeParams, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"transformParams", nullptr, ProbeTransform, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"createAberrationPointsValue", nullptr, ProbePoints, nullptr, nullptr, nullptr, napi_default, nullptr},
    };
    napi_define_properties(env, exports, sizeof functions / sizeof functions[0], functions);
    return exports;
}

}  // namespace

// Registers the addon under the name memoskin_probe when the library is loaded.
NAPI_MODULE(memoskin_probe, Init)
