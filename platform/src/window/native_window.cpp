// OH_NativeWindow_*: windows over test-made surfaces with memfd buffers the caller maps.
#include <hilog/log.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdarg>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "registry.h"
#include "window/surface_registry.h"

namespace {

using platform::window::Surface;

// Codes the entry points return. kInvalidParam covers bad arguments and unknown operations,
// kNoBuffer a request that finds no slot to hand out or cannot get memory for one.
constexpr int32_t kOk = 0;
constexpr int32_t kInvalidParam = 40001000;
constexpr int32_t kNoBuffer = 40601000;
// Rows are padded to a multiple of this many bytes, so a row in memory can be longer than width *
// 4.
constexpr int32_t kRowAlignment = 64;

// Runs `body` unless a fault is armed for `fn`; logs the call; no exception leaves.
template <typename Body>
int32_t RunWindowEntry(const char *fn, Body &&body) noexcept {
    // Stays the answer when `body` throws before giving a code. If RecordCall throws, the code is
    // already stored here and is still returned.
    int32_t result = kInvalidParam;
    try {
        // An armed fault takes the place of the body, which then does not run, so the window and
        // surface stay as they were.
        if (const auto fault = platform::FaultHit(fn, kInvalidParam)) {
            result = *fault;
        } else {
            result = body();
        }
        platform::RecordCall(fn, "", result);
    } catch (const std::exception &e) {
        platform::LogPlatform(LOG_ERROR, "%{public}s failed: %{public}s", fn, e.what());
    } catch (...) {
        platform::LogPlatform(LOG_ERROR, "%{public}s failed", fn);
    }
    return result;
}

// Releases the mapping and the descriptor of a buffer, whichever it has. Used both when a slot is
// resized and by the destructor.
void FreeBuffer(NativeWindowBuffer &buffer) {
    if (buffer.handle.virAddr != nullptr) {
        ::munmap(buffer.handle.virAddr, static_cast<size_t>(buffer.handle.size));
    }
    if (buffer.handle.fd >= 0) {
        ::close(buffer.handle.fd);
    }
    // Back to the empty state, so that a second call finds nothing to release. Without it the
    // destructor would close a descriptor number that may by then belong to something else.
    buffer.handle = BufferHandle{-1, 0, 0, 0, 0, 0, 0, nullptr};
}

// A buffer of the surface's current geometry, in memory the caller can map by descriptor.
bool MakeBuffer(const platform::testing::SurfaceState &state, NativeWindowBuffer *buffer) {
    // Four bytes per pixel, rounded up to kRowAlignment: a width of 100 gives 400 bytes, (400 +
    // 63) / 64 = 7, so a stride of 448. Computed in 64 bits because width * 4 can pass the 32-bit
    // range.
    const int64_t stride = (static_cast<int64_t>(state.width) * 4 + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    const int64_t size = stride * state.height;
    // The handle keeps stride and size as int32_t, so a larger buffer cannot be described.
    if (size <= 0 || size > INT32_MAX) {
        return false;
    }
    const int fd = ::memfd_create("native-window-buffer", MFD_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // A new memfd has length 0, and touching a mapping past the end of its file raises SIGBUS, so
    // the length is set before mapping.
    if (::ftruncate(fd, size) != 0) {
        ::close(fd);
        return false;
    }
    // MAP_SHARED makes what the caller writes through its own mapping of the descriptor visible
    // through virAddr, which is where a flush reads the pixels.
    void *mapping = ::mmap(nullptr, static_cast<size_t>(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapping == MAP_FAILED) {
        ::close(fd);
        return false;
    }
    // Filled in last, once everything has succeeded. After a failure the buffer keeps its fd of
    // -1, and the next request for the slot tries again.
    buffer->handle = BufferHandle{
        fd,          state.width, static_cast<int32_t>(stride), state.height, static_cast<int32_t>(size), state.format,
        state.usage, mapping};
    return true;
}

// Carries out one window operation; the caller holds the surface's mutex. The code decides which
// arguments are taken from `args`, so their types and order here are a contract with the variadic
// caller that the compiler cannot check.
int32_t HandleOpt(Surface &surface, int code, va_list args) {
    platform::testing::SurfaceOp op{code, {}};
    platform::testing::SurfaceState &state = surface.state;
    int32_t result = kOk;
    switch (code) {
        case SET_BUFFER_GEOMETRY: {
            const int32_t width = va_arg(args, int32_t);
            const int32_t height = va_arg(args, int32_t);
            // Noted before the range check, so a refused geometry still shows in the operation
            // list with its numbers.
            op.values = {width, height};
            if (width <= 0 || height <= 0) {
                result = kInvalidParam;
                break;
            }
            state.width = width;
            state.height = height;
            // Must round as MakeBuffer does, or the stride in the state would differ from that of
            // the buffers. The buffers themselves are replaced later, when they are next
            // requested.
            state.stride = static_cast<int32_t>((static_cast<int64_t>(width) * 4 + kRowAlignment - 1) / kRowAlignment *
                                                kRowAlignment);
            break;
        }
        case GET_BUFFER_GEOMETRY: {
            // The height pointer comes before the width pointer, the reverse of
            // SET_BUFFER_GEOMETRY. Both have the same type, so a swap would go unnoticed.
            int32_t *height = va_arg(args, int32_t *);
            int32_t *width = va_arg(args, int32_t *);
            if (height == nullptr || width == nullptr) {
                result = kInvalidParam;
                break;
            }
            *height = state.height;
            *width = state.width;
            break;
        }
        case GET_FORMAT: {
            int32_t *format = va_arg(args, int32_t *);
            if (format == nullptr) {
                result = kInvalidParam;
                break;
            }
            *format = state.format;
            break;
        }
        case SET_FORMAT:
            state.format = va_arg(args, int32_t);
            op.values = {state.format};
            break;
        case GET_USAGE: {
            uint64_t *usage = va_arg(args, uint64_t *);
            if (usage == nullptr) {
                result = kInvalidParam;
                break;
            }
            *usage = state.usage;
            break;
        }
        case SET_USAGE:
            // Read as 64 bits, so the caller has to pass a uint64_t and not a plain int.
            state.usage = va_arg(args, uint64_t);
            op.values = {static_cast<int64_t>(state.usage)};
            break;
        default:
            // The arguments of an unknown code have unknown types, so none is read.
            result = kInvalidParam;
            break;
    }
    // Refused operations are listed too, unknown codes with no values.
    state.ops.push_back(std::move(op));
    return result;
}

}  // namespace

// Runs when the slot goes, at the latest with the last owner of the surface.
NativeWindowBuffer::~NativeWindowBuffer() { FreeBuffer(*this); }

extern "C" {

// The window shares ownership of the surface, so it stays usable after the registry forgets the
// id. On failure `*window` is not written.
PLATFORM_API int32_t OH_NativeWindow_CreateNativeWindowFromSurfaceId(uint64_t surfaceId, OHNativeWindow **window) {
    return RunWindowEntry("OH_NativeWindow_CreateNativeWindowFromSurfaceId", [&] {
        if (window == nullptr) {
            return kInvalidParam;
        }
        auto surface = platform::window::FindSurface(surfaceId);
        if (surface == nullptr) {
            return kInvalidParam;
        }
        *window = new NativeWindow{std::move(surface)};
        return kOk;
    });
}

// Gives up the window's share of the surface; if it was the last one, the buffers handed out go
// with it. A null window is accepted.
PLATFORM_API void OH_NativeWindow_DestroyNativeWindow(OHNativeWindow *window) {
    RunWindowEntry("OH_NativeWindow_DestroyNativeWindow", [&] {
        delete window;
        return kOk;
    });
}

PLATFORM_API int32_t OH_NativeWindow_NativeWindowHandleOpt(OHNativeWindow *window, int code, ...) {
    va_list args;
    // va_start has to stand in the variadic function itself, so the list is opened here and the
    // lambda uses it by reference. RunWindowEntry lets no exception out, so va_end is reached.
    va_start(args, code);
    const int32_t result = RunWindowEntry("OH_NativeWindow_NativeWindowHandleOpt", [&] {
        if (window == nullptr) {
            return kInvalidParam;
        }
        std::lock_guard<std::mutex> lock(window->surface->mutex);
        return HandleOpt(*window->surface, code, args);
    });
    va_end(args);
    return result;
}

// Hands out the first slot that is not out, creating or resizing it as needed. With three slots, a
// fourth request before any flush gets kNoBuffer. The surface keeps ownership of the buffer.
PLATFORM_API int32_t OH_NativeWindow_NativeWindowRequestBuffer(OHNativeWindow *window, OHNativeWindowBuffer **buffer,
                                                               int *fenceFd) {
    return RunWindowEntry("OH_NativeWindow_NativeWindowRequestBuffer", [&] {
        if (window == nullptr || buffer == nullptr) {
            return kInvalidParam;
        }
        Surface &surface = *window->surface;
        std::lock_guard<std::mutex> lock(surface.mutex);
        const platform::testing::SurfaceState &state = surface.state;
        if (state.width <= 0 || state.height <= 0) {
            return kInvalidParam;
        }
        for (auto &slot : surface.buffers) {
            if (slot != nullptr && slot->out) {
                continue;
            }
            if (slot == nullptr) {
                slot.reset(new NativeWindowBuffer);
            }
            const BufferHandle &handle = slot->handle;
            // A negative fd marks a new slot or one whose last allocation failed. Format and usage
            // are not compared, as they do not affect the size; they are simply refreshed below.
            if (handle.width != state.width || handle.height != state.height || handle.fd < 0) {
                FreeBuffer(*slot);
                if (!MakeBuffer(state, slot.get())) {
                    return kNoBuffer;
                }
            }
            slot->handle.format = state.format;
            slot->handle.usage = state.usage;
            slot->out = true;
            *buffer = slot.get();
            // A fence of -1 means there is nothing to wait for.
            if (fenceFd != nullptr) {
                *fenceFd = -1;
            }
            return kOk;
        }
        return kNoBuffer;
    });
}

// The pointer leads into the buffer itself and lasts as long as it does; its contents change when
// a later request resizes the slot.
PLATFORM_API BufferHandle *OH_NativeWindow_GetBufferHandleFromNative(OHNativeWindowBuffer *buffer) {
    if (platform::FaultHit("OH_NativeWindow_GetBufferHandleFromNative", 0) || buffer == nullptr) {
        return nullptr;
    }
    return &buffer->handle;
}

PLATFORM_API int32_t OH_NativeWindow_NativeWindowFlushBuffer(OHNativeWindow *window, OHNativeWindowBuffer *buffer,
                                                             int fenceFd, Region region) {
    (void)fenceFd;
    (void)region;  // the whole buffer is shown
    return RunWindowEntry("OH_NativeWindow_NativeWindowFlushBuffer", [&] {
        if (window == nullptr || buffer == nullptr || !buffer->out) {
            return kInvalidParam;
        }
        Surface &surface = *window->surface;
        std::lock_guard<std::mutex> lock(surface.mutex);
        // Accepts a buffer only if it is one of this surface's own slots, so one requested from
        // another window's surface is refused.
        bool ours = false;
        for (const auto &slot : surface.buffers) {
            ours = ours || slot.get() == buffer;
        }
        if (!ours) {
            return kInvalidParam;
        }
        const BufferHandle &handle = buffer->handle;
        // Sizes come from the handle and not from the state, because the geometry may have changed
        // since the request.
        const size_t rowBytes = static_cast<size_t>(handle.width) * 4;
        std::vector<uint8_t> &frame = surface.state.frame;
        frame.resize(rowBytes * handle.height);
        const auto *rows = static_cast<const uint8_t *>(handle.virAddr);
        // Drops the row padding: at width 100 and stride 448, row 1 is read from byte 448 and
        // stored at byte 400.
        for (int32_t row = 0; row < handle.height; ++row) {
            std::memcpy(frame.data() + rowBytes * row, rows + static_cast<size_t>(handle.stride) * row, rowBytes);
        }
        ++surface.state.flushes;
        // Makes the slot available to the next request, which reuses its memory if the geometry
        // still matches.
        buffer->out = false;
        return kOk;
    });
}

}  // extern "C"
