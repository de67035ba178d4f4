/*
 * Hands out numbered surfaces and finds them again by id, for native windows and for tests reading
 * back what was drawn. CreateSurface gives the id as text, FindSurface takes the number, and
 * Surface() turns text into a number and returns a snapshot. One mutex guards the id map, and each
 * surface has its own for its contents.
 */
#include "window/surface_registry.h"

#include <map>

#include "registry.h"

namespace platform::window {
namespace {

constexpr uint64_t kFirstSurfaceId = 1001;

struct Surfaces {
    std::mutex mutex;
    uint64_t nextId = kFirstSurfaceId;
    std::map<uint64_t, std::shared_ptr<Surface>> byId;
};

// Windows keep their surface alive after a reset; the registry only forgets the ids.
Surfaces &State() {
    // Not freed, because the reset hook keeps the raw pointer. A reset also restarts the
    // numbering, so an id can come to name a different surface.
    static Surfaces *surfaces = [] {
        auto *made = new Surfaces;
        AddResetHook([made] {
            std::lock_guard<std::mutex> lock(made->mutex);
            made->byId.clear();
            made->nextId = kFirstSurfaceId;
        });
        return made;
    }();
    return *surfaces;
}

}  // namespace

std::shared_ptr<Surface> FindSurface(uint64_t id) {
    Surfaces &surfaces = State();
    std::lock_guard<std::mutex> lock(surfaces.mutex);
    const auto found = surfaces.byId.find(id);
    return found == surfaces.byId.end() ? nullptr : found->second;
}

}  // namespace platform::window

namespace platform::testing {

std::string CreateSurface() {
    platform::window::Surfaces &surfaces = platform::window::State();
    std::lock_guard<std::mutex> lock(surfaces.mutex);
    const uint64_t id = surfaces.nextId++;
    surfaces.byId[id] = std::make_shared<platform::window::Surface>();
    return std::to_string(id);
}

std::optional<SurfaceState> Surface(const std::string &id) {
    uint64_t number = 0;
    try {
        size_t used = 0;
        number = std::stoull(id, &used);
        // The whole text must be the number: "1001x" stops after 4 of 5 characters and is refused.
        if (used != id.size()) {
            return std::nullopt;
        }
    } catch (...) {
        return std::nullopt;
    }
    const auto surface = platform::window::FindSurface(number);
    if (surface == nullptr) {
        return std::nullopt;
    }
    std::lock_guard<std::mutex> lock(surface->mutex);
    return surface->state;
}

}  // namespace platform::testing
