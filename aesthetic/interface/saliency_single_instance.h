// The one "SaliencyDetector" filter with the model "saliency" of the process, created on first use and
// kept; its point is the most salient place of a picture.
#ifndef AESTHETIC_INTERFACE_SALIENCY_SINGLE_INSTANCE_H
#define AESTHETIC_INTERFACE_SALIENCY_SINGLE_INSTANCE_H

#include <multimedia/image_effect/image_effect.h>

#include <atomic>
#include <mutex>
#include <string>

#include "aesthetic/interface/records/effect_requests.h"

struct EFilterPoint {
    float x = 0.0f;
    float y = 0.0f;
};

class SaliencySingleInstance {
public:
    // The single instance, or null when its creation threw.
    static SaliencySingleInstance *getInstance();

    // Runs the filter on a copy of the picture; `point` is written on success only. A missing effect is
    // created again first, so a failed creation or model load is retried here.
    bool getSaliencyResult(NativePixelMap *pixelMap, EFilterPoint &point);
    bool initImageEffect();
    void releaseImageEffect(OH_ImageEffect *effect);

    SaliencySingleInstance(const SaliencySingleInstance &) = delete;
    SaliencySingleInstance &operator=(const SaliencySingleInstance &) = delete;

private:
    SaliencySingleInstance();

    std::string modelName_ = "saliency";
    std::string keyLoadModel_ = "FILTER_LOADMODEL";
    std::string keyCenterPos_ = "FILTER_CENTERPOS";
    OH_ImageEffect *imageEffect_ = nullptr;
    OH_EffectFilter *filter_ = nullptr;

    static std::atomic<SaliencySingleInstance *> instance;
    static std::mutex mtx;
};

#endif
