// Codes and small types shared by the newer image interfaces (pixel maps, image source, packer).
#ifndef PLATFORM_IMAGE_FRAMEWORK_IMAGE_COMMON_H
#define PLATFORM_IMAGE_FRAMEWORK_IMAGE_COMMON_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Callers compare only with IMAGE_SUCCESS; every other value is this platform's own.
typedef enum {
    IMAGE_SUCCESS = 0,
    IMAGE_BAD_PARAMETER = 401,  // every null and bad value
    IMAGE_UNSUPPORTED_OPERATION = 7700001,
    IMAGE_ALLOC_FAILED = 7700002,
    IMAGE_TOO_LARGE = 7700003,
    IMAGE_BAD_SOURCE = 7700004,
    IMAGE_DECODE_FAILED = 7700005,
    IMAGE_ENCODE_FAILED = 7700006,
} Image_ErrorCode;

typedef struct {
    char *data;
    size_t size;
} Image_String;

typedef Image_String Image_MimeType;

#ifdef __cplusplus
}
#endif

#endif
