// Task runtime: a condition variable in caller storage, used with ffrt_mutex_t.
#ifndef PLATFORM_FFRT_CONDITION_VARIABLE_H
#define PLATFORM_FFRT_CONDITION_VARIABLE_H

#include "ffrt/type_def.h"

#ifdef __cplusplus
extern "C" {
#endif

PLATFORM_API int ffrt_cond_init(ffrt_cond_t *cond, const ffrt_condattr_t *attr);
PLATFORM_API int ffrt_cond_wait(ffrt_cond_t *cond, ffrt_mutex_t *mutex);
PLATFORM_API int ffrt_cond_signal(ffrt_cond_t *cond);
PLATFORM_API int ffrt_cond_broadcast(ffrt_cond_t *cond);
PLATFORM_API int ffrt_cond_destroy(ffrt_cond_t *cond);

#ifdef __cplusplus
}
#endif

#endif
