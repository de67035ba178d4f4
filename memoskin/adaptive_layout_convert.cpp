// JavaScript values to adaptive-layout records and back. Every failure is one error line and a neutral
// value; a missing number is 0 without a line, a missing string logs its failed length query.
#include "memoskin/adaptive_layout_convert.h"

#include <cstddef>

#include "memoskin/memoskin_log.h"

namespace {

// Asks the UTF-8 length, then reads into length + 1 zeroed bytes. `who` names the reader in the lines.
std::string ReadText(napi_env env, napi_value value, const char *who) {
    // With a null buffer the call reports the byte count without the terminator. It counts bytes,
    // not characters: "né" gives 3, so the buffer below has 4.
    size_t length = 0;
    if (napi_get_value_string_utf8(env, value, nullptr, 0, &length) != napi_ok) {
        MS_LOGE("%{public}s napi_get_value_string_utf8 get length failed", who);
        return "";
    }
    std::vector<char> buffer(length + 1, '\0');
    size_t copied = 0;
    if (napi_get_value_string_utf8(env, value, buffer.data(), buffer.size(), &copied) != napi_ok) {
        MS_LOGE("%{public}s napi_get_value_string_utf8 get value failed", who);
        return "";
    }
    // Built from the copied count, not from the terminator, so a zero byte inside the text does
    // not cut it short.
    return std::string(buffer.data(), copied);
}

// A failed type query answers false, so the value counts as present and the read that follows
// decides. JavaScript null is a different type and also answers false.
bool IsUndefined(napi_env env, napi_value value) {
    napi_valuetype type = napi_undefined;
    return napi_typeof(env, value, &type) == napi_ok && type == napi_undefined;
}

// The named property, or null (after the reader's line) when it cannot be fetched.
napi_value Property(napi_env env, napi_value object, const char *key, const char *who) {
    napi_value value = nullptr;
    if (napi_get_named_property(env, object, key, &value) != napi_ok) {
        MS_LOGE("%{public}s napi_get_named_property failed, key: %{public}s", who, key);
        return nullptr;
    }
    return value;
}

// The length of an array-valued property; false when the property or its length cannot be read.
bool ArrayOf(napi_env env, napi_value object, const char *key, napi_value *array, uint32_t *length) {
    // A property that does not exist is still fetched with success, as undefined, so the test
    // below is what catches it. A value that is no array fails the length query. None of these
    // cases logs, and an empty array answers true with length 0.
    if (napi_get_named_property(env, object, key, array) != napi_ok || *array == nullptr) {
        return false;
    }
    if (IsUndefined(env, *array)) return false;
    return napi_get_array_length(env, *array, length) == napi_ok;
}

}  // namespace

std::string GetValue2StringByKey(napi_env env, napi_value object, const char *key) {
    napi_value value = Property(env, object, key, "GetValue2StringByKey");
    // Property has already logged this failure; returning here avoids a second line from ReadText.
    if (value == nullptr) return "";
    return ReadText(env, value, "GetValue2StringByKey");
}

double GetValue2DoubleByKey(napi_env env, napi_value object, const char *key) {
    napi_value value = Property(env, object, key, "GetValue2DoubleByKey");
    // Undefined is the quiet case. A property holding JavaScript null goes on to the number read,
    // fails there and logs. The caller cannot tell a missing number from a real 0.
    if (value == nullptr || IsUndefined(env, value)) return 0;
    double result = 0;
    if (napi_get_value_double(env, value, &result) != napi_ok) {
        MS_LOGE("GetValue2DoubleByKey napi_get_value_double failed, key: %{public}s", key);
        return 0;
    }
    return result;
}

// Unlike the number reader it has no undefined test, so a missing property fails the boolean read
// and logs, while one that cannot be fetched gives false silently. There is no conversion: 1 or
// "true" also gives false.
bool GetValue2BoolByKey(napi_env env, napi_value object, const char *key) {
    napi_value value = nullptr;
    if (napi_get_named_property(env, object, key, &value) != napi_ok || value == nullptr) return false;
    bool result = false;
    if (napi_get_value_bool(env, value, &result) != napi_ok) {
        MS_LOGE("GetValue2BoolByKey napi_get_value_bool failed, key: %{public}s", key);
        return false;
    }
    return result;
}

std::string GetValue2String(napi_env env, napi_value value) { return ReadText(env, value, "GetValue2String"); }

// Undefined is a failure here and logs, unlike in GetValue2DoubleByKey, because the caller already
// holds the value.
double GetValue2Double(napi_env env, napi_value value) {
    double result = 0;
    if (napi_get_value_double(env, value, &result) != napi_ok) {
        MS_LOGE("GetValue2Double napi_get_value_double failed");
        return 0;
    }
    return result;
}

int32_t GetValue2Int(napi_env env, napi_value value) {
    int32_t result = 0;
    if (napi_get_value_int32(env, value, &result) != napi_ok) {
        MS_LOGE("GetValue2Int napi_get_value_int32 failed");
        return 0;
    }
    return result;
}

// The size is passed explicitly, so the text need not end at its first zero byte. Like the two
// makers below, it answers null when the value cannot be created.
napi_value String2Value(napi_env env, const std::string &text) {
    napi_value value = nullptr;
    napi_create_string_utf8(env, text.data(), text.size(), &value);
    return value;
}

napi_value Double2Value(napi_env env, double value) {
    napi_value result = nullptr;
    napi_create_double(env, value, &result);
    return result;
}

napi_value Int2Value(napi_env env, int32_t value) {
    napi_value result = nullptr;
    napi_create_int32(env, value, &result);
    return result;
}

// A property that is missing or no array gives an empty list. Each record is filled field by
// field, and a field that cannot be read gets its neutral value without dropping the record.
std::vector<AdaptiveLayoutMetaData> GetMetaData(napi_env env, napi_value object) {
    std::vector<AdaptiveLayoutMetaData> entries;
    napi_value array = nullptr;
    uint32_t length = 0;
    if (!ArrayOf(env, object, "metaData", &array, &length)) return entries;
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        // Skipped elements leave no gap: [a, undefined, b] gives two records with b at index 1, so
        // a record's index can differ from its array index.
        if (napi_get_element(env, array, i, &element) != napi_ok || IsUndefined(env, element)) continue;
        AdaptiveLayoutMetaData entry;
        entry.uri = GetValue2StringByKey(env, element, "uri");
        entry.width = GetValue2DoubleByKey(env, element, "width");
        entry.height = GetValue2DoubleByKey(env, element, "height");
        entry.orientation = GetValue2DoubleByKey(env, element, "orientation");
        entry.saliencyInfos = GetValue2StringByKey(env, element, "saliencyInfos");
        entry.mediaPoseInfos = GetValue2StringByKey(env, element, "mediaPoseInfos");
        entry.mediaSegInfos = GetValue2StringByKey(env, element, "mediaSegInfos");
        entry.mediaLabelInfos = GetValue2StringByKey(env, element, "mediaLabelInfos");
        entry.mediaDetectInfos = GetValue2StringByKey(env, element, "mediaDetectInfos");
        entry.mediaFaceInfos = GetValue2StringByKey(env, element, "mediaFaceInfos");
        entry.mediaHeadInfos = GetValue2StringByKey(env, element, "mediaHeadInfos");
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Unlike GetMetaData, it has no undefined test of its own; a missing property is turned away
// because the length query fails on it.
std::vector<double> GetTextAreaInfos(napi_env env, napi_value object) {
    std::vector<double> values;
    napi_value array = nullptr;
    uint32_t length = 0;
    if (napi_get_named_property(env, object, "textAreaInfos", &array) != napi_ok ||
        napi_get_array_length(env, array, &length) != napi_ok) {
        return values;
    }
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        napi_valuetype type = napi_undefined;
        // Only elements that are null or cannot be fetched are left out. Undefined or text passes
        // this test, and GetValue2Double turns it into 0: [1, null, undefined, 4] gives 1, 0, 4.
        if (napi_get_element(env, array, i, &element) != napi_ok || element == nullptr ||
            (napi_typeof(env, element, &type) == napi_ok && type == napi_null)) {
            MS_LOGE("GetTextAreaInfos get element failed, index: %{public}u", i);
            continue;
        }
        const double value = GetValue2Double(env, element);
        MS_LOGI("GetTextAreaInfos ele: %{public}f", value);
        values.push_back(value);
    }
    return values;
}

// Reads every field regardless of earlier failures, so the caller gets a complete record in which
// a bad or missing field is 0, false or empty. Nothing in the result marks which fields failed;
// only log lines do.
AdaptiveLayoutParams GetAdaptiveLayoutParams(napi_env env, napi_value object) {
    AdaptiveLayoutParams params;
    params.metaData = GetMetaData(env, object);
    params.frameWidth = GetValue2DoubleByKey(env, object, "frameWidth");
    params.frameHeight = GetValue2DoubleByKey(env, object, "frameHeight");
    params.controlEdgeByRatio = GetValue2BoolByKey(env, object, "controlEdgeByRatio");
    MS_LOGI("GetAdaptiveLayoutGenerationParams controlEdgeByRatio: %{public}d", params.controlEdgeByRatio ? 1 : 0);
    params.edgeRatio = GetValue2DoubleByKey(env, object, "edgeRatio");
    params.edgePixel = GetValue2DoubleByKey(env, object, "edgePixel");
    params.breakRatio = GetValue2DoubleByKey(env, object, "breakRatio");
    MS_LOGI("GetAdaptiveLayoutGenerationParams edge_ratio: %{public}f,edge_pixel:%{public}f,breakRatio:%{public}f",
            params.edgeRatio, params.edgePixel, params.breakRatio);
    params.maxDegree = GetValue2DoubleByKey(env, object, "maxDegree");

    // Shared by the imgOrder and frames reads. Each loop runs only after its own length query
    // succeeded, so the frames loop cannot run on a length left from imgOrder.
    napi_value array = nullptr;
    uint32_t length = 0;
    if (ArrayOf(env, object, "imgOrder", &array, &length)) {
        for (uint32_t i = 0; i < length; ++i) {
            napi_value element = nullptr;
            if (napi_get_element(env, array, i, &element) != napi_ok) continue;
            // Read as 32 bits and then widened to the 64-bit list element. An element that is no
            // number is kept as 0, so [2, "x", 1] gives 2, 0, 1 and later entries hold their
            // places.
            const int64_t order = GetValue2Int(env, element);
            // The cast matches %lld on platforms where int64_t is long.
            MS_LOGI("GetAdaptiveLayoutGenerationParams imgOrder: %{public}lld", static_cast<long long>(order));
            params.imgOrder.push_back(order);
        }
    }
    // No undefined test is needed, as the length query rejects a missing frames property.
    if (napi_get_named_property(env, object, "frames", &array) == napi_ok &&
        napi_get_array_length(env, array, &length) == napi_ok) {
        for (uint32_t i = 0; i < length; ++i) {
            napi_value element = nullptr;
            if (napi_get_element(env, array, i, &element) != napi_ok) continue;
            // An element that is not a string becomes "" and is still appended, so the following
            // frames keep their positions; only an element that cannot be fetched is skipped.
            std::string frame = GetValue2String(env, element);
            MS_LOGI("GetAdaptiveLayoutGenerationParams frame: %{public}s", frame.c_str());
            params.frames.push_back(std::move(frame));
        }
    }
    params.textAreaInfos = GetTextAreaInfos(env, object);
    return params;
}

void TransformParams(const AdaptiveLayoutParams &source, AdaptiveLayoutParams &destination) {
    // Compares addresses, not contents: two separate records with equal values still take the full
    // path.
    const bool same = &source == &destination;
    if (!same) destination.metaData = source.metaData;
    destination.frameWidth = source.frameWidth;
    destination.frameHeight = source.frameHeight;
    destination.controlEdgeByRatio = source.controlEdgeByRatio;
    destination.edgeRatio = source.edgeRatio;
    destination.edgePixel = source.edgePixel;
    destination.breakRatio = source.breakRatio;
    destination.maxDegree = source.maxDegree;
    // The same record would append to the list it reads: it keeps its order as it is.
    if (same) return;
    // Inserting a vector's own range into itself is not allowed, hence the early return above.
    // With 3 in the destination and 1, 2 in the source the result is 3, 1, 2. Repeating the call
    // appends 1, 2 again, whereas the other fields are simply replaced.
    destination.imgOrder.insert(destination.imgOrder.end(), source.imgOrder.begin(), source.imgOrder.end());
    destination.frames = source.frames;
    destination.textAreaInfos = source.textAreaInfos;
}

namespace {

// Null means the object could not be created, and the caller then leaves that slot unset.
napi_value LineValue(napi_env env, const AberrationLine &line) {
    napi_value object = nullptr;
    if (napi_create_object(env, &object) != napi_ok) return nullptr;
    napi_set_named_property(env, object, "factorA", Double2Value(env, line.factorA));
    napi_set_named_property(env, object, "factorB", Double2Value(env, line.factorB));
    napi_set_named_property(env, object, "factorC", Double2Value(env, line.factorC));
    return object;
}

napi_value ImagePointValue(napi_env env, const ImagePoint &point) {
    napi_value lines = nullptr;
    // The array gets its full length up front and is filled by index, so a line that could not be
    // made leaves its slot empty without shifting the later ones.
    napi_create_array_with_length(env, point.lines.size(), &lines);
    for (size_t i = 0; i < point.lines.size(); ++i) {
        napi_value line = LineValue(env, point.lines[i]);
        if (line != nullptr) napi_set_element(env, lines, static_cast<uint32_t>(i), line);
    }
    napi_value object = nullptr;
    napi_create_object(env, &object);
    napi_set_named_property(env, object, "uri", String2Value(env, point.uri));
    napi_set_named_property(env, object, "photo_idx", Int2Value(env, point.photo_idx));
    napi_set_named_property(env, object, "ori_h", Double2Value(env, point.ori_h));
    napi_set_named_property(env, object, "ori_w", Double2Value(env, point.ori_w));
    napi_set_named_property(env, object, "scale", Double2Value(env, point.scale));
    // Goes out as a number, so a strict comparison with true fails in JavaScript.
    napi_set_named_property(env, object, "isAberration", Int2Value(env, point.isAberration));
    napi_set_named_property(env, object, "lines", lines);
    return object;
}

}  // namespace

// Builds the nested arrays first and attaches them to the result at the end. The calls' results
// are not checked. finalScore appears only in the log line; the returned object carries images,
// imagePointVector and frameStruct.
napi_value CreateAberrationPointsValue(napi_env env, const AberrationPoints &points) {
    MS_LOGI(
        "CreateAberrationPointsValue imagePointVector size: %{public}zu, finalScore: %{public}f, images: %{public}d",
        points.imagePointVector.size(), points.finalScore, points.images);
    napi_value imagePoints = nullptr;
    napi_create_array_with_length(env, points.imagePointVector.size(), &imagePoints);
    for (size_t i = 0; i < points.imagePointVector.size(); ++i) {
        // Index i matches the position in imagePointVector, so JavaScript sees the points in their
        // native order.
        napi_set_element(env, imagePoints, static_cast<uint32_t>(i), ImagePointValue(env, points.imagePointVector[i]));
    }
    napi_value frameStruct = nullptr;
    napi_create_array_with_length(env, points.frameStruct.size(), &frameStruct);
    for (size_t i = 0; i < points.frameStruct.size(); ++i) {
        // Int2Value takes 32 bits, so a frameStruct value has to fit in that range to arrive
        // unchanged.
        napi_set_element(env, frameStruct, static_cast<uint32_t>(i),
                         Int2Value(env, static_cast<int32_t>(points.frameStruct[i])));
    }
    napi_value result = nullptr;
    napi_create_object(env, &result);
    napi_set_named_property(env, result, "images", Int2Value(env, points.images));
    napi_set_named_property(env, result, "imagePointVector", imagePoints);
    napi_set_named_property(env, result, "frameStruct", frameStruct);
    return result;
}
