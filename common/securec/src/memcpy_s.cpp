/*
 * memcpy_s: the general bounds-checked copy.
 */
#include <cstring>

#include "memcpy_internal.h"
#include "securec.h"

extern "C" int memcpy_s(void *dest, size_t destMax, const void *src, size_t count) {
    if (securec::CopyArgsValid(dest, destMax, src, count, true)) {
        std::memcpy(dest, src, count);
        return SECUREC_OK;
    }
    return SecMemcpyError(dest, destMax, src, count);
}
