/*
 * The library's own formatter behind the vsnprintf_s family.
 */
#ifndef COMMON_SECUREC_SEC_OUTPUT_H
#define COMMON_SECUREC_SEC_OUTPUT_H

#include <stdarg.h>
#include <stddef.h>

/* Formatter results besides a length. */
#define SECUREC_PRINTF_TRUNCATE (-2)
#define SECUREC_PRINTF_ERROR (-1)

/* Widths and precisions at or above this are refused. */
#define SECUREC_MAX_WIDTH_LEN 214748361

/*
 * Formats into string, a buffer of count bytes (count >= 1), and always terminates it.
 * Returns the length written, SECUREC_PRINTF_TRUNCATE when the text did not fit (count - 1 characters kept) or
 * SECUREC_PRINTF_ERROR for a format error (string cleared).
 */
int SecVsnprintfImpl(char *string, size_t count, const char *format, va_list argList);

#endif /* COMMON_SECUREC_SEC_OUTPUT_H */
