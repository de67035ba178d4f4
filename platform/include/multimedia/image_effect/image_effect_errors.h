// Result codes of the image-effect framework. Callers compare only with EFFECT_SUCCESS.
#ifndef PLATFORM_MULTIMEDIA_IMAGE_EFFECT_ERRORS_H
#define PLATFORM_MULTIMEDIA_IMAGE_EFFECT_ERRORS_H

#ifdef __cplusplus
extern "C" {
#endif

typedef enum ImageEffect_ErrorCode {
    EFFECT_SUCCESS = 0,
    EFFECT_ERROR_PARAM_INVALID = 401,  // null handle, wrong value type, missing input or buffer
    EFFECT_KEY_ERROR = 29002,          // the filter has no such key
    EFFECT_UNKNOWN = 29999,            // the filter could not produce the value or run
} ImageEffect_ErrorCode;

#ifdef __cplusplus
}
#endif

#endif
