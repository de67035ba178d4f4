/*
 * Drives one matting effect through up to two runs on a picture. Each run sets a function number
 * and buffer addresses on the filter, then hands over the picture and starts the effect. The first
 * run also yields a process flag, a class index and a score, and is refused until initModel has
 * run; the second takes the small mask as input and does not check for a model. Three entry points
 * run the first step, both, or the second alone, and each returns false if construction left no
 * effect.
 */
#include "aesthetic/interface/effect_seg.h"

#include <chrono>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/effect_value.h"

namespace {

constexpr char kFilterName[] = "MattingEFilter";
constexpr char kModelMarker[] = "Seg";

// The match is case-sensitive and may be anywhere in the name: "MySeg1" passes, "seg" does not.
bool NamesSegmentation(const std::string &effectName) { return effectName.find(kModelMarker) != std::string::npos; }

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

EffectSeg::EffectSeg(std::string effectName, std::string cachePath) { initImageEffect(effectName, cachePath); }

EffectSeg::~EffectSeg() {
    AC_LOGI("EffectSeg release");
    releaseImageEffect();
}

void EffectSeg::releaseImageEffect() {
    if (imageEffect_ != nullptr) {
        OH_ImageEffect_Release(imageEffect_);
    }
    imageEffect_ = nullptr;
    filter_ = nullptr;
}

bool EffectSeg::initImageEffect(const std::string &effectName, const std::string &cachePath) {
    AC_LOGI("EffectSeg initImageEffect");
    imageEffect_ = OH_ImageEffect_Create(effectName.c_str());
    if (imageEffect_ == nullptr) {
        AC_LOGE("EffectSeg OH_ImageEffect_Create fail!");
        return false;
    }
    filter_ = OH_ImageEffect_AddFilter(imageEffect_, kFilterName);
    if (filter_ == nullptr) {
        AC_LOGE("EffectSeg OH_ImageEffect_AddFilter: MattingEFilter fail!");
        releaseImageEffect();
        return false;
    }
    // Stopping here counts as success: effect and filter exist, but isModelLoaded_ stays false, so
    // the first step is refused.
    if (!NamesSegmentation(effectName)) {
        return true;
    }
    return initModel(effectName, cachePath);
}

bool EffectSeg::initModel(const std::string &effectName, const std::string &cachePath) {
    if (filter_ == nullptr) {
        AC_LOGE("EffectSeg imageEffect fail!");
        return false;
    }
    if (!NamesSegmentation(effectName)) {
        return false;
    }
    bool initialised = false;
    // The init value is sent only after the cache path was accepted, and the result is true only
    // when both were. The const_cast merely fits the void pointer parameter; SetEffectValue does
    // not write through it.
    if (SetEffectValue(filter_, const_cast<char *>(cachePath.c_str()), keyCachePath_)) {
        int32_t init = 0;
        initialised = SetEffectValue(filter_, &init, keyInit_);
    }
    isModelLoaded_ = true;
    AC_LOGI("EffectSeg initModel");
    return initialised;
}

// The key decides how value is read, so the caller must pass the matching type: buffers, region,
// path and init by address, ratios as a double, the function number as an int32. A new key needs a
// branch here or it is refused.
bool EffectSeg::SetEffectValue(OH_EffectFilter *filter, void *value, const std::string &key) {
    AC_LOGE("EffectSeg OH_EffectFilter_SetValue, key: %{public}s.", key.c_str());
    ImageEffect_Any record{};
    if (key == keyMask_ || key == keyThumbMask_ || key == keyResultImage_ || key == keyRegion_ || key == keyInit_ ||
        key == keyCachePath_) {
        record = EffectPointerValue(value);
    } else if (key == keyMinRatio_ || key == keyMaxRatio_) {
        // The ratio is rounded to single precision and widened again, so 0.1 is sent as about
        // 0.1000000015.
        record = EffectDoubleValue(static_cast<double>(static_cast<float>(*static_cast<const double *>(value))));
    } else if (key == keyFunctionNo_) {
        record = EffectInt32Value(*static_cast<const int32_t *>(value));
    } else {
        AC_LOGE("EffectSeg OH_EffectFilter_SetValue fail, unsupported key: %{public}s.", key.c_str());
        return false;
    }
    if (OH_EffectFilter_SetValue(filter, key.c_str(), &record) != EFFECT_SUCCESS) {
        AC_LOGE("EffectSeg OH_EffectFilter_SetValue fail!");
        return false;
    }
    return true;
}

bool EffectSeg::imageEffectProcess(const PixelMapNativeHandle &pixelMap) {
    // Filter values must already be in place, since the start below does the work. The picture is
    // set again for each run, also when both steps use the same one.
    const ImageEffect_ErrorCode input = OH_ImageEffect_SetInputPixelmap(imageEffect_, pixelMap.get());
    if (input != EFFECT_SUCCESS) {
        AC_LOGE("EffectSeg OH_ImageEffect_SetInputPixelmap fail! errorCode=%{public}d", input);
        return false;
    }
    const ImageEffect_ErrorCode start = OH_ImageEffect_Start(imageEffect_);
    if (start != EFFECT_SUCCESS) {
        AC_LOGE("EffectSeg OH_ImageEffect_Start fail! errorCode=%{public}d", start);
        return false;
    }
    return true;
}

bool EffectSeg::imageEffectSetValueByFirstStep(OH_EffectFilter *filter, uint8_t *smallMask, uint32_t) {
    AC_LOGI("EffectSeg imageEffectSetValueByFirstStep start!");
    if (!isModelLoaded_) {
        AC_LOGE("EffectSeg imageEffectSetValueByFirstStep not loadModel %{public}d", 0);
        return false;
    }
    // The chain stops at the first refusal. The mask is sent by address, so smallMask must stay
    // valid until imageEffectProcess has returned.
    return SetEffectValue(filter, &firstStepNo_, keyFunctionNo_) && SetEffectValue(filter, smallMask, keyMask_);
}

bool EffectSeg::imageEffectSetValueBySecondStep(OH_EffectFilter *filter, uint8_t *smallMask, uint8_t *fullMask,
                                                uint8_t *foreground, SegRect &region) {
    AC_LOGI("EffectSeg imageEffectSetValueBySecondStep start!");
    // The small mask moves from keyMask_ to keyThumbMask_ here, because keyMask_ now carries the
    // full-size mask. Both keys must be sent again after a first step, which left the small buffer
    // under keyMask_.
    return SetEffectValue(filter, &secondStepNo_, keyFunctionNo_) && SetEffectValue(filter, smallMask, keyThumbMask_) &&
           SetEffectValue(filter, fullMask, keyMask_) && SetEffectValue(filter, foreground, keyResultImage_) &&
           SetEffectValue(filter, &region, keyRegion_);
}

bool EffectSeg::getModelInferenceResult(int32_t &classIndex, double &score) {
    ImageEffect_Any flag{};
    if (OH_EffectFilter_GetValue(filter_, keyProcessFlag_.c_str(), &flag) != EFFECT_SUCCESS) {
        return false;
    }
    AC_LOGI("EffectSeg getModelInferenceFlag:  processFlag=%{public}d", flag.dataValue.int32Value);
    // Only flag 0 lets the class be read; with another value the step fails and the outputs keep
    // their old values.
    if (flag.dataValue.int32Value != 0) {
        return false;
    }
    return getClassIdx(classIndex, score);
}

bool EffectSeg::getClassIdx(int32_t &classIndex, double &score) {
    ImageEffect_Any classification{};
    // -1 stands for no class. An answer of -1 returns false, while a refused query leaves
    // classIndex untouched and goes on to the score.
    classification.dataValue.int32Value = -1;
    if (OH_EffectFilter_GetValue(filter_, keyClassification_.c_str(), &classification) == EFFECT_SUCCESS) {
        AC_LOGI("EffectSeg getClassIdx:  clsIdx=%{public}d", classification.dataValue.int32Value);
        if (classification.dataValue.int32Value == -1) {
            return false;
        }
        classIndex = classification.dataValue.int32Value;
    }
    ImageEffect_Any accuracy{};
    // The score is optional: a refused query keeps the caller's value and the method still returns
    // true.
    if (OH_EffectFilter_GetValue(filter_, keyAccuracy_.c_str(), &accuracy) == EFFECT_SUCCESS) {
        score = static_cast<double>(accuracy.dataValue.floatValue);
    }
    return true;
}

bool EffectSeg::getSmallMaskWithModelInference(const PixelMapNativeHandle &pixelMap, uint8_t *smallMask,
                                               uint32_t length, Point &point) {
    AC_LOGI("EffectSeg getSmallMaskWithModelInference start!");
    if (imageEffect_ == nullptr) {
        return false;
    }
    if (!imageEffectSetValueByFirstStep(filter_, smallMask, length)) {
        AC_LOGE("EffectSeg OH_EffectFilter_SetValue fail!");
        return false;
    }
    if (!imageEffectProcess(pixelMap)) {
        return false;
    }
    return getModelInferenceResult(point.x, point.score);
}

bool EffectSeg::getSegResultWithModelInference(const PixelMapNativeHandle &pixelMap, uint8_t *smallMask,
                                               uint8_t *fullMask, uint8_t *foreground, SegRect &region, Point &point) {
    const auto start = std::chrono::steady_clock::now();
    if (imageEffect_ == nullptr) {
        return false;
    }
    AC_LOGI("EffectSeg getSegResultWithModelInference start!");
    // The length is passed as 0 because imageEffectSetValueByFirstStep does not use it.
    if (!imageEffectSetValueByFirstStep(filter_, smallMask, 0)) {
        AC_LOGE("EffectSeg OH_EffectFilter_SetValue fail!");
        return false;
    }
    AC_LOGE("EffectSeg delay_test getSegResultWithModelInference FirstStep SetValue : %{public}lld",
            MillisecondsSince(start));
    // A failed run or a missing class ends here, before the addresses of fullMask, foreground and
    // region are sent, so those buffers stay untouched.
    if (!imageEffectProcess(pixelMap) || !getModelInferenceResult(point.x, point.score)) {
        return false;
    }
    AC_LOGE("EffectSeg delay_test getSegResultWithModelInference FirstStep: %{public}lld", MillisecondsSince(start));
    if (!imageEffectSetValueBySecondStep(filter_, smallMask, fullMask, foreground, region)) {
        AC_LOGE("OH_EffectFilter_SetValue fail!");
        return false;
    }
    const bool ran = imageEffectProcess(pixelMap);
    AC_LOGE("EffectSeg delay_test getSegResultWithModelInference: %{public}lld", MillisecondsSince(start));
    return ran;
}

bool EffectSeg::getSegDofImageWithSmallMask(const PixelMapNativeHandle &pixelMap, uint8_t *smallMask, uint8_t *fullMask,
                                            uint8_t *foreground, SegRect &region) {
    if (imageEffect_ == nullptr) {
        return false;
    }
    // No first step runs here, so smallMask must already hold a finished mask.
    if (!imageEffectSetValueBySecondStep(filter_, smallMask, fullMask, foreground, region)) {
        AC_LOGE("EffectSeg OH_EffectFilter_SetValue fail!");
        return false;
    }
    return imageEffectProcess(pixelMap);
}
