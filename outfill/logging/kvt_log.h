// The module's one log helper: every line goes through KvtLog under tag "LOG_899211", domain 0, as
// "[<file>:<line>] <message>\n", formatted by the bounds-checked printer.
#ifndef OUTFILL_LOGGING_KVT_LOG_H
#define OUTFILL_LOGGING_KVT_LOG_H

#include <cstdint>

enum KvtLogLevel : int32_t {
    KVT_LOG_LEVEL_NONE = 0,
    KVT_LOG_LEVEL_ERROR = 1,
    KVT_LOG_LEVEL_WARN = 2,
    KVT_LOG_LEVEL_INFO = 3,
    KVT_LOG_LEVEL_DEBUG = 4,
};

// Stores which platform levels are loggable for "QX_IMAGE_EDITOR_LOG".
void KvtLogInit();

// Level 0 logs nothing; the tag's stored mask, else the platform, decides the rest. A message the printer
// refuses is logged as "<illegal log format>"; a null file prints as "<unknown>". Messages are cut to 2046
// characters.
void KvtLog(int32_t level, const char *tag, const char *file, int32_t line, const char *format, ...);

#define KVT_LOG_TAG "LOG_899211"
#define KVT_LOG_AT(level, ...) KvtLog((level), KVT_LOG_TAG, __FILE_NAME__, __LINE__, __VA_ARGS__)
#define KVT_LOGE(...) KVT_LOG_AT(KVT_LOG_LEVEL_ERROR, __VA_ARGS__)
#define KVT_LOGW(...) KVT_LOG_AT(KVT_LOG_LEVEL_WARN, __VA_ARGS__)
#define KVT_LOGI(...) KVT_LOG_AT(KVT_LOG_LEVEL_INFO, __VA_ARGS__)
#define KVT_LOGD(...) KVT_LOG_AT(KVT_LOG_LEVEL_DEBUG, __VA_ARGS__)

#endif
