#include "logging/kvt_log.h"

#include <hilog/log.h>

#include <atomic>
#include <cstdarg>
#include <cstring>

#include "securec.h"

namespace {

constexpr size_t kMessageBuffer = 2048;
constexpr size_t kMessageLimit = 2047;  // the printer keeps one byte less: 2046 characters and the terminator
constexpr char kEditorTag[] = "QX_IMAGE_EDITOR_LOG";

struct LevelMapping {
    int32_t kvtLevel;
    LogLevel level;
};

// A constant table: static task managers still log while the process exits.
constexpr LevelMapping kLevels[] = {
    {KVT_LOG_LEVEL_ERROR, LOG_ERROR},
    {KVT_LOG_LEVEL_WARN, LOG_WARN},
    {KVT_LOG_LEVEL_INFO, LOG_INFO},
    {KVT_LOG_LEVEL_DEBUG, LOG_DEBUG},
};

// The only tag with a stored mask is the editor tag (KvtLogInit); bit n set: platform level n is loggable.
// Atomic, so the check on every line takes no lock of its own.
constexpr uint32_t kNoMask = 1u << 31;
std::atomic<uint32_t> g_editorMask{kNoMask};

LogLevel PlatformLevel(int32_t level) {
    for (const LevelMapping &mapping : kLevels) {
        if (mapping.kvtLevel == level) {
            return mapping.level;
        }
    }
    return LOG_INFO;
}

bool Loggable(const char *tag, LogLevel level) {
    if (std::strcmp(tag, kEditorTag) == 0) {
        const uint32_t mask = g_editorMask.load(std::memory_order_acquire);
        if (mask != kNoMask) {
            return (mask & (1u << level)) != 0;
        }
    }
    return OH_LOG_IsLoggable(0, tag, level);
}

}  // namespace

void KvtLogInit() {
    uint32_t mask = 0;
    for (const LevelMapping &mapping : kLevels) {
        if (OH_LOG_IsLoggable(0, kEditorTag, mapping.level)) {
            mask |= 1u << mapping.level;
        }
    }
    g_editorMask.store(mask, std::memory_order_release);
}

void KvtLog(int32_t level, const char *tag, const char *file, int32_t line, const char *format, ...) {
    if (level == KVT_LOG_LEVEL_NONE || tag == nullptr) {
        return;
    }
    const LogLevel platformLevel = PlatformLevel(level);
    if (!Loggable(tag, platformLevel)) {
        return;
    }
    const char *fileName = file == nullptr ? "<unknown>" : file;
    char message[kMessageBuffer];
    va_list args;
    va_start(args, format);
    const int length = vsnprintf_truncated_s(message, kMessageLimit, format, args);
    va_end(args);
    if (length < 0) {
        OH_LOG_Print(LOG_APP, platformLevel, 0, tag, "[%{public}s:%{public}d] <illegal log format>\n", fileName, line);
        return;
    }
    OH_LOG_Print(LOG_APP, platformLevel, 0, tag, "[%{public}s:%{public}d] %{public}s\n", fileName, line, message);
}
