/*
 * Formats log calls and keeps the resulting lines in a bounded list in memory, optionally echoing
 * them to stderr. OH_LOG_Print first checks the tag's minimum level, then formats and hands the
 * line to CaptureLogLine; LogPlatform goes there directly, with no level check. One mutex guards
 * lines, sequence numbers and levels, and the functions in the testing namespace read or change
 * them under it.
 */
#include <hilog/log.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>

#include "log_capture.h"
#include "platform/testing.h"
#include "registry.h"

namespace platform {
namespace {

constexpr size_t kCaptureCapacity = 65536;
constexpr unsigned kPlatformDomain = 0xD000;

struct LogCapture {
    std::mutex mutex;
    std::deque<testing::LogLine> lines;
    uint64_t nextSeq = 1;
    // The transparent comparator lets OH_LOG_IsLoggable look up a string_view without building a
    // string.
    std::map<std::string, int, std::less<>> minLevels;
};

// Never destroyed: worker threads may log during process exit.
LogCapture &Capture() {
    static LogCapture *capture = new LogCapture;
    return *capture;
}

char LevelLetter(int level) {
    switch (level) {
        case LOG_DEBUG:
            return 'D';
        case LOG_INFO:
            return 'I';
        case LOG_WARN:
            return 'W';
        case LOG_ERROR:
            return 'E';
        case LOG_FATAL:
            return 'F';
        default:
            return '?';
    }
}

// Read again for each line; only the exact value "1" turns the echo on.
bool EchoToStderr() {
    const char *flag = std::getenv("HILOG_STDERR");
    return flag != nullptr && std::strcmp(flag, "1") == 0;
}

}  // namespace

void CaptureLogLine(int level, unsigned domain, const char *tag, std::string text) {
    const char *safeTag = tag == nullptr ? "" : tag;
    if (EchoToStderr()) {
        std::fprintf(stderr, "%c 0x%X/%s: %s\n", LevelLetter(level), domain, safeTag, text.c_str());
    }
    LogCapture &capture = Capture();
    std::lock_guard<std::mutex> lock(capture.mutex);
    capture.lines.push_back({capture.nextSeq++, level, domain, safeTag, std::move(text)});
    if (capture.lines.size() > kCaptureCapacity) {
        capture.lines.pop_front();
    }
}

// Unlike ClearLogs, this also restarts numbering at 1 and forgets the minimum levels.
void ResetLogCapture() {
    LogCapture &capture = Capture();
    std::lock_guard<std::mutex> lock(capture.mutex);
    capture.lines.clear();
    capture.nextSeq = 1;
    capture.minLevels.clear();
}

void LogPlatform(int level, const char *fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = FormatLogText(fmt, args);
    va_end(args);
    CaptureLogLine(level, kPlatformDomain, "platform", std::move(text));
}

namespace testing {

std::vector<LogLine> Logs() {
    LogCapture &capture = Capture();
    std::lock_guard<std::mutex> lock(capture.mutex);
    return {capture.lines.begin(), capture.lines.end()};
}

void ClearLogs() {
    LogCapture &capture = Capture();
    std::lock_guard<std::mutex> lock(capture.mutex);
    capture.lines.clear();
}

void SetLoggable(const std::string &tag, int minLevel) {
    LogCapture &capture = Capture();
    std::lock_guard<std::mutex> lock(capture.mutex);
    capture.minLevels[tag] = minLevel;
}

}  // namespace testing
}  // namespace platform

// The domain plays no part. A tag without a minimum passes at every level; with a minimum of
// LOG_WARN, LOG_INFO is rejected and LOG_ERROR passes. A null tag is looked up as the empty one.
extern "C" bool OH_LOG_IsLoggable(unsigned int /*domain*/, const char *tag, LogLevel level) {
    platform::LogCapture &capture = platform::Capture();
    std::lock_guard<std::mutex> lock(capture.mutex);
    auto found = capture.minLevels.find(std::string_view(tag == nullptr ? "" : tag));
    return found == capture.minLevels.end() || static_cast<int>(level) >= found->second;
}

extern "C" int OH_LOG_Print(LogType /*type*/, LogLevel level, unsigned int domain, const char *tag, const char *fmt,
                            ...) {
    if (fmt == nullptr) {
        return -1;
    }
    try {
        // The check releases the mutex before CaptureLogLine takes it again; std::mutex cannot be
        // locked twice by one thread.
        if (!OH_LOG_IsLoggable(domain, tag, level)) {
            return 0;
        }
        va_list args;
        va_start(args, fmt);
        std::string text = platform::FormatLogText(fmt, args);
        va_end(args);
        // Taken before the move below, which leaves text unspecified.
        const int length = static_cast<int>(text.size());
        platform::CaptureLogLine(level, domain, tag, std::move(text));
        return length;
    } catch (...) {
        // Exceptions must not cross into C callers, so they become -1, as a null format does. A
        // filtered line gives 0.
        return -1;
    }
}
