// One instance of the platform's adaptive-layout filter: created, given values by key, read back by key
// and released with the adapter. One adapter serves one call on one thread.
#ifndef MEMOSKIN_EFFECT_ADAPTIVE_LAYOUT_H
#define MEMOSKIN_EFFECT_ADAPTIVE_LAYOUT_H

#include <multimedia/image_effect/image_effect.h>
#include <multimedia/image_effect/image_effect_filter.h>

#include <string>

class EffectAdaptiveLayout {
public:
    EffectAdaptiveLayout();
    ~EffectAdaptiveLayout();
    EffectAdaptiveLayout(const EffectAdaptiveLayout &) = delete;
    EffectAdaptiveLayout &operator=(const EffectAdaptiveLayout &) = delete;

    // True when both the effect and its filter exist. After a failed filter the effect stays, for the
    // destructor to release.
    bool initImageEffect();
    // Releases the effect (and with it the filter), without the destructor's line.
    void releaseImageEffect();
    // Sends `value` as a pointer-typed value under `key`; true when the filter accepted it.
    bool SetEffectValue(void *value, std::string key);
    // The points text, copied while the effect exists; "" on failure.
    std::string getPoints();

private:
    OH_ImageEffect *imageEffect = nullptr;  // owned
    OH_EffectFilter *filter = nullptr;      // lives as long as imageEffect
};

#endif
