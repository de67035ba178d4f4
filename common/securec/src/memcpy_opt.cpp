/*
 * memcpy_sOptAsm and memcpy_sOptTc: bounds-checked copies tuned for small sizes.
 */
#include "memcpy_internal.h"
#include "securec.h"

extern "C" int memcpy_sOptAsm(void *dest, size_t destMax, const void *src, size_t count) {
    if (securec::CopyArgsValid(dest, destMax, src, count, true)) {
        securec::CopyUnrolled(dest, src, count);
        return SECUREC_OK;
    }
    return SecMemcpyError(dest, destMax, src, count);
}

extern "C" int memcpy_sOptTc(void *dest, size_t destMax, const void *src, size_t count) {
    // The destination size is trusted here: only the error path applies the SECUREC_MEM_MAX_LEN limit.
    if (securec::CopyArgsValid(dest, destMax, src, count, false)) {
        securec::CopyUnrolled(dest, src, count);
        return SECUREC_OK;
    }
    return SecMemcpyError(dest, destMax, src, count);
}
