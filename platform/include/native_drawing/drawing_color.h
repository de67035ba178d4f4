// Colours as 0xAARRGGBB.
#ifndef PLATFORM_NATIVE_DRAWING_DRAWING_COLOR_H
#define PLATFORM_NATIVE_DRAWING_DRAWING_COLOR_H

#include <stdint.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

// Each component is taken modulo 256.
PLATFORM_API uint32_t OH_Drawing_ColorSetArgb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue);

#ifdef __cplusplus
}
#endif

#endif
