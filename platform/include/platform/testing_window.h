// Test controls of the native window and XComponent stand-ins: surfaces a test makes and reads back,
// components it hands to a module and whose surface events it fires. Reset() forgets them all.
#ifndef PLATFORM_TESTING_WINDOW_H
#define PLATFORM_TESTING_WINDOW_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/export.h"

struct OH_NativeXComponent;

namespace platform::testing {

struct SurfaceOp {
    int32_t code = 0;             // the NativeWindowOperation
    std::vector<int64_t> values;  // what a SET_ operation was given
};

struct SurfaceState {
    int32_t width = 0;
    int32_t height = 0;
    int32_t format = 0;
    uint64_t usage = 0;
    int32_t stride = 0;  // bytes between buffer rows
    int32_t flushes = 0;
    std::vector<uint8_t> frame;  // the last flushed picture: width × 4 bytes a row, height rows
    std::vector<SurfaceOp> ops;  // every handle operation, in order
};

// A new surface's id: decimal text from 1001, restarting at reset.
PLATFORM_API std::string CreateSurface();
PLATFORM_API std::optional<SurfaceState> Surface(const std::string &id);

// A component with that id and size, kept until reset; its pointer stays valid for the process.
PLATFORM_API OH_NativeXComponent *CreateXComponent(const std::string &id, uint64_t width, uint64_t height);

struct XComponentEvent {
    std::string name;               // "created", "changed", "destroyed" or "touch"
    std::optional<uint64_t> width;  // "changed": the new size
    std::optional<uint64_t> height;
    int32_t toolType = 1;  // "touch": point 0
    float tiltX = 0;
    float tiltY = 0;
};

// Calls the component's registered callback for the event with its window (a surface made at the first
// event). False for an unknown id or event name, or when no callback is registered.
PLATFORM_API bool FireXComponent(const std::string &id, const XComponentEvent &event);

}  // namespace platform::testing

#endif
