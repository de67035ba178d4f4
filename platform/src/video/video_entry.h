// The frame around every video C entry point: faults armed by function name, the call log, and no
// exception leaving the library.
#ifndef PLATFORM_SRC_VIDEO_VIDEO_ENTRY_H
#define PLATFORM_SRC_VIDEO_VIDEO_ENTRY_H

#include <hilog/log.h>

#include <exception>
#include <new>
#include <string>

#include "multimedia/player_framework/native_averrors.h"
#include "registry.h"

namespace platform::video {

inline void LogEntryFailure(const char *fn, const char *why) noexcept {
    try {
        LogPlatform(LOG_ERROR, "%{public}s failed: %{public}s", fn, why);
    } catch (...) {
    }
}

// Runs `body(args)` returning the call's code; `args` describes the call for the call log.
template <typename Body>
OH_AVErrCode RunVideoEntry(const char *fn, OH_AVErrCode ownFailure, Body &&body) noexcept {
    OH_AVErrCode result = ownFailure;
    try {
        std::string args;
        if (const auto fault = FaultHit(fn, ownFailure)) {
            result = static_cast<OH_AVErrCode>(*fault);
        } else {
            result = body(args);
        }
        RecordCall(fn, std::move(args), result);
    } catch (const std::bad_alloc &) {
        LogEntryFailure(fn, "out of memory");
        result = AV_ERR_NO_MEMORY;
    } catch (const std::exception &e) {
        LogEntryFailure(fn, e.what());
    } catch (...) {
        LogEntryFailure(fn, "unknown exception");
    }
    return result;
}

// The same for entry points that answer an object: null on a fault or a failure.
template <typename T, typename Body>
T *RunVideoFactory(const char *fn, Body &&body) noexcept {
    T *made = nullptr;
    try {
        std::string args;
        if (!FaultHit(fn, 0)) {
            made = body(args);
        }
        RecordCall(fn, std::move(args), made != nullptr ? 0 : -1);
    } catch (const std::bad_alloc &) {
        LogEntryFailure(fn, "out of memory");
    } catch (const std::exception &e) {
        LogEntryFailure(fn, e.what());
    } catch (...) {
        LogEntryFailure(fn, "unknown exception");
    }
    return made;
}

}  // namespace platform::video

#endif
