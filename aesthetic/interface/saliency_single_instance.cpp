#include "aesthetic/interface/saliency_single_instance.h"

#include <cstring>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/effect_utils.h"
#include "aesthetic/interface/effect_value.h"

namespace {

constexpr char kEffectName[] = "Saliency";
constexpr char kFilterName[] = "SaliencyDetector";
constexpr size_t kPointXOffset = 4;
constexpr size_t kPointYOffset = 8;

float ReadFloat(const void *block, size_t offset) {
    float value = 0.0f;
    std::memcpy(&value, static_cast<const uint8_t *>(block) + offset, sizeof value);
    return value;
}

}  // namespace

std::atomic<SaliencySingleInstance *> SaliencySingleInstance::instance{nullptr};
std::mutex SaliencySingleInstance::mtx;

SaliencySingleInstance::SaliencySingleInstance() { initImageEffect(); }

SaliencySingleInstance *SaliencySingleInstance::getInstance() {
    SaliencySingleInstance *current = instance.load(std::memory_order_acquire);
    if (current != nullptr) {
        return current;
    }
    std::lock_guard<std::mutex> lock(mtx);
    current = instance.load(std::memory_order_relaxed);
    if (current == nullptr) {
        try {
            current = new SaliencySingleInstance();
            instance.store(current, std::memory_order_release);
            AC_LOGI("SaliencySingleInstance init success");
        } catch (...) {
            AC_LOGE("SaliencySingleInstance init fail");
        }
    }
    return current;
}

void SaliencySingleInstance::releaseImageEffect(OH_ImageEffect *effect) {
    if (effect != nullptr) {
        OH_ImageEffect_Release(effect);
    }
}

bool SaliencySingleInstance::initImageEffect() {
    AC_LOGI("SaliencySingleInstance initImageEffect");
    imageEffect_ = OH_ImageEffect_Create(kEffectName);
    if (imageEffect_ == nullptr) {
        AC_LOGE("OH_ImageEffect_Create fail!");
        return false;
    }
    filter_ = OH_ImageEffect_AddFilter(imageEffect_, kFilterName);
    if (filter_ == nullptr) {
        AC_LOGE("OH_ImageEffect_AddFilter: SaliencyDetector  fail!");
        releaseImageEffect(imageEffect_);
        imageEffect_ = nullptr;
        return false;
    }
    AC_LOGI("SaliencySingleInstance initModel");
    const ImageEffect_Any model = EffectPointerValue(modelName_.c_str());
    if (OH_EffectFilter_SetValue(filter_, keyLoadModel_.c_str(), &model) != EFFECT_SUCCESS) {
        AC_LOGE("SaliencySingleInstance LoadModel fail!");
        // Without its model the effect is of no use; dropping it makes the next request load again.
        releaseImageEffect(imageEffect_);
        imageEffect_ = nullptr;
        filter_ = nullptr;
        return false;
    }
    return true;
}

bool SaliencySingleInstance::getSaliencyResult(NativePixelMap *pixelMap, EFilterPoint &point) {
    if (imageEffect_ == nullptr && !initImageEffect()) {
        AC_LOGE("imageEffect fail!");
        return false;
    }
    const PixelMapNativeHandle copy = EffectUtils::createOHPixelMapNativeFromJsPixelMap(pixelMap);
    const ImageEffect_ErrorCode input = OH_ImageEffect_SetInputPixelmap(imageEffect_, copy.get());
    if (input != EFFECT_SUCCESS) {
        AC_LOGE("OH_ImageEffect_SetInputPixelMap fail! errorCode=%{public}d", input);
        return false;
    }
    const ImageEffect_ErrorCode start = OH_ImageEffect_Start(imageEffect_);
    if (start != EFFECT_SUCCESS) {
        AC_LOGE("OH_ImageEffect_Start fail! errorCode=%{public}d", start);
        return false;
    }
    ImageEffect_Any result{};
    if (OH_EffectFilter_GetValue(filter_, keyCenterPos_.c_str(), &result) != EFFECT_SUCCESS ||
        result.dataType != EFFECT_DATA_TYPE_PTR || result.dataValue.ptrValue == nullptr) {
        return false;
    }
    point.x = ReadFloat(result.dataValue.ptrValue, kPointXOffset);
    point.y = ReadFloat(result.dataValue.ptrValue, kPointYOffset);
    return true;
}
