// Native windows: CPU surfaces whose buffers the caller requests, maps, fills and flushes.
#ifndef PLATFORM_NATIVE_WINDOW_EXTERNAL_WINDOW_H
#define PLATFORM_NATIVE_WINDOW_EXTERNAL_WINDOW_H

#include <stdint.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

struct NativeWindow;
struct NativeWindowBuffer;
typedef struct NativeWindow OHNativeWindow;
typedef struct NativeWindowBuffer OHNativeWindowBuffer;

// One buffer's memory: map `fd` MAP_SHARED for `size` bytes; rows are `stride` bytes apart.
typedef struct BufferHandle {
    int32_t fd;
    int32_t width;
    int32_t stride;
    int32_t height;
    int32_t size;
    int32_t format;
    uint64_t usage;
    void *virAddr;
} BufferHandle;

// The damaged part of a flush; no rectangles means the whole buffer.
typedef struct Region {
    struct Rect {
        int32_t x;
        int32_t y;
        uint32_t w;
        uint32_t h;
    } * rects;
    int32_t rectNumber;
} Region;

typedef enum NativeWindowOperation {
    SET_BUFFER_GEOMETRY = 0,  // int32_t width, int32_t height
    GET_BUFFER_GEOMETRY = 1,  // int32_t *height, int32_t *width
    GET_FORMAT = 2,           // int32_t *format
    SET_FORMAT = 3,           // int32_t format
    GET_USAGE = 4,            // uint64_t *usage
    SET_USAGE = 5,            // uint64_t usage
} NativeWindowOperation;

enum {
    NATIVEBUFFER_PIXEL_FMT_RGBA_8888 = 12,
};

enum {
    NATIVEBUFFER_USAGE_CPU_READ = 1,
    NATIVEBUFFER_USAGE_CPU_WRITE = 2,
    NATIVEBUFFER_USAGE_MEM_DMA = 8,
};

// 0 for a surface id the platform made; the window is the caller's until destroyed.
PLATFORM_API int32_t OH_NativeWindow_CreateNativeWindowFromSurfaceId(uint64_t surfaceId, OHNativeWindow **window);
PLATFORM_API void OH_NativeWindow_DestroyNativeWindow(OHNativeWindow *window);
PLATFORM_API int32_t OH_NativeWindow_NativeWindowHandleOpt(OHNativeWindow *window, int code, ...);
// Fails before a geometry is set and while all three buffers are out.
PLATFORM_API int32_t OH_NativeWindow_NativeWindowRequestBuffer(OHNativeWindow *window, OHNativeWindowBuffer **buffer,
                                                               int *fenceFd);
PLATFORM_API BufferHandle *OH_NativeWindow_GetBufferHandleFromNative(OHNativeWindowBuffer *buffer);
// Shows the buffer's content and gives the buffer back to the window.
PLATFORM_API int32_t OH_NativeWindow_NativeWindowFlushBuffer(OHNativeWindow *window, OHNativeWindowBuffer *buffer,
                                                             int fenceFd, Region region);

#ifdef __cplusplus
}
#endif

#endif
