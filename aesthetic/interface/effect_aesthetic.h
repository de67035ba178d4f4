// EffectAesthetic: the "SaliencyDetector" filter with the model "aesthetic", candidate crop boxes of a
// picture turned into one crop per device. One adapter serves one request on one thread.
#ifndef AESTHETIC_INTERFACE_EFFECT_AESTHETIC_H
#define AESTHETIC_INTERFACE_EFFECT_AESTHETIC_H

#include <multimedia/image_effect/image_effect.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/interface/aesthetic_model.h"
#include "aesthetic/interface/records/effect_requests.h"

// The block of "FILTER_CENTERPOS": an int32 count c, then from byte 4 floats in fours (x1, y1, x2, y2 as
// fractions of the picture), c / 2 boxes. The filter owns it; it is read at once.
class EFilterSDData {
public:
    explicit EFilterSDData(const void *block) : bytes_(static_cast<const uint8_t *>(block)) {}
    int32_t count() const;
    float value(size_t index) const;

private:
    const uint8_t *bytes_;
};

class EffectAesthetic {
public:
    EffectAesthetic(std::string effectName, std::string cachePath);
    ~EffectAesthetic();
    EffectAesthetic(const EffectAesthetic &) = delete;
    EffectAesthetic &operator=(const EffectAesthetic &) = delete;

    bool initImageEffect(const std::string &effectName, const std::string &cachePath);
    bool initModel(const std::string &cachePath);
    void releaseImageEffect();
    // Sends the model again and, for exactly one device, its size as the output size.
    bool setEffectValue(std::vector<AspectInfo> aspectInfos);
    // Appends the crops found, one per device, or the network's single box.
    bool getAestheticNetWorkResultWithModelInference(const PixelMapNativeHandle &pixelMap,
                                                     const std::vector<AspectInfo> &aspectInfos,
                                                     std::vector<AestheticRect> &rects);
    void getAestheticNetWorkRects(int32_t width, int32_t height, std::vector<AspectInfo> aspectInfos,
                                  std::vector<AestheticRect> &rects, const EFilterSDData &data);
    void filterRectsByInfos(int32_t width, int32_t height, std::vector<AspectInfo> aspectInfos,
                            std::vector<AestheticRect> &rects, const EFilterSDData &data);

private:
    std::string modelName_ = "aesthetic";
    std::string keyLoadModel_ = "FILTER_LOADMODEL";
    std::string keyOutputWidth_ = "FILTER_OUTPUT_WIDTH";
    std::string keyOutputHeight_ = "FILTER_OUTPUT_HEIGHT";
    std::string keyCenterPos_ = "FILTER_CENTERPOS";
    std::string keyCachePath_ = "FILTER_CACHE_PATH";
    OH_ImageEffect *imageEffect_ = nullptr;
    OH_EffectFilter *filter_ = nullptr;
    bool isModelLoaded_ = false;
};

#endif
