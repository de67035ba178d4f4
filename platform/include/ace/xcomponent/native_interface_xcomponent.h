// The XComponent a page hands to native code: its id, size, offset, touch events and surface callbacks.
#ifndef PLATFORM_ACE_XCOMPONENT_NATIVE_INTERFACE_XCOMPONENT_H
#define PLATFORM_ACE_XCOMPONENT_NATIVE_INTERFACE_XCOMPONENT_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

// Name of the exports property that holds the wrapped component; the testkit's xcomponentExports
// stores its holder under it.
#define OH_NATIVE_XCOMPONENT_OBJ ("__NATIVE_XCOMPONENT_OBJ__")
// Counts characters without the terminating NUL, so a buffer for the longest id needs 129 bytes.
#define OH_XCOMPONENT_ID_LEN_MAX 128
#define OH_MAX_TOUCH_POINTS_NUMBER 10

// Functions return these as int32_t. Success is 0 and failures are negative, so a plain truth test
// on the result is true on failure.
enum {
    OH_NATIVEXCOMPONENT_RESULT_SUCCESS = 0,
    OH_NATIVEXCOMPONENT_RESULT_FAILED = -1,
    OH_NATIVEXCOMPONENT_RESULT_BAD_PARAMETER = -2,
};

// Incomplete type: callers can only pass pointers to it and cannot create, copy or look into one.
typedef struct OH_NativeXComponent OH_NativeXComponent;

// Zero means DOWN here, so a zero-filled event reads as a press and not as UNKNOWN, which is 4. In
// the tool type enum below, zero is UNKNOWN.
typedef enum OH_NativeXComponent_TouchEventType {
    OH_NATIVEXCOMPONENT_DOWN = 0,
    OH_NATIVEXCOMPONENT_UP = 1,
    OH_NATIVEXCOMPONENT_MOVE = 2,
    OH_NATIVEXCOMPONENT_CANCEL = 3,
    OH_NATIVEXCOMPONENT_UNKNOWN = 4,
} OH_NativeXComponent_TouchEventType;

typedef enum OH_NativeXComponent_TouchPointToolType {
    OH_NATIVEXCOMPONENT_TOOL_TYPE_UNKNOWN = 0,
    OH_NATIVEXCOMPONENT_TOOL_TYPE_FINGER = 1,
    OH_NATIVEXCOMPONENT_TOOL_TYPE_PEN = 2,
} OH_NativeXComponent_TouchPointToolType;

typedef struct OH_NativeXComponent_TouchPoint {
    int32_t id;
    float screenX;
    float screenY;
    float x;
    float y;
    OH_NativeXComponent_TouchEventType type;
    double size;
    float force;
    int64_t timeStamp;
    bool isPressed;
} OH_NativeXComponent_TouchPoint;

// Repeats the fields of a single touch point, adds the device, and holds all points inline, so the
// caller supplies the whole struct and no separate array.
typedef struct OH_NativeXComponent_TouchEvent {
    int32_t id;
    float screenX;
    float screenY;
    float x;
    float y;
    OH_NativeXComponent_TouchEventType type;
    double size;
    float force;
    int64_t deviceId;
    int64_t timeStamp;
    OH_NativeXComponent_TouchPoint touchPoints[OH_MAX_TOUCH_POINTS_NUMBER];
    // Number of entries in use, at most 10. With 2, only touchPoints[0] and touchPoints[1] are to
    // be read.
    uint32_t numPoints;
} OH_NativeXComponent_TouchEvent;

// Called on the JavaScript thread with the component and its native window.
typedef struct OH_NativeXComponent_Callback {
    void (*OnSurfaceCreated)(OH_NativeXComponent *component, void *window);
    void (*OnSurfaceChanged)(OH_NativeXComponent *component, void *window);
    void (*OnSurfaceDestroyed)(OH_NativeXComponent *component, void *window);
    // Receives no touch data; the handler fetches it with OH_NativeXComponent_GetTouchEvent, using
    // the same component and window.
    void (*DispatchTouchEvent)(OH_NativeXComponent *component, void *window);
} OH_NativeXComponent_Callback;

// Copies the id with its terminating NUL; `*size` is the buffer's size in, the id's length out.
PLATFORM_API int32_t OH_NativeXComponent_GetXComponentId(OH_NativeXComponent *component, char *id, uint64_t *size);
PLATFORM_API int32_t OH_NativeXComponent_GetXComponentSize(OH_NativeXComponent *component, const void *window,
                                                           uint64_t *width, uint64_t *height);
PLATFORM_API int32_t OH_NativeXComponent_GetXComponentOffset(OH_NativeXComponent *component, const void *window,
                                                             double *x, double *y);
PLATFORM_API int32_t OH_NativeXComponent_GetTouchEvent(OH_NativeXComponent *component, const void *window,
                                                       OH_NativeXComponent_TouchEvent *touchEvent);
// Tool type and tilt are not fields of the touch point, so they are queried one point at a time,
// by its index.
PLATFORM_API int32_t OH_NativeXComponent_GetTouchPointToolType(OH_NativeXComponent *component, uint32_t pointIndex,
                                                               OH_NativeXComponent_TouchPointToolType *toolType);
PLATFORM_API int32_t OH_NativeXComponent_GetTouchPointTiltX(OH_NativeXComponent *component, uint32_t pointIndex,
                                                            float *tiltX);
PLATFORM_API int32_t OH_NativeXComponent_GetTouchPointTiltY(OH_NativeXComponent *component, uint32_t pointIndex,
                                                            float *tiltY);
// Needed before events can arrive: without a matching callback, the testkit's fireXComponent
// throws.
PLATFORM_API int32_t OH_NativeXComponent_RegisterCallback(OH_NativeXComponent *component,
                                                          OH_NativeXComponent_Callback *callback);

#ifdef __cplusplus
}
#endif

#endif
