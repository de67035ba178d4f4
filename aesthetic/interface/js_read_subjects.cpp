// Parsers of the subject metadata: people, faces, skeletons, animals and the segmentation result.
#include <cstdint>
#include <vector>

#include "aesthetic/interface/js_array_reader.h"
#include "aesthetic/interface/js_data_convert.h"

namespace {

constexpr int32_t kSceneImageType = 3;
constexpr int32_t kLargestImageType = 4;

// A present property that parses; absent or failing gives false.
template <class Parse>
bool readNamed(napi_env env, napi_value object, const char *name, Parse &&parse) {
    napi_value value = nullptr;
    return JsDataConvert::getJsProperty(env, object, name, value) && parse(value);
}

}  // namespace

bool JsDataConvert::parseJsArrayPointProperty(napi_env env, napi_value value, std::vector<Point> &points,
                                              const JsListBound &bound) {
    return parseJsArray(env, value, bound, points,
                        [env](napi_value element, Point &point) { return parseJsPointProperty(env, element, point); });
}

bool JsDataConvert::parseJsArrayRectProperty(napi_env env, napi_value value, std::vector<Rect> &rects,
                                             const JsListBound &bound) {
    return parseJsArray(env, value, bound, rects, [env](napi_value element, Rect &rect) {
        return parseJsRectProperty(env, element, rect, false);
    });
}

bool JsDataConvert::parseJsArrayFaceProperty(napi_env env, napi_value value, std::vector<Face> &faces) {
    return parseJsArray(env, value, js_list::kFaces, faces,
                        [env](napi_value element, Face &face) { return parseJsFaceProperty(env, element, face); });
}

bool JsDataConvert::getBonesFromArray(napi_env env, napi_value value, std::vector<Bones> &bones) {
    uint32_t length = 0;
    if (!readJsArrayLength(env, value, js_list::kBones, length)) {
        return false;
    }
    for (uint32_t i = 0; i < length; ++i) {
        Bones item;
        napi_value element = nullptr;
        if (napi_common::ReadElement(env, value, i, &element) == napi_ok) {
            parseJsBonesProperty(env, element, item);
        }
        bones.push_back(std::move(item));
    }
    return true;
}

bool JsDataConvert::parseJsFaceProperty(napi_env env, napi_value value, Face &face) {
    napi_value property = nullptr;
    if (getJsProperty(env, value, "rect", property) && !parseJsRectProperty(env, property, face.rect, false)) {
        return false;
    }
    if (getJsProperty(env, value, "points", property) && !parseJsArrayPointProperty(env, property, face.points)) {
        return false;
    }
    if (getJsProperty(env, value, "pose", property) && !parseJsFacePoseProperty(env, property, face.pose)) {
        return false;
    }
    return true;
}

bool JsDataConvert::parseJsBonesProperty(napi_env env, napi_value value, Bones &bones) {
    napi_value property = nullptr;
    if (getJsProperty(env, value, "rect", property)) {
        parseJsRectProperty(env, property, bones.rect, false);
    }
    if (getJsProperty(env, value, "points", property)) {
        parseJsArrayPointProperty(env, property, bones.points);
    }
    return true;
}

bool JsDataConvert::parseJsHumanMetaData(napi_env env, napi_value value, HumanJsMetadata &human) {
    bool read = false;
    read |= readNamed(env, value, "humanRects",
                      [&](napi_value v) { return parseJsArrayRectProperty(env, v, human.humanRects); });
    read |= readNamed(env, value, "faces", [&](napi_value v) { return parseJsArrayFaceProperty(env, v, human.faces); });
    read |= readNamed(env, value, "headRects",
                      [&](napi_value v) { return parseJsArrayRectProperty(env, v, human.headRects); });
    napi_value bones = nullptr;
    if (getJsProperty(env, value, "bones", bones)) {
        getBonesFromArray(env, bones, human.bones);
        read = true;
    }
    return read;
}

bool JsDataConvert::parseJsAnimalMetaData(napi_env env, napi_value value, AnimalJsMetadata &animal) {
    bool read = false;
    read |= readNamed(env, value, "dogRects",
                      [&](napi_value v) { return parseJsArrayRectProperty(env, v, animal.dogRects); });
    read |= readNamed(env, value, "catRects",
                      [&](napi_value v) { return parseJsArrayRectProperty(env, v, animal.catRects); });
    read |= readNamed(env, value, "dogHeadRects",
                      [&](napi_value v) { return parseJsArrayRectProperty(env, v, animal.dogHeadRects); });
    read |= readNamed(env, value, "catHeadRects",
                      [&](napi_value v) { return parseJsArrayRectProperty(env, v, animal.catHeadRects); });
    return read;
}

bool JsDataConvert::parseSegEffectResult(napi_env env, napi_value value, SegEffectResult &seg) {
    napi_value status = nullptr;
    if (getJsProperty(env, value, "status", status)) {
        parseJsIntProperty(env, status, seg.status);
    }
    bool read = false;
    read |=
        readNamed(env, value, "segRect", [&](napi_value v) { return parseJsRectProperty(env, v, seg.segRect, false); });
    read |= readNamed(env, value, "smallMask",
                      [&](napi_value v) { return parseJsArrayIntProperty(env, v, seg.smallMask.data(), kMaskBytes); });
    read |=
        readNamed(env, value, "imageType", [&](napi_value v) { return parseJsPointProperty(env, v, seg.imageType); });
    return read;
}

bool JsDataConvert::parseAestheticMetadata(napi_env env, napi_value value, Metadata &metadata) {
    napi_value property = nullptr;
    if (getJsProperty(env, value, "imageType", property)) {
        int32_t imageType = metadata.imageType;
        parseJsIntProperty(env, property, imageType);
        metadata.imageType = (imageType >= 0 && imageType <= kLargestImageType) ? imageType : kSceneImageType;
    }
    bool read = false;
    read |= readNamed(env, value, "humanMetadata",
                      [&](napi_value v) { return parseJsHumanMetaData(env, v, metadata.humanMetadata); });
    read |= readNamed(env, value, "animalMetadata",
                      [&](napi_value v) { return parseJsAnimalMetaData(env, v, metadata.animalMetadata); });
    if (getJsProperty(env, value, "segInfo", property)) {
        read |= parseSegEffectResult(env, property, metadata.segInfo);
    } else {
        metadata.segInfo.status = -1;
    }
    if (getJsProperty(env, value, "hashValue", property)) {
        parseJsIntProperty(env, property, metadata.hashValue);
    }
    if (getJsProperty(env, value, "deviceType", property)) {
        parseJsIntProperty(env, property, metadata.deviceType);
    }
    return read;
}
