// On-device inference runtime: contexts, device information and the NNRT device list.
#ifndef PLATFORM_MINDSPORE_CONTEXT_H
#define PLATFORM_MINDSPORE_CONTEXT_H

#include "mindspore/status.h"
#include "mindspore/types.h"

#ifdef __cplusplus
extern "C" {
#endif

PLATFORM_API OH_AI_ContextHandle OH_AI_ContextCreate(void);
// Frees the context and the device information it owns; nulls *context.
PLATFORM_API void OH_AI_ContextDestroy(OH_AI_ContextHandle *context);
// The context takes ownership; the device information stays valid for later settings.
PLATFORM_API void OH_AI_ContextAddDeviceInfo(OH_AI_ContextHandle context, OH_AI_DeviceInfoHandle device_info);

// CPU or NNRT device information, else NULL.
PLATFORM_API OH_AI_DeviceInfoHandle OH_AI_DeviceInfoCreate(OH_AI_DeviceType device_type);
// For device information never added to a context; nulls *device_info.
PLATFORM_API void OH_AI_DeviceInfoDestroy(OH_AI_DeviceInfoHandle *device_info);
PLATFORM_API void OH_AI_DeviceInfoSetDeviceId(OH_AI_DeviceInfoHandle device_info, size_t device_id);
PLATFORM_API void OH_AI_DeviceInfoSetPerformanceMode(OH_AI_DeviceInfoHandle device_info, OH_AI_PerformanceMode mode);
PLATFORM_API OH_AI_Status OH_AI_DeviceInfoAddExtension(OH_AI_DeviceInfoHandle device_info, const char *name,
                                                       const char *value, size_t value_size);

// The NNRT devices (an empty list is a valid array); *num receives the count. NULL only on failure.
PLATFORM_API NNRTDeviceDesc *OH_AI_GetAllNNRTDeviceDescs(size_t *num);
PLATFORM_API NNRTDeviceDesc *OH_AI_GetElementOfNNRTDeviceDescs(NNRTDeviceDesc *descs, size_t index);
PLATFORM_API const char *OH_AI_GetNameFromNNRTDeviceDesc(const NNRTDeviceDesc *desc);
PLATFORM_API size_t OH_AI_GetDeviceIdFromNNRTDeviceDesc(const NNRTDeviceDesc *desc);
// Frees the list and nulls *desc.
PLATFORM_API void OH_AI_DestroyAllNNRTDeviceDescs(NNRTDeviceDesc **desc);

#ifdef __cplusplus
}
#endif

#endif
