/*
 * Bounds-checked memory functions.
 *
 * Every function takes the size of the destination (destMax) next to the destination itself and refuses any copy
 * that would not fit, that reads from a null source or whose source and destination overlap. Errors whose code
 * carries SECUREC_ERR_RESET_FLAG also clear the first destMax bytes of the destination, so a failed copy never
 * leaves stale or partial data behind.
 */
#ifndef COMMON_SECUREC_SECUREC_H
#define COMMON_SECUREC_SECUREC_H

#include <stdarg.h>

#include "securectype.h"

SECUREC_BEGIN_C_DECLS

/*
 * Copies count bytes from src to dest, a buffer of destMax bytes.
 * Returns SECUREC_OK, or one of the SECUREC_ERR_* codes of securectype.h.
 */
int memcpy_s(void *dest, size_t destMax, const void *src, size_t count);

/* Same contract as memcpy_s; copies of 1 to 64 bytes are unrolled by size. */
int memcpy_sOptAsm(void *dest, size_t destMax, const void *src, size_t count);

/*
 * Same as memcpy_sOptAsm, except that a destMax above SECUREC_MEM_MAX_LEN does not stop an otherwise valid copy.
 * Invalid arguments are still reported exactly as by memcpy_s.
 */
int memcpy_sOptTc(void *dest, size_t destMax, const void *src, size_t count);

/*
 * Formats into strDest, a buffer of destMax bytes, writing at most count characters when count < destMax.
 * Returns the length written. Returns -1 for a null argument, a destMax of 0 or above 2^31 - 1, a count above
 * 2^31 - 2 or a format error (strDest cleared when it is usable); for a text longer than count (count < destMax),
 * with its first count characters kept; or for a text that does not fit destMax (strDest cleared).
 */
int vsnprintf_s(char *strDest, size_t destMax, size_t count, const char *format, va_list argList);

/*
 * Like vsnprintf_s without count: a text that does not fit keeps its first destMax - 1 characters and the call
 * returns destMax - 1. Errors clear strDest and return -1.
 */
int vsnprintf_truncated_s(char *strDest, size_t destMax, const char *format, va_list argList);

/*
 * Returns the library's version banner. Stores SECUREC_VERSION_NUMBER into *verNumber when verNumber is not null.
 */
const char *GetQxSecureCVersion(unsigned short *verNumber);

SECUREC_END_C_DECLS

#endif /* COMMON_SECUREC_SECUREC_H */
