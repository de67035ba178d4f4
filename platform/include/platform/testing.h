// Test controls of the platform stand-in: captured logs, the call log, fault injection, scripted
// filter results and the display size. Reset() restores all of it; objects callers own are untouched.
#ifndef PLATFORM_TESTING_H
#define PLATFORM_TESTING_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/export.h"

namespace platform::testing {

struct LogLine {
    uint64_t seq = 0;
    int level = 0;
    unsigned domain = 0;
    std::string tag;
    std::string text;
};

struct CallRecord {
    uint64_t seq = 0;
    std::string fn;
    std::string args;
    int64_t result = 0;
};

struct FaultSpec {
    int skip = 0;             // calls that pass before the first failure
    int count = 1;            // failing calls; 0 fails every call after `skip`
    std::optional<int> code;  // failure code; the function's own failure code when unset
};

PLATFORM_API std::vector<LogLine> Logs();
PLATFORM_API void ClearLogs();
PLATFORM_API void SetLoggable(const std::string &tag, int minLevel);

PLATFORM_API void RecordCalls(bool on);
PLATFORM_API std::vector<CallRecord> Calls();
PLATFORM_API void ClearCalls();

PLATFORM_API void InjectFault(const std::string &point, const FaultSpec &spec);
PLATFORM_API void ClearFaults();

// A filter's scripted outputs as JSON text; an empty optional removes the script.
PLATFORM_API void ScriptFilter(const std::string &filterName, const std::optional<std::string> &scriptJson);

PLATFORM_API void SetDisplaySize(int32_t width, int32_t height);
PLATFORM_API void GetDisplaySize(int32_t *width, int32_t *height);

struct InferenceDevice {
    std::string name;
    size_t id = 0;
};
// The NNRT devices the inference runtime describes; default {"NPU_standin", 1}.
PLATFORM_API void SetInferenceDevices(const std::vector<InferenceDevice> &devices);
// While on, OH_AI_ModelPredict waits before it computes; off (or Reset) lets every waiting one go on.
PLATFORM_API void HoldInference(bool on);
// True once `count` predictions wait at the hold, false after timeoutMs.
PLATFORM_API bool WaitForHeldPredictions(int count, int timeoutMs);

// Restores every test-visible setting of the platform to its start state.
PLATFORM_API void Reset();

}  // namespace platform::testing

#endif
