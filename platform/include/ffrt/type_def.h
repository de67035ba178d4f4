// Task runtime: the types shared by queues, free tasks and the synchronisation objects.
#ifndef PLATFORM_FFRT_TYPE_DEF_H
#define PLATFORM_FFRT_TYPE_DEF_H

#include <stdint.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum { ffrt_success = 0, ffrt_error = -1, ffrt_error_inval = -2 } ffrt_error_t;

typedef enum { ffrt_qos_user_initiated = 3 } ffrt_qos_default_t;
typedef int ffrt_qos_t;

typedef enum { ffrt_queue_serial = 0 } ffrt_queue_type_t;

typedef enum { ffrt_function_kind_general = 0, ffrt_function_kind_queue = 1 } ffrt_function_kind_t;

// A job as the runtime sees it: the runtime calls exec(header), then destroy(header), then frees the storage.
typedef void (*ffrt_function_t)(void *);
typedef struct {
    ffrt_function_t exec;
    ffrt_function_t destroy;
    uint64_t reserve[2];
} ffrt_function_header_t;

// Bytes of the storage that ffrt_alloc_auto_managed_function_storage_base hands out (header and closure).
#define ffrt_auto_managed_function_storage_size 96

// Opaque 64-byte storage, 8-byte aligned.
#define FFRT_OPAQUE_STORAGE_WORDS 8
typedef struct {
    uint64_t storage[FFRT_OPAQUE_STORAGE_WORDS];
} ffrt_queue_attr_t;
typedef struct {
    uint64_t storage[FFRT_OPAQUE_STORAGE_WORDS];
} ffrt_task_attr_t;

typedef void *ffrt_task_handle_t;

typedef enum { ffrt_dependence_data = 0, ffrt_dependence_task = 1 } ffrt_dependence_type_t;
typedef struct {
    ffrt_dependence_type_t type;
    const void *ptr;
} ffrt_dependence_t;
typedef struct {
    uint32_t len;
    const ffrt_dependence_t *items;
} ffrt_deps_t;

// Storage for the runtime's mutex and condition variable (a pthread object inside).
typedef struct {
    uint64_t storage[FFRT_OPAQUE_STORAGE_WORDS];
} ffrt_mutex_t;
typedef struct {
    uint64_t storage[FFRT_OPAQUE_STORAGE_WORDS];
} ffrt_cond_t;
typedef struct ffrt_mutexattr ffrt_mutexattr_t;
typedef struct ffrt_condattr ffrt_condattr_t;

#ifdef __cplusplus
}
#endif

#endif
