// HiTrace: named trace sections, a stack per thread. Sections are recorded in the call log only.
#ifndef PLATFORM_HITRACE_TRACE_H
#define PLATFORM_HITRACE_TRACE_H

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

PLATFORM_API void OH_HiTrace_StartTrace(const char *name);
// Ends the thread's innermost section; ignored when none is open.
PLATFORM_API void OH_HiTrace_FinishTrace(void);

#ifdef __cplusplus
}
#endif

#endif
