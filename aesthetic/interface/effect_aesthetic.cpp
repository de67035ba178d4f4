#include "aesthetic/interface/effect_aesthetic.h"

#include <cmath>
#include <cstring>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/effect_utils.h"
#include "aesthetic/interface/effect_value.h"

namespace {

constexpr char kFilterName[] = "SaliencyDetector";
constexpr size_t kFloatsPerBox = 4;

AestheticRect ScaledBox(const EFilterSDData &data, size_t box, int32_t width, int32_t height) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const size_t first = box * kFloatsPerBox;
    return {toInt32Checked(data.value(first) * w), toInt32Checked(data.value(first + 1) * h),
            toInt32Checked(data.value(first + 2) * w), toInt32Checked(data.value(first + 3) * h)};
}

// The network's block is trusted only when it holds a box of fractions.
bool PlausibleBlock(const EFilterSDData &data) {
    return data.count() >= 2 && std::fabs(data.value(0)) <= 1.0f && data.value(1) <= 1.0f && data.value(2) <= 1.0f &&
           std::fabs(data.value(3)) <= 1.0f;
}

}  // namespace

int32_t EFilterSDData::count() const {
    int32_t value = 0;
    std::memcpy(&value, bytes_, sizeof value);
    return value;
}

float EFilterSDData::value(size_t index) const {
    float value = 0.0f;
    std::memcpy(&value, bytes_ + sizeof(int32_t) + index * sizeof(float), sizeof value);
    return value;
}

EffectAesthetic::EffectAesthetic(std::string effectName, std::string cachePath) {
    initImageEffect(effectName, cachePath);
}

EffectAesthetic::~EffectAesthetic() {
    AC_LOGI("EffectAesthetic release");
    releaseImageEffect();
}

void EffectAesthetic::releaseImageEffect() {
    if (imageEffect_ != nullptr) {
        OH_ImageEffect_Release(imageEffect_);
    }
    imageEffect_ = nullptr;
    filter_ = nullptr;
}

bool EffectAesthetic::initImageEffect(const std::string &effectName, const std::string &cachePath) {
    AC_LOGI("EffectAesthetic initImageEffect");
    imageEffect_ = OH_ImageEffect_Create(effectName.c_str());
    if (imageEffect_ == nullptr) {
        AC_LOGE("OH_ImageEffect_Create fail!");
        return false;
    }
    filter_ = OH_ImageEffect_AddFilter(imageEffect_, kFilterName);
    if (filter_ == nullptr) {
        AC_LOGE("OH_ImageEffect_AddFilter: SaliencyDetector  fail!");
        releaseImageEffect();
        return false;
    }
    initModel(cachePath);
    return true;
}

bool EffectAesthetic::initModel(const std::string &cachePath) {
    if (filter_ == nullptr) {
        AC_LOGE("EffectAesthetic imageEffect fail!");
        return false;
    }
    const ImageEffect_Any path = EffectPointerValue(cachePath.c_str());
    OH_EffectFilter_SetValue(filter_, keyCachePath_.c_str(), &path);
    const ImageEffect_Any model = EffectPointerValue(modelName_.c_str());
    if (OH_EffectFilter_SetValue(filter_, keyLoadModel_.c_str(), &model) != EFFECT_SUCCESS) {
        AC_LOGE("EffectAesthetic LoadModel fail!");
        return false;
    }
    isModelLoaded_ = true;
    AC_LOGI("EffectAesthetic initModel");
    return true;
}

bool EffectAesthetic::setEffectValue(std::vector<AspectInfo> aspectInfos) {
    const ImageEffect_Any model = EffectPointerValue(modelName_.c_str());
    if (OH_EffectFilter_SetValue(filter_, keyLoadModel_.c_str(), &model) != EFFECT_SUCCESS) {
        AC_LOGE("OH_EffectFilter_SetValue LoadModel fail!");
        return false;
    }
    if (aspectInfos.size() != 1) {
        return true;
    }
    const ImageEffect_Any width = EffectInt32Value(aspectInfos[0].width);
    if (OH_EffectFilter_SetValue(filter_, keyOutputWidth_.c_str(), &width) != EFFECT_SUCCESS) {
        AC_LOGE("OH_EffectFilter_SetValue output width fail!");
        return false;
    }
    const ImageEffect_Any height = EffectInt32Value(aspectInfos[0].height);
    if (OH_EffectFilter_SetValue(filter_, keyOutputHeight_.c_str(), &height) != EFFECT_SUCCESS) {
        AC_LOGE("OH_EffectFilter_SetValue output height fail!");
        return false;
    }
    return true;
}

bool EffectAesthetic::getAestheticNetWorkResultWithModelInference(const PixelMapNativeHandle &pixelMap,
                                                                  const std::vector<AspectInfo> &aspectInfos,
                                                                  std::vector<AestheticRect> &rects) {
    if (imageEffect_ == nullptr) {
        return false;
    }
    if (!setEffectValue(aspectInfos)) {
        AC_LOGE("setEffectValue fail!");
        return false;
    }
    const ImageEffect_ErrorCode input = OH_ImageEffect_SetInputPixelmap(imageEffect_, pixelMap.get());
    if (input != EFFECT_SUCCESS) {
        AC_LOGE("OH_ImageEffect_SetInputPixelMap fail! errorCode=%{public}d", input);
        return false;
    }
    const ImageEffect_ErrorCode start = OH_ImageEffect_Start(imageEffect_);
    if (start != EFFECT_SUCCESS) {
        AC_LOGE("OH_ImageEffect_Start fail! errorCode=%{public}d", start);
        return false;
    }
    uint32_t width = 0;
    uint32_t height = 0;
    const bool sized = EffectUtils::getOHPixelMapNativeSize(width, height, pixelMap.get());
    ImageEffect_Any result{};
    if (OH_EffectFilter_GetValue(filter_, keyCenterPos_.c_str(), &result) != EFFECT_SUCCESS ||
        result.dataType != EFFECT_DATA_TYPE_PTR || result.dataValue.ptrValue == nullptr) {
        return false;
    }
    const EFilterSDData data(result.dataValue.ptrValue);
    if (!PlausibleBlock(data) || !sized) {
        AC_LOGE("getAestheticNetWorkResultWithModelInference error");
        return false;
    }
    getAestheticNetWorkRects(static_cast<int32_t>(width), static_cast<int32_t>(height), aspectInfos, rects, data);
    return true;
}

void EffectAesthetic::getAestheticNetWorkRects(int32_t width, int32_t height, std::vector<AspectInfo> aspectInfos,
                                               std::vector<AestheticRect> &rects, const EFilterSDData &data) {
    if (data.count() == 2) {
        const AestheticRect box = ScaledBox(data, 0, width, height);
        AC_LOGI("AestheticNetworkResult: filterRectsByInfos one result: %{public}d, %{public}d, %{public}d, %{public}d",
                box.left, box.top, box.right, box.bottom);
        rects.push_back(box);
        return;
    }
    AC_LOGI("AestheticNetworkResult: all result");
    filterRectsByInfos(width, height, aspectInfos, rects, data);
}

void EffectAesthetic::filterRectsByInfos(int32_t width, int32_t height, std::vector<AspectInfo> aspectInfos,
                                         std::vector<AestheticRect> &rects, const EFilterSDData &data) {
    std::vector<AestheticRect> candidates;
    if (data.count() >= 2) {
        const auto boxes = static_cast<size_t>(data.count() / 2);
        for (size_t box = 0; box < boxes; ++box) {
            candidates.push_back(ScaledBox(data, box, width, height));
        }
    }
    AestheticModel::initImageInfo(width, height);
    std::vector<Aspect> aspects;
    std::vector<AreaInfo> areas;
    AestheticModel::ModelResultToRect(aspectInfos, candidates, aspects, areas, rects);
}
