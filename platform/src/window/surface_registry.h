// Surfaces behind native windows: geometry, format, usage, three memfd buffers and the last frame.
#ifndef PLATFORM_SRC_WINDOW_SURFACE_REGISTRY_H
#define PLATFORM_SRC_WINDOW_SURFACE_REGISTRY_H

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "native_window/external_window.h"
#include "platform/testing_window.h"

namespace platform::window {

struct Surface;

}  // namespace platform::window

struct NativeWindowBuffer {
    NativeWindowBuffer() = default;
    NativeWindowBuffer(const NativeWindowBuffer &) = delete;
    NativeWindowBuffer &operator=(const NativeWindowBuffer &) = delete;
    ~NativeWindowBuffer();  // unmaps and closes the memory

    BufferHandle handle{-1, 0, 0, 0, 0, 0, 0, nullptr};
    bool out = false;  // requested and not yet flushed
};

struct NativeWindow {
    std::shared_ptr<platform::window::Surface> surface;
};

namespace platform::window {

struct Surface {
    static constexpr size_t kBuffers = 3;
    std::mutex mutex;
    testing::SurfaceState state;
    std::array<std::unique_ptr<NativeWindowBuffer>, kBuffers> buffers;
};

// The surface of an id from CreateSurface(), while no reset has dropped it.
std::shared_ptr<Surface> FindSurface(uint64_t id);

}  // namespace platform::window

#endif
