// Filters of the image-effect framework: values set and read by string key, and a single-filter run.
#ifndef PLATFORM_MULTIMEDIA_IMAGE_EFFECT_FILTER_H
#define PLATFORM_MULTIMEDIA_IMAGE_EFFECT_FILTER_H

#include <stdbool.h>
#include <stdint.h>

#include "multimedia/image_effect/image_effect_errors.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

struct OH_PixelmapNative;

typedef struct OH_EffectFilter OH_EffectFilter;

typedef enum ImageEffect_DataType {
    EFFECT_DATA_TYPE_UNKNOWN = 0,
    EFFECT_DATA_TYPE_INT32 = 1,
    EFFECT_DATA_TYPE_FLOAT = 2,
    EFFECT_DATA_TYPE_DOUBLE = 3,
    EFFECT_DATA_TYPE_CHAR = 4,
    EFFECT_DATA_TYPE_LONG = 5,
    EFFECT_DATA_TYPE_BOOL = 6,
    EFFECT_DATA_TYPE_PTR = 7,
} ImageEffect_DataType;

typedef union ImageEffect_DataValue {
    int32_t int32Value;
    float floatValue;
    double doubleValue;
    char charValue;
    long longValue;
    bool boolValue;
    void *ptrValue;
} ImageEffect_DataValue;

// A tagged value: the type code says which member of the slot is meant.
typedef struct ImageEffect_Any {
    ImageEffect_DataType dataType;
    ImageEffect_DataValue dataValue;
} ImageEffect_Any;

// Texts are copied at once; buffer and region pointers are kept and used by the next run.
PLATFORM_API ImageEffect_ErrorCode OH_EffectFilter_SetValue(OH_EffectFilter *filter, const char *key,
                                                            const ImageEffect_Any *value);

// Fills type and slot. A pointer returned designates a filter-owned block, valid until the filter's
// next run or the release of its effect.
PLATFORM_API ImageEffect_ErrorCode OH_EffectFilter_GetValue(OH_EffectFilter *filter, const char *key,
                                                            ImageEffect_Any *value);

// Runs this one filter on `inputPixelmap`; its outputs can be read when the call returns.
PLATFORM_API ImageEffect_ErrorCode OH_EffectFilter_Render(OH_EffectFilter *filter,
                                                          struct OH_PixelmapNative *inputPixelmap,
                                                          struct OH_PixelmapNative *outputPixelmap);

#ifdef __cplusplus
}
#endif

#endif
