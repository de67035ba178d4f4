// Image effects: a named chain of filters run on one input pixel map.
#ifndef PLATFORM_MULTIMEDIA_IMAGE_EFFECT_H
#define PLATFORM_MULTIMEDIA_IMAGE_EFFECT_H

#include "multimedia/image_effect/image_effect_errors.h"
#include "multimedia/image_effect/image_effect_filter.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OH_ImageEffect OH_ImageEffect;

// A new effect with no filter; null only on failure.
PLATFORM_API OH_ImageEffect *OH_ImageEffect_Create(const char *name);

// Adds the registered filter `filterName`; the filter belongs to the effect. Null for an unknown name.
PLATFORM_API OH_EffectFilter *OH_ImageEffect_AddFilter(OH_ImageEffect *imageEffect, const char *filterName);

// The effect keeps a reference to the pixel map's store until it is released or given another input.
PLATFORM_API ImageEffect_ErrorCode OH_ImageEffect_SetInputPixelmap(OH_ImageEffect *imageEffect,
                                                                   struct OH_PixelmapNative *pixelmap);

// Runs the filters in order on the input, on the calling thread.
PLATFORM_API ImageEffect_ErrorCode OH_ImageEffect_Start(OH_ImageEffect *imageEffect);

// Frees the effect, its filters, their blocks and the input reference.
PLATFORM_API ImageEffect_ErrorCode OH_ImageEffect_Release(OH_ImageEffect *imageEffect);

#ifdef __cplusplus
}
#endif

#endif
