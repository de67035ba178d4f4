// The adaptive-layout filter adapter: every value passes as a pointer (type 7), nothing else is set.
#include "memoskin/effect_adaptive_layout.h"

#include "memoskin/memoskin_log.h"

namespace {

// One name serves twice: it creates the effect and then picks the filter added to it.
constexpr char kFilterName[] = "AdaptiveLayoutEFilter";
constexpr char kPointsKey[] = "GET_ABERRATION_POINTS";

}  // namespace

EffectAdaptiveLayout::EffectAdaptiveLayout() { MS_LOGI("EffectAdaptiveLayout construct"); }

// Also right after a failed initImageEffect: a missing effect is skipped, and an effect without
// its filter is still released.
EffectAdaptiveLayout::~EffectAdaptiveLayout() {
    MS_LOGI("EffectAdaptiveLayout release");
    releaseImageEffect();
}

bool EffectAdaptiveLayout::initImageEffect() {
    MS_LOGI("EffectAdaptiveLayout Create");
    imageEffect = OH_ImageEffect_Create(kFilterName);
    if (imageEffect == nullptr) {
        MS_LOGE("EffectAdaptiveLayout OH_ImageEffect_Create fail!");
        return false;
    }
    MS_LOGI("EffectAdaptiveLayout AddFilter");
    // The effect must exist first, because the filter is added to it and is never released on its
    // own here.
    filter = OH_ImageEffect_AddFilter(imageEffect, kFilterName);
    if (filter == nullptr) {
        MS_LOGE("EffectAdaptiveLayout OH_ImageEffect_AddFilter: AdaptiveLayout fail!");
        return false;
    }
    return true;
}

void EffectAdaptiveLayout::releaseImageEffect() {
    // The check and the reset to null make a second call harmless, for example an explicit release
    // followed by the destructor.
    if (imageEffect != nullptr) {
        OH_ImageEffect_Release(imageEffect);
        imageEffect = nullptr;
        filter = nullptr;
    }
}

// Needs a successful initImageEffect first, since the filter handle is used unchecked. The pointer
// goes on as it is, with no copy made here and no type information beyond "pointer".
bool EffectAdaptiveLayout::SetEffectValue(void *value, std::string key) {
    MS_LOGI("EffectAdaptiveLayout OH_EffectFilter_SetValue, key: %{public}s.", key.c_str());
    ImageEffect_Any filterValue{};
    filterValue.dataType = EFFECT_DATA_TYPE_PTR;
    filterValue.dataValue.ptrValue = value;
    if (OH_EffectFilter_SetValue(filter, key.c_str(), &filterValue) != EFFECT_SUCCESS) {
        MS_LOGE("EffectAdaptiveLayout OH_EffectFilter_SetValue fail!");
        return false;
    }
    return true;
}

std::string EffectAdaptiveLayout::getPoints() {
    ImageEffect_Any filterValue{};
    filterValue.dataType = EFFECT_DATA_TYPE_PTR;
    filterValue.dataValue.ptrValue = nullptr;
    if (OH_EffectFilter_GetValue(filter, kPointsKey, &filterValue) != EFFECT_SUCCESS) {
        MS_LOGE("EffectAdaptiveLayout OH_EffectFilter_GetValue fail!");
        return "";
    }
    // A successful read may still yield no text. Building a string from null is undefined, so this
    // case returns "" like a failed read, and callers cannot tell the two apart.
    if (filterValue.dataValue.ptrValue == nullptr) return "";
    std::string points(static_cast<const char *>(filterValue.dataValue.ptrValue));
    MS_LOGI("EffectAdaptiveLayout OH_EffectFilter_GetValue, Get Points: %{public}s", points.c_str());
    return points;
}
