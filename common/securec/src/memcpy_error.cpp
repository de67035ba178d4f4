/*
 * Error handler shared by memcpy_s, memcpy_sOptAsm and memcpy_sOptTc.
 */
#include <cstring>

#include "memcpy_internal.h"

extern "C" int SecMemcpyError(void *dest, size_t destMax, const void *src, size_t count) {
    // A bad size says nothing trustworthy about the buffer, so it is never written.
    if (destMax == 0 || destMax > SECUREC_MEM_MAX_LEN) {
        return SECUREC_ERR_RANGE;
    }
    if (dest == nullptr) {
        return SECUREC_ERR_INVALID;
    }
    if (src == nullptr) {
        std::memset(dest, 0, destMax);
        return SECUREC_ERR_INVALID_RESET;
    }
    if (count > destMax) {
        std::memset(dest, 0, destMax);
        return SECUREC_ERR_RANGE_RESET;
    }
    if (count != 0 && dest != src && !securec::RangesDisjoint(dest, src, count)) {
        std::memset(dest, 0, destMax);
        return SECUREC_ERR_OVERLAP_RESET;
    }
    // Nothing to copy (count 0), or source and destination are the same bytes.
    return SECUREC_OK;
}
