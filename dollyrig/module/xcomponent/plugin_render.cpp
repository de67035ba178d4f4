/*
 * Receives the platform's surface and touch callbacks and passes each to the renderer of the
 * component it came from. The callbacks are free functions, so they read the component's id and
 * look the renderer up in a shared table, where GetInstance makes one on first use. Creation sets
 * up EGL on the window, a change passes on the new size, a touch is only logged, and destruction
 * frees the renderer and takes it out of this table and the manager's.
 */
#include "dollyrig/module/xcomponent/plugin_render.h"

#include <cstdint>

#include "dollyrig/module/xcomponent/plugin_log.h"
#include "dollyrig/module/xcomponent/plugin_manager.h"

namespace NativeXComponentSample {

namespace {

// Longest id plus its terminator; the same number sizes the buffer and tells the platform its
// capacity.
constexpr uint64_t kIdSize = OH_XCOMPONENT_ID_LEN_MAX + 1;

// The component's id, or false when the platform cannot tell it.
bool ComponentId(OH_NativeXComponent *component, std::string &id) {
    char buffer[kIdSize] = {};
    uint64_t size = kIdSize;
    if (OH_NativeXComponent_GetXComponentId(component, buffer, &size) != OH_NATIVEXCOMPONENT_RESULT_SUCCESS) {
        return false;
    }
    // Copies up to the first zero byte. On the failure path above, id keeps what the caller put in
    // it.
    id = buffer;
    return true;
}

// Logs the callback's name; false (with the reason logged) when the call carries nothing to act on.
bool BeginCallback(const char *name, OH_NativeXComponent *component, void *window, std::string &id) {
    // Logged ahead of the checks, so a rejected call still leaves its name in the log.
    PLUGIN_LOGI("Callback", "%{public}s", name);
    if (component == nullptr || window == nullptr) {
        PLUGIN_LOGE("Callback", "%{public}s: component or window is null", name);
        return false;
    }
    if (!ComponentId(component, id)) {
        PLUGIN_LOGE("Callback", "%{public}s: Unable to get XComponent id", name);
        return false;
    }
    return true;
}

void OnSurfaceCreatedCB(OH_NativeXComponent *component, void *window) {
    std::string id;
    if (!BeginCallback("OnSurfaceCreatedCB", component, window, id)) {
        return;
    }
    PluginRender *render = PluginRender::GetInstance(id);
    uint64_t width = 0;
    uint64_t height = 0;
    const int32_t sized = OH_NativeXComponent_GetXComponentSize(component, window, &width, &height);
    // The tests run left to right: EGL is not initialised with an unread size, and windowNative_
    // changes only after initialisation succeeds, so it keeps the previous window on failure.
    if (render != nullptr && sized == OH_NATIVEXCOMPONENT_RESULT_SUCCESS &&
        render->eglCore_->EglContextInit(window, static_cast<int>(width), static_cast<int>(height))) {
        PluginManager::GetInstance()->windowNative_ = window;
    }
}

void OnSurfaceChangedCB(OH_NativeXComponent *component, void *window) {
    std::string id;
    if (!BeginCallback("OnSurfaceChangedCB", component, window, id)) {
        return;
    }
    PluginRender *render = PluginRender::GetInstance(id);
    if (render != nullptr) {
        render->OnSurfaceChanged(component, window);
        PLUGIN_LOGI("Callback", "surface changed");
    }
}

void OnSurfaceDestroyedCB(OH_NativeXComponent *component, void *window) {
    std::string id;
    if (!BeginCallback("OnSurfaceDestroyedCB", component, window, id)) {
        return;
    }
    // Frees the renderer itself, not just its surface. A later GetInstance with this id starts
    // again with a new EGLCore.
    PluginRender::Release(id);
}

void DispatchTouchEventCB(OH_NativeXComponent *component, void *window) {
    std::string id;
    if (!BeginCallback("DispatchTouchEventCB", component, window, id)) {
        return;
    }
    PluginRender *render = PluginRender::GetInstance(id);
    if (render != nullptr) {
        render->OnTouchEvent(component, window);
    }
}

}  // namespace

// The renderer owns its EGLCore from construction to destruction, which is why copying is deleted
// in the header: two copies would delete the same core.
PluginRender::PluginRender(std::string &id) : eglCore_(new EGLCore()), id_(id) {}

PluginRender::~PluginRender() { delete eglCore_; }

std::unordered_map<std::string, PluginRender *> &PluginRender::Instances() {
    // Lives as long as the process: the manager's destructor, run at unload, still asks it.
    static auto *instances = new std::unordered_map<std::string, PluginRender *>();
    return *instances;
}

PluginRender *PluginRender::GetInstance(std::string &id) {
    auto &instances = Instances();
    auto found = instances.find(id);
    if (found != instances.end()) {
        return found->second;
    }
    // The constructor does not add itself to the table, so a renderer built any other way would
    // not be found by the callbacks.
    auto *render = new PluginRender(id);
    instances[id] = render;
    return render;
}

// Does nothing for an id without a renderer, so a repeated release is harmless.
void PluginRender::Release(std::string &id) {
    auto &instances = Instances();
    auto found = instances.find(id);
    if (found == instances.end()) {
        return;
    }
    // Keep the pointer before the erase, which invalidates the iterator.
    PluginRender *render = found->second;
    // EGL clean-up comes first, while the core still exists. Both tables then drop the pointer
    // before the delete, so neither can hand out a freed renderer.
    render->eglCore_->Release();
    instances.erase(found);
    PluginManager::GetInstance()->ForgetRender(id);
    delete render;
}

void PluginRender::Forget(const std::string &id) { Instances().erase(id); }

napi_value PluginRender::Export(napi_env env, napi_value exports) {
    if (env == nullptr || exports == nullptr) {
        PLUGIN_LOGE("PluginRender", "Export: env or exports is null");
        return nullptr;
    }
    // The property count is 0, so exports gains nothing and is returned as it came.
    if (napi_define_properties(env, exports, 0, nullptr) != napi_ok) {
        PLUGIN_LOGE("PluginRender", "Export: napi_define_properties failed");
        return nullptr;
    }
    return exports;
}

// All four slots are filled before the structure's address is passed on. The structure is a
// member, not a local, so it does not vanish when this method returns.
void PluginRender::RegisterCallback(OH_NativeXComponent *component) {
    renderCallback_.OnSurfaceCreated = OnSurfaceCreatedCB;
    renderCallback_.OnSurfaceChanged = OnSurfaceChangedCB;
    renderCallback_.OnSurfaceDestroyed = OnSurfaceDestroyedCB;
    renderCallback_.DispatchTouchEvent = DispatchTouchEventCB;
    OH_NativeXComponent_RegisterCallback(component, &renderCallback_);
}

void PluginRender::OnSurfaceChanged(OH_NativeXComponent *component, void *window) {
    double offsetX = 0;
    double offsetY = 0;
    // The offset is only logged; it does not affect the size passed on below.
    OH_NativeXComponent_GetXComponentOffset(component, window, &offsetX, &offsetY);
    PLUGIN_LOGI("OH_NativeXComponent_GetXComponentOffset", "offsetX = %{public}lf, offsetY = %{public}lf", offsetX,
                offsetY);
    std::string id;
    if (!ComponentId(component, id)) {
        PLUGIN_LOGE("Callback", "OnSurfaceChanged: Unable to get XComponent id");
        return;
    }
    uint64_t width = 0;
    uint64_t height = 0;
    // When the size cannot be read, the core keeps the one it had instead of being set to 0 by 0.
    if (OH_NativeXComponent_GetXComponentSize(component, window, &width, &height) ==
        OH_NATIVEXCOMPONENT_RESULT_SUCCESS) {
        eglCore_->UpdateSize(static_cast<int>(width), static_cast<int>(height));
    }
}

void PluginRender::OnTouchEvent(OH_NativeXComponent *component, void *window) {
    std::string id;
    if (!ComponentId(component, id)) {
        PLUGIN_LOGE("Callback", "DispatchTouchEventCB: Unable to get XComponent id");
        return;
    }
    OH_NativeXComponent_TouchEvent touchEvent{};
    OH_NativeXComponent_GetTouchEvent(component, window, &touchEvent);
    OH_NativeXComponent_TouchPointToolType toolType = OH_NATIVEXCOMPONENT_TOOL_TYPE_UNKNOWN;
    float tiltX = 0;
    float tiltY = 0;
    // Index 0 asks about the first touch point only, so further fingers do not show in the log
    // line. The results of these queries are not checked, which is why the variables start at
    // UNKNOWN and 0.
    OH_NativeXComponent_GetTouchPointToolType(component, 0, &toolType);
    OH_NativeXComponent_GetTouchPointTiltX(component, 0, &tiltX);
    OH_NativeXComponent_GetTouchPointTiltY(component, 0, &tiltY);
    PLUGIN_LOGI("OnTouchEvent", "touch info: toolType = %{public}d, tiltX = %{public}lf, tiltY = %{public}lf",
                static_cast<int>(toolType), static_cast<double>(tiltX), static_cast<double>(tiltY));
}

}  // namespace NativeXComponentSample
