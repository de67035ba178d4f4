// On-device inference runtime: handles, device and model kinds. Our own stand-in (see the model
// format in platform/src/inference/).
#ifndef PLATFORM_MINDSPORE_TYPES_H
#define PLATFORM_MINDSPORE_TYPES_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void *OH_AI_ContextHandle;
typedef void *OH_AI_DeviceInfoHandle;
typedef void *OH_AI_ModelHandle;
typedef void *OH_AI_TensorHandle;

typedef struct NNRTDeviceDesc NNRTDeviceDesc;

typedef enum OH_AI_DeviceType {
    OH_AI_DEVICETYPE_CPU = 0,
    OH_AI_DEVICETYPE_NNRT = 60,
} OH_AI_DeviceType;

typedef enum OH_AI_PerformanceMode {
    OH_AI_PERFORMANCE_NONE = 0,
    OH_AI_PERFORMANCE_LOW = 1,
    OH_AI_PERFORMANCE_MEDIUM = 2,
    OH_AI_PERFORMANCE_HIGH = 3,
    OH_AI_PERFORMANCE_EXTREME = 4,
} OH_AI_PerformanceMode;

typedef enum OH_AI_ModelType {
    OH_AI_MODELTYPE_MINDIR = 0,
} OH_AI_ModelType;

typedef struct OH_AI_TensorHandleArray {
    size_t handle_num;
    OH_AI_TensorHandle *handle_list;
} OH_AI_TensorHandleArray;

// Per-kernel hooks of a prediction; the stand-in never calls them (callers pass NULL).
typedef struct OH_AI_CallBackParam {
    char *node_name;
    char *node_type;
} OH_AI_CallBackParam;
typedef bool (*OH_AI_KernelCallBack)(const OH_AI_TensorHandleArray inputs, const OH_AI_TensorHandleArray outputs,
                                     const OH_AI_CallBackParam kernel_Info);

#ifdef __cplusplus
}
#endif

#endif
