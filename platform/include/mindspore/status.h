// On-device inference runtime: status codes. Callers compare only with OH_AI_STATUS_SUCCESS.
#ifndef PLATFORM_MINDSPORE_STATUS_H
#define PLATFORM_MINDSPORE_STATUS_H

#ifdef __cplusplus
extern "C" {
#endif

typedef enum OH_AI_Status {
    OH_AI_STATUS_SUCCESS = 0,
    OH_AI_STATUS_LITE_ERROR = -1,
    OH_AI_STATUS_LITE_NULLPTR = -2,
    OH_AI_STATUS_LITE_PARAM_INVALID = -3,
    OH_AI_STATUS_LITE_NOT_FIND = -4,
    OH_AI_STATUS_LITE_GRAPH_FILE_ERROR = -5,
    OH_AI_STATUS_LITE_INPUT_TENSOR_ERROR = -6,
} OH_AI_Status;

#ifdef __cplusplus
}
#endif

#endif
