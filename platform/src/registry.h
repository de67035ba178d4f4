// Process-wide state of the platform stand-in that tests can see and reset.
#ifndef PLATFORM_SRC_REGISTRY_H
#define PLATFORM_SRC_REGISTRY_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// Returns the code a call must fail with when a fault is armed for `point`, else nullopt.
// `ownFailureCode` is used when the injected fault names no code.
PLATFORM_API std::optional<int> FaultHit(std::string_view point, int ownFailureCode);

// Appends to the call log when recording is on. `args` is a short, readable summary.
PLATFORM_API void RecordCall(std::string_view fn, std::string args, int64_t result);
PLATFORM_API bool CallRecordingOn();

// The script a test set for a filter (JSON text), if any.
PLATFORM_API std::optional<std::string> FilterScript(std::string_view filterName);

// State owned by other parts of the library registers its reset here once, at first use.
PLATFORM_API void AddResetHook(std::function<void()> hook);

// Writes one line of libplatform's own (domain 0xD000, tag "platform").
PLATFORM_API void LogPlatform(int level, const char *fmt, ...);

}  // namespace platform

#endif
