// Task runtime: a mutex in caller storage.
#ifndef PLATFORM_FFRT_MUTEX_H
#define PLATFORM_FFRT_MUTEX_H

#include "ffrt/type_def.h"

#ifdef __cplusplus
extern "C" {
#endif

// Turns the caller's storage into a mutex, so it must precede the first lock; destroy belongs
// after the last unlock.
PLATFORM_API int ffrt_mutex_init(ffrt_mutex_t *mutex, const ffrt_mutexattr_t *attr);
PLATFORM_API int ffrt_mutex_lock(ffrt_mutex_t *mutex);
PLATFORM_API int ffrt_mutex_unlock(ffrt_mutex_t *mutex);
PLATFORM_API int ffrt_mutex_destroy(ffrt_mutex_t *mutex);

#ifdef __cplusplus
}
#endif

#endif
