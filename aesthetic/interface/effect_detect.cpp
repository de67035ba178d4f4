/*
 * Runs a detection filter over one picture and sorts the boxes it reports into people, dogs and
 * cats. The constructor creates the effect, adds the filter and loads the model; it cannot report
 * a failure, so a later detection returns false instead. Detection sends the rotation and labels,
 * renders, then decodes the raw result block. The effect and filter pointers are shared by these
 * steps and are either both set or both null once construction ends.
 */
#include "aesthetic/interface/effect_detect.h"

#include <cstring>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/effect_value.h"

namespace {

constexpr char kFilterName[] = "InstanceDetector";
constexpr int32_t kLabelPerson = 0;
constexpr int32_t kLabelCat = 15;
constexpr int32_t kLabelDog = 16;
// Detection i of the "FILTER_RECTARRAY" block: 32 bytes from byte 4 + 32 i; label and corners read from it.
constexpr size_t kDetectionBytes = 32;
// Both offsets are counted from the start of the block for detection 0, so they already include
// the 4-byte count. Detection 2 has base 64: its label is at byte 80 and its corners are at 84,
// 88, 92 and 96.
constexpr size_t kLabelOffset = 16;
constexpr size_t kCornersOffset = 20;

// Copying the bytes avoids an int32 read through a pointer that may not be aligned; the caller
// must keep offset + 4 within the block.
int32_t ReadInt32(const uint8_t *block, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, block + offset, sizeof value);
    return value;
}

}  // namespace

EffectDetect::EffectDetect(std::string effectName, std::string cachePath) { initImageEffect(effectName, cachePath); }

EffectDetect::~EffectDetect() {
    AC_LOGI("DetectSingleInstance release");
    releaseImageEffect();
}

void EffectDetect::releaseImageEffect() {
    if (imageEffect_ != nullptr) {
        OH_ImageEffect_Release(imageEffect_);
    }
    // Clearing both pointers lets the destructor call this again after a failed initImageEffect
    // without a second release, and makes a later detection return false.
    imageEffect_ = nullptr;
    filter_ = nullptr;
}

bool EffectDetect::initImageEffect(const std::string &effectName, const std::string &cachePath) {
    AC_LOGI("DetectSingleInstance initImageEffect");
    imageEffect_ = OH_ImageEffect_Create(effectName.c_str());
    if (imageEffect_ == nullptr) {
        AC_LOGE("OH_ImageEffect_Create fail!");
        return false;
    }
    filter_ = OH_ImageEffect_AddFilter(imageEffect_, kFilterName);
    if (filter_ == nullptr) {
        AC_LOGE("OH_ImageEffect_AddFilter: InstanceDetector fail!");
        releaseImageEffect();
        return false;
    }
    return initModel(cachePath);
}

bool EffectDetect::initModel(const std::string &cachePath) {
    if (filter_ == nullptr) {
        AC_LOGE("DetectSingleInstance imageEffect fail!");
        return false;
    }
    const ImageEffect_Any path = EffectPointerValue(cachePath.c_str());
    // The path goes in before the model is loaded. A refusal here is ignored, while a refused
    // model leaves isModelLoaded_ false and blocks setEffectValue.
    OH_EffectFilter_SetValue(filter_, keyCachePath_.c_str(), &path);
    const ImageEffect_Any model = EffectPointerValue(modelName_.c_str());
    if (OH_EffectFilter_SetValue(filter_, keyLoadModel_.c_str(), &model) != EFFECT_SUCCESS) {
        AC_LOGE("OH_EffectFilter_SetValue LoadModel fail!");
        return false;
    }
    isModelLoaded_ = true;
    AC_LOGI("DetectSingleInstance initModel");
    return true;
}

bool EffectDetect::setEffectValue() {
    if (!isModelLoaded_) {
        AC_LOGE("DetectSingleInstance setEffectValue  not loadModel %{public}d", 0);
        return false;
    }
    const ImageEffect_Any rotation = EffectInt32Value(rotation_);
    if (OH_EffectFilter_SetValue(filter_, keyRotate_.c_str(), &rotation) != EFFECT_SUCCESS) {
        AC_LOGE("OH_EffectFilter_SetValue rotate fail!");
        return false;
    }
    // One key is sent three times, once per label, and the first refusal ends the call with false.
    for (const std::string *label : {&labelPerson_, &labelDog_, &labelCat_}) {
        const ImageEffect_Any value = EffectPointerValue(label->c_str());
        if (OH_EffectFilter_SetValue(filter_, keyLabel_.c_str(), &value) != EFFECT_SUCCESS) {
            AC_LOGE("OH_EffectFilter_SetValue output-label fail!");
            return false;
        }
    }
    return true;
}

bool EffectDetect::getDetectResultWithModelInference(const PixelMapNativeHandle &pixelMap, std::vector<Rect> &humans,
                                                     std::vector<Rect> &dogs, std::vector<Rect> &cats) {
    if (imageEffect_ == nullptr) {
        return false;
    }
    if (!setEffectValue()) {
        AC_LOGE("setEffectValue fail!");
        return false;
    }
    AC_LOGI("detectInference  OH_EffectFilter_Render");
    if (OH_EffectFilter_Render(filter_, pixelMap.get(), pixelMap.get()) != EFFECT_SUCCESS) {
        AC_LOGE("OH_EffectFilter_Render fail!");
        return false;
    }
    ImageEffect_Any result{};
    // A missing, mistyped or null result counts as a picture without detections: the call succeeds
    // and the three lists stay as they were.
    if (OH_EffectFilter_GetValue(filter_, keyRectArray_.c_str(), &result) != EFFECT_SUCCESS ||
        result.dataType != EFFECT_DATA_TYPE_PTR || result.dataValue.ptrValue == nullptr) {
        return true;
    }
    const auto *block = static_cast<const uint8_t *>(result.dataValue.ptrValue);
    const int32_t count = ReadInt32(block, 0);
    AC_LOGI("detectInference Result: num %{public}d", count);
    for (int32_t i = 0; i < count; ++i) {
        const size_t base = kDetectionBytes * static_cast<size_t>(i);
        const int32_t label = ReadInt32(block, base + kLabelOffset);
        std::vector<Rect> *target = label == kLabelPerson ? &humans
                                    : label == kLabelDog  ? &dogs
                                    : label == kLabelCat  ? &cats
                                                          : nullptr;
        if (target == nullptr) {
            continue;
        }
        // Widening to 64 bits keeps the subtractions from overflowing int32. Corners 10, 20, 110,
        // 220 become x 10, y 20, width 100, height 200.
        const int64_t left = ReadInt32(block, base + kCornersOffset);
        const int64_t top = ReadInt32(block, base + kCornersOffset + 4);
        const int64_t right = ReadInt32(block, base + kCornersOffset + 8);
        const int64_t bottom = ReadInt32(block, base + kCornersOffset + 12);
        target->push_back(Rect{static_cast<int32_t>(left), static_cast<int32_t>(top),
                               static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top)});
    }
    return true;
}
