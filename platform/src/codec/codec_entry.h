// The frame around every codec C entry point: injected faults by function name, the call log, and no
// exception leaving the library.
#ifndef PLATFORM_SRC_CODEC_CODEC_ENTRY_H
#define PLATFORM_SRC_CODEC_CODEC_ENTRY_H

#include <hilog/log.h>

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "multimedia/image_framework/image/image_common.h"
#include "pixel/native_call.h"
#include "registry.h"

namespace platform::codec {

// Runs `body(args)`, which returns the call's code and may describe its arguments in `args` for the
// call log. An armed fault named `fn` fails the call with its code (else `ownFailure`) before the body.
template <typename Body>
Image_ErrorCode RunEntry(const char *fn, Image_ErrorCode ownFailure, Body &&body) noexcept {
    Image_ErrorCode result = ownFailure;
    char failure[256] = {0};  // copied: the exception is gone once its handler ends
    try {
        std::string args;
        if (const auto fault = FaultHit(fn, ownFailure)) {
            result = ToImageCode(*fault, ownFailure);
        } else {
            result = body(args);
        }
        RecordCall(fn, std::move(args), result);
    } catch (const std::bad_alloc &) {
        std::snprintf(failure, sizeof(failure), "out of memory");
        result = IMAGE_ALLOC_FAILED;
    } catch (const std::exception &e) {
        std::snprintf(failure, sizeof(failure), "%s", e.what());
        result = ownFailure;
    } catch (...) {
        std::snprintf(failure, sizeof(failure), "unknown exception");
        result = ownFailure;
    }
    if (failure[0] != '\0') {
        try {
            LogPlatform(LOG_ERROR, "%{public}s failed: %{public}s", fn, failure);
        } catch (...) {
        }
    }
    return result;
}

}  // namespace platform::codec

#endif
