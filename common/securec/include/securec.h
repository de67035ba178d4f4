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
 * Returns the library's version banner. Stores SECUREC_VERSION_NUMBER into *verNumber when verNumber is not null.
 */
const char *GetQxSecureCVersion(unsigned short *verNumber);

SECUREC_END_C_DECLS

#endif /* COMMON_SECUREC_SECUREC_H */
