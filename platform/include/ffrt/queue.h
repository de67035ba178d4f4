// Task runtime: serial queues, each served in order by a thread of its own.
#ifndef PLATFORM_FFRT_QUEUE_H
#define PLATFORM_FFRT_QUEUE_H

#include "ffrt/type_def.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void *ffrt_queue_t;

PLATFORM_API int ffrt_queue_attr_init(ffrt_queue_attr_t *attr);
PLATFORM_API void ffrt_queue_attr_set_qos(ffrt_queue_attr_t *attr, ffrt_qos_t qos);
PLATFORM_API void ffrt_queue_attr_destroy(ffrt_queue_attr_t *attr);

// Null for a type other than ffrt_queue_serial.
PLATFORM_API ffrt_queue_t ffrt_queue_create(ffrt_queue_type_t type, const char *name, const ffrt_queue_attr_t *attr);
// Runs what is queued, then ends the queue's thread. Called from a job of the queue itself, the thread
// finishes the queue on its own after that job.
PLATFORM_API void ffrt_queue_destroy(ffrt_queue_t queue);

// f comes from ffrt_alloc_auto_managed_function_storage_base(ffrt_function_kind_queue).
PLATFORM_API void ffrt_queue_submit(ffrt_queue_t queue, ffrt_function_header_t *f, const ffrt_task_attr_t *attr);
PLATFORM_API ffrt_task_handle_t ffrt_queue_submit_h(ffrt_queue_t queue, ffrt_function_header_t *f,
                                                    const ffrt_task_attr_t *attr);
// Waits until the job has run. On the queue's own thread it returns at once (with a log line).
PLATFORM_API int ffrt_queue_wait(ffrt_task_handle_t handle);

#ifdef __cplusplus
}
#endif

#endif
