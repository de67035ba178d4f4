/*
 * Runs the platform's matting filter through one effect that is made on first use and kept for
 * later runs. A request passes its argument checks, takes the mutex, hands the step and the
 * caller's mask pointer to the filter, sets the input pixel map, starts the effect and last reads
 * the run's flag, class and accuracy back from the same filter. The effect and filter handles are
 * cleared together, and a failed creation leaves both null, so the next request tries again.
 */
#include "dollyrig/core/segmentation/effect_seg.h"

#include "dollyrig/core/dollyrig_log.h"

namespace OHOS::Media::Camera {

namespace {

constexpr char kMattingFilter[] = "MattingEFilter";
constexpr int kSmallMaskBytes = 512 * 512;
constexpr int32_t kSmallMaskStep = 0;  // the filter's first step: the small mask and the class

bool SetValue(OH_EffectFilter *filter, const char *key, const ImageEffect_Any &value) {
    const ImageEffect_ErrorCode code = OH_EffectFilter_SetValue(filter, key, &value);
    if (code != EFFECT_SUCCESS) {
        DR_LOGE_AT("EffectSeg", "OH_EffectFilter_SetValue %{public}s failed: %{public}d", key, code);
        return false;
    }
    return true;
}

}  // namespace

EffectSeg::~EffectSeg() { ReleaseEffect(); }

// Only the effect is handed back; the filter was added to it, so its pointer is merely dropped.
void EffectSeg::ReleaseEffect() {
    if (effect_ != nullptr) {
        OH_ImageEffect_Release(effect_);
    }
    effect_ = nullptr;
    filter_ = nullptr;
}

bool EffectSeg::CreateEffect() {
    effect_ = OH_ImageEffect_Create(kMattingFilter);
    if (effect_ == nullptr) {
        DR_LOGE_AT(__func__, "EffectSeg OH_ImageEffect_Create failed");
        return false;
    }
    filter_ = OH_ImageEffect_AddFilter(effect_, kMattingFilter);
    if (filter_ == nullptr) {
        DR_LOGE_AT(__func__, "EffectSeg OH_ImageEffect_AddFilter %{public}s failed", kMattingFilter);
        // Without this the next request would find effect_ set, skip the creation and work with a
        // null filter_.
        ReleaseEffect();
        return false;
    }
    return true;
}

// The process flag must be readable and 0, while class and accuracy are optional: one that cannot
// be read leaves its field of classResult as the caller set it, and the result is still true. A
// class that reads as -1 gives false.
bool EffectSeg::ReadClass(Point &classResult) {
    ImageEffect_Any flag{};
    if (OH_EffectFilter_GetValue(filter_, "FILTER_PROCESS_FLAG", &flag) != EFFECT_SUCCESS ||
        flag.dataValue.int32Value != 0) {
        DR_LOGE_AT(__func__, "EffectSeg matting run failed, process flag %{public}d", flag.dataValue.int32Value);
        return false;
    }
    ImageEffect_Any classification{};
    classification.dataValue.int32Value = -1;
    if (OH_EffectFilter_GetValue(filter_, "FILTER_CLASSIFICATION", &classification) == EFFECT_SUCCESS) {
        if (classification.dataValue.int32Value == -1) {
            DR_LOGE_AT(__func__, "EffectSeg matting found no subject class");
            return false;
        }
        classResult.x = classification.dataValue.int32Value;
    }
    ImageEffect_Any accuracy{};
    if (OH_EffectFilter_GetValue(filter_, "FILTER_ACCURACY", &accuracy) == EFFECT_SUCCESS) {
        classResult.score = static_cast<double>(accuracy.dataValue.floatValue);
    }
    return true;
}

bool EffectSeg::getSmallMaskWithModelInference(std::shared_ptr<OH_PixelmapNative> image, unsigned char *mask, int size,
                                               Point &classResult) {
    if (image == nullptr || mask == nullptr || size < kSmallMaskBytes) {
        DR_LOGE_AT(__func__, "EffectSeg input error, mask size %{public}d", size);
        return false;
    }
    // Held until ReadClass returns, since another run in between would replace the mask pointer
    // and the results being read.
    std::lock_guard<std::mutex> lock(mutex_);
    if (effect_ == nullptr && !CreateEffect()) {
        return false;
    }
    ImageEffect_Any step{};
    step.dataType = EFFECT_DATA_TYPE_INT32;
    step.dataValue.int32Value = kSmallMaskStep;
    ImageEffect_Any buffer{};
    buffer.dataType = EFFECT_DATA_TYPE_PTR;
    buffer.dataValue.ptrValue = mask;
    if (!SetValue(filter_, "FILTER_FUNCTION_NO", step) || !SetValue(filter_, "FILTER_MASK", buffer)) {
        return false;
    }
    const ImageEffect_ErrorCode input = OH_ImageEffect_SetInputPixelmap(effect_, image.get());
    if (input != EFFECT_SUCCESS) {
        DR_LOGE_AT(__func__, "EffectSeg OH_ImageEffect_SetInputPixelmap failed: %{public}d", input);
        return false;
    }
    const ImageEffect_ErrorCode start = OH_ImageEffect_Start(effect_);
    if (start != EFFECT_SUCCESS) {
        DR_LOGE_AT(__func__, "EffectSeg OH_ImageEffect_Start failed: %{public}d", start);
        return false;
    }
    return ReadClass(classResult);
}

std::shared_ptr<EffectSeg> SegSingleInstance::getInstance() {
    static std::mutex mutex;
    static std::shared_ptr<EffectSeg> instance;
    std::lock_guard<std::mutex> lock(mutex);
    // The stored pointer keeps the instance alive even when the callers have dropped their copies.
    if (instance == nullptr) {
        instance = std::make_shared<EffectSeg>();
    }
    return instance;
}

}  // namespace OHOS::Media::Camera
