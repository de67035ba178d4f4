// Formatting and capture of HiLog lines.
#ifndef PLATFORM_SRC_LOG_CAPTURE_H
#define PLATFORM_SRC_LOG_CAPTURE_H

#include <cstdarg>
#include <string>

namespace platform {

// Formats a HiLog format string: "%{public}" and plain conversions print their value,
// "%{private}" ones consume their argument and print "<private>". Cut at 4095 bytes.
std::string FormatLogText(const char *fmt, va_list args);

// Appends one line to the capture (and stderr when HILOG_STDERR=1).
void CaptureLogLine(int level, unsigned domain, const char *tag, std::string text);

void ResetLogCapture();

}  // namespace platform

#endif
