/*
 * Answers the width and height queries for the default display with the size from
 * platform::testing::GetDisplaySize. Both entry points go through ReadDisplaySide and differ only
 * in the name they record and the side they pick.
 */
#include <window_manager/oh_display_manager.h>

#include "platform/testing.h"
#include "registry.h"

namespace {

NativeDisplayManager_ErrorCode ReadDisplaySide(const char *fn, int32_t *out, bool width) {
    if (out == nullptr) {
        return DISPLAY_MANAGER_ERROR_INVALID_PARAM;
    }
    // A fault leaves `*out` untouched, and its code is both recorded and returned. A null `out`
    // returns before this, unrecorded.
    if (auto code = platform::FaultHit(fn, DISPLAY_MANAGER_ERROR_DEVICE_NOT_SUPPORTED)) {
        platform::RecordCall(fn, "", *code);
        return static_cast<NativeDisplayManager_ErrorCode>(*code);
    }
    int32_t w = 0;
    int32_t h = 0;
    platform::testing::GetDisplaySize(&w, &h);
    *out = width ? w : h;
    platform::RecordCall(fn, "", DISPLAY_MANAGER_OK);
    return DISPLAY_MANAGER_OK;
}

}  // namespace

extern "C" NativeDisplayManager_ErrorCode OH_NativeDisplayManager_GetDefaultDisplayWidth(int32_t *width) {
    return ReadDisplaySide("OH_NativeDisplayManager_GetDefaultDisplayWidth", width, true);
}

extern "C" NativeDisplayManager_ErrorCode OH_NativeDisplayManager_GetDefaultDisplayHeight(int32_t *height) {
    return ReadDisplaySide("OH_NativeDisplayManager_GetDefaultDisplayHeight", height, false);
}
