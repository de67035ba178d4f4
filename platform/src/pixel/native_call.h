// The common frame of the newer interface's entry points: the function's fault point, then its body,
// with no exception escaping.
#ifndef PLATFORM_SRC_PIXEL_NATIVE_CALL_H
#define PLATFORM_SRC_PIXEL_NATIVE_CALL_H

#include <multimedia/image_framework/image/image_common.h>

#include "entry_guard.h"
#include "registry.h"

namespace platform {

// An injected code as Image_ErrorCode; values the enumeration cannot hold become `fallback`.
inline Image_ErrorCode ToImageCode(int code, Image_ErrorCode fallback) {
    constexpr int kEnumRange = 1 << 23;  // enough bits for every enumerator
    return code >= 0 && code < kEnumRange ? static_cast<Image_ErrorCode>(code) : fallback;
}

template <typename Body>
Image_ErrorCode NativeCall(const char *fn, Body &&body) {
    return GuardedCall(fn, IMAGE_ALLOC_FAILED, [&]() -> Image_ErrorCode {
        if (auto code = FaultHit(fn, IMAGE_BAD_PARAMETER)) {
            return ToImageCode(*code, IMAGE_BAD_PARAMETER);
        }
        return body();
    });
}

}  // namespace platform

#endif
