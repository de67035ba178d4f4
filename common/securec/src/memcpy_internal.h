/*
 * Helpers shared by the memcpy_s family: argument validation, the common error handler and the size-unrolled copy.
 */
#ifndef COMMON_SECUREC_SRC_MEMCPY_INTERNAL_H
#define COMMON_SECUREC_SRC_MEMCPY_INTERNAL_H

#include <cstddef>
#include <cstdint>

#include "securectype.h"

SECUREC_BEGIN_C_DECLS

/*
 * Decides the result of a memcpy_s-family call whose arguments did not pass the fast-path check, clearing the
 * destination where the result code says so. Never copies.
 */
int SecMemcpyError(void *dest, size_t destMax, const void *src, size_t count);

SECUREC_END_C_DECLS

namespace securec {

/*
 * True when [src, src + count) and [dest, dest + count) do not share a byte. Equal addresses never count as
 * disjoint. Works on address differences, so a range reaching the end of the address space cannot wrap around and
 * look disjoint.
 */
inline bool RangesDisjoint(const void *dest, const void *src, size_t count) {
    const auto d = reinterpret_cast<std::uintptr_t>(dest);
    const auto s = reinterpret_cast<std::uintptr_t>(src);
    return (s < d && d - s >= count) || (d < s && s - d >= count);
}

/*
 * The fast-path test of the memcpy_s family: something to copy, both pointers set, the copy fits and the ranges are
 * disjoint. When limitDestMax is set, destMax must also be at most SECUREC_MEM_MAX_LEN.
 */
inline bool CopyArgsValid(const void *dest, size_t destMax, const void *src, size_t count, bool limitDestMax) {
    return count != 0 && (!limitDestMax || destMax <= SECUREC_MEM_MAX_LEN) && dest != nullptr && src != nullptr &&
           count <= destMax && RangesDisjoint(dest, src, count);
}

/* Largest count that CopyUnrolled copies through a size-specific routine. */
constexpr size_t kMaxUnrolledCopy = 64;

/*
 * Copies count bytes between disjoint ranges. Counts of 1 to kMaxUnrolledCopy go through a routine for that exact
 * size; larger counts use a plain block copy.
 */
void CopyUnrolled(void *dest, const void *src, size_t count);

}  // namespace securec

#endif  // COMMON_SECUREC_SRC_MEMCPY_INTERNAL_H
