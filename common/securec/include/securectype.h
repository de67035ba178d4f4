/*
 * Basic types, limits and result codes of the bounds-checked memory functions.
 */
#ifndef COMMON_SECUREC_SECURECTYPE_H
#define COMMON_SECUREC_SECURECTYPE_H

#include <stddef.h>

#ifdef __cplusplus
#define SECUREC_BEGIN_C_DECLS extern "C" {
#define SECUREC_END_C_DECLS }
#else
#define SECUREC_BEGIN_C_DECLS
#define SECUREC_END_C_DECLS
#endif

/* Largest destination size accepted by the range-checked functions (2^31 - 1). */
#define SECUREC_MEM_MAX_LEN ((size_t)0x7FFFFFFFUL)

/* Added to an error code when the function also cleared the destination. */
#define SECUREC_ERR_RESET_FLAG 128

/* Result codes. */
#define SECUREC_OK 0           /* copied, or nothing to copy */
#define SECUREC_ERR_INVALID 22 /* destination pointer is null; destination untouched */
#define SECUREC_ERR_RANGE 34   /* destination size is 0 or too large; destination untouched */
#define SECUREC_ERR_OVERLAP 54 /* base code of an overlap error */
#define SECUREC_ERR_INVALID_RESET (SECUREC_ERR_INVALID + SECUREC_ERR_RESET_FLAG) /* 150: null source */
#define SECUREC_ERR_RANGE_RESET (SECUREC_ERR_RANGE + SECUREC_ERR_RESET_FLAG)     /* 162: count > destMax */
#define SECUREC_ERR_OVERLAP_RESET (SECUREC_ERR_OVERLAP + SECUREC_ERR_RESET_FLAG) /* 182: ranges overlap */

/* Version number reported by GetQxSecureCVersion: 5.11. */
#define SECUREC_VERSION_NUMBER 0x050BU

#endif /* COMMON_SECUREC_SECURECTYPE_H */
