// Handle and value types shared by the native drawing interface.
#ifndef PLATFORM_NATIVE_DRAWING_DRAWING_TYPES_H
#define PLATFORM_NATIVE_DRAWING_DRAWING_TYPES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OH_Drawing_Bitmap OH_Drawing_Bitmap;
typedef struct OH_Drawing_Canvas OH_Drawing_Canvas;
typedef struct OH_Drawing_Typeface OH_Drawing_Typeface;
typedef struct OH_Drawing_Font OH_Drawing_Font;
typedef struct OH_Drawing_Brush OH_Drawing_Brush;
typedef struct OH_Drawing_TextBlob OH_Drawing_TextBlob;

// Pixel layouts. Only 8-bit RGBA with premultiplied alpha is supported.
typedef enum {
    COLOR_FORMAT_RGBA_8888 = 4,
} OH_Drawing_ColorFormat;

typedef enum {
    ALPHA_FORMAT_PREMUL = 2,
} OH_Drawing_AlphaFormat;

typedef enum {
    TEXT_ENCODING_UTF8 = 0,
} OH_Drawing_TextEncoding;

// Describes the destination of a pixel read. colorType / alphaType take the format codes above.
typedef struct {
    int32_t width;
    int32_t height;
    int32_t colorType;
    int32_t alphaType;
} OH_Drawing_Image_Info;

#ifdef __cplusplus
}
#endif

#endif
