// On-device inference runtime: models built from files, their tensors and predictions.
#ifndef PLATFORM_MINDSPORE_MODEL_H
#define PLATFORM_MINDSPORE_MODEL_H

#include "mindspore/context.h"
#include "mindspore/status.h"
#include "mindspore/tensor.h"
#include "mindspore/types.h"

#ifdef __cplusplus
extern "C" {
#endif

PLATFORM_API OH_AI_ModelHandle OH_AI_ModelCreate(void);
// Accepts NULL and empty handles; frees the context the model took. Nulls *model.
PLATFORM_API void OH_AI_ModelDestroy(OH_AI_ModelHandle *model);
// Parses the model file at `model_path` (a real path) and takes `model_context`; a context that another
// model already took is refused.
PLATFORM_API OH_AI_Status OH_AI_ModelBuildFromFile(OH_AI_ModelHandle model, const char *model_path,
                                                   OH_AI_ModelType model_type, const OH_AI_ContextHandle model_context);
// Stable arrays owned by the model.
PLATFORM_API OH_AI_TensorHandleArray OH_AI_ModelGetInputs(const OH_AI_ModelHandle model);
PLATFORM_API OH_AI_TensorHandleArray OH_AI_ModelGetOutputs(const OH_AI_ModelHandle model);
// Runs the model's operation; `inputs` must be the model's own array; *outputs receives its outputs.
PLATFORM_API OH_AI_Status OH_AI_ModelPredict(OH_AI_ModelHandle model, const OH_AI_TensorHandleArray inputs,
                                             OH_AI_TensorHandleArray *outputs, const OH_AI_KernelCallBack before,
                                             const OH_AI_KernelCallBack after);

#ifdef __cplusplus
}
#endif

#endif
