// Result codes of the video interfaces. Callers compare only with AV_ERR_OK.
#ifndef PLATFORM_MULTIMEDIA_NATIVE_AVERRORS_H
#define PLATFORM_MULTIMEDIA_NATIVE_AVERRORS_H

#ifdef __cplusplus
extern "C" {
#endif

typedef enum OH_AVErrCode {
    AV_ERR_OK = 0,
    AV_ERR_NO_MEMORY = 1,
    AV_ERR_OPERATE_NOT_PERMIT = 2,
    AV_ERR_INVALID_VAL = 3,
    AV_ERR_IO = 4,
    AV_ERR_UNKNOWN = 5,
    AV_ERR_INVALID_STATE = 8,
    AV_ERR_UNSUPPORT = 9,
    AV_ERR_EXTEND_LIMIT = 0x7fffffff,  // codes a test injects lie below this
} OH_AVErrCode;

#ifdef __cplusplus
}
#endif

#endif
