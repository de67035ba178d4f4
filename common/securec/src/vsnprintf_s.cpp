// The bounds-checked formatted-print entry points: parameter checks and the two overflow policies.
#include "sec_output.h"
#include "securec.h"

namespace {

constexpr size_t kStringMaxLen = SECUREC_MEM_MAX_LEN;  // 2^31 - 1

// destMax passes from 1 up to the limit itself, so neither an empty buffer nor a size above int
// range reaches the formatter.
bool ValidDestination(const char *dest, size_t destMax) {
    return dest != nullptr && destMax > 0 && destMax <= kStringMaxLen;
}

}  // namespace

extern "C" int vsnprintf_s(char *strDest, size_t destMax, size_t count, const char *format, va_list argList) {
    // count must stay one below the limit because count + 1 is passed on as a buffer size.
    if (format == nullptr || !ValidDestination(strDest, destMax) || count > kStringMaxLen - 1) {
        // Clearing depends on the destination check alone, so a null format or an excessive count
        // still leaves an empty string in a usable buffer.
        if (ValidDestination(strDest, destMax)) {
            strDest[0] = '\0';
        }
        return -1;
    }
    // Here count + 1 <= destMax, so the reduced size stays inside the buffer.
    if (destMax > count) {
        // At most count characters: a longer text keeps its first count characters and reports -1.
        int result = SecVsnprintfImpl(strDest, count + 1, format, argList);
        return result == SECUREC_PRINTF_TRUNCATE ? -1 : result;
    }
    int result = SecVsnprintfImpl(strDest, destMax, format, argList);
    // Truncation (-2) and format errors (-1) both end here: "abcdefg" with destMax 5 and count 10
    // leaves "" and returns -1.
    if (result < 0) {
        strDest[0] = '\0';
        return -1;
    }
    return result;
}

extern "C" int vsnprintf_truncated_s(char *strDest, size_t destMax, const char *format, va_list argList) {
    if (format == nullptr || !ValidDestination(strDest, destMax)) {
        if (ValidDestination(strDest, destMax)) {
            strDest[0] = '\0';
        }
        return -1;
    }
    int result = SecVsnprintfImpl(strDest, destMax, format, argList);
    if (result == SECUREC_PRINTF_TRUNCATE) {
        // The cast cannot overflow, since destMax was checked to be at most 2^31 - 1.
        return static_cast<int>(destMax - 1);
    }
    if (result < 0) {
        strDest[0] = '\0';
        return -1;
    }
    return result;
}
