// On-device inference runtime: tensors (float32 only in the stand-in).
#ifndef PLATFORM_MINDSPORE_TENSOR_H
#define PLATFORM_MINDSPORE_TENSOR_H

#include "mindspore/types.h"

#ifdef __cplusplus
extern "C" {
#endif

PLATFORM_API void *OH_AI_TensorGetMutableData(const OH_AI_TensorHandle tensor);
PLATFORM_API int64_t OH_AI_TensorGetElementNum(const OH_AI_TensorHandle tensor);
PLATFORM_API const char *OH_AI_TensorGetName(const OH_AI_TensorHandle tensor);
// Bytes of the tensor's data.
PLATFORM_API size_t OH_AI_TensorGetDataSize(const OH_AI_TensorHandle tensor);

#ifdef __cplusplus
}
#endif

#endif
