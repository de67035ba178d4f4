// OH_NativeXComponent_*: components the test kit makes and whose surface events it fires.
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "ace/xcomponent/native_interface_xcomponent.h"
#include "platform/testing_window.h"
#include "registry.h"
#include "window/surface_registry.h"

struct OH_NativeXComponent {
    std::string id;
    uint64_t width = 0;
    uint64_t height = 0;
    // Empty until a module registers; FireXComponent refuses events until then.
    std::optional<OH_NativeXComponent_Callback> callback;
    OHNativeWindow *window = nullptr;  // made at the first event
    // Tool and tilt of the latest touch event, kept here for the getters to answer from.
    OH_NativeXComponent_TouchPointToolType toolType = OH_NATIVEXCOMPONENT_TOOL_TYPE_FINGER;
    float tiltX = 0;
    float tiltY = 0;
};

namespace {

// Components by id, for firing events, and the list that keeps them allocated. A reset clears the
// map alone, so old pointers stay valid but can no longer be reached by id.
struct Components {
    std::mutex mutex;
    std::map<std::string, OH_NativeXComponent *> byId;
    // Every component ever made: a module may keep its pointer for the life of the process.
    std::vector<OH_NativeXComponent *> made;
};

Components &State() {
    static Components *components = [] {
        auto *created = new Components;
        platform::AddResetHook([created] {
            std::lock_guard<std::mutex> lock(created->mutex);
            created->byId.clear();
        });
        return created;
    }();
    return *components;
}

// The lock is released on return. The pointer remains good because components are not deleted.
OH_NativeXComponent *Find(const std::string &id) {
    Components &components = State();
    std::lock_guard<std::mutex> lock(components.mutex);
    const auto found = components.byId.find(id);
    return found == components.byId.end() ? nullptr : found->second;
}

constexpr int32_t kSuccess = OH_NATIVEXCOMPONENT_RESULT_SUCCESS;
constexpr int32_t kBadParameter = OH_NATIVEXCOMPONENT_RESULT_BAD_PARAMETER;

}  // namespace

extern "C" {

// `*size` goes in as the capacity with room for the terminator and comes out as the length without
// it: for "abc" it must be at least 4 and becomes 3. A buffer that is too small is left untouched.
PLATFORM_API int32_t OH_NativeXComponent_GetXComponentId(OH_NativeXComponent *component, char *id, uint64_t *size) {
    if (component == nullptr || id == nullptr || size == nullptr || *size < component->id.size() + 1) {
        return kBadParameter;
    }
    std::memcpy(id, component->id.c_str(), component->id.size() + 1);
    *size = component->id.size();
    return kSuccess;
}

// `window` must not be null but is not compared with the component's own window; the same holds
// for the offset and touch getters.
PLATFORM_API int32_t OH_NativeXComponent_GetXComponentSize(OH_NativeXComponent *component, const void *window,
                                                           uint64_t *width, uint64_t *height) {
    if (component == nullptr || window == nullptr || width == nullptr || height == nullptr) {
        return kBadParameter;
    }
    *width = component->width;
    *height = component->height;
    return kSuccess;
}

// Components have no position here, so the offset is 0 for both axes.
PLATFORM_API int32_t OH_NativeXComponent_GetXComponentOffset(OH_NativeXComponent *component, const void *window,
                                                             double *x, double *y) {
    if (component == nullptr || window == nullptr || x == nullptr || y == nullptr) {
        return kBadParameter;
    }
    *x = 0;
    *y = 0;
    return kSuccess;
}

// Answers the same event whatever was fired: one pressed point, going down. Coordinates and all
// else not set below stay zero.
PLATFORM_API int32_t OH_NativeXComponent_GetTouchEvent(OH_NativeXComponent *component, const void *window,
                                                       OH_NativeXComponent_TouchEvent *touchEvent) {
    if (component == nullptr || window == nullptr || touchEvent == nullptr) {
        return kBadParameter;
    }
    *touchEvent = OH_NativeXComponent_TouchEvent{};
    touchEvent->type = OH_NATIVEXCOMPONENT_DOWN;
    touchEvent->numPoints = 1;
    touchEvent->touchPoints[0].type = OH_NATIVEXCOMPONENT_DOWN;
    touchEvent->touchPoints[0].isPressed = true;
    return kSuccess;
}

// There is a single touch point, so an index other than 0 is refused, here and in the tilt
// getters. Before the first touch event the tool is a finger.
PLATFORM_API int32_t OH_NativeXComponent_GetTouchPointToolType(OH_NativeXComponent *component, uint32_t pointIndex,
                                                               OH_NativeXComponent_TouchPointToolType *toolType) {
    if (component == nullptr || pointIndex != 0 || toolType == nullptr) {
        return kBadParameter;
    }
    *toolType = component->toolType;
    return kSuccess;
}

// Tilt of the last touch event, 0 before the first.
PLATFORM_API int32_t OH_NativeXComponent_GetTouchPointTiltX(OH_NativeXComponent *component, uint32_t pointIndex,
                                                            float *tiltX) {
    if (component == nullptr || pointIndex != 0 || tiltX == nullptr) {
        return kBadParameter;
    }
    *tiltX = component->tiltX;
    return kSuccess;
}

PLATFORM_API int32_t OH_NativeXComponent_GetTouchPointTiltY(OH_NativeXComponent *component, uint32_t pointIndex,
                                                            float *tiltY) {
    if (component == nullptr || pointIndex != 0 || tiltY == nullptr) {
        return kBadParameter;
    }
    *tiltY = component->tiltY;
    return kSuccess;
}

// Keeps a copy of the table, so the caller's may go away afterwards. Registering again replaces
// it.
PLATFORM_API int32_t OH_NativeXComponent_RegisterCallback(OH_NativeXComponent *component,
                                                          OH_NativeXComponent_Callback *callback) {
    if (component == nullptr || callback == nullptr) {
        return kBadParameter;
    }
    component->callback = *callback;
    return kSuccess;
}

}  // extern "C"

namespace platform::testing {

// Makes a component and keeps ownership of it; callers must not delete it. Reusing an id points
// the map at the new component, while the earlier one stays valid for those who hold it but
// receives no more events.
OH_NativeXComponent *CreateXComponent(const std::string &id, uint64_t width, uint64_t height) {
    // An id of exactly the maximum length is still accepted.
    if (id.empty() || id.size() > OH_XCOMPONENT_ID_LEN_MAX) {
        return nullptr;
    }
    Components &components = State();
    std::lock_guard<std::mutex> lock(components.mutex);
    auto *component = new OH_NativeXComponent;
    component->id = id;
    component->width = width;
    component->height = height;
    components.made.push_back(component);
    components.byId[id] = component;
    return component;
}

// Calls the registered callback for the event on the calling thread. True means a callback ran; an
// unknown id or event name, a missing callback or a window that could not be made gives false.
bool FireXComponent(const std::string &id, const XComponentEvent &event) {
    OH_NativeXComponent *component = Find(id);
    if (component == nullptr || !component->callback) {
        return false;
    }
    // The window is made once and kept for all later events, even past "destroyed". It comes from
    // the public entry point, so a fault armed for that function makes the event fail here, and
    // the next event tries again with a new surface.
    if (component->window == nullptr) {
        const std::string surface = CreateSurface();
        if (OH_NativeWindow_CreateNativeWindowFromSurfaceId(std::stoull(surface), &component->window) != 0) {
            return false;
        }
    }
    // Works on a copy, so a callback that registers a new table does not alter this call. No lock
    // is held either, which lets a callback create or fire components itself.
    const OH_NativeXComponent_Callback callback = *component->callback;
    void *window = component->window;
    // Name and callback are tested together, so an event whose callback is null ends in the final
    // false.
    if (event.name == "created" && callback.OnSurfaceCreated != nullptr) {
        callback.OnSurfaceCreated(component, window);
    } else if (event.name == "changed" && callback.OnSurfaceChanged != nullptr) {
        // Stored before the call, so that GetXComponentSize answers the new size inside the
        // callback. A missing value keeps the old one: 300 x 200 with a width of 400 alone becomes
        // 400 x 200.
        component->width = event.width.value_or(component->width);
        component->height = event.height.value_or(component->height);
        callback.OnSurfaceChanged(component, window);
    } else if (event.name == "destroyed" && callback.OnSurfaceDestroyed != nullptr) {
        callback.OnSurfaceDestroyed(component, window);
    } else if (event.name == "touch" && callback.DispatchTouchEvent != nullptr) {
        // Set before the dispatch, because the callback asks for tool and tilt through the
        // getters.
        component->toolType = static_cast<OH_NativeXComponent_TouchPointToolType>(event.toolType);
        component->tiltX = event.tiltX;
        component->tiltY = event.tiltY;
        callback.DispatchTouchEvent(component, window);
    } else {
        return false;
    }
    return true;
}

}  // namespace platform::testing
