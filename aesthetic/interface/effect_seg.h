// EffectSeg: the "MattingEFilter" filter in two steps. The first writes the 512 x 512 small mask with the
// subject's class and score; the second writes the full-size mask, the RGBA foreground and the subject's
// region. One adapter serves one request on one thread; the caller owns every buffer.
#ifndef AESTHETIC_INTERFACE_EFFECT_SEG_H
#define AESTHETIC_INTERFACE_EFFECT_SEG_H

#include <multimedia/image_effect/image_effect.h>

#include <cstdint>
#include <string>

#include "aesthetic/interface/records/effect_requests.h"
#include "aesthetic/interface/records/geometry.h"

// The region of the second step in corner form (right, bottom exclusive), pixels of the input map.
struct SegRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class EffectSeg {
public:
    // An effect name without "Seg" loads no model: only the second step can run.
    EffectSeg(std::string effectName, std::string cachePath);
    ~EffectSeg();
    EffectSeg(const EffectSeg &) = delete;
    EffectSeg &operator=(const EffectSeg &) = delete;

    bool initImageEffect(const std::string &effectName, const std::string &cachePath);
    bool initModel(const std::string &effectName, const std::string &cachePath);
    void releaseImageEffect();
    // Sends one value by key with the key's type; false for an unsupported key or a refusal.
    bool SetEffectValue(OH_EffectFilter *filter, void *value, const std::string &key);
    bool imageEffectProcess(const PixelMapNativeHandle &pixelMap);
    bool imageEffectSetValueByFirstStep(OH_EffectFilter *filter, uint8_t *smallMask, uint32_t length);
    bool imageEffectSetValueBySecondStep(OH_EffectFilter *filter, uint8_t *smallMask, uint8_t *fullMask,
                                         uint8_t *foreground, SegRect &region);
    bool getModelInferenceResult(int32_t &classIndex, double &score);
    bool getClassIdx(int32_t &classIndex, double &score);
    // First step only: `point.x` receives the class index and `point.score` its score.
    bool getSmallMaskWithModelInference(const PixelMapNativeHandle &pixelMap, uint8_t *smallMask, uint32_t length,
                                        Point &point);
    // Both steps; fullMask and foreground hold width x height x 4 bytes.
    bool getSegResultWithModelInference(const PixelMapNativeHandle &pixelMap, uint8_t *smallMask, uint8_t *fullMask,
                                        uint8_t *foreground, SegRect &region, Point &point);
    // Second step only, from a small mask the caller already has.
    bool getSegDofImageWithSmallMask(const PixelMapNativeHandle &pixelMap, uint8_t *smallMask, uint8_t *fullMask,
                                     uint8_t *foreground, SegRect &region);

private:
    std::string keyVersion_ = "FILTER_VERSION";  // held, never sent
    std::string keyMinRatio_ = "FILTER_MIN_RATIO";
    std::string keyMaxRatio_ = "FILTER_MAX_RATIO";
    std::string keyMask_ = "FILTER_MASK";
    std::string keyResultImage_ = "FILTER_RESULT_IMAGE";
    std::string keyRegion_ = "FILTER_REGION";
    std::string keyThumbMask_ = "FILTER_THUMB_MASK";
    std::string keyInit_ = "FILTER_INIT";
    std::string keyCachePath_ = "FILTER_CACHE_PATH";
    std::string keyFunctionNo_ = "FILTER_FUNCTION_NO";
    std::string keyProcessFlag_ = "FILTER_PROCESS_FLAG";
    std::string keyClassification_ = "FILTER_CLASSIFICATION";
    std::string keyAccuracy_ = "FILTER_ACCURACY";
    int32_t firstStepNo_ = 0;
    int32_t secondStepNo_ = 1;
    OH_ImageEffect *imageEffect_ = nullptr;
    OH_EffectFilter *filter_ = nullptr;
    bool isModelLoaded_ = false;
};

#endif
