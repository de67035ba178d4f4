// The camera mover's segmentation: the platform's matting filter run for a 512 x 512 subject mask with
// the subject's class, behind one process-wide instance.
#ifndef DOLLYRIG_CORE_SEGMENTATION_EFFECT_SEG_H
#define DOLLYRIG_CORE_SEGMENTATION_EFFECT_SEG_H

#include <multimedia/image_effect/image_effect.h>
#include <multimedia/image_effect/image_effect_filter.h>
#include <multimedia/image_framework/image/pixelmap_native.h>

#include <cstdint>
#include <memory>
#include <mutex>

#include "dollyrig/core/image_types.h"

namespace OHOS::Media::Camera {

// A segmentation's class result: class index and class probability.
struct Point {
    int32_t x = 0;
    double score = 0;
};

class EffectSeg {
public:
    EffectSeg() = default;
    ~EffectSeg();
    EffectSeg(const EffectSeg &) = delete;
    EffectSeg &operator=(const EffectSeg &) = delete;

    // Writes the 512 x 512 subject mask of `image` into `mask` (`size` bytes, at least 262144) and the
    // class into `classResult`. Creates the matting effect on first use; false when it cannot be
    // created or run, or the filter reports a failed run.
    bool getSmallMaskWithModelInference(std::shared_ptr<OH_PixelmapNative> image, unsigned char *mask, int size,
                                        Point &classResult);

private:
    bool CreateEffect();
    void ReleaseEffect();
    bool ReadClass(Point &classResult);

    std::mutex mutex_;  // one run at a time: the filter keeps the mask pointer between set-up and run
    OH_ImageEffect *effect_ = nullptr;
    OH_EffectFilter *filter_ = nullptr;
};

class SegSingleInstance {
public:
    // The process-wide segmentation, created once.
    static std::shared_ptr<EffectSeg> getInstance();
};

class EffectUtils {
public:
    // A new RGBA_8888 pixel map of the image's size holding its four-channel pixels; null when the image
    // is not four-channel or the platform refuses.
    static std::shared_ptr<OH_PixelmapNative> createOHPixelMapNativeFromMat(const Mat<unsigned char> &image);
};

}  // namespace OHOS::Media::Camera

#endif
