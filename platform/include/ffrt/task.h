// Task runtime: job storage, free tasks on a pool of four threads, task handles.
#ifndef PLATFORM_FFRT_TASK_H
#define PLATFORM_FFRT_TASK_H

#include "ffrt/type_def.h"

#ifdef __cplusplus
extern "C" {
#endif

// ffrt_auto_managed_function_storage_size bytes for a job's header and closure; the runtime frees them.
PLATFORM_API void *ffrt_alloc_auto_managed_function_storage_base(ffrt_function_kind_t kind);

// Free tasks start in submission order. Non-empty dependency lists are refused (logged; the job is
// destroyed without running).
PLATFORM_API void ffrt_submit_base(ffrt_function_header_t *f, const ffrt_deps_t *in_deps, const ffrt_deps_t *out_deps,
                                   const ffrt_task_attr_t *attr);
PLATFORM_API ffrt_task_handle_t ffrt_submit_h_base(ffrt_function_header_t *f, const ffrt_deps_t *in_deps,
                                                   const ffrt_deps_t *out_deps, const ffrt_task_attr_t *attr);
// Waits for every task handle listed (entries of type ffrt_dependence_task).
PLATFORM_API void ffrt_wait_deps(const ffrt_deps_t *deps);
// Drops the caller's reference to a handle.
PLATFORM_API void ffrt_task_handle_destroy(ffrt_task_handle_t handle);

#ifdef __cplusplus
}
#endif

#endif
