/*
 * Holds the process-wide state through which tests steer and observe the platform calls: armed
 * faults, the call log, filter scripts and the display size. It all sits in one Registry behind
 * one mutex, which the public functions take for their own short work, handing out copies rather
 * than references into the containers. Platform code asks through FaultHit, RecordCall and
 * FilterScript, while the functions in `testing` set the state up and read it back. Reset restores
 * the defaults and then runs the hooks that AddResetHook collected.
 */
#include "registry.h"

#include <map>
#include <mutex>
#include <vector>

#include "log_capture.h"
#include "platform/testing.h"

namespace platform {
namespace {

struct ArmedFault {
    testing::FaultSpec spec;
    // Counts the calls at this point since the fault was armed, including those let through.
    int seen = 0;
};

constexpr int32_t kDefaultDisplayWidth = 1260;
constexpr int32_t kDefaultDisplayHeight = 2720;

struct Registry {
    std::mutex mutex;
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, ArmedFault, std::less<>> faults;
    bool recordCalls = false;
    // Set back by Reset but not by ClearCalls, so numbers keep rising across a cleared log.
    uint64_t nextCallSeq = 1;
    std::vector<testing::CallRecord> calls;
    std::map<std::string, std::string, std::less<>> filterScripts;
    int32_t displayWidth = kDefaultDisplayWidth;
    int32_t displayHeight = kDefaultDisplayHeight;
    std::vector<std::function<void()>> resetHooks;
};

// Never destroyed: threads of queues and codecs may still log while the process exits.
Registry &State() {
    static Registry *registry = new Registry;
    return *registry;
}

}  // namespace

std::optional<int> FaultHit(std::string_view point, int ownFailureCode) {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    auto found = state.faults.find(point);
    if (found == state.faults.end()) {
        return std::nullopt;
    }
    ArmedFault &fault = found->second;
    const int call = ++fault.seen;
    if (call <= fault.spec.skip) {
        return std::nullopt;
    }
    // With skip 2 and count 1, calls 1 and 2 pass, call 3 fails, and call 4 passes again because 4
    // > 2 + 1. A count of 0 or less has no upper end: every call after the skipped ones fails.
    if (fault.spec.count > 0 && call > fault.spec.skip + fault.spec.count) {
        return std::nullopt;
    }
    return fault.spec.code.value_or(ownFailureCode);
}

bool CallRecordingOn() {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.recordCalls;
}

void RecordCall(std::string_view fn, std::string args, int64_t result) {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Tested again under the lock, since recording may have been switched off after a caller's
    // CallRecordingOn returned.
    if (!state.recordCalls) {
        return;
    }
    state.calls.push_back({state.nextCallSeq++, std::string(fn), std::move(args), result});
}

std::optional<std::string> FilterScript(std::string_view filterName) {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    auto found = state.filterScripts.find(filterName);
    if (found == state.filterScripts.end()) {
        return std::nullopt;
    }
    return found->second;
}

void AddResetHook(std::function<void()> hook) {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.resetHooks.push_back(std::move(hook));
}

namespace testing {

void RecordCalls(bool on) {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Switching recording off keeps the records already made.
    state.recordCalls = on;
}

std::vector<CallRecord> Calls() {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.calls;
}

void ClearCalls() {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.calls.clear();
}

void InjectFault(const std::string &point, const FaultSpec &spec) {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Arming a point again replaces its earlier fault and restarts the count, so `skip` applies
    // afresh.
    state.faults[point] = ArmedFault{spec, 0};
}

void ClearFaults() {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.faults.clear();
}

void ScriptFilter(const std::string &filterName, const std::optional<std::string> &scriptJson) {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (scriptJson) {
        state.filterScripts[filterName] = *scriptJson;
    } else {
        state.filterScripts.erase(filterName);
    }
}

void SetDisplaySize(int32_t width, int32_t height) {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.displayWidth = width;
    state.displayHeight = height;
}

void GetDisplaySize(int32_t *width, int32_t *height) {
    Registry &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    *width = state.displayWidth;
    *height = state.displayHeight;
}

void Reset() {
    std::vector<std::function<void()>> hooks;
    {
        Registry &state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        state.faults.clear();
        state.recordCalls = false;
        state.nextCallSeq = 1;
        state.calls.clear();
        state.filterScripts.clear();
        state.displayWidth = kDefaultDisplayWidth;
        state.displayHeight = kDefaultDisplayHeight;
        // Copied so the hooks can run after the mutex is released; a hook calling back into this
        // registry would otherwise block on it. The list itself is kept, so the same hooks run at
        // the next Reset.
        hooks = state.resetHooks;
    }
    // Hooks take their own locks; none is held here.
    for (const auto &hook : hooks) {
        hook();
    }
    ResetLogCapture();
}

}  // namespace testing
}  // namespace platform
