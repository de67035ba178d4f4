// EffectDetect: the "InstanceDetector" filter, boxes of the people, dogs and cats in a picture. One
// adapter serves one request on one thread.
#ifndef AESTHETIC_INTERFACE_EFFECT_DETECT_H
#define AESTHETIC_INTERFACE_EFFECT_DETECT_H

#include <multimedia/image_effect/image_effect.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/interface/records/effect_requests.h"
#include "aesthetic/interface/records/geometry.h"

class EffectDetect {
public:
    EffectDetect(std::string effectName, std::string cachePath);
    ~EffectDetect();
    EffectDetect(const EffectDetect &) = delete;
    EffectDetect &operator=(const EffectDetect &) = delete;

    bool initImageEffect(const std::string &effectName, const std::string &cachePath);
    bool initModel(const std::string &cachePath);
    void releaseImageEffect();
    bool setEffectValue();
    // Appends the boxes found, as x, y, width, height.
    bool getDetectResultWithModelInference(const PixelMapNativeHandle &pixelMap, std::vector<Rect> &humans,
                                           std::vector<Rect> &dogs, std::vector<Rect> &cats);

private:
    std::string modelName_ = "instance";
    int32_t rotation_ = 1;
    std::string labelPerson_ = "person";
    std::string labelDog_ = "dog";
    std::string labelCat_ = "cat";
    std::string keyLoadModel_ = "FILTER_LOADMODEL";
    std::string keyRotate_ = "FILTER_ROTATE";
    std::string keyLabel_ = "FILTER_LABEL";
    std::string keyRectArray_ = "FILTER_RECTARRAY";
    std::string keyCachePath_ = "FILTER_CACHE_PATH";
    OH_ImageEffect *imageEffect_ = nullptr;
    OH_EffectFilter *filter_ = nullptr;
    bool isModelLoaded_ = false;
};

#endif
